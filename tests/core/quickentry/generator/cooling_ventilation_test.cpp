// Cooling and ventilation of a full build.
#include <gtest/gtest.h>

#include <string>

#include "core/calc/equipment/equipment_functions.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {
namespace {

using GeneratedCoolingTest = SystemsTest;
using GeneratedVentilationTest = SystemsTest;

// Each test changes a few options of the fixture's house, runs the generator through buildSystems,
// whose status 1 means success, and reads the result from the global records. Equipment that is
// left out must still leave definite values: the unknown choices 0 and 7 are turned into 4, no air
// conditioner, in the option itself as well as in the cooling record.
TEST_F(GeneratedCoolingTest, NoAirConditioner) {
    for (const int32_t choice : {4, 0, 7}) {
        SCOPED_TRACE(choice);
        opt(38) = choice;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_EQ(opt(38), 4);
        EXPECT_EQ(COOLCM.ACTYPE, 4);
        EXPECT_EQ(RAWCHR.AIRCON(1), 'N');
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(14), RAWDAT.GenDat(12));
    }
}

// The efficiency is entered either as a COP (kind 1) or as a seasonal rating (kind 2). The cooling
// record always needs a COP, while the model's value and kind stay as entered, unless the entry is
// missing or out of range: then COP 3 is written back and the kind becomes 1.
TEST_F(GeneratedCoolingTest, AirConditionerAndItsEfficiency) {
    struct Case {
        const char* name;
        float entered;
        int32_t kind;
        float cop, setPoint, modelCop;
        int32_t keptKind;
    };
    int32_t intVal[9] = {1};
    float realVal[4] = {13.0f};
    // The conversion overwrites realVal[0] in place, so it has to run before the table below
    // copies that value as the COP expected for a rating of 13.
    SPCE03(5, intVal, realVal);
    const Case cases[] = {
        {"a COP", 3.5f, 1, 3.5f, 24.0f, 3.5f, 1},
        {"a seasonal rating, converted", 13.0f, 2, realVal[0], 24.0f, 13.0f, 2},
        {"out of range takes COP 3", 80.0f, 2, 3.0f, 24.0f, 3.0f, 1},
        {"none entered takes COP 3", 0.0f, 1, 3.0f, 24.0f, 3.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opt(38) = 2;
        opt(45) = c.kind;
        rel(19) = c.entered;
        rel(10) = c.setPoint;
        ASSERT_EQ(buildSystems(), 1);
        const CoolcmRecord& k = COOLCM;
        EXPECT_EQ(k.ACTYPE, 2);
        EXPECT_EQ(RAWCHR.AIRCON(1), 'Y');
        EXPECT_FLOAT_EQ(k.COP, c.cop);
        // For the rating of 13 the model still holds 13 here, although the record's COP is the
        // converted one.
        EXPECT_FLOAT_EQ(rel(19), c.modelCop);
        EXPECT_EQ(opt(45), c.keptKind);
        EXPECT_EQ(RAWDAT.GenDes(93), c.keptKind);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(81), c.modelCop);
        EXPECT_FLOAT_EQ(k.COOLTS, c.setPoint);
        EXPECT_FLOAT_EQ(k.ACSHRU, 0.76f);
        EXPECT_FLOAT_EQ(k.ACSTBY, 60.0f);
        EXPECT_EQ(k.DesACa, 3);
        EXPECT_EQ(k.word694, 3);
        EXPECT_EQ(k.ACFANL, 1);
        EXPECT_EQ(k.ACON, -1);
        EXPECT_EQ(RAWDAT.GenDes(105), 2);
        EXPECT_EQ(RAWCHR.HseId0(13).view(), chars<30>("A/C man").view());
    }
}

// A set point of 0.05 counts as not entered and gives 25. The fan mode depends on the heating
// system: 2 where there is no furnace fan, 1 where the furnace has one, so the second build
// changes only the heating.
TEST_F(GeneratedCoolingTest, SetPointAndFanModeFollowTheHouse) {
    opt(38) = 1;
    rel(10) = 0.05f;
    opt(10) = 1;  // electric baseboards: no furnace fan
    opt(11) = 1;
    rel(11) = 100.0f;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_FLOAT_EQ(COOLCM.COOLTS, 25.0f);
    EXPECT_EQ(COOLCM.ACFANM, 2);
    opt(10) = 2;  // a gas furnace has one
    opt(11) = 1;
    rel(11) = 80.0f;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_EQ(COOLCM.ACFANM, 1);
}

// One ventilation choice with the flows entered for it, then the values expected in the records
// after the build. a and b are the ventilator's supply and exhaust flows.
struct VentilationCase {
    const char* name;
    int32_t choice;
    float supply, exhaust;
    // Expected:
    int16_t type;
    float a, b;
    // A blank here means that the letter is not checked for this case.
    char ventilator;
    const char* ventilatorName;
    float extraFlow, extraPower;
    int16_t exhaustFan;  // GenDes(91), 0 where the choice leaves it
};

// Balanced ventilation without flows takes 50 each way, and heat recovery runs both ways at the
// supply flow. The extra exhaust of choice 5 is what exceeds the supply, 70 - 60 = 10, and never
// less than 0. Its fan takes 2 per unit of flow but at least 10: a flow of 10 gives 20, a flow of
// 3 gives 10 rather than 6, and no flow still gives 10.
const VentilationCase kVentilationCases[] = {
    {"none", 1, 60, 60, 1, 0, 0, ' ', "", 0, 0, 1},
    {"heat recovery", 2, 60, 60, 2, 60, 60, 'Y', "Heat-recovery ventilator", 0, 0, 0},
    {"balanced", 3, 0, 0, 3, 50, 50, 'Y', "Balanced, no heat recovery", 0, 0, 0},
    {"balanced with flows", 3, 40, 30, 3, 40, 30, 'Y', "Balanced, no heat recovery", 0, 0, 0},
    {"exhaust only", 4, 0, 10, 1, 0, 10, 'N', "", 10, 20, 2},
    {"exhaust only, small fan", 4, 0, 3, 1, 0, 3, 'N', "", 3, 10, 2},
    {"heat recovery with extra exhaust", 5, 60, 70, 2, 60, 60, 'Y', "HRV with extra exhaust", 10, 20, 2},
    {"extra exhaust below the supply", 5, 60, 40, 2, 60, 60, 'Y', "HRV with extra exhaust", 0, 10, 2},
};

TEST_F(GeneratedVentilationTest, Choices) {
    for (const VentilationCase& c : kVentilationCases) {
        SCOPED_TRACE(c.name);
        // The record, the letter, the name and the fan entry are reset for each case, so nothing
        // from the previous build can satisfy a check. The 0 in GenDes(91) also shows which
        // choices leave that entry alone.
        HRVDAT = HrvdatRecord{};
        RAWCHR.letter54597.assign("?");
        RAWCHR.HseId0(9).blank();
        RAWDAT.GenDes(91) = 0;
        opt(14) = c.choice;
        rel(102) = c.supply;
        rel(103) = c.exhaust;
        ASSERT_EQ(buildSystems(), 1);
        const HrvdatRecord& h = HRVDAT;
        EXPECT_EQ(RAWDAT.VNTTYP, c.type);
        EXPECT_FLOAT_EQ(h.HRVSUP, c.a);
        EXPECT_FLOAT_EQ(h.HRVEXH, c.b);
        if (c.ventilator != ' ') {
            EXPECT_EQ(RAWCHR.letter54597(1), c.ventilator);
        }
        EXPECT_EQ(trimmed(RAWCHR.HseId0(9).view()), c.ventilatorName);
        EXPECT_FLOAT_EQ(h.HRVSUP2, c.extraFlow);
        EXPECT_FLOAT_EQ(h.HRVSUPP, c.extraPower);
        EXPECT_EQ(RAWDAT.GenDes(91), c.exhaustFan);
        // The ventilator's own power is 125 for heat recovery and for balanced ventilation alike,
        // and 0 for type 1.
        EXPECT_FLOAT_EQ(h.HRVPW1, c.type >= 2 ? 125.0f : 0.0f);
        EXPECT_TRUE(boxTexts().empty());
    }
}

// Both texts are blanked first, so blanks afterwards show that the build wrote no name or model
// without a ventilator.
TEST_F(GeneratedVentilationTest, NoVentilatorWritesNoTexts) {
    RAWCHR.HseId0(9).blank();
    RAWCHR.HseId0(10).blank();
    opt(14) = 1;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_EQ(RAWDAT.VNTTYP, 1);
    EXPECT_EQ(RAWDAT.GenDes(42), 7);
    EXPECT_EQ(trimmed(RAWCHR.HseId0(9).view()), "");
    EXPECT_EQ(trimmed(RAWCHR.HseId0(10).view()), "");
}

// With no flow and no efficiencies entered, the build puts in 50 for both flows and tells the user
// in a single box. The efficiencies become 55 at 0 degrees and 45 at -25, both in the model and in
// the record.
TEST_F(GeneratedVentilationTest, HeatRecoveryWithoutSupplyFlowTakes50) {
    opt(14) = 2;
    rel(102) = 0.0f;
    rel(103) = 0.0f;
    rel(17) = 0.0f;
    rel(18) = 0.0f;
    ASSERT_EQ(buildSystems(), 1);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("50 L/s"), std::string::npos);
    const HrvdatRecord& h = HRVDAT;
    EXPECT_FLOAT_EQ(h.HRVSUP, 50.0f);
    EXPECT_FLOAT_EQ(h.HRVEXH, 50.0f);
    EXPECT_FLOAT_EQ(rel(17), 55.0f);
    EXPECT_FLOAT_EQ(rel(18), 45.0f);
    EXPECT_FLOAT_EQ(h.HRVT1, 0.0f);
    EXPECT_FLOAT_EQ(h.HRVEF1, 55.0f);
    EXPECT_FLOAT_EQ(h.HRVT2, -25.0f);
    EXPECT_FLOAT_EQ(h.HRVEF2, 45.0f);
    EXPECT_EQ(trimmed(RAWCHR.HseId0(10).view()), "LV HRV mod");
}

// A missing second efficiency is filled in from the first. Ten points below 15 would be 5, so the
// lower limit of 10 applies; in the test above 55 gives 45.
TEST_F(GeneratedVentilationTest, SecondEfficiencyAtLeast10) {
    opt(14) = 2;
    rel(102) = 60.0f;
    rel(17) = 15.0f;
    rel(18) = 0.0f;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_FLOAT_EQ(rel(18), 10.0f);
}

// Without a basement the equipment and the ducts take other location codes. BSMFRC starts at -1 to
// show that it is written only where there is a basement.
TEST_F(GeneratedVentilationTest, LocationsFollowTheBasement) {
    for (const int16_t basement : {0, 1}) {
        SCOPED_TRACE(basement);
        CALDAT.BSMTFL = basement;
        RAWDAT.BSMFRC = -1.0f;
        ASSERT_EQ(buildSystems(), 1);
        RawdatRecord& r = RAWDAT;
        EXPECT_EQ(r.nDHWtyp(7), basement ? 2 : 1);
        EXPECT_EQ(r.nDHWtyp(8), basement ? 2 : 1);
        EXPECT_EQ(HRVDAT.DCTLOC(1), basement ? 1 : 4);
        EXPECT_EQ(HRVDAT.DCTLOC(2), basement ? 1 : 4);
        EXPECT_FLOAT_EQ(r.BSMFRC, basement ? 0.16525f : -1.0f);
        EXPECT_FLOAT_EQ(r.DHWTMP(), 55.0f);
        EXPECT_FLOAT_EQ(r.AIMHGT(), 10.0f);
    }
}

}  // namespace
}  // namespace ovt::testing
