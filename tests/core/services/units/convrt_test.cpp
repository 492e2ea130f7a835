// The conversion codes: an illegal one is reported and answered with 234,
// code 7 converts nothing, and the diagnostic line shows where it started.
#include <gtest/gtest.h>

#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/services/units/units.h"
#include "tests/core/services/units/house_fixture.h"

namespace ovt::testing {
namespace {

// Calls CONVRT on a house built afresh for each test and checks the status, the message box and
// the log text. Where nothing may be converted, a snapshot taken before the call is compared with
// the records after it, and an empty string means no byte differs.
class ConvrtTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        buildHouse();
    }
};

TEST_F(ConvrtTest, IllegalCodeShowsItsMessageAndAnswers234) {
    for (int32_t code : {8, 0, -1}) {
        // Emptied for each code, so that the count of one below belongs to this call alone.
        boxes.clear();
        const HouseSnapshot before;
        // Starts at a value other than 234, so the check shows that the call wrote the status.
        int32_t status = 5;
        CONVRT(code, status);
        EXPECT_EQ(status, kIllegalConversionCode);
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The number is right-aligned in ten columns: 8 gets nine blanks before it, -1 gets eight
        // because its sign takes a column.
        EXPECT_EQ(boxes.shown()[0].text, "\r CONVRT- ILLEGAL CONVERSION CODE=" + std::string(10 - std::to_string(code).size(), ' ') +
                                             std::to_string(code) + " Call the Developers, or your laywer");
        EXPECT_EQ(before.changesOutside({}), "");
    }
}

TEST_F(ConvrtTest, CodeSevenConvertsNothingAndLeavesTheStatus) {
    const HouseSnapshot before;
    int32_t status = 17;
    CONVRT(kNothingToMetric, status);
    EXPECT_EQ(status, 17);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(before.changesOutside({}), "");
}

TEST_F(ConvrtTest, DiagnosticsShowTheStartOfEachConversion) {
    home.write("ROutStr.Ovt", "");
    DEVICE.IODFLT(42) = 1;
    RAWDAT.TMAIN = 21.0f;
    RAWDAT.TBSMNT = 19.0f;
    RAWDAT.TCRAWL = 0.0f;
    COOLCM.COOLTS = 25.0f;
    RAWDAT.GenDes(62) = 2;
    RAWDAT.resultsFlag() = 1;
    int32_t status = 0;
    CONVRT(kNothingToMetric, status);
    CONVRT(kInputToImperial, status);
    const std::string log = home.read("ROutStr.Txt");
    EXPECT_NE(log.find(" UNITS conversion - Start   7   1 TMAIN, TBSMNT, TCRAWL, COOLTS, GenDes(62)   21.00   19.00"
                       "    0.00   25.00    2    1\r\n"),
              std::string::npos)
        << log;
    // Still 21.00 and 19.00 although this code converts to imperial: the line is written before
    // the values change.
    EXPECT_NE(log.find(" UNITS conversion - Start   4   2 TMAIN, TBSMNT, TCRAWL, COOLTS, GenDes(62)   21.00   19.00"
                       "    0.00   25.00    2    1\r\n"),
              std::string::npos)
        << log;
}

}  // namespace
}  // namespace ovt::testing
