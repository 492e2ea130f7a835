// FORSTR: messages and list items for the interactive program, as trimmed,
// NUL-terminated texts in the caller's buffer.
#include <algorithm>
#include <span>

#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace {

enum ForstrKind : int32_t { kMessage = 1, kListItem = 2 };

// Pads with blanks and cuts to the buffer; FORSTR adds the NUL afterwards.
void fill(std::span<char, kForstrTextSize> text, std::string_view value) {
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(value.begin(), std::min(value.size(), text.size()), text.begin());
}

// Checks the number first, so an unknown one gives a notice and a blank text.
void message(int32_t number, std::span<char, kForstrTextSize> text) {
    int32_t index = 0;
    CANGETSTR(number, index);
    if (index == 0) {
        ovt::COREMB(ovt::composeLine(
            "(a,i9)", {" OOPS trouble coming, FORSTR will fail to find GETSTR String #", number}));
        return fill(text, "");
    }
    fill(text, ovt::messageText(number));
}

// On entry count is the wanted item, on return the number of items. For a list of 5, count 3
// fetches item 3 and count 9 falls back to item 1; both return 5.
void listItem(int32_t number, int32_t& count, std::span<char, kForstrTextSize> text) {
    int32_t index = 0;
    CANGETZQU(number, index);
    if (index == 0) {
        ovt::COREMB(ovt::composeLine(
            "(a,2i9)", {" OOPS trouble coming, FORSTR will fail to find GETTGL String #", number}));
        count = 0;
        return fill(text, "");
    }
    ovt::Chars<64> label;
    int32_t items = 0;
    // The index check has ruled out numbers below 1, so the negated number asks GETTGL for the
    // item count.
    ovt::GETTGL(-number, items, label);
    int32_t item = items < count ? 1 : count;
    ovt::GETTGL(number, item, label);
    fill(text, label.view());
    count = items;
}

}  // namespace

// The caller must provide kForstrTextSize bytes. Any other kind leaves the text as passed in, and
// it still gets its NUL.
void FORSTR(const int32_t& kind, const int32_t& number, int32_t& count, char* text) {
    const std::span<char, kForstrTextSize> buffer(text, kForstrTextSize);
    if (kind == kMessage) message(number, buffer);
    if (kind == kListItem) listItem(number, count, buffer);
    // The NUL goes right after the last non-blank character, within the buffer.
    const std::size_t length = ovt::trimmed({buffer.data(), buffer.size()}).size();
    // A text that fills the buffer loses its last character to the NUL.
    buffer[std::min(length, buffer.size() - 1)] = '\0';
}
