// The core's message boxes: modal boxes of the host with the core's caption,
// owned by the host window whose token is in IODFLT(18).
//
// A box shows a carriage return (an empty first line) and then the text
// without its trailing blanks, at most 1022 characters of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace ovt {

inline constexpr std::string_view kCoreCaption = "Orvanta-Core ";
// Task-modal with the exclamation icon, added to every button set.
inline constexpr int32_t kCoreBoxStyle = 0x2030;

// The text with the OK button; returns the button code.
int32_t COREMB(std::string_view text);

// The same box with the caller's caption (shown without its trailing blanks)
// and no owner window.
void CAPMB(std::string_view caption, std::string_view text);

// The same box as COREMB with the given style word; button = the code of the
// button pressed.
void STYLMB(std::string_view text, int32_t style, int32_t& button);

// COREMB while the diagnostics switch IODFLT(42) is set.
void DBGMB(std::string_view text);

// While one lives, COREMB shows no box once `muted` answers true: what a run
// tells after it learned it will be done again is not the user's news. The
// boxes that ask a question are shown all the same.
class MutedCoreBoxes {
public:
    explicit MutedCoreBoxes(std::function<bool()> muted);
    ~MutedCoreBoxes();
    MutedCoreBoxes(const MutedCoreBoxes&) = delete;
    MutedCoreBoxes& operator=(const MutedCoreBoxes&) = delete;

    static bool mutedNow();

private:
    std::function<bool()> muted_;
    const MutedCoreBoxes* outer_;
};

}  // namespace ovt
