/*
 * Sends developer lines to a log file or to message boxes. The first call of ROUTSTR looks for the
 * switch file, and the result, kept in one static Router, settles whether lines are dropped, boxed
 * or logged until the state is reset. The same look makes ROUTSTR the formatter's diagnostic sink
 * and, when the switch file opens, sets the option word that diagnosticsOn tests.
 */
#include "core/services/alerts/diagnostic_router.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fields.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"
#include "platform/paths.h"
#include "platform/stream.h"
#include "platform/text_lines.h"

namespace ovt {
namespace {

constexpr std::string_view kSwitchFile = "ROutStr.Ovt";
constexpr std::string_view kLogFile = "ROutStr.Txt";  // the switch file's name ending in "Txt"
constexpr std::string_view kMessageBoxWord = "WINMBX";
constexpr std::string_view kNoDhwWord = "NODHWW";
constexpr std::size_t kMaxLoggedText = 254;
constexpr std::size_t kMaxSwitchLine = 256;

struct Router {
    bool lookedAt = false;
    bool active = false;
    bool messageBoxes = false;
    platform::Stream log;
};
Router router;

// The home folder without trailing blanks or NULs, made to end in "\" (in
// HOMDIR itself too).
std::string homeFolder() {
    auto& home = FILNAM.HOMDIR;
    std::string_view text = home.view();
    // The length 2 is given because the set holds a NUL, which would end a plain literal. For a
    // text of blanks only, npos + 1 wraps to 0 and leaves it empty, so the files are then sought
    // by their bare names.
    text = text.substr(0, text.find_last_not_of(std::string_view(" \0", 2)) + 1);
    if (text.empty()) return {};
    std::string folder(text);
    if (folder.back() != '\\' && folder.back() != '/' && folder.size() < home.size()) {
        folder += '\\';
        home.assign(folder);
    }
    return folder;
}

// Reads the two words of the switch file's first line; false when it
// cannot be opened.
bool readSwitchFile(const std::string& path, Chars<6>& first, Chars<6>& second) {
    const auto found = platform::resolveExisting(path);
    if (!found) return false;
    platform::Stream in(std::fopen(found->c_str(), "rb"));
    if (!in) return false;
    std::string line;
    // A first line WINMBXNODHWW gives the words WINMBX and NODHWW. An empty file leaves both blank
    // but still counts as found, which selects the log.
    if (platform::readLine(in.get(), line, kMaxSwitchLine) == platform::LineRead::Line &&
        format::read(line, "(2a6)", {first, second}) != format::kOk) {
        first.blank();
        second.blank();
    }
    return true;
}

void lookAtSwitchFile() {
    // Set before the rest: a line the formatter sends to the sink during the look comes back
    // through ROUTSTR and must not start a second look.
    router.lookedAt = true;
    format::setDiagnosticSink([](std::string_view line) { ROUTSTR(line); });
    const std::string home = homeFolder();
    Chars<6> first = blanks<6>(), second = blanks<6>();
    if (!readSwitchFile(home + std::string(kSwitchFile), first, second)) return;
    DEVICE.IODFLT(44) = second.view() == kNoDhwWord ? 1 : 0;
    router.messageBoxes = first.view() == kMessageBoxWord;
    const auto logPath = platform::resolveForWriting(home + std::string(kLogFile));
    router.log.reset(std::fopen(logPath.c_str(), "wb"));
    // The log has to open even when message boxes are chosen; otherwise the router stays inactive.
    router.active = router.log != nullptr;
    DEVICE.diagnosticsSwitch() = router.active ? 1 : 0;
    if (router.active) {
        COREMB(composeLine("(a,2L4)",
                           {" ROutStr.Ovt - Diagnostics will  be issued to  File ROUTSTR.txt"}));
    }
}

}  // namespace

void ROUTSTR(std::string_view text) {
    if (!router.lookedAt) lookAtSwitchFile();
    if (!router.active) return;
    if (router.messageBoxes) {
        COREMB(text);
        return;
    }
    // A blank, then the text without trailing blanks (at least one character).
    const std::string_view shown = trimmed(text);
    std::string line(1, ' ');
    line += shown.empty() ? " " : shown.substr(0, kMaxLoggedText);
    platform::writeLine(router.log.get(), line);
    std::fflush(router.log.get());
}

// The next line routed looks at the switch file again, and opening the log with "wb" then empties
// it.
void resetDiagnosticRouter() { router = Router{}; }

}  // namespace ovt

void WINMSGC(char* text) {
    ovt::ROUTSTR(ovt::hostText(std::span<char>(text, kRouteTextSize)));
}
