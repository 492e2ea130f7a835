// Switching the house between units letters: the conversions and gallon
// rescaling each pair of letters needs, and the units word that follows. A
// house taken to metric for a run and brought back: within a round trip
// every value the run left alone comes back bit for bit, in each units
// letter, through the gallons of a US house and the weather; a value the
// run changed is converted; a field converted twice comes back once.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/units/round_trip.h"
#include "core/services/units/units.h"
#include "core/services/weather/weather.h"
#include "tests/core/services/units/converted_fields.h"
#include "tests/core/services/units/house_fixture.h"

namespace ovt::testing {
namespace {

class CvunitTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        loadGallonLabels();
        CTLCHR.UNTLET.assign("MIU");
        buildHouse();
    }
};

TEST_F(CvunitTest, SameLettersChangeNothingNotEvenTheUnitsWord) {
    for (const char* letter : {"M", "I", "U"}) {
        ECODEA.UNTSYS = 9;
        const HouseSnapshot before;
        const ReptchcRecord labels = REPTCHC;
        CVUNIT(letter, letter);
        EXPECT_EQ(before.changesOutside({}), "") << letter;
        EXPECT_EQ(std::memcmp(&labels, &REPTCHC, sizeof labels), 0) << letter;
    }
}

TEST_F(CvunitTest, EachPairOfLettersConvertsAndRescalesAsItNeeds) {
    const float litresPerGallon = CONDAT.CNVFAC(17);
    const float gallonsPerLitre = CONDAT.CNVFAC(18);
    struct Case {
        const char* from;
        const char* to;
        float temperatureBefore;
        float temperatureAfter;
        float gallonFactor;
        int32_t unitsWord;
        const char* gallonLabel;
    };
    const Case cases[] = {
        {"M", "I", 20.0f, 68.0f, gallonsPerLitre, 2, "IGal    "},
        {"M", "U", 20.0f, 68.0f, gallonsPerLitre * 1.20095f, 2, "USGal   "},
        {"I", "M", 68.0f, 20.0f, litresPerGallon, 1, "old     "},
        {"I", "U", 68.0f, 68.0f, 1.20095f, 2, "USGal   "},
        {"U", "I", 68.0f, 68.0f, 0.832674f, 2, "IGal    "},
        {"U", "M", 68.0f, 20.0f, 0.832674f * litresPerGallon, 1, "IGal    "},
    };
    for (const Case& c : cases) {
        buildHouse();
        REPTCHC.UNTLBL(2, 9).assign("old");
        RAWDAT.TMAIN = c.temperatureBefore;
        RAWDAT.DHWUSE = 10.0f;
        CVUNIT(c.from, c.to);
        EXPECT_FLOAT_EQ(RAWDAT.TMAIN, c.temperatureAfter) << c.from << " to " << c.to;
        EXPECT_FLOAT_EQ(RAWDAT.DHWUSE, 10.0f * c.gallonFactor) << c.from << " to " << c.to;
        EXPECT_EQ(ECODEA.UNTSYS, c.unitsWord) << c.from << " to " << c.to;
        EXPECT_EQ(REPTCHC.UNTLBL(2, 9).view(), c.gallonLabel) << c.from << " to " << c.to;
    }
}

TEST_F(CvunitTest, ImperialToUsTouchesOnlyTheGallonValues) {
    CVUNIT("M", "I");
    const std::vector<R4*> values = gallonValues();
    std::vector<float> before;
    for (R4* value : values) before.push_back(*value);
    const HouseSnapshot snapshot;
    CVUNIT("I", "U");
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_FLOAT_EQ(*values[k], before[k] * 1.20095f);
    EXPECT_EQ(snapshot.changesOutside({values.begin(), values.end()}), "");
    CVUNIT("U", "I");
    for (std::size_t k = 0; k < values.size(); ++k) EXPECT_NEAR(*values[k], before[k], before[k] * 3e-7f);
}

TEST_F(CvunitTest, MetricToImperialAndBackRestoresTheHouseAndTheUnitsWord) {
    RAWDAT.TMAIN = 21.0f;
    RAWDAT.HSEVOL = 400.0f;
    CVUNIT("M", "I");
    EXPECT_NE(RAWDAT.HSEVOL, 400.0f);
    CVUNIT("I", "M");
    EXPECT_NEAR(RAWDAT.TMAIN, 21.0f, 1e-5f);
    EXPECT_NEAR(RAWDAT.HSEVOL, 400.0f, 400.0f * 2e-5f);
    EXPECT_EQ(ECODEA.UNTSYS, 1);
}

// Round trips: the same house, switched to metric for a run and back.
using RoundTripTest = CvunitTest;

// Without the round trip the conversion table's pairs move a resistance:
// R-20 taken to RSI and back is R-20 no more.
TEST_F(RoundTripTest, TheFactorPairsAloneMoveAValueThereAndBack) {
    units::Converter toMetric(units::Direction::ImperialToMetric), back(units::Direction::MetricToImperial);
    R4 resistance = 20.0f;
    toMetric.convert(resistance, units::kResistance);
    back.convert(resistance, units::kResistance);
    EXPECT_NE(float(resistance), 20.0f);
}

// Every value a whole-house conversion converts, with the gallons of a US
// house, and the weather of the house.
TEST_F(RoundTripTest, AHouseTakenToMetricAndBackComesBackBitForBit) {
    for (const char* letter : {"I", "U"}) {
        SCOPED_TRACE(letter);
        buildHouse();
        std::vector<ConvertedFields> rows = houseInputFields();
        for (ConvertedFields& row : resultFields()) rows.push_back(std::move(row));
        // Values of a house in imperial units, each one above the thresholds
        // below which a conversion leaves a value alone (a set point of 68 F).
        std::vector<uint32_t> before;
        float value = 68.0f;
        for (const ConvertedFields& row : rows) {
            for (R4* field : row.fields) {
                *field = value;
                before.push_back(std::bit_cast<uint32_t>(value));
                value += 0.317f;
            }
        }
        const ParmRecord weather = PARM;
        {
            units::RoundTrip trip;
            CVUNIT(letter, "M");
            CNVRTW(1);
            CNVRTW(2);
            CVUNIT("M", letter);
        }
        std::size_t k = 0;
        for (const ConvertedFields& row : rows)
            for (const R4* field : row.fields)
                EXPECT_EQ(std::bit_cast<uint32_t>(float(*field)), before[k++]) << row.what;
        EXPECT_EQ(std::memcmp(&weather, &PARM, sizeof weather), 0);
    }
}

TEST_F(RoundTripTest, AValueTheRunChangedIsConverted) {
    const float volume = RAWDAT.HSEVOL;
    units::RoundTrip trip;
    CVUNIT("I", "M");
    RAWDAT.HSEVOL = 500.0f;
    CVUNIT("M", "I");
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, 500.0f * CONDAT.CNVFAC(6));
    EXPECT_NE(float(RAWDAT.HSEVOL), volume);
}

TEST_F(RoundTripTest, AFieldConvertedTwiceComesBackOnce) {
    units::Converter toMetric(units::Direction::ImperialToMetric), back(units::Direction::MetricToImperial);
    R4 length = 33.3f;
    units::RoundTrip trip;
    toMetric.convert(length, units::kLength);
    toMetric.convert(length, units::kLength);
    back.convert(length, units::kLength);
    back.convert(length, units::kLength);
    EXPECT_EQ(float(length), 33.3f);
}

TEST_F(RoundTripTest, ConversionsAfterTheTripEndsAreTheTablesAgain) {
    units::Converter toMetric(units::Direction::ImperialToMetric), back(units::Direction::MetricToImperial);
    R4 resistance = 20.0f;
    { units::RoundTrip trip; }
    toMetric.convert(resistance, units::kResistance);
    back.convert(resistance, units::kResistance);
    EXPECT_NE(float(resistance), 20.0f);
}

}  // namespace
}  // namespace ovt::testing
