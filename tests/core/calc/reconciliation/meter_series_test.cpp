// The cumulative series of a merged meter by meter type, the turn-over of a
// register, and the meter listings.
#include "core/calc/reconciliation/meter_series.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/reconciliation/reading_walk.h"
#include "core/records/meters.h"
#include "core/records/reconciliation_tables.h"
#include "reconciliation_fixture.h"

namespace ovt::testing {
namespace {

using Points = std::vector<std::pair<int32_t, float>>;

// Reads back what MetDoc and MtrLst leave behind, which is the cumulative series in MCP001 and the
// text files in the home folder.
class MeterSeriesTest : public ReconciliationTest {
protected:
    // Collects the points one-based up to RDGNUM(s), the count the calculation stored. Readings
    // that were merged into one point therefore show up as a shorter series, not as blank rows.
    Points builtSeries(int32_t s) const {
        Points out;
        for (int32_t i = 1; i <= MCP001.RDGNUM(s); ++i) out.emplace_back(MCP001.RDGDTE(s, i), MCP001.RDGCUM(s, i));
        return out;
    }
    // A file that cannot be opened yields an empty string, so a missing document fails the find
    // checks instead of stopping the test.
    std::string text(const std::filesystem::path& path) const {
        std::ifstream in(path);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
};

// For 9950 the power is 10000, giving -50, while 1000 is itself a power and gives 0. The lowest
// power used is 10, as 0.5 gives -9.5 and 0 gives -10.
TEST(TurnedOverReference, IsTheReferenceLessTheSmallestPowerOfTenNotBelowIt) {
    const std::vector<std::pair<float, float>> cases = {
        {9950.0f, -50.0f}, {1000.0f, 0.0f}, {1001.0f, -8999.0f}, {0.5f, -9.5f}, {99999.0f, -1.0f}, {0.0f, -10.0f}};
    for (const auto& [reference, expected] : cases) {
        EXPECT_FLOAT_EQ(turnedOverReference(reference), expected) << reference;
    }
}

TEST_F(MeterSeriesTest, EachMeterTypeBooksItsIntervals) {
    const int32_t d0 = day(2019, 1, 1);
    struct Case {
        const char* what;
        int32_t type;
        Points readings;
        Points expected;
    };
    // After a turn-over the new reading is taken from the negative reference, so 9950 then 120
    // books 120 - (-50) = 170. Of two readings on one date the first closes the interval (150 -
    // 100 = 50) and the second opens the next (200 - 160 = 40, total 90). Type 2 books 100 then 80
    // and leaves the last amount out, type 3 leaves the first one out and books 80 then 90.
    const std::vector<Case> cases = {
        {"register turning over from 9950 to 120", 1, {{d0, 9950}, {d0 + 30, 120}}, {{d0, 0}, {d0 + 30, 170}}},
        {"four-digit register 9950 then 0050", 1, {{d0, 9950}, {d0 + 30, 50}}, {{d0, 0}, {d0 + 30, 100}}},
        {"register read twice on one date", 1,
         {{d0, 100}, {d0 + 30, 150}, {d0 + 30, 160}, {d0 + 61, 200}},
         {{d0, 0}, {d0 + 30, 50}, {d0 + 61, 90}}},
        {"amount up to the next reading", 2,
         {{d0, 100}, {d0 + 30, 80}, {d0 + 61, 90}},
         {{d0, 0}, {d0 + 30, 100}, {d0 + 61, 180}}},
        {"amount since the previous reading", 3,
         {{d0, 100}, {d0 + 30, 80}, {d0 + 61, 90}},
         {{d0, 0}, {d0 + 30, 80}, {d0 + 61, 170}}},
        {"a reading dated before the previous one still counts", 3,
         {{d0, 0}, {d0 + 30, 80}, {d0 + 20, 10}},
         {{d0, 0}, {d0 + 30, 80}, {d0 + 20, 90}}},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that a longer earlier series leaves no points behind. The
        // helper takes an initializer list and the case holds a vector, so it sets just the type,
        // fuel, units and name, and the loop below fills the readings.
        MCP001 = Mcp001Record{};
        readings(1, c.type, {});
        int32_t i = 0;
        for (const auto& [date, value] : c.readings) {
            ++i;
            MCP001.MRGDTE(1, i) = date;
            MCP001.MRGVAL(1, i) = value;
        }
        // Replaces the zero count stored by the helper's empty list, and has to be set before
        // MetDoc walks the readings.
        MCP001.MRGNUM(1) = i;
        MetDoc(1, 0);
        EXPECT_EQ(builtSeries(1), c.expected) << c.what;
    }
}

TEST_F(MeterSeriesTest, MeterDocumentListsTheReadingsInTheHomeFolder) {
    const int32_t d0 = day(2019, 1, 10);
    readings(1, 1, {{d0, 9950}, {d0 + 31, 120}, {d0 + 31, 125}, {d0 + 59, 300}});
    MetDoc(1, 1);
    const std::string doc = text(home.path() / "Meter.Doc");
    EXPECT_NE(doc.find("Gas meter"), std::string::npos);
    EXPECT_NE(doc.find("turned over"), std::string::npos);
    EXPECT_NE(doc.find("same date"), std::string::npos);
    EXPECT_NE(doc.find("Readings over    59 days"), std::string::npos) << doc;
    // The first interval is 120 + 50 = 170, the second starts from the later reading of the shared
    // date, 300 - 125 = 175, which makes 345.
    EXPECT_EQ(builtSeries(1), (Points{{d0, 0}, {d0 + 31, 170}, {d0 + 59, 345}}));
}

TEST_F(MeterSeriesTest, WithoutTheSwitchNoDocumentIsWritten) {
    readings(1, 3, {{day(2019, 1, 1), 0}, {day(2019, 2, 1), 10}});
    MetDoc(1, 0);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "Meter.Doc"));
}

TEST_F(MeterSeriesTest, MeterListingOfAHouseMeterStoresNothing) {
    // The fixture resets MCP001 and MCP002 itself, so the house meter tables are copied here and
    // put back at the end. The checks between are EXPECT, which do not return early, so the
    // restore is reached.
    const Meter01Record keptMeters = METER01;
    const Meter02Record keptNames = METER02;
    METER01.MTRNRD(2) = 3;
    METER01.MTRTYP(2) = 3;
    METER01.MTRFUL(2) = 1;
    METER01.MTRUNT(2) = 1;
    for (int r = 1; r <= 3; ++r) {
        METER01.MTRDTE(2, r) = day(2019, r, 1);
        METER01.MTRVAL(2, r) = float(100 * r);
    }
    METER02.MTRNAM(2).assign("House");
    MtrLst(2);
    const std::string listing = text(home.path() / "Meter.Rpt");
    EXPECT_NE(listing.find("House"), std::string::npos);
    EXPECT_NE(listing.find("Amount (kWh)"), std::string::npos);
    // Listing a house meter must not build a merged series under the same number.
    EXPECT_EQ(MCP001.RDGNUM(2), 0);
    METER01 = keptMeters;
    METER02 = keptNames;
}

}  // namespace
}  // namespace ovt::testing
