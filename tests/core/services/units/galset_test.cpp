// The gallon labels of the imperial and US systems and the gallon-based
// values of the house rescaled between the two gallons.
#include <gtest/gtest.h>

#include <set>

#include "core/records/reptch.h"
#include "core/services/units/units.h"
#include "tests/core/services/units/house_fixture.h"

namespace ovt::testing {
namespace {

// Runs GALSET in each mode and checks its two effects apart: the labels it writes into REPTCHC and
// the gallon values it rescales in the house records. The label texts are loaded before the house
// is built, and buildHouse gives each gallon value the same pattern number, so one expected
// product fits them all.
class GalsetTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        loadGallonLabels();
        buildHouse();
    }

    // Returns the label with its trailing blanks, so expected texts must be padded to eight
    // characters.
    static std::string label(int j) { return std::string(REPTCHC.UNTLBL(2, j).view()); }
};

TEST_F(GalsetTest, ModesSetTheGallonLabelsOfTheirSystem) {
    struct Case {
        int32_t mode;
        const char* gallon;
        const char* perGallon;
    };
    // Modes 0 and 9 stand for numbers without a name of their own; they get the US labels.
    const Case cases[] = {{kToImperialGallons, "IGal    ", "Gal     "}, {kImperialGallonLabels, "IGal    ", "Gal     "},
                          {kToUsGallons, "USGal   ", "SGal    "},      {kUsGallonLabels, "USGal   ", "SGal    "},
                          {0, "USGal   ", "SGal    "},                 {9, "USGal   ", "SGal    "}};
    for (const Case& c : cases) {
        for (Chars<8>& l : REPTCHC.UNTLBL) l.blank();
        // A marker that the call must replace in these four labels; label 10 stays blank to show
        // that a neighbour is not written.
        for (int j : {9, 12, 15, 16}) REPTCHC.UNTLBL(2, j).assign("old");
        GALSET(c.mode);
        EXPECT_EQ(label(9), c.gallon) << "mode " << c.mode;
        for (int j : {12, 15, 16}) EXPECT_EQ(label(j), c.perGallon) << "mode " << c.mode << ", label " << j;
        EXPECT_EQ(label(10), "        ");
    }
}

TEST_F(GalsetTest, OnlyModesOneAndTwoRescaleTheGallonValues) {
    struct Case {
        int32_t mode;
        float factor;
    };
    const Case cases[] = {{kToImperialGallons, 0.832674f}, {kToUsGallons, 1.20095f}, {kImperialGallonLabels, 1.0f},
                          {kUsGallonLabels, 1.0f},           {5, 1.0f}};
    const std::vector<R4*> values = gallonValues();
    // The addresses stay good across the loop because buildHouse refills the records in place.
    const std::set<const void*> rescaled(values.begin(), values.end());
    for (const Case& c : cases) {
        buildHouse();
        const HouseSnapshot before;
        GALSET(c.mode);
        for (R4* value : gallonValues()) EXPECT_FLOAT_EQ(*value, patternReal() * c.factor) << "mode " << c.mode;
        EXPECT_EQ(before.changesOutside(rescaled), "") << "mode " << c.mode;
    }
}

TEST_F(GalsetTest, UsGallonsAfterImperialGallonsRestoreTheValuesOnlyUpToRounding) {
    float value = 10.0f;
    // Gives the values 10, 11, 12 and so on, so each is checked against its own start.
    for (R4* v : gallonValues()) *v = value++;
    GALSET(kToImperialGallons);
    GALSET(kToUsGallons);
    value = 10.0f;
    for (R4* v : gallonValues()) {
        EXPECT_NEAR(*v, value, value * 3e-7f);
        ++value;
    }
    // The product falls just short of 1, so 10 comes back as about 9.999998, inside the 3e-7
    // relative margin.
    EXPECT_FLOAT_EQ(0.832674f * 1.20095f, 0.9999999f);
}

}  // namespace
}  // namespace ovt::testing
