#include "core/services/alerts/compose.h"

#include <algorithm>

namespace ovt {

std::string composeLine(std::string_view format, std::initializer_list<format::Value> items) {
    const format::Output out = format::write(format, items);
    std::string line;
    for (std::size_t k = 0; k < out.records.size(); ++k) {
        if (k > 0) line += '\r';
        line += out.records[k];
    }
    return line;
}

namespace {

std::string_view withoutTrailing(std::string_view text, std::string_view padding) {
    const std::size_t last = text.find_last_not_of(padding);
    return last == std::string_view::npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

}  // namespace

// A host that never wrote a field leaves it NUL-filled: its NULs pad it as
// blanks do, so such a field is an empty text, not a name of NULs.
std::string_view trimmed(std::string_view text) { return withoutTrailing(text, std::string_view(" \0", 2)); }

std::string_view hostText(std::span<char> buffer) {
    if (buffer.empty()) return {};
    std::size_t n = std::max<std::size_t>(withoutTrailing({buffer.data(), buffer.size()}, " ").size(), 1);
    if (buffer[n - 1] == '\0') {
        buffer[n - 1] = ' ';
        --n;
    }
    return {buffer.data(), n};
}

}  // namespace ovt
