// BLDCOD: the window code of a frame and a glazing choice.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/house/kept_record.h"
#include "core/quickentry/window_code.h"
#include "core/records/qem001.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_files_fixture.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

std::string build(int32_t operation, int32_t argument, std::string code = std::string(10, '?')) {
    BLDCOD(operation, argument, code);
    return code;
}

using WindowCodeTest = QuickEntryTest;

TEST_F(WindowCodeTest, FrameAndGlazingChoicesGiveTheDigits) {
    struct Case {
        int32_t frame, glazing, operation;
        const char* code;
    };
    const Case cases[] = {
        {4, 8, 1, "200034    "},   // glazing index 7 takes window type 3 in the first pass
        {4, 8, 2, "200004    "},
        {0, 0, 2, "100002    "},   // choices 0, 1 and 2 all give index 1
        {1, 1, 1, "100022    "},
        {2, 2, 2, "100002    "},
        {6, 3, 1, "200220    "},   // glazing index 2: double with a low-e coating
        {3, 9, 2, "231002    "},
        {5, 13, 1, "334026    "},  // the last glazing of the table
        {7, 14, 2, "334000    "},  // one beyond each table: its last entry
        {-3, 99, 2, "334002    "},
    };
    for (const Case& c : cases) {
        QEM001.QemOpt(19) = c.frame;
        QEM001.QemOpt(20) = c.glazing;
        EXPECT_EQ(build(c.operation, 19), c.code) << c.frame << " " << c.glazing << " " << c.operation;
    }
}

TEST_F(WindowCodeTest, AnArgumentBelowMinusOneNamesTheChoices) {
    QEM001.QemOpt(19) = 2;
    QEM001.QemOpt(20) = 2;
    QEM001.QemOpt(42) = 4;
    QEM001.QemOpt(43) = 8;
    EXPECT_EQ(build(2, -42), "200004    ");
    for (int32_t argument : {-1, 0, 19, 42}) EXPECT_EQ(build(2, argument), "100002    ") << argument;
}

TEST_F(WindowCodeTest, TheCodeFillsTheResultLength) {
    QEM001.QemOpt(19) = 4;
    QEM001.QemOpt(20) = 8;
    EXPECT_EQ(build(1, 19, "xxxx"), "2000");
    EXPECT_EQ(build(1, 19, "xxxxxx"), "200034");
}

TEST_F(WindowCodeTest, NothingIsBuiltForAnUnknownOperationOrAChoiceOutsideTheModel) {
    EXPECT_EQ(build(3, 19), "??????????");
    EXPECT_EQ(build(0, 19), "??????????");
    EXPECT_EQ(build(2, -256), "??????????");
    EXPECT_EQ(build(2, std::numeric_limits<int32_t>::min()), "??????????");
    QEM001.QemOpt(255) = 4;
    QEM001.QemOpt(256) = 8;
    EXPECT_EQ(build(2, -255), "200004    ");
}

class WindowCodeDiagnosticsTest : public TextStoreTest {
protected:
    Kept<Qem001Record> model_{QEM001};
};

TEST_F(WindowCodeDiagnosticsTest, AChoiceBeyondItsTableIsLogged) {
    home.write("ROutStr.Ovt", "");
    QEM001.QemOpt(19) = 7;
    QEM001.QemOpt(20) = 14;
    EXPECT_EQ(build(2, 19), "334000    ");
    QEM001.QemOpt(19) = 6;
    QEM001.QemOpt(20) = 13;
    EXPECT_EQ(build(2, 19), "334000    ");
    EXPECT_EQ(home.read("ROutStr.Txt"),
              " BLDCOD glazing choice   14 beyond the table; taken as 13\r\n"
              " BLDCOD frame choice    7 beyond the table; taken as  6\r\n");
}

}  // namespace
}  // namespace ovt::testing
