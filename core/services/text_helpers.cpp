/*
 * Works in place on fixed-length fields padded with blanks, where a length is searched for and not
 * stored. SPLPTH relies on LENTRM to find the used part of a path, then copies its two parts into
 * the caller's fields.
 */
#include "core/services/text_helpers.h"

#include <algorithm>
#include <string_view>

namespace ovt {
namespace {

// The result is a 1-based position; a blank text gives 1, so LENTRM can index text[n - 1].
int32_t lastNonBlank(std::span<const char> text) {
    const std::string_view view(text.data(), text.size());
    const std::size_t last = view.find_last_not_of(' ');
    return last == std::string_view::npos ? 1 : static_cast<int32_t>(last + 1);
}

char upperCased(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// Blank-fills `field` and copies the text into it, cut to the field.
void assign(std::span<char> field, std::span<const char> text) {
    std::fill(field.begin(), field.end(), ' ');
    std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

int32_t LENTRM(std::span<char> text) {
    if (text.empty()) return 1;
    int32_t n = lastNonBlank(text);
    // A field the host never wrote is all NULs: each trailing NUL is a blank.
    while (text[n - 1] == '\0') {
        // Each pass removes one NUL, so the loop ends: two NULs after "AB" give lengths 4, 3, 2,
        // and an all-NUL field becomes blank with length 1.
        text[n - 1] = ' ';
        n = lastNonBlank(text);
    }
    return n;
}

void UPCASE(std::span<char> text) {
    std::transform(text.begin(), text.end(), text.begin(), upperCased);
}

void UPCAS1(std::span<char> text) {
    if (!text.empty()) text[0] = upperCased(text[0]);
}

void SPLPTH(std::span<char> path, std::span<char> dir, std::span<char> name) {
    // Both outputs are blanked before the path is read, so neither may overlap it.
    assign(dir, {});
    assign(name, {});
    int32_t n = LENTRM(path);
    if (n < 2) {
        assign(name, path.first(std::min<std::size_t>(1, path.size())));
        return;
    }
    std::replace(path.begin(), path.begin() + n, '\0', ' ');
    n = LENTRM(path);

    const std::span<const char> used = path.first(n);
    std::size_t split = 0;  // 1-based position of the split character, 0 for none
    // Stopping at the second character makes "/file" all name, while "C:\a\b.txt" splits after
    // character 5.
    for (std::size_t k = used.size(); k >= 2 && split == 0; --k) {
        if (isSeparator(used[k - 1])) split = k;
    }
    if (split == 0) {
        const auto colon = std::find(used.begin(), used.end(), ':');
        if (colon == used.end()) {
            assign(name, used);
            return;
        }
        split = static_cast<std::size_t>(colon - used.begin()) + 1;
    }
    assign(dir, used.first(split));
    assign(name, used.subspan(split));
}

}  // namespace ovt
