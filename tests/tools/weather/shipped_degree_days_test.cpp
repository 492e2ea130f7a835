// The degree-days of the weather library the build ships are each station's
// own: within 5 % of the degree-days worked out from its own monthly normals,
// unless a published value is kept (data/weather/README.md lists them with
// the reason).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "core/records/dirwth.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/weather/weather.h"
#include "core/services/weather/weather_test_support.h"
#include "weather_source_fixture.h"

namespace ovt::testing {
namespace {

constexpr double kOwnTolerance = 0.05;

// Published values kept although they differ from the station's own by more
// than the tolerance: the code's value for the place, of its own period.
const std::map<std::string, float> kKeptPublished = {
    {"Hamilton", 3460},         {"Edmonton Airport", 5120}, {"Simcoe", 3700},
    {"Montreal Brebeuf", 4200}, {"Halifax Airport", 4000},  {"Kingston ON", 4000},
    {"Sherbrooke", 4700},       {"High River", 4900},       {"Victoria Airport", 2850},
    {"Prince George", 4720},    {"Charlottetown", 4460},    {"Vancouver Airport", 2800},
    {"Fredericton", 4670},      {"Val-d'Or", 6180},         {"Mount Forest", 4700},
};

// Stations whose degree-days the generator works out from their own normals:
// the table has none, or its value describes other temperatures.
const std::set<std::string> kWorkedOut = {"South Baymouth", "Mont-Louis",       "Nouvelle",
                                          "Mayo",           "Montreal Mirabel", "Sable Island"};

std::array<float, 12> monthly(const Array<R4, 12>& series) {
    std::array<float, 12> values{};
    for (int m = 1; m <= 12; ++m) values[std::size_t(m - 1)] = series(m);
    return values;
}

class ShippedDegreeDays : public WeatherTest {
protected:
    void SetUp() override {
        WeatherTest::SetUp();
        const std::filesystem::path shipped = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat";
        std::filesystem::create_directories(home / "Dat");
        for (const char* file : {"WTH910.DIR", "WTH910.DAT"}) {
            std::filesystem::copy_file(shipped / file, home / "Dat" / file,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
};

TEST_F(ShippedDegreeDays, EveryStationHasItsOwnOrAKeptPublishedValue) {
    ASSERT_EQ(readDirectory(), 0);
    std::set<std::string> kept, worked;
    for (int location = 1; location <= DIRWTH.NUMCTY; ++location) {
        RAWDAT.WTHRF = int16_t(location);
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(location));
        int32_t status = -1;
        LODWTH(1, status);
        ASSERT_EQ(status, 0) << location;
        const std::string name = trimmedName(RAWCHR.WTHCTY);
        const double own = ownDegreeDays(monthly(PARM.TMPMON), monthly(PARM.TDIFM1));
        const double difference = PARM.DEGDAY / own - 1.0;
        if (const auto published = kKeptPublished.find(name); published != kKeptPublished.end()) {
            kept.insert(name);
            EXPECT_EQ(PARM.DEGDAY, published->second) << name;
            EXPECT_GT(std::fabs(difference), kOwnTolerance) << name << " needs no listing";
        } else if (kWorkedOut.contains(name)) {
            worked.insert(name);
            EXPECT_NEAR(PARM.DEGDAY, own, 0.51) << name;
        } else {
            EXPECT_LE(std::fabs(difference), kOwnTolerance)
                << name << ": " << PARM.DEGDAY << " against its own " << own;
        }
    }
    EXPECT_EQ(kept.size(), kKeptPublished.size());
    EXPECT_EQ(worked, kWorkedOut);
}

}  // namespace
}  // namespace ovt::testing
