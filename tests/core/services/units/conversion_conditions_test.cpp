// The values a conversion converts only under a condition of the house, the
// values it sets, and the counts it trusts no further than its tables.
#include <gtest/gtest.h>

#include <functional>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/units/units.h"
#include "tests/core/services/units/converted_fields.h"
#include "tests/core/services/units/house_fixture.h"

namespace ovt::testing {
namespace {

// Builds the house after the base set-up, so each test starts from the same one. Tests that
// convert several times set the values they check again, or call buildHouse again, where an
// earlier pass would spoil the check.
class ConversionConditionsTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        buildHouse();
    }

    static void convert(int32_t code) {
        int32_t status = 0;
        CONVRT(code, status);
        EXPECT_EQ(status, 0);
    }
};

// Slot 23 takes an air flow to metric and slot 24 to imperial, the even slot as in toImperial,
// which reads slot 2 * kind.
float airFlowFactor(bool toMetric) { return CONDAT.CNVFAC(toMetric ? 23 : 24); }

TEST_F(ConversionConditionsTest, CrawlSpaceTemperatureConvertsOnlyAboveItsUnsetValue) {
    struct Case {
        int32_t code;
        float before;
        float after;
    };
    // To imperial, 5 gives 5 * 1.8 + 32 = 41, while 0 and 0.1 count as unset and stay; converted,
    // 0.1 would be 32.18. To metric, 32 is still unset and would otherwise become 0, and 41 gives
    // (41 - 32) / 1.8 = 5.
    const Case cases[] = {
        {kInputToImperial, 0.0f, 0.0f},  {kInputToImperial, 0.1f, 0.1f}, {kInputToImperial, 5.0f, 41.0f},
        {kInputToMetric, 0.0f, 0.0f},    {kInputToMetric, 32.0f, 32.0f}, {kInputToMetric, 41.0f, 5.0f},
    };
    for (const Case& c : cases) {
        RAWDAT.TCRAWL = c.before;
        convert(c.code);
        EXPECT_FLOAT_EQ(RAWDAT.TCRAWL, c.after) << "code " << c.code << " from " << c.before;
    }
}

TEST_F(ConversionConditionsTest, EnvelopeAreaAboveOneBillionIsClearedBeforeConverting) {
    struct Case {
        int32_t code;
        float before;
        float after;
    };
    // The limit itself still converts: 1e9 is multiplied by the factor in slot 4, while 2e9 is set
    // to 0, which no factor changes.
    const Case cases[] = {
        {kInputToImperial, 2e9f, 0.0f},
        {kInputToMetric, 2e9f, 0.0f},
        {kInputToImperial, 1e9f, 1e9f * CONDAT.CNVFAC(4)},
    };
    for (const Case& c : cases) {
        CALDAT.Sarea = c.before;
        convert(c.code);
        EXPECT_FLOAT_EQ(CALDAT.Sarea, c.after) << "code " << c.code;
    }
}

TEST_F(ConversionConditionsTest, FramingModeOfCeilingsAndExposedFloorsBecomesOneDimensionOnEveryConversion) {
    for (int32_t code : {kInputToImperial, kInputToMetric}) {
        // Set again for each code, because the first conversion leaves 2 here and the second would
        // then pass without doing anything. The modes 3 and 1 lie on both sides of the expected 2.
        RAWDAT.CmpInt(1, 2, 2) = 3;
        RAWDAT.CmpInt(4, 2, 1) = 1;
        ROOMDAT.ROOMIA(1, 1, 2, 1) = 1;
        convert(code);
        EXPECT_EQ(RAWDAT.CmpInt(1, 2, 2), 2) << code;
        EXPECT_EQ(RAWDAT.CmpInt(4, 2, 1), 2) << code;
        EXPECT_EQ(ROOMDAT.ROOMIA(1, 1, 2, 1), 2) << code;
        EXPECT_EQ(RAWDAT.CmpInt(6, 2, 1), 1) << "other types keep theirs";
    }
}

TEST_F(ConversionConditionsTest, ResultsConvertWithTheHouseOnlyWhileTheHouseHoldsResults) {
    for (int32_t code : {kHouseToImperial, kHouseToMetric}) {
        // The second pass runs on a house whose input the first has already converted. TMAIN is
        // therefore compared with its value just before the call, and the results with the pattern
        // they must still hold.
        RAWDAT.resultsFlag() = 0;
        const float temperature = RAWDAT.TMAIN;
        convert(code);
        std::set<const void*> results;
        for (const ConvertedFields& row : resultFields()) results.insert(row.fields.begin(), row.fields.end());
        for (const void* field : results) {
            EXPECT_EQ(*static_cast<const R4*>(field), patternReal()) << "code " << code;
        }
        EXPECT_NE(RAWDAT.TMAIN, temperature) << "the house input converts";
    }
}

TEST_F(ConversionConditionsTest, EachCodeConvertsItsPartOnly) {
    struct Case {
        int32_t code;
        bool input;
        bool results;
    };
    const Case cases[] = {{kInputToMetric, true, false},   {kResultsToMetric, false, true},
                          {kHouseToMetric, true, true},    {kInputToImperial, true, false},
                          {kResultsToImperial, false, true}, {kHouseToImperial, true, true},
                          {kNothingToMetric, false, false}};
    for (const Case& c : cases) {
        // Built afresh for each code, since both checks compare with the pattern value and an
        // earlier conversion would have changed it. HSEVOL stands for the input and ENDUSE(1) for
        // the results.
        buildHouse();
        convert(c.code);
        EXPECT_EQ(RAWDAT.HSEVOL != patternReal(), c.input) << "code " << c.code;
        EXPECT_EQ(SUMMR1.ENDUSE(1) != patternReal(), c.results) << "code " << c.code;
    }
}

TEST_F(ConversionConditionsTest, RequiredVentilationCapacityConvertsAsAnAirFlowOnEveryPath) {
    for (int32_t code : {kResultsToImperial, kHouseToImperial, kResultsToMetric, kHouseToMetric}) {
        RAWDAT.GenDat(79) = 50.0f;
        convert(code);
        const bool toMetric = code == kResultsToMetric || code == kHouseToMetric;
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(79), 50.0f * airFlowFactor(toMetric)) << "code " << code;
    }
}

TEST_F(ConversionConditionsTest, ConsumptionCopiesOfTheRatingRunKeepTheirUnits) {
    // Each slot gets its own value, 1082 to 1087, so an exchange of two slots would show as well
    // as a conversion.
    for (int k = 82; k <= 87; ++k) RAWDAT.GenDat(k) = 1000.0f + k;
    convert(kHouseToImperial);
    for (int k = 82; k <= 87; ++k) EXPECT_EQ(RAWDAT.GenDat(k), 1000.0f + k) << "GenDat(" << k << ")";
}

// A condition of the house turned off, and the values that then keep their
// units.
struct Condition {
    const char* name;
    std::function<void()> turnOff;
    // Has to return the addresses in a fixed order: it is called once before the conversion and
    // once after, and the values are matched by position.
    std::function<std::vector<R4*>()> unconverted;
};

TEST_F(ConversionConditionsTest, ValuesUnderAConditionKeepTheirUnitsWithoutIt) {
    // Where the switch is a threshold it is set to a small value and not to zero: a share of
    // 0.001, an area of 0.01, a covering of 0.00001. In the window sum the resistance, value 2,
    // depends on the area, value 1, so both have to stay.
    const Condition conditions[] = {
        {"no heat-recovery ventilator", [] { RAWDAT.VNTTYP = 1; },
         [] {
             return std::vector<R4*>{&HRVDAT.HRVT1, &HRVDAT.HRVT2, &HRVDAT.DCTLEN(1), &HRVDAT.DCTDIA(2),
                                     &HRVDAT.DCTRSI(1), &HRVDAT.annualVentilationEnergy(2)};
         }},
        {"no heat pump", [] { RAWCHR.HTPUMP(1) = 'N'; },
         [] { return std::vector<R4*>{&HEATPM.HPcap, &HEATPM.GACAP}; }},
        {"fans not scheduled by temperature", [] { RAWDAT.GenDes(42) = 1; RAWDAT.GenDes(43) = 2; },
         [] {
             return std::vector<R4*>{&RAWDAT.GenDat(44), &RAWDAT.GenDat(45), &RAWDAT.GenDat(46), &RAWDAT.GenDat(47)};
         }},
        {"no radiant floor heating", [] { RAWDAT.GenDes(62) = 1; },
         [] { return std::vector<R4*>{&RAWDAT.radiantPanelTemperature(1), &RAWDAT.radiantPanelTemperature(6)}; }},
        {"radiant panel without share", [] { RAWDAT.radiantPanelShare(3) = 0.001f; },
         [] { return std::vector<R4*>{&RAWDAT.radiantPanelTemperature(3)}; }},
        {"no photovoltaic array", [] { RETSCR.PVCNT = 0; },
         [] {
             return std::vector<R4*>{&RETSCR.PV_NOCT, &RETSCR.PV_TempCoef, &RETSCR.PV_MonRad(1), &RETSCR.PV_AnnRad,
                                     &RETSCR.PV_AnnTemp};
         }},
        {"no basement", [] { CALDAT.BSMTFL = 0; },
         [] {
             return std::vector<R4*>{&RAWDAT.GenDat(22), &CALDAT.AUXADD(1, 13), &CALDAT.AUXADD(2, 13),
                                     &PARM.TBSMON(1), &PARM.TBSMON(12)};
         }},
        {"no crawl space", [] { RAWCHR.foundationLetters(1) = ' '; },
         [] { return std::vector<R4*>{&CALDAT.TCRAWLM(1), &CALDAT.TCRAWLM(12)}; }},
        {"window sum without area", [] { SUMMR1.WSUM(2, 5, 1) = 0.01f; },
         [] { return std::vector<R4*>{&SUMMR1.WSUM(2, 5, 1), &SUMMR1.WSUM(2, 5, 2)}; }},
        {"window group without covering", [] { CALDAT.WINCOV(2) = 0.00001f; },
         [] { return std::vector<R4*>{&CALDAT.WINCOV(2)}; }},
        {"foundation type below 2", [] { BSMT96.iFndatn(3, 1) = 1; },
         [] { return std::vector<R4*>{&BSMT96.rFndatn(3, 1), &BSMT96.rFndatn(3, 33), &BSMT96.surfaceValues(3, 1, 1)}; }},
    };
    for (const Condition& condition : conditions) {
        // buildHouse comes first, because it has to undo the condition and the conversion of the
        // pass before. The values are read after turnOff, since some switches, such as WINCOV(2),
        // are themselves among the values that must stay.
        buildHouse();
        condition.turnOff();
        std::vector<float> before;
        for (R4* field : condition.unconverted()) before.push_back(*field);
        convert(kHouseToImperial);
        std::size_t k = 0;
        for (R4* field : condition.unconverted()) EXPECT_EQ(*field, before[k++]) << condition.name;
    }
}

TEST_F(ConversionConditionsTest, WithoutHeatPumpTheCutOffTemperatureIsCleared) {
    RAWCHR.HTPUMP(1) = ' ';
    // Converted, -10 would give 14, so the expected 0 tells clearing apart from both keeping and
    // converting.
    HEATPM.TCUTOF = -10.0f;
    convert(kInputToImperial);
    EXPECT_EQ(HEATPM.TCUTOF, 0.0f);
}

TEST_F(ConversionConditionsTest, RoomTablesOfTheFirstSectionsServeOnlyThoseSections) {
    // A room full of windows of group 8 and of type 26 entries: of the
    // tables kept for sections 1..4 (or 1..3) nothing converts, and nothing
    // beyond them either, the room count included.
    ROOMDAT.NROOMC = {};
    ROOMDAT.NROOM = 1;
    ROOMDAT.NROOMC(1, 25) = 64;
    ROOMDAT.NROOMC(1, 26) = 64;
    RAWDAT.NCOMP = {};
    for (int f = 1; f <= 24; ++f) BSMT96.iFndatn(f, 1) = 0;
    // What has to change: the floor area, three dimensions, area and resistance of each entry of
    // types 25 and 26, row 11 of the section data for type 26, and the window values of group 8,
    // which is type 25.
    std::set<const void*> converted{&ROOMDAT.ROOMFA(1)};
    for (int i = 1; i <= 3; ++i) converted.insert(&ROOMDAT.roomDimensions(1, i));
    for (int e = 1; e <= 64; ++e) {
        for (int q : {25, 26}) converted.insert({&ROOMDAT.ROOMAR(1, q, e), &ROOMDAT.ROOMRS(1, q, e)});
        converted.insert({&ROOMDAT.sectionData(1, 11, 1, e), &ROOMDAT.sectionData(1, 11, 2, e)});
        for (int k : {3, 4, 6, 7, 8}) converted.insert(&ROOMDAT.windowValues(1, 8, k, e));
    }
    std::set<const void*> allowed = converted;
    const auto* rooms = reinterpret_cast<const unsigned char*>(&ROOMDAT);
    for (const ConvertedFields& row : houseInputFields()) {
        for (const R4* field : row.fields) {
            const auto* at = reinterpret_cast<const unsigned char*>(field);
            // Input outside ROOMDAT may convert as usual; a field inside it stays allowed only
            // when listed above. The record is told by address, from its first byte up to but not
            // including the byte after its last.
            if (at < rooms || at >= rooms + sizeof ROOMDAT) allowed.insert(field);
        }
    }
    // Taken after the counts are set, or those edits would show up as changes.
    const HouseSnapshot before;
    convert(kInputToImperial);
    for (const void* field : converted) EXPECT_NE(*static_cast<const R4*>(field), patternReal());
    EXPECT_EQ(before.changesOutside(allowed), "");
    EXPECT_EQ(ROOMDAT.NROOM, 1);
}

TEST_F(ConversionConditionsTest, DamagedCountsReachNoFurtherThanTheirTables) {
    RAWDAT.NCOMP(2) = 30000;
    RAWDAT.NCOMP(25) = 65;
    // A foundation has its count + 3 surfaces, so adding 3 to the largest 32-bit count would
    // overflow unless the count is limited first. For -5 the sum is -2, and no surface is reached.
    BSMT96.surfaceCount(1) = 2147483647;
    BSMT96.surfaceCount(2) = -5;
    ROOMDAT.NROOM = 1000;
    ROOMDAT.NROOMC(1, 2) = 1000;
    CONDAT.SectSlot(2) = 40;
    convert(kHouseToImperial);
    // The last places of the tables have to convert, so a count that is too large must be cut to
    // the table size and not taken as empty. NCOMP(25) = 65 is just one past the 64 entries.
    EXPECT_NE(CALDAT.ARENT(2, 64), patternReal());
    EXPECT_NE(RAWDAT.WndRel(8, 8, 64), patternReal());
    EXPECT_NE(BSMT96.surfaceValues(1, 5, 266), patternReal());
    EXPECT_EQ(BSMT96.surfaceValues(2, 1, 1), patternReal()) << "a negative count reaches no surface";
    EXPECT_NE(ROOMDAT.ROOMFA(32), patternReal());
    EXPECT_NE(ROOMDAT.ROOMAR(1, 2, 64), patternReal());
}

}  // namespace
}  // namespace ovt::testing
