// Equipment function 2: the calculation's air-tightness check run on the
// caller's values gives what the check gives run directly on the house.
#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "core/calc/air/calchk.h"
#include "core/calc/equipment/equipment_functions.h"
#include "core/records/caldat.h"
#include "core/records/ctlchr.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

// One set of inputs for both paths. Units are 2 for letter I, 3 for U and anything else for M; the
// crawl space flags count as set only when they equal 1.
struct Given {
    const char* what;
    float volume, airChanges, area;
    int32_t crawlInsulated, crawlHeated, reference, typeCode, areaRequired, units;
};

struct Result {
    float C, E1, airChanges, area, volume;
    int32_t ok, reference;
    std::string letters;  // HSETYP, crawl letters, units letter
};

// Reads the global records, so it must run straight after the check, before another run overwrites
// them. The rates, area and ok word are passed in because the two paths leave them in different
// places.
Result observed(float airChanges, float area, int32_t ok) {
    return {CALDAT.C, CALDAT.E1, airChanges, area, RAWDAT.HSEVOL, ok, RAWDAT.GenDes(58),
            std::string{RAWCHR.HSETYP(1), RAWCHR.CRWLTR(), RAWCHR.CSHEAT(), RAWCHR.IUNITS(1)}};
}

// Floats are compared exactly, without tolerance: both paths should do the same arithmetic on the
// same inputs.
void expectSame(const Result& a, const Result& b, const std::string& what) {
    EXPECT_EQ(a.C, b.C) << what;
    EXPECT_EQ(a.E1, b.E1) << what;
    EXPECT_EQ(a.airChanges, b.airChanges) << what;
    EXPECT_EQ(a.area, b.area) << what;
    EXPECT_EQ(a.volume, b.volume) << what;
    EXPECT_EQ(a.ok, b.ok) << what;
    EXPECT_EQ(a.reference, b.reference) << what;
    EXPECT_EQ(a.letters, b.letters) << what;
}

class AirTightnessForValuesTest : public testing::CalcTest {
protected:
    // What the function should do, done by hand: the house fields, METSET
    // and the check.
    Result direct(const Given& g) {
        RawdatRecord& r = RAWDAT;
        r.HSEVOL = g.volume;
        r.AIR50P = g.airChanges;
        r.LEAKAR = g.area;
        RAWCHR.HSETYP(1) = char(g.typeCode);
        r.GenDes(58) = int16_t(g.reference);
        r.GenDes(103) = int16_t(g.areaRequired);
        RAWCHR.CRWLTR() = g.crawlInsulated == 1 ? 'I' : ' ';
        RAWCHR.CSHEAT() = g.crawlHeated == 1 ? 'H' : 'U';
        const char letter = g.units == 2 ? 'I' : g.units == 3 ? 'U' : 'M';
        RAWCHR.IUNITS(1) = letter;
        // The letter and the unit system are set before CALCHK, so that the check works in the
        // units of the values given.
        METSET(letter == 'M' ? 1 : 0, std::string_view(&letter, 1));
        int32_t ok = 0, error = 0;
        CALCHK(10, ok, error);
        return observed(r.AIR50P, r.LEAKAR, ok);
    }

    // Takes the array by reference so that the caller can inspect the words SPCE03 changed. The
    // negative entries are markers: -5 and -7 must survive, while the word holding -6 is where the
    // ok result is read afterwards.
    Result throughFunction(const Given& g, int32_t (&intVal)[9]) {
        float realVal[4] = {g.volume, g.airChanges, g.area, -7.0f};
        int32_t fresh[9] = {g.crawlInsulated, g.crawlHeated, -5, g.reference, g.typeCode, -6, g.areaRequired, -8, g.units};
        std::copy(std::begin(fresh), std::end(fresh), std::begin(intVal));
        const int32_t function = 2;
        SPCE03(function, intVal, realVal);
        EXPECT_EQ(realVal[3], -7.0f) << g.what << ": RealVal(4) is not used";
        EXPECT_EQ(intVal[2], -5) << g.what << ": IntVal(3) is not used";
        return observed(realVal[1], realVal[2], intVal[5]);
    }
};

TEST_F(AirTightnessForValuesTest, GivesWhatTheCheckGivesOnTheSameValues) {
    const char standardType = CTLCHR.HSELET(2);
    const Given cases[] = {
        {"blower door at 10 Pa", 400.0f, 3.5f, 600.0f, 1, 1, 1, 'X', 0, 1},
        {"blower door at 4 Pa", 400.0f, 3.5f, 600.0f, 0, 0, 2, 'X', 0, 1},
        {"standard type letter", 380.0f, 0.0f, 0.0f, 0, 1, 1, standardType, 0, 1},
        {"area required but missing", 400.0f, 3.5f, 0.0f, 0, 0, 1, 'X', 1, 1},
        {"area derived from the rate", 400.0f, 3.5f, 0.0f, 1, 0, 1, 'X', 0, 1},
        {"imperial values", 14000.0f, 3.5f, 90.0f, 0, 0, 1, 'X', 0, 2},
    };
    for (const Given& g : cases) {
        // Cleared before each path, so that a result left by the previous run cannot pass for a
        // new one.
        CALDAT.C = 0.0f;
        CALDAT.E1 = 0.0f;
        boxes.script({1});
        const Result expected = direct(g);
        // Overwrites what the direct run left in the house; the function can match only by using
        // the caller's values. The units go back to metric for the same reason, which matters for
        // the imperial case.
        RAWDAT.HSEVOL = 1.0f;
        RAWDAT.AIR50P = 1.0f;
        RAWDAT.LEAKAR = 1.0f;
        CALDAT.C = 0.0f;
        CALDAT.E1 = 0.0f;
        RAWCHR.IUNITS(1) = 'M';
        METSET(1, "M");
        boxes.script({1});
        int32_t intVal[9];
        const Result got = throughFunction(g, intVal);
        expectSame(got, expected, g.what);
        // Type letters below "E" are the standard types: IntVal(4) becomes 1.
        EXPECT_EQ(intVal[3], g.typeCode < 'E' ? 1 : g.reference) << g.what;
    }
    // Guards the table above: if this letter were not below E, the standard type case would no
    // longer reach that branch.
    EXPECT_LT(int(standardType), int('E')) << "the shipped type letters come before E";
}

TEST_F(AirTightnessForValuesTest, ResultWordTellsAFailedCheck) {
    int32_t intVal[9];
    boxes.script({1});
    // The area is zero while areaRequired is 1, so the check must refuse; throughFunction refills
    // intVal, which lets the next call reuse it.
    const Result failed = throughFunction({"missing area", 400.0f, 3.5f, 0.0f, 0, 0, 1, 'X', 1, 1}, intVal);
    EXPECT_EQ(failed.ok, 0);
    const Result passed = throughFunction({"good", 400.0f, 3.5f, 600.0f, 0, 0, 1, 'X', 0, 1}, intVal);
    EXPECT_EQ(passed.ok, 1);
    // A fixed number, since the comparison test would not notice an error shared by both paths.
    EXPECT_NEAR(passed.E1, 0.594369f, 1e-5f);
}

}  // namespace
}  // namespace ovt
