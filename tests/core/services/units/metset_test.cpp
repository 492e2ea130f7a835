// The units word, the display factors of the energy-code report and the
// output units letter; the factor work is done once per change of system.
#include <gtest/gtest.h>

#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/reptch.h"
#include "core/services/units/units.h"
#include "tests/core/services/units/house_fixture.h"

namespace ovt::testing {
namespace {

class MetsetTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        loadGallonLabels();
        CTLCHR.UNTLET.assign("MIU");
        CTLCHR.LETTRS.assign("CF");
        for (int j = 1; j <= 32; ++j) {
            REPTCHC.UNTLBL(1, j).assign(std::string(1 + j % 8, 'm'));
            REPTCHC.UNTLBL(2, j).assign(std::string(1 + (j + 3) % 8, 'i'));
        }
        REPTCHC.UNTLBL(1, 5).blank();
        // A letter that is no units letter makes METSET forget the system it
        // last set the factors for.
        METSET(1, "?");
    }

    // Marks the display words so that a call that leaves them shows.
    static void markDisplay() {
        ECODEA.RSIMIN = -1.0f;
        ECODEA.FLOWCF = -1.0f;
        REPTCHC.TSCALE(1) = '#';
        ECODEA.unitLabelLength(1) = -1;
        ECODEA.word145684 = 7;
    }
    static bool displayKept() {
        return ECODEA.RSIMIN == -1.0f && ECODEA.FLOWCF == -1.0f && REPTCHC.TSCALE(1) == '#' &&
               ECODEA.unitLabelLength(1) == -1;
    }
};

TEST_F(MetsetTest, MetricSetsTheMetricDisplayAndLabelLengths) {
    METSET(0, "I");
    REPTCHC.UNTLBL(2, 9).assign("gallon");
    METSET(1, "M");
    EXPECT_EQ(ECODEA.UNTSYS, 1);
    EXPECT_EQ(ECODEA.word145684, 0);
    EXPECT_FLOAT_EQ(ECODEA.RSIMIN, 0.1f);
    for (float factor : {ECODEA.VOLCF.get(), ECODEA.lengthFactor.get(), ECODEA.millimetreFactor.get(),
                         ECODEA.AREACF.get(), ECODEA.FLOWCF.get()}) {
        EXPECT_EQ(factor, 1.0f);
    }
    EXPECT_FLOAT_EQ(ECODEA.HPRTMP, 8.3f);
    EXPECT_EQ(REPTCHC.TSCALE(1), 'C');
    for (int j = 1; j <= 28; ++j) EXPECT_EQ(ECODEA.unitLabelLength(j), j == 5 ? 1 : 1 + j % 8) << j;
    EXPECT_EQ(REPTCHC.UNTLBL(2, 9).view(), "gallon  ") << "no gallon labels for metric";
}

TEST_F(MetsetTest, ImperialTakesItsFactorsFromTheFactorTableAndTheImperialGallon) {
    METSET(0, "I");
    EXPECT_EQ(ECODEA.UNTSYS, 2);
    EXPECT_FLOAT_EQ(ECODEA.RSIMIN, 0.5678263f);
    EXPECT_EQ(ECODEA.FLOWCF, CONDAT.CNVFAC(24));
    EXPECT_EQ(ECODEA.lengthFactor, CONDAT.CNVFAC(2));
    EXPECT_EQ(ECODEA.millimetreFactor, CONDAT.CNVFAC(10));
    EXPECT_EQ(ECODEA.VOLCF, CONDAT.CNVFAC(6));
    EXPECT_EQ(ECODEA.AREACF, CONDAT.CNVFAC(34));
    EXPECT_FLOAT_EQ(ECODEA.HPRTMP, 47.0f);
    EXPECT_EQ(REPTCHC.TSCALE(1), 'F');
    EXPECT_EQ(REPTCHC.UNTLBL(2, 9).view(), "IGal    ");
    EXPECT_EQ(ECODEA.unitLabelLength(9), 4);
    EXPECT_EQ(ECODEA.unitLabelLength(12), 3);
    EXPECT_EQ(ECODEA.unitLabelLength(8), 1 + 11 % 8);
}

TEST_F(MetsetTest, UsLetterGivesTheUsGallonLabels) {
    METSET(0, "U");
    EXPECT_EQ(ECODEA.UNTSYS, 2);
    EXPECT_EQ(REPTCHC.UNTLBL(2, 9).view(), "USGal   ");
    EXPECT_EQ(ECODEA.unitLabelLength(9), 5);
}

TEST_F(MetsetTest, TheSameSystemAgainDoesNoFactorWork) {
    struct Case {
        int32_t firstMetric;
        const char* first;
        int32_t againMetric;
        const char* again;
        bool redone;
    };
    const Case cases[] = {
        {1, "M", 1, "M", false},  // the same system
        {0, "I", 0, "U", false},  // imperial and US share the units word
        {1, "M", 0, "I", true},   // another system
        {1, "M", 1, "I", true},   // metric asked with another letter
        {0, "I", 0, "X", true},   // no units letter
    };
    for (const Case& c : cases) {
        METSET(c.firstMetric, c.first);
        markDisplay();
        METSET(c.againMetric, c.again);
        EXPECT_EQ(ECODEA.UNTSYS, c.againMetric != 0 ? 1 : 2) << c.first << " then " << c.again;
        EXPECT_EQ(ECODEA.word145684, 0) << c.first << " then " << c.again;
        EXPECT_EQ(displayKept(), !c.redone) << c.first << " then " << c.again;
    }
}

// The record put back whole, as a house is after work that changed its
// units on the way, brings back the system its factors were set for: the
// next change of system sets them, whichever system METSET saw last.
TEST_F(MetsetTest, TheFactorsPutBackComeWithTheSystemTheyWereSetFor) {
    for (const bool imperialKept : {true, false}) {
        METSET(imperialKept ? 0 : 1, imperialKept ? "I" : "M");
        const EcodeaRecord kept = ECODEA;
        METSET(imperialKept ? 1 : 0, imperialKept ? "M" : "I");
        ECODEA = kept;
        METSET(imperialKept ? 1 : 0, imperialKept ? "M" : "I");
        EXPECT_FLOAT_EQ(ECODEA.RSIMIN, imperialKept ? 0.1f : 0.5678263f) << imperialKept;
        EXPECT_FLOAT_EQ(ECODEA.HPRTMP, imperialKept ? 8.3f : 47.0f) << imperialKept;
        EXPECT_EQ(REPTCHC.TSCALE(1), imperialKept ? 'C' : 'F') << imperialKept;
    }
}

TEST_F(MetsetTest, ImperialAndUsSwitchTheGallonLabelsEvenWithoutFactorWork) {
    METSET(0, "U");
    METSET(0, "I");
    EXPECT_EQ(REPTCHC.UNTLBL(2, 9).view(), "IGal    ");
}

}  // namespace
}  // namespace ovt::testing
