// Numbered alerts: the text built from a list's lines, the button set of the
// kind, and the answer made of the button pressed.
#include <gtest/gtest.h>

#include "core/services/alerts/alert.h"
#include "core/services/texts/text_files_fixture.h"
#include "platform/message_box.h"

namespace ovt::testing {
namespace {

// Loads three lists before each test: 31 for the plain layout, 32 with a line of 70 characters
// that must be cut, and 33 with 14 full lines that nearly use up the whole text. The 77 put into
// IODFLT(18) is expected back as the owner of the box.
class AlertTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        writeTexts({.messages = {{1, {"a"}}, {2, {"b"}}},
                    .lists = {{31, listEntry({"A", "B", "C"})},
                              {32, listEntry({std::string(70, 'x'), "tail"})},
                              {33, listEntry(std::vector<std::string>(14, std::string(64, 'm')))}}});
        ASSERT_EQ(load(), 1);
        DEVICE.IODFLT(18) = 77;
    }
    int32_t alert(int32_t msgno, int32_t kind, int32_t button) {
        // The button has to be scripted before ALERT runs, because the box is answered inside that
        // call.
        boxes.script({button});
        int32_t answer = 0;
        ALERT(msgno, kind, answer);
        return answer;
    }
};

struct KindCase {
    int32_t kind;
    int32_t button;
    int32_t style;
    int32_t answer;
};

TEST_F(AlertTest, KindChoosesTheButtonsAndTheAnswer) {
    using namespace platform;
    // The last digit of the style follows the button set: 0 for OK, 1 for OK and Cancel, 3 for
    // Yes, No and Cancel, 4 for Yes and No. Kind 5 behaves like 10007. A box that fails counts as
    // No for kind 10008, but its own code is the answer for kind 10007.
    const KindCase cases[] = {
        {10007, kButtonOk, 0x2030, 1},          {10008, kButtonYes, 0x2034, 1},
        {10008, kButtonNo, 0x2034, -1},         {10046, kButtonOk, 0x2031, 1},
        {10046, kButtonCancel, 0x2031, -1},     {18000, kButtonYes, 0x2033, 1},
        {18000, kButtonNo, 0x2033, 2},          {18000, kButtonCancel, 0x2033, -1},
        {5, kButtonOk, 0x2030, 1},              {10008, kBoxFailed, 0x2034, -1},
        {10007, kBoxFailed, 0x2030, kBoxFailed},
    };
    for (const KindCase& c : cases) {
        boxes.clear();
        EXPECT_EQ(alert(31, c.kind, c.button), c.answer) << c.kind << " " << c.button;
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].style, c.style) << c.kind;
        EXPECT_EQ(boxes.shown()[0].caption, "Orvanta-Core ");
        EXPECT_EQ(boxes.shown()[0].owner, 77);
        EXPECT_EQ(boxes.shown()[0].text, "\rA\rB\rC");
    }
}

TEST_F(AlertTest, NegativeKindAddsTheExtraTextBelowTheLines) {
    REPTCHC.MSGTXT.assign("C:\\Houses\\Smith.hdf");
    // The sign only asks for the extra text; buttons and answers are those of 18000, so No still
    // gives 2.
    EXPECT_EQ(alert(31, -18000, platform::kButtonNo), 2);
    EXPECT_EQ(boxes.shown()[0].text, "\rA\rB\rC\r\rC:\\Houses\\Smith.hdf");
    EXPECT_EQ(boxes.shown()[0].style, 0x2033);
}

TEST_F(AlertTest, LinesAreCutTo64AndTheWholeTo1020) {
    alert(32, 10007, platform::kButtonOk);
    EXPECT_EQ(boxes.shown()[0].text, "\r" + std::string(64, 'x') + "\rtail");
    boxes.clear();
    // 14 lines of 64 and their separators take 909, two more for the gap:
    // the extra text gets the 109 characters left of 1020.
    REPTCHC.MSGTXT.assign(std::string(300, 'e'));
    alert(33, -10007, platform::kButtonOk);
    const std::string& text = boxes.shown()[0].text;
    // The 909 is 14 times 64 plus 13 separators, and 909 + 2 + 109 makes 1020. The leading
    // carriage return is not counted in that limit, hence the extra 1.
    EXPECT_EQ(text.size(), 1 + 1020u);
    EXPECT_EQ(text.substr(1 + 909), "\r\r" + std::string(109, 'e'));
}

TEST_F(AlertTest, HostEntryIgnoresItsTextForTheOkKind) {
    REPTCHC.MSGTXT.assign("kept");
    std::string text(kAlertTextSize, ' ');
    text.replace(0, 4, "host");
    int32_t answer = 0;
    ALERTC(31, 10007, text.data(), answer);
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(boxes.shown()[0].text, "\rA\rB\rC");
    // For a positive kind the host's text must not reach MSGTXT, which another caller may have
    // filled.
    EXPECT_EQ(REPTCHC.MSGTXT.view().substr(0, 4), "kept");
}

TEST_F(AlertTest, HostEntryTakesItsNulTerminatedTextForANegativeKind) {
    std::string text(kAlertTextSize, ' ');
    text.replace(0, 8, "file.hdf");
    text[8] = '\0';
    int32_t answer = 0;
    ALERTC(31, -10007, text.data(), answer);
    EXPECT_EQ(boxes.shown()[0].text, "\rA\rB\rC\r\rfile.hdf");
    // ALERTC puts a blank over the terminator in the caller's own buffer, so the buffer must be
    // writable.
    EXPECT_EQ(text[8], ' ');
}

}  // namespace
}  // namespace ovt::testing
