/*
 * Checks how LocECode turns a code city and the house's heating into a column of the requirement
 * tables, and how it fills a 6 x 4 table of cases, one row per foundation. Each of these tests
 * starts from the fixture's compliant house and changes the fuel, library, foundations or switches
 * before the call. PCTDIF, which compares a value with its reference, is tested apart from the
 * house.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/codes/energy_code/location_column.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "energy_code_fixture.h"

namespace ovt::testing {
namespace {

using CaseTable = std::array<int32_t, 24>;  // 6 x 4, first index fastest

class LocationColumn : public EnergyCodeTest {
protected:
    // Both outputs start at -1, so an expected 0 proves that LocECode wrote it.
    static int32_t column(int32_t iWth, CaseTable& cases) {
        int32_t locCol = -1;
        cases.fill(-1);
        LocECode(iWth, locCol, cases.data());
        return locCol;
    }
    // Takes indices from 1: foundation 2, case 3 is element (3 - 1) * 6 + 2 - 1 = 13.
    static int32_t at(const CaseTable& t, int32_t f, int32_t c) { return t[std::size_t((c - 1) * 6 + f - 1)]; }
};

TEST_F(LocationColumn, TheFuelCaseChoosesTheColumn) {
    // City 9 gets columns 11 to 16 for fuel cases 1 to 6, so the column names the case chosen:
    // fuel 4 with system 6 gives 16, the same case as a heat pump. Fuels 0 and 6 count as fuel 1
    // and give 11.
    for (int32_t fuelCase = 1; fuelCase <= 6; ++fuelCase) ECODEA.ecFuelCol(fuelCase, 9) = 10 + fuelCase;
    struct Case {
        int16_t fuel;
        int16_t system;
        const char* heatPump;
        int32_t column;
    };
    for (const Case& c : {Case{2, 1, "N", 12}, Case{3, 6, "N", 13}, Case{4, 6, "N", 16}, Case{1, 1, "Y", 16},
                          Case{0, 1, "N", 11}, Case{6, 1, "N", 11}}) {
        RAWDAT.SpcFuel() = c.fuel;
        RAWDAT.HTGSUB = c.system;
        RAWCHR.HTPUMP.assign(c.heatPump);
        CaseTable cases;
        EXPECT_EQ(column(9, cases), c.column) << c.fuel << " " << c.system << c.heatPump;
        EXPECT_GE(RAWDAT.SpcFuel(), 1);
        EXPECT_LE(RAWDAT.SpcFuel(), 5) << "a fuel outside 1..5 is corrected in the record";
    }
}

TEST_F(LocationColumn, ACityOutsideTheTablesHasNoColumn) {
    CaseTable cases;
    for (int32_t city : {0, 35}) EXPECT_EQ(column(city, cases), 0) << city;
    // City 5 lies within the code tables, so here the library in use is what denies it a column.
    useLibrary("Dat/WTH910.DIR", 121);
    EXPECT_EQ(column(5, cases), 0) << "a house of the main library";
}

TEST_F(LocationColumn, EachFoundationKindGetsItsCase) {
    PARM.PRMFLG(3, 1) = 1;  // insulation position
    PARM.PRMFLG(3, 2) = 1;  // placement
    PARM.PRMFLG(4, 4) = 1;  // a basement of the other case
    PARM.PRMFLG(4, 5) = 1;
    foundation(1, 3, 3);   // slab
    foundation(2, 2, 1);   // basement, switch 4 = 0
    foundation(3, 2, 4);   // basement, switch 4 = 1, switch 5 = 1
    foundation(4, 5, 1);   // crawl space
    foundation(5, 1, 1);   // none
    foundation(6, 7, 3);   // walkout
    CaseTable cases;
    ASSERT_EQ(column(5, cases), 1);
    // Each row holds the fuel, the placement and the floor case. Set 3, with switch 2 on, gives
    // placement 2; a foundation of type 1 keeps the fuel but has zeros for the rest.
    const std::array<std::array<int32_t, 3>, 6> expected = {{{2, 2, 3}, {2, 1, 4}, {2, 1, 4}, {2, 1, 4}, {2, 0, 0},
                                                              {2, 2, 3}}};
    for (int32_t f = 1; f <= 6; ++f) {
        for (int32_t c = 1; c <= 3; ++c) EXPECT_EQ(at(cases, f, c), expected[std::size_t(f - 1)][std::size_t(c - 1)]) << f << "," << c;
        EXPECT_EQ(at(cases, f, 4), 0);
    }
    // Radiant heating in the slab and in the basement floors.
    RAWDAT.GenDes(62) = 2;
    RAWDAT.GenDat(331) = 1.0f;
    RAWDAT.GenDat(339) = 1.0f;
    column(5, cases);
    EXPECT_EQ(at(cases, 1, 3), 1) << "radiant slab, switch 1 = 1";
    EXPECT_EQ(at(cases, 2, 3), 2) << "radiant basement floor, switch 1 = 0";
    EXPECT_EQ(at(cases, 3, 3), 1) << "radiant basement of the other case";
    EXPECT_EQ(at(cases, 4, 3), 4) << "the crawl-space floor is not radiant";
}

TEST_F(LocationColumn, ColumnFiveWithABlankNameUsesTheFuelSevenEntries) {
    for (int32_t fuelCase = 1; fuelCase <= 6; ++fuelCase) ECODEA.ecFuelCol(fuelCase, 5) = 5;
    foundation(1, 3, 1);
    foundation(2, 3, 1);
    CaseTable cases;
    ASSERT_EQ(column(5, cases), 5);
    EXPECT_EQ(at(cases, 1, 1), 2) << "a named set keeps the fuel";
    // The blanked name is the very entry foundation 1 uses: city 5, floor case 4, fuel 2,
    // placement 1. Its fuel case then becomes 7 instead of 2.
    ECODEC.ecFndName(5, 4, 2, 1, 3).blank();
    column(5, cases);
    EXPECT_EQ(at(cases, 1, 1), 7);
}

TEST(PercentageDifference, GivesTheDifferenceAndVerdictBySense) {
    struct Case {
        float value, reference;
        int32_t sense;
        float result;
        int32_t verdict;
    };
    // The result is a percentage of the reference: 10.2 against 10 gives 2. Sense 0 answers
    // verdict 2 for a value above the reference, sense 1 for one below it. A difference of 0.009
    // percent still counts as equal, 0.011 does not, and a reference within 0.0001 of zero gives 0
    // with verdict 1.
    for (const Case& c : {Case{10.2f, 10.0f, 0, 2.0f, 2}, Case{10.2f, 10.0f, 1, 2.0f, 3},
                          Case{9.8f, 10.0f, 1, -2.0f, 2}, Case{9.8f, 10.0f, 0, -2.0f, 3},
                          Case{10.0f, 10.0f, 0, 0.0f, 3}, Case{10.0009f, 10.0f, 0, 0.009f, 3}, Case{10.0011f, 10.0f, 0, 0.011f, 2},
                          Case{5.0f, 0.00009f, 0, 0.0f, 1}, Case{5.0f, -0.00009f, 1, 0.0f, 1}}) {
        int32_t verdict = 0;
        EXPECT_NEAR(PCTDIF(c.value, c.reference, verdict, c.sense), c.result, 1e-3) << c.value << " " << c.reference;
        EXPECT_EQ(verdict, c.verdict) << c.value << " " << c.reference << " sense " << c.sense;
    }
}

}  // namespace
}  // namespace ovt::testing
