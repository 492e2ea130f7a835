// The diagnostic router: the switch file's two words, the log's lines, and
// nothing at all without the switch file.
#include <gtest/gtest.h>

#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

class DiagnosticRouterTest : public TextStoreTest {
protected:
    std::string log() const { return home.read("ROutStr.Txt"); }
};

// Shown in a box once the router finds the switch file, whichever word that file holds; it
// precedes the boxes of the lines.
constexpr const char* kActivated = "\r ROutStr.Ovt - Diagnostics will  be issued to  File ROUTSTR.txt";

TEST_F(DiagnosticRouterTest, WithoutTheSwitchFileNothingIsSeen) {
    DEVICE.IODFLT(42) = 1;
    ROUTSTR("a line");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(home / "ROutStr.Txt"));
    EXPECT_EQ(DEVICE.IODFLT(42), 1);
}

TEST_F(DiagnosticRouterTest, LinesGoToTheLogAsABlankAndTheTrimmedText) {
    // The name is in capitals here and in mixed case in the other tests: both must be found.
    home.write("ROUTSTR.OVT", "      NODHWW\r\n");
    ROUTSTR("first line   ");
    ROUTSTR(std::string(300, 'x'));
    ROUTSTR("   ");
    // The 300 characters are cut to 254, which with the leading blank makes 255. A text of blanks
    // still yields a line, the leading blank and one more.
    EXPECT_EQ(log(), " first line\r\n " + std::string(254, 'x') + "\r\n  \r\n");
    EXPECT_EQ(DEVICE.IODFLT(44), 1);
    EXPECT_EQ(DEVICE.IODFLT(42), 1);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kActivated});
}

TEST_F(DiagnosticRouterTest, MessageBoxWordTurnsLinesIntoBoxes) {
    // Starts at 1 so that the 0 expected below proves the router cleared it on reading the word.
    DEVICE.IODFLT(44) = 1;
    home.write("ROutStr.Ovt", "WINMBX");
    ROUTSTR("shown in a box");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kActivated, "\rshown in a box"}));
    EXPECT_EQ(DEVICE.IODFLT(44), 0);
    EXPECT_EQ(log(), "");
}

TEST_F(DiagnosticRouterTest, SwitchFileIsLookedAtOnlyOnce) {
    // This first call settles that there is no switch file, so the one written next has no effect
    // until the state is reset.
    ROUTSTR("before");
    home.write("ROutStr.Ovt", "");
    ROUTSTR("after");
    EXPECT_FALSE(std::filesystem::exists(home / "ROutStr.Txt"));
}

TEST_F(DiagnosticRouterTest, FormatterDiagnosticsReachTheLog) {
    home.write("ROutStr.Ovt", "");
    ROUTSTR("started");
    // The format lacks its closing parenthesis, which makes composeLine issue a diagnostic. Its
    // wording is left open: the log must just go on after the first line.
    composeLine("(i5", {1});
    EXPECT_NE(log().find(" started\r\n "), std::string::npos);
    EXPECT_GT(log().size(), std::string(" started\r\n").size());
}

TEST_F(DiagnosticRouterTest, HostEntryRoutesItsNulTerminatedText) {
    home.write("ROutStr.Ovt", "");
    std::string text(kRouteTextSize, ' ');
    text.replace(0, 5, "host!");
    text[5] = '\0';
    WINMSGC(text.data());
    EXPECT_EQ(log(), " host!\r\n");
    // The terminator in the host's buffer is replaced by a blank, so the buffer cannot be a
    // constant.
    EXPECT_EQ(text[5], ' ');
}

}  // namespace
}  // namespace ovt::testing
