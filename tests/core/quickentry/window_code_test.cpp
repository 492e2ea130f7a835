// BLDCOD: the window code of a frame and a glazing choice.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/house/kept_record.h"
#include "core/quickentry/window_code.h"
#include "core/records/qem001.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_files_fixture.h"
#include "core/services/texts/text_store.h"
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

// The envelope page's glazings (list 573) that name a kind of window name
// the one their windows are built as (character 5 of the first pass's
// code, list 133): "Double, sashless sliders" built windows of two sashes
// and "Double, semi-sash sliders" sashless ones.
TEST_F(WindowCodeTest, TheGlazingsNameTheSlidersTheyBuild) {
    constexpr int32_t kGlazings = 573, kWindowTypes = 133;
    QEM001.QemOpt(19) = 2;
    for (int32_t language : {0, 1}) {
        loadLanguage(language);
        const std::string sashless = listItemText(kWindowTypes, 4), twoSashes = listItemText(kWindowTypes, 3);
        for (int32_t glazing = 2; glazing <= 13; ++glazing) {
            QEM001.QemOpt(20) = glazing;
            const char type = build(1, 19)[4];
            const std::string label = listItemText(kGlazings, glazing);
            SCOPED_TRACE(label + " / " + std::string(1, type) + " " + sashless + " / " + twoSashes);
            const bool slider = label.find("slider") != std::string::npos || label.find("coulissante") != std::string::npos;
            if (!slider) continue;
            const bool namedSashless = label.find("sashless") != std::string::npos ||
                                       label.find("sans ch") != std::string::npos;
            const bool namedTwoSashes = label.find("two-sash") != std::string::npos ||
                                        label.find("deux ch") != std::string::npos;
            EXPECT_EQ(namedSashless, type == '3');
            EXPECT_EQ(namedTwoSashes, type == '2');
        }
    }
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
