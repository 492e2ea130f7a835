// One range test: the integer and real bounds with their tolerances, the
// alert line with the variable's name (the house standard's "Z7K" prefix),
// one more decimal for small values and the display conversions of a house
// in imperial units.
#include "core/cases/range_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// The fixture for tests that change global records and need message texts of their own. SetUp
// copies the records before touching them and TearDown writes the copies back, so the names, the
// factor and the units set here do not reach other tests. The helpers real() and integer() run one
// range test and return its alert text.
class RangeCheckTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        pfile1_ = PFILE1;
        condat_ = CONDAT;
        units_ = DEVICE.IODFLT(27);
        TextPairSource texts;
        // The formats are Fortran style, and the expected alerts follow from them: 1581 is for the
        // standard's year, 1582 for integers and 1583 for reals. The caption has trailing blanks
        // here, while real() expects it without them.
        texts.messages = {{10004, {"Range check  "}},
                          {1581, {"(1X,A,' has no year')"}},
                          {1582, {"(1X,A,I5,I5,I5)"}},
                          {1583, {"(1X,A,'|',F8.1,'|',F8.1,'|',F8.1,'|')"}}};
        writeTexts(texts);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its formats.
        ASSERT_EQ(load(), 1);
        PFILE1.VarNam(244).assign("YearBuilt");
        PFILE1.VarNam(247).assign("FloorArea");
        PFILE1.VarNam(4).assign("TempMain");
        // With this factor conversion 2 is easy to read in the alert: 30.0 becomes 300.000.
        CONDAT.CNVFAC(4) = 10.0f;
        DEVICE.IODFLT(27) = 1;
    }
    void TearDown() override {
        PFILE1 = pfile1_;
        CONDAT = condat_;
        DEVICE.IODFLT(27) = units_;
        TextStoreTest::TearDown();
    }

    // The real test of variable `code` with display conversion `conversion`;
    // the alert line shown, or "" when it passed.
    std::string real(int32_t code, float value, float min, float max, int32_t conversion = 0) {
        // The argument works in both directions. It carries the display conversion in and comes
        // back as 1 when an alert was shown and 0 when not, so a local copy is needed.
        int32_t flag = conversion;
        // Boxes pile up during a test, so a new alert is recognised by the count growing and not
        // by the list being filled.
        const std::size_t before = boxes.shown().size();
        TSVRNG(2, code, 0, 0, min, max, 0, value, flag);
        EXPECT_EQ(flag, boxes.shown().size() > before ? 1 : 0);
        if (flag == 0) return "";
        EXPECT_EQ(boxes.shown().back().caption, "Range check");
        return boxes.shown().back().text;
    }
    std::string integer(int32_t code, int32_t value, int32_t low, int32_t high) {
        int32_t flag = 0;
        float min = 0.0f, max = 0.0f, rvalue = 0.0f;
        const std::size_t before = boxes.shown().size();
        // The same routine as in real(), with the integer value and bounds filled in and the real
        // ones left at 0.
        TSVRNG(kIntegerRangeTest, code, low, high, min, max, value, rvalue, flag);
        EXPECT_EQ(flag, boxes.shown().size() > before ? 1 : 0);
        return flag == 0 ? "" : boxes.shown().back().text;
    }

private:
    Pfile1Record pfile1_;
    CondatRecord condat_;
    int32_t units_ = 0;
};

// Both bounds belong to the range: 1900 passes and 1899 fails. A negative code means the house
// standard's variable, and there even 1990, well inside the range, brings the alert that it has no
// year.
TEST_F(RangeCheckTest, IntegersFailOutsideTheirBoundsAndTheStandardYearAlways) {
    EXPECT_EQ(integer(244, 1990, 1900, 2026), "");
    EXPECT_EQ(integer(244, 1900, 1900, 2026), "");
    EXPECT_EQ(integer(244, 1899, 1900, 2026), "\r YearBuilt 1899 1900 2026");
    EXPECT_EQ(integer(244, 2027, 1900, 2026), "\r YearBuilt 2027 1900 2026");
    EXPECT_EQ(integer(-244, 1990, 1900, 2026), "\r YearBuilt has no year");
}

TEST_F(RangeCheckTest, RealsHaveATolerance) {
    struct Case {
        float value, min, max;
        bool fails;
    };
    for (const Case& c : {Case{150.09f, 50.0f, 150.0f, false}, Case{150.2f, 50.0f, 150.0f, true},
                          Case{49.95f, 50.0f, 150.0f, true}, Case{100.0f, 100.05f, 150.0f, false},
                          Case{5.0009f, 1.0f, 5.0f, false}, Case{5.002f, 1.0f, 5.0f, true},
                          Case{0.9985f, 1.0f, 5.0f, true}}) {
        EXPECT_EQ(!real(247, c.value, c.min, c.max).empty(), c.fails) << c.value << " " << c.min << " " << c.max;
    }
}

// Small values are written with three decimals although format 1583 says F8.1, and the field stays
// eight wide. A negative code puts the prefix over the first three letters of the name, so
// FloorArea turns into Z7KorArea and the columns stay in line.
TEST_F(RangeCheckTest, TheAlertShowsTheNameAndSmallValuesWithThreeDecimals) {
    EXPECT_EQ(real(247, 300.0f, 50.0f, 250.0f), "\r FloorArea       |   300.0|    50.0|   250.0|");
    EXPECT_EQ(real(247, 0.5f, 1.0f, 5.0f), "\r FloorArea       |   0.500|   1.000|   5.000|");
    EXPECT_EQ(real(-247, 0.5f, 1.0f, 5.0f), "\r Z7KorArea       |   0.500|   1.000|   5.000|");
}

// Units 2 and 3 convert, units 1 does not. Conversion -16 goes from Celsius to Fahrenheit: 30 x
// 1.8 + 32 = 86, with the bounds 15 and 25 shown as 59 and 77. Conversion 0 leaves the numbers
// alone in any of these units. The value and both bounds are converted together, so the alert
// stays consistent.
TEST_F(RangeCheckTest, ImperialHousesShowConvertedValues) {
    struct Case {
        int32_t units, conversion;
        const char* shown;
    };
    for (const Case& c : {Case{1, -16, "\r TempMain        |  30.000|  15.000|  25.000|"},
                          Case{2, -16, "\r TempMain        |  86.000|  59.000|  77.000|"},
                          Case{3, -16, "\r TempMain        |  86.000|  59.000|  77.000|"},
                          Case{1, 2, "\r TempMain        |  30.000|  15.000|  25.000|"},
                          Case{2, 2, "\r TempMain        | 300.000| 150.000| 250.000|"},
                          Case{3, 2, "\r TempMain        | 300.000| 150.000| 250.000|"},
                          Case{2, 0, "\r TempMain        |  30.000|  15.000|  25.000|"}}) {
        DEVICE.IODFLT(27) = c.units;
        EXPECT_EQ(real(4, 30.0f, 15.0f, 25.0f, c.conversion), c.shown) << c.units << " " << c.conversion;
    }
}

}  // namespace
}  // namespace ovt::testing
