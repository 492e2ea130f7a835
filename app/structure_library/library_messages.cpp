/*
 * Fetches the core's numbered texts and shows them, or the caller's own texts, in message boxes
 * that all carry the caption from LibraryMessages.
 */
#include "app/structure_library/library_messages.h"

#include <array>

#include "core/include/ovtcore.h"
#include "platform/message_box.h"

namespace ovt::structlib {
namespace {

constexpr int32_t kMessageText = 1;  // FORSTR's kind for a numbered message
constexpr int32_t kIconQuestion = 0x20;
constexpr int32_t kIconExclamation = 0x30;

}  // namespace

std::string coreMessage(int32_t number) {
    std::array<char, 1024> buffer{};
    int32_t unused = 0;
    FORSTR(kMessageText, number, unused, buffer.data());
    // Ends the text even if the core fills the whole buffer, so at most 1023 bytes are kept.
    buffer.back() = '\0';
    std::string text = buffer.data();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void showText(const LibraryMessages& messages, const std::string& text) {
    platform::showMessageBox(messages.caption, text, platform::kButtonsOk | kIconExclamation, 0);
}

void showCoreMessage(const LibraryMessages& messages, int32_t number) { showText(messages, coreMessage(number)); }

bool askYesNo(const LibraryMessages& messages, const std::string& text) {
    // Every result but Yes counts as No, so a question that is not clearly accepted changes
    // nothing.
    return platform::showMessageBox(messages.caption, text, platform::kButtonsYesNo | kIconQuestion, 0) ==
           platform::kButtonYes;
}

bool askCoreQuestion(const LibraryMessages& messages, int32_t number) {
    return askYesNo(messages, coreMessage(number));
}

}  // namespace ovt::structlib
