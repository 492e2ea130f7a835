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

std::string_view trimmed(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? text.substr(0, 0) : text.substr(0, last + 1);
}

std::string_view hostText(std::span<char> buffer) {
    if (buffer.empty()) return {};
    std::size_t n = std::max<std::size_t>(trimmed({buffer.data(), buffer.size()}).size(), 1);
    if (buffer[n - 1] == '\0') {
        buffer[n - 1] = ' ';
        --n;
    }
    return {buffer.data(), n};
}

}  // namespace ovt
