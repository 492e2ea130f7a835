// Switching the house between units letters: the conversions and gallon
// rescaling each pair of letters needs, and the units word that follows.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/units/units.h"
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

}  // namespace
}  // namespace ovt::testing
