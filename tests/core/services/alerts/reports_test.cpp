// Message boxes, the abnormal-termination report and the file-error report.
#include <gtest/gtest.h>

#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

using ReportTest = TextStoreTest;

TEST_F(ReportTest, CoreBoxShowsACarriageReturnAndTheTrimmedTextUnder1023) {
    DEVICE.IODFLT(18) = 5;
    EXPECT_EQ(COREMB("hello   "), platform::kButtonOk);
    // Of the 1100 characters 1022 remain, which with the leading carriage return makes 1023.
    COREMB(std::string(1100, 'z'));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text, "\rhello");
    EXPECT_EQ(boxes.shown()[0].caption, "Orvanta-Core ");
    EXPECT_EQ(boxes.shown()[0].style, 0x2030);
    EXPECT_EQ(boxes.shown()[0].owner, 5);
    EXPECT_EQ(boxes.shown()[1].text, "\r" + std::string(1022, 'z'));
}

TEST_F(ReportTest, CaptionBoxHasNoOwner) {
    DEVICE.IODFLT(18) = 5;
    CAPMB("My caption   ", "text");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "My caption");
    // The owner word is set to 5 above, yet this box must ignore it, unlike the one from COREMB.
    EXPECT_EQ(boxes.shown()[0].owner, 0);
}

TEST_F(ReportTest, DebugBoxOnlyWithTheDiagnosticsSwitch) {
    // Nothing may appear while IODFLT(42) is 0; the second call, after the switch, gives the
    // single box expected.
    DBGMB("quiet");
    DEVICE.IODFLT(42) = 1;
    DBGMB("loud");
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"\rloud"});
}

TEST_F(ReportTest, AbnormalEndBeforeTheTextsUsesTheBuiltInTexts) {
    // No texts are loaded in this test. Code 0 gives the error line and the shutdown line; code
    // 9025 also looks for its own string and reports between the two that it is not loaded.
    ABTERM(0);
    ABTERM(9025);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "\r ERROR: Abnormal termination code #     0",
                              "\rOvtCore Shutdown: Repair possible if files re- loaded",
                              "\r ERROR: Abnormal termination code #  9025",
                              "\r String NOT LOADED #  9025",
                              "\rOvtCore Shutdown: Repair possible if files re- loaded",
                          }));
}

TEST_F(ReportTest, FileErrorNamesTheFileAndItsStatus) {
    // An empty switch file is enough to turn the log on. The router's own notice is a box as well,
    // so the test looks at the first box instead of counting them.
    home.write("ROutStr.Ovt", "");
    FILERR("C:\\DAT\\PARAM8.DAT     ", 29);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown()[0].text, "\r  Problem with File C:\\DAT\\PARAM8.DAT  Status=   29");
    // The log has a blank where the box has its carriage return; the two blanks that open the
    // message follow in both.
    EXPECT_EQ(home.read("ROutStr.Txt"), "   Problem with File C:\\DAT\\PARAM8.DAT  Status=   29\r\n");
}

TEST_F(ReportTest, FileErrorOfStatus6421UsesTheNameOnlyMessage) {
    // Message 1222 takes the name and the status, 1637 the name alone. The i5 field sets status 2
    // right-aligned in five columns, which with the blank before it gives the five blanks expected
    // below.
    writeTexts({.messages = {{1222, {"('File ',a,' status ',i5)"}}, {1637, {"('Cannot use ',a)"}}}});
    ASSERT_EQ(load(), 1);
    FILERR("house.hdf", kFileNameOnlyStatus);
    FILERR("house.hdf", 2);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"\rCannot use house.hdf", "\rFile house.hdf status     2"}));
}

}  // namespace
}  // namespace ovt::testing
