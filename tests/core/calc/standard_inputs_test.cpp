/*
 * Checks that choosing a calculation mode replaces the house's own entries with the standard ones,
 * converted to the units the house is entered in. Each case first fills the fields with marker
 * values, then sets the application type, runs SetSTDin and compares the records with the row
 * expected for that mode. A marker that survives means the mode must leave that field alone.
 */
#include "core/calc/standard_inputs.h"

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

class StandardInputsTest : public testing::CalcTest {
protected:
    // A house with its own values everywhere the standard inputs write.
    static void ownInputs(char units) {
        // The markers are 1 for quantities and 9 for switches, and Y for the air conditioner. They
        // differ from the standard values, so a field that was written can be told from one that
        // was not.
        RawdatRecord& r = RAWDAT;
        RAWCHR.IUNITS.assign(std::string(1, units));
        r.DHWUSE = 1.0f;
        r.TMAIN = r.TBSMNT = r.TCRAWL = 1.0f;
        r.DHWTMP() = 1.0f;
        // Zero means no tank temperature was entered, which lets the standard one be written.
        r.GenDes(132) = 0;
        r.GenDat(10) = r.GenDat(11) = 1.0f;
        r.AIMHGT() = 1.0f;
        for (int k : {15, 16, 17, 18, 22, 26, 32, 42, 43, 257, 258, 259}) r.GenDes(k) = 9;
        for (int k = 1; k <= 3; ++k) r.OCCPCT(k) = 1.0f;
        r.DHWOCC() = r.BLDAY = r.BLFAC = r.BLXTRA = 1.0f;
        for (int k = 12; k <= 14; ++k) r.GenDat(k) = 1.0f;
        for (int k = 1; k <= 4; ++k) r.AIMSIT(k) = 9;
        HRVDAT.HRVF326 = 9;
        RAWCHR.AIRCON.assign("Y");
        COOLCM.COOLCAP = 1.0f;
        COOLCM.ACTYPE = 9;
    }
};

// In the integer fields a 9 means the mode must not touch the entry, and so does a Y for the air
// conditioner.
struct ExpectedInputs {
    float draw, main, basement, crawl, tank, setPoint1, setPoint2, height;
    float baseLoad, extra, part13;
    int16_t site1, site3, switch16, switch18, f326;
    char aircon;
};

TEST_F(StandardInputsTest, EachModeWritesItsColumnInTheHousesUnits) {
    struct Case {
        int32_t mode;
        char units;
        int32_t applicationType;
        ExpectedInputs e;
    };
    // The imperial rows are the metric ones converted: 225 L / 4.54609 = 49.493 gallons, 21 * 1.8
    // + 32 = 69.8 degrees and 10 m = 32.808 ft. The US rows differ from them only in the draw,
    // which is multiplied by 1.20095. Mode 4 halves the draw and the base loads, for example 225
    // to 112.5 and 24 to 12.
    const Case cases[] = {
        {2, 'M', 2001, {225.0f, 21.0f, 19.0f, 15.0f, 55.0f, 22.0f, 24.0f, 10.0f, 24.0f, 4.0f, 14.0f, 9, 3, 9, 1, 0, 'N'}},
        {2, 'I', 2001, {49.49307f, 69.8f, 66.2f, 59.0f, 131.0f, 71.6f, 75.2f, 32.808f, 24.0f, 4.0f, 14.0f, 9, 3, 9, 1, 0, 'N'}},
        {2, 'U', 2001, {49.49307f * 1.20095f, 69.8f, 66.2f, 59.0f, 131.0f, 71.6f, 75.2f, 32.808f, 24.0f, 4.0f, 14.0f, 9, 3, 9, 1, 0, 'N'}},
        {5, 'M', 2000, {225.0f, 21.0f, 19.0f, 15.0f, 55.0f, 22.0f, 24.0f, 10.0f, 24.0f, 4.0f, 14.0f, 9, 9, 9, 1, 0, 'Y'}},
        {6, 'M', 2000, {225.0f, 21.0f, 20.0f, 15.0f, 55.0f, 22.0f, 24.0f, 10.0f, 24.0f, 4.0f, 14.0f, 3, 3, 1, 9, 9, 'Y'}},
        {4, 'M', 2000, {112.5f, 21.0f, 20.0f, 15.0f, 55.0f, 22.0f, 24.0f, 10.0f, 12.0f, 2.0f, 7.0f, 3, 3, 1, 9, 9, 'Y'}},
        {4, 'I', 2000, {24.74654f, 69.8f, 68.0f, 59.0f, 131.0f, 71.6f, 75.2f, 32.808f, 12.0f, 2.0f, 7.0f, 3, 3, 1, 9, 9, 'Y'}},
        {4, 'U', 2000, {24.74654f * 1.20095f, 69.8f, 68.0f, 59.0f, 131.0f, 71.6f, 75.2f, 32.808f, 12.0f, 2.0f, 7.0f, 3, 3, 1, 9, 9, 'Y'}},
    };
    for (const Case& c : cases) {
        ownInputs(c.units);
        DEVICE.IODFLT(23) = c.applicationType;
        // Mode 6 shows a message, so the list is emptied or the next case would find it there.
        boxes.clear();
        SetSTDin(c.mode);
        const RawdatRecord& r = RAWDAT;
        const ExpectedInputs& e = c.e;
        const std::string label = std::to_string(c.mode) + c.units;
        EXPECT_NEAR(r.DHWUSE, e.draw, 1e-4f) << label;
        EXPECT_FLOAT_EQ(r.TMAIN, e.main) << label;
        EXPECT_FLOAT_EQ(r.TBSMNT, e.basement) << label;
        EXPECT_FLOAT_EQ(r.TCRAWL, e.crawl) << label;
        EXPECT_FLOAT_EQ(RAWDAT.DHWTMP(), e.tank) << label;
        EXPECT_FLOAT_EQ(r.GenDat(10), e.setPoint1) << label;
        EXPECT_FLOAT_EQ(r.GenDat(11), e.setPoint2) << label;
        EXPECT_FLOAT_EQ(RAWDAT.AIMHGT(), e.height) << label;
        EXPECT_FLOAT_EQ(r.BLDAY, e.baseLoad) << label;
        EXPECT_FLOAT_EQ(r.BLXTRA, e.extra) << label;
        EXPECT_FLOAT_EQ(r.GenDat(13), e.part13) << label;
        // From here on, values written as literals are the same in every tested mode and so have
        // no column in the table.
        EXPECT_FLOAT_EQ(r.BLFAC, 2.4f) << label;
        EXPECT_FLOAT_EQ(RAWDAT.DHWOCC(), 4.0f) << label;
        EXPECT_EQ(r.GenDes(257), 2) << label;
        EXPECT_EQ(r.GenDes(259), 0) << label;
        EXPECT_FLOAT_EQ(r.OCCPCT(1), 50.0f) << label;
        EXPECT_EQ(r.GenDes(32), 4) << label;
        EXPECT_EQ(r.AIMSIT(1), e.site1) << label;
        EXPECT_EQ(r.AIMSIT(2), 7) << label;
        EXPECT_EQ(r.AIMSIT(3), e.site3) << label;
        EXPECT_EQ(r.GenDes(15), 2) << label;
        EXPECT_EQ(r.GenDes(16), e.switch16) << label;
        EXPECT_EQ(r.GenDes(18), e.switch18) << label;
        EXPECT_EQ(HRVDAT.HRVF326, e.f326) << label;
        EXPECT_EQ(RAWCHR.AIRCON(1), e.aircon) << label;
        EXPECT_EQ(r.GenDes(26), 0) << label;
        // Mode 6 is reported as wrong but still writes its full set of values, which the checks
        // above have already compared. The size is asserted first because the text is then read by
        // index.
        if (c.mode == 6) {
            ASSERT_EQ(boxTexts().size(), 1u);
            EXPECT_EQ(boxTexts()[0], "SetSTDin BUG, Wrong App Mode     6");
        } else {
            EXPECT_TRUE(boxTexts().empty()) << label;
        }
    }
}

// Mode 7 has no standard inputs: switch 26 goes from 9 to 0 and the sampled markers stay.
TEST_F(StandardInputsTest, OtherModesOnlyClearTheSwitchAndAnEnteredTankTemperatureStays) {
    ownInputs('M');
    SetSTDin(7);
    EXPECT_EQ(RAWDAT.GenDes(26), 0);
    EXPECT_EQ(RAWDAT.TMAIN, 1.0f);
    EXPECT_EQ(RAWDAT.GenDes(15), 9);
    EXPECT_EQ(RAWDAT.BLDAY, 1.0f);

    ownInputs('M');
    // Set after ownInputs, which resets it to 0. Only the tank temperature is protected by it; the
    // main floor still gets its standard 21.
    RAWDAT.GenDes(132) = 1;
    SetSTDin(2);
    EXPECT_EQ(RAWDAT.DHWTMP(), 1.0f);
    EXPECT_EQ(RAWDAT.TMAIN, 21.0f);
}

}  // namespace
}  // namespace ovt
