// The house description section: which numbered lines it writes for the
// house in hand, with which values, and what it leaves in the records.
#include "core/report/house_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "../calc/foundation/basement_fixture.h"
#include "house_report_fixture.h"

namespace ovt::testing {
namespace {

using report::RecordedLine;

// Each test starts from a new house with all 32 section flags at 1 and metric output, changes the
// records it is about, and compares the numbered lines that RptHse writes. The records are
// globals, so what a test sets stays in force for its later describe() calls.
class HouseDescriptionTest : public HouseReportTest {
protected:
    // The base set-up makes the new house, so it has to come first and these values go on top.
    // GenDes(322) is 0 because kinds 1 and 2 reduce the section to its heading. UNTSYS and OUTUNT
    // both carry the unit system and are changed together.
    void SetUp() override {
        HouseReportTest::SetUp();
        setAllFlags(1);
        RAWDAT.GenDes(322) = 0;
        RAWCHR.OUTUNT.assign("M");
        ECODEA.UNTSYS = 1;
    }
    // Each call opens and closes the report anew, so a test can change a record and describe the
    // same house again. reportFile() then shows the latest call.
    std::vector<RecordedLine> describe() {
        return record([] { RptHse("p"); });
    }
};

// The list is compared whole and in order, so one extra line fails the test, although the house
// has a ceiling and every section flag is on.
TEST_F(HouseDescriptionTest, KindsOneAndTwoWriteOnlyTheHeading) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    for (const int16_t kind : {int16_t{1}, int16_t{2}}) {
        RAWDAT.GenDes(322) = kind;
        EXPECT_EQ(numbers(describe()), (std::vector<int32_t>{1248, 1263, 1251, 1010, 1252})) << kind;
    }
}

// Flag value 2 switches a section off. Flags 3 to 8 get it here while the others keep 1, and the
// house has a ceiling, so missing ceiling lines cannot be put down to an empty house.
TEST_F(HouseDescriptionTest, WithoutWindowsAndBuildingDetailsOnlyTheSummaryFollowsTheGeneralData) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    for (int32_t k = 3; k <= 8; ++k) DEVICE.RptFlag(k) = 2;
    const std::vector<RecordedLine> lines = describe();
    EXPECT_TRUE(has(lines, 1249));
    EXPECT_TRUE(has(lines, 1260));
    EXPECT_TRUE(has(lines, 1265));
    for (const int32_t number : {1016, 1424, 1023, 1029, 1111}) EXPECT_FALSE(has(lines, number)) << number;
}

// Tilts 181, 182 and 183 are codes: 181 shows 90, 182 shows 0, and 183 takes the slope of the
// ceiling holding the window. Another value, such as 60, is shown as the angle itself.
TEST_F(HouseDescriptionTest, WindowTiltsFollowTheirCodes) {
    element(kCeilingsKind, 1, "Sloped ceiling", "0000000000", "");
    // A slope is rise over run, so 1.0 gives arctan(1) = 45 degrees for the window in this
    // ceiling.
    RAWDAT.RFSLOP(1) = 1.0f;
    // element() is not used for windows here, so their count is set directly.
    RAWDAT.NCOMP(18) = 4;
    const float tilts[] = {181.0f, 182.0f, 183.0f, 60.0f};
    for (int32_t w = 1; w <= 4; ++w) {
        RAWDAT.WndRel(1, 1, w) = tilts[w - 1];
        // Only window 3 sits in ceiling C1, as its code 183 needs a sloped host. The others are in
        // wall M1.
        RAWCHR.LocCod(1, w).assign(w == 3 ? "C1" : "M1");
        RAWCHR.WndCod(1, w).assign("000000");
    }
    DEVICE.RptFlag(4) = 1;
    const std::vector<std::string> shown = items(describe(), 1017, 5);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], "90");
    EXPECT_EQ(shown[1], "0");
    // This angle is computed from the slope, so it is compared with a tolerance and not as text.
    EXPECT_NEAR(std::stof(shown[2]), 45.0f, 1e-4f);
    EXPECT_EQ(shown[3], "60");
}

// The slope is multiplied by 12: 0.25 gives 3.00 and 1/3 gives 4.00. The number keeps four
// characters, which is why 12.0 has one decimal and the others two.
TEST_F(HouseDescriptionTest, CeilingSlopesShowInTwelfths) {
    const float slopes[] = {1.0f, 0.25f, 1.0f / 3.0f, 0.0f};
    for (int32_t j = 1; j <= 4; ++j) {
        element(kCeilingsKind, j, "Ceiling", "0000000000", "");
        RAWDAT.RFSLOP(j) = slopes[j - 1];
    }
    EXPECT_EQ(items(describe(), 1024, 3), (std::vector<std::string>{"12.0/12", "3.00/12", "4.00/12", "0.00/12"}));
}

// The leading L of a user lintel turns into a blank, so L12 shows as " 12". A plain reference such
// as 102 passes unchanged, and N/A is replaced by the word of the current language.
TEST_F(HouseDescriptionTest, LintelReferencesOfMainWallsShowUserLintelsAndTheLanguagesNotApplicableWord) {
    const char* references[] = {"L12", "N/A", "102"};
    for (int32_t j = 1; j <= 3; ++j) {
        element(kMainWallsKind, j, "Wall", "0000000000", "");
        RAWCHR.LntRef(1, j).assign(references[j - 1]);
    }
    EXPECT_EQ(items(describe(), 1021, 2), (std::vector<std::string>{" 12", "N/A", "102"}));
    // Only the language number changes and no French texts are loaded here, so S/O has to follow
    // from the number alone.
    DEVICE.IODFLT(6) = 1;
    EXPECT_EQ(items(describe(), 1021, 2), (std::vector<std::string>{" 12", "S/O", "102"}));
}

// A standard with a known text shows that text. Number 9 has none and shows the out-of-range
// message, with the number right-aligned in four columns.
TEST_F(HouseDescriptionTest, TheStandardLineNamesTheStandardOrItsIndexOutOfRange) {
    struct Case {
        int16_t standard;
        std::string shown;
    };
    const Case cases[] = {
        {5, "Existing-house rating, standard inputs"},
        {7, "General, with Z7k Ventilation Rules"},
        {9, "OUT OF RANGE, PROGRAM BUG $%#@&(*]]   9"},
    };
    for (const Case& c : cases) {
        RAWDAT.programMode() = c.standard;
        EXPECT_EQ(items(describe(), 1010, 0), std::vector<std::string>{c.shown}) << c.standard;
    }
    // Standard 6 is the text of standard 3 with a suffix. Reading the text of 3 from a first run
    // keeps its wording out of the test.
    RAWDAT.programMode() = 3;
    const std::string third = items(describe(), 1010, 0).at(0);
    RAWDAT.programMode() = 6;
    EXPECT_EQ(items(describe(), 1010, 0), std::vector<std::string>{third + "(xxxx)"});
}

// Three forms of the name are tried on one path: whole, cut after the extension, and replaced by
// the report label. The folder also contains .hdf, so a cut at the first match regardless of case
// would lose the file name.
TEST_F(HouseDescriptionTest, TheHouseFileIsShownWholeOrThroughItsExtensionAndStaysAsItIs) {
    FILNAM.LSTHSE.assign("/homes/a.hdf.d/House.HDFOLD");
    EXPECT_EQ(items(describe(), 1251, 0), std::vector<std::string>{"/homes/a.hdf.d/House.HDFOLD"});
    EXPECT_EQ(trimmed(FILNAM.LSTHSE.view()), "/homes/a.hdf.d/House.HDFOLD");
    // With 2001 here the name ends right after .HDF, dropping the OLD that follows it.
    DEVICE.IODFLT(23) = 2001;
    EXPECT_EQ(items(describe(), 1251, 0), std::vector<std::string>{"/homes/a.hdf.d/House.HDF"});
    // The label wins although entry 23 still asks for the cut name. It is shown at its full width
    // of ten, hence the four blanks after LOT 12.
    DEVICE.IODFLT(10) = 0;
    RAWCHR.RPTLBL().assign("LOT 12");
    EXPECT_EQ(items(describe(), 1251, 0), std::vector<std::string>{"LOT 12    "});
    // Cutting and replacing must work on a copy, because the same record names the house file for
    // the next record() call.
    EXPECT_EQ(trimmed(FILNAM.LSTHSE.view()), "/homes/a.hdf.d/House.HDFOLD");
}

TEST_F(HouseDescriptionTest, EachCodeNameIsDescribedOnceAndUserCodesAreListedApart) {
    element(kCeilingsKind, 1, "Ceiling 1", "2401591000", "Attic R40");
    element(kCeilingsKind, 2, "Ceiling 2", "2401491000", "Attic R40");
    element(kCeilingsKind, 3, "Ceiling 3", "2100000000", "Mine");
    // Count, code, name and one layer together make slot 1 a usable user code. RptLay prints
    // nothing for a code without layers.
    CODAT1.NumCds() = 1;
    CODAT2.uStrCd(1).assign("2100000000");
    CODAT2.UDCNAM(1).assign("My own ceiling");
    CODAT1.NumLay()(1) = 1;
    CODAT1.uCodInt(1, 1, 1) = 5;
    std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(items(lines, 1501, 0), std::vector<std::string>{"Attic R40       "});
    EXPECT_EQ(items(lines, 1511, 1), std::vector<std::string>{"2100000000"});
    // The file is read before the second run, which writes it again.
    const std::vector<std::string> withoutMarker = reportFile();
    EXPECT_EQ(std::count(withoutMarker.begin(), withoutMarker.end(), " Report on UDC's here =   1"), 0);

    // The file is empty, so its mere presence in the home folder is what brings in the layer
    // details.
    home.write("Layer.Ovt", "");
    lines = describe();
    const std::vector<std::string> file = reportFile();
    EXPECT_EQ(std::count(file.begin(), file.end(), " Report on UDC's here =   1"), 1);
    EXPECT_NE(std::find(file.begin(), file.end(), "s  *** Ceiling Code Layer Details demo Jan/2001 ***"), file.end());
    EXPECT_NE(std::find(file.begin(), file.end(), "s  *** User defined Structure codes     demo May/18, 2001 ***"),
              file.end());
}

// The arguments are slot, type, form and walkout layout. Types 2, 3, 5 and 7 are basement, slab,
// crawl space and walkout, and form 2 is the short form.
TEST_F(HouseDescriptionTest, EachFoundationTypeAndFormWritesItsLines) {
    foundation(1, 2, 1);
    foundation(2, 3, 2);
    foundation(3, 5, 1);
    BSMT96.iFndatn(3, 12) = 2;
    // Slots 4 to 8 take layouts 1 to 5, so the last one lies just beyond the four known layouts.
    for (int32_t w = 1; w <= 5; ++w) foundation(3 + w, 7, 1, w);
    foundation(9, 7, 2, 2);
    const std::vector<RecordedLine> lines = describe();
    std::vector<int32_t> written;
    for (const int32_t n : numbers(lines)) {
        // Only the foundation lines are kept, so changes in other sections do not disturb the
        // expected order.
        if ((n >= 2142 && n <= 2204) || n == 1029) written.push_back(n);
    }
    EXPECT_EQ(written, (std::vector<int32_t>{1029,
                                             2153, 2154, 2156,          // basement
                                             2181, 2162, 2142,          // slab, short form
                                             2157, 2159, 2160,          // crawl space, second dimensions
                                             2184, 2164, 2156,          // walkouts of types 1 to 4
                                             2184, 2165, 2156,
                                             2184, 2203, 2156,
                                             2184, 2204, 2156,
                                             2184, 2156,                // a walkout type outside 1..4
                                             2177, 2165, 2180, 2142}));  // a walkout in the short form
    const std::vector<std::string> file = reportFile();
    // The message stands for the layout line that layout 5 lacks between 2184 and 2156. It comes
    // once, as the other walkouts have known layouts.
    EXPECT_EQ(std::count(file.begin(), file.end(), " USER DEFINED WALKOUTS NOT allowed"), 1);
}

// Foundation 1 is attached to slots 1 and 2. Its own slot reads "itself" and the other shows its
// name, with the 4.5 stored for slot 2 appearing only on that line. Foundation 2 has no
// attachments and so adds no second 1915 line.
TEST_F(HouseDescriptionTest, AttachmentsNameTheOtherFoundationOrTheFoundationItself) {
    foundation(1, 2, 1);
    foundation(2, 3, 1);
    BSMT96.iSpecExposed(1) = 2;
    BSMT96.iAttach(1, 1) = 1;
    BSMT96.iAttach(1, 2) = 1;
    BSMT96.FndAtt(1, 2, 3) = 4.5f;
    const std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(linesOf(lines, 1915).size(), 1u);
    EXPECT_EQ(items(lines, 1916, 0), (std::vector<std::string>{"itself", "Fdn 2"}));
    EXPECT_EQ(items(lines, 1916, 3), (std::vector<std::string>{"0", "4.5"}));
}

// A code with a single nonzero digit and no name shows that part, as 00300 does. All zeros show
// N/A. Code 10000 also has one part, but its name takes precedence, and only this named set gets a
// 1501 line.
TEST_F(HouseDescriptionTest, ConfigurationCodesShowTheirNameOrTheirOnePart) {
    for (int32_t i = 1; i <= 3; ++i) foundation(i, 4, 1);
    BSMT96C.FndCfgCode(1).assign("00300");
    BSMT96C.FndCfgCode(2).assign("00000");
    BSMT96C.FndCfgCode(3).assign("10000");
    BSMT96C.FndCfgNm(3).assign("Named set");
    const std::vector<RecordedLine> lines = describe();
    const std::vector<std::string> shown = items(lines, 2160, 5);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Batt RSI 3.50, 152 mm");
    EXPECT_EQ(shown[1], "N/A");
    EXPECT_EQ(trimmed(shown[2]), "Named set");
    EXPECT_TRUE(has(lines, 2172));
    EXPECT_EQ(linesOf(lines, 2173).size(), 1u);
    EXPECT_EQ(items(lines, 1501, 0), std::vector<std::string>{"Named set       "});
}

// The basement's loss above grade goes to its walls, floor header and pony
// wall by the conductances the calculation gave them: beside a pony wall
// the wall's Sag (20 W/K), the header's 3 m2 at RSI 2 and the pony wall's
// 10 m2 at 0.5, whatever resistance the wall's code has. The resistances
// printed are the report's copies, floored, the calculation's left as they
// are.
TEST_F(HouseDescriptionTest, TheBasementZoneSharesItsWallLossByTheCalculationsConductances) {
    fillBasement();
    addPonyWall(1, 1, 10.0f, 10.0f, 0.5f);
    BSMT96.rFndatn(1, 56) = 10.0f;  // the exposed pony wall
    CALDAT.ZONFLG() = 1;
    RAWDAT.NCOMP(10) = 1;
    CALDAT.ARNET(10) = 20.0f;
    CALDAT.ARNET(14) = 3.0f;
    CALDAT.ARNET(15) = 10.0f;
    CALDAT.CmpA(10, 0) = 0.0f;  // taken as 0.346 for printing
    CALDAT.CmpA(14, 0) = 2.0f;
    CALDAT.CmpA(15, 0) = 0.005f;  // taken as 0.01
    CALDAT.HTLOSS(10) = 1000.0f;
    const std::vector<RecordedLine> lines = describe();
    const std::vector<RecordedLine> walls = linesOf(lines, 2070);
    const std::vector<RecordedLine> parts = linesOf(lines, 2038);
    ASSERT_GE(walls.size(), 1u);
    ASSERT_EQ(parts.size(), 2u);
    // The conductances are 20, 3/2 = 1.5 and 10/0.5 = 20 W/K, 41.5 in all. Of the 1000 lost, wall
    // and pony wall get about 481.9 each and the header 36.1. Using the printed 0.01 for the pony
    // wall would give it 1000 W/K and nearly the whole loss.
    const float u[] = {20.0f, 3.0f / 2.0f, 10.0f / 0.5f};
    const float total = u[0] + u[1] + u[2];
    const float shares[] = {std::stof(walls[0].items.at(3)), std::stof(parts[0].items.at(4)),
                            std::stof(parts[1].items.at(4))};
    // The shares are read back from printed text, so the tolerance leaves room for rounding.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(shares[k], 1000.0f * u[k] / total, 0.06f) << k;
    EXPECT_NEAR(shares[0] + shares[1] + shares[2], 1000.0f, 0.1f);
    EXPECT_EQ(parts[1].items.at(3), "0.01");
    // Exact comparison is meant here: the floors apply to the printed copies and must not reach
    // the calculation's records.
    EXPECT_EQ(CALDAT.CmpA(10, 0), 0.0f);
    EXPECT_EQ(CALDAT.CmpA(15, 0), 0.005f);
}

// Items 2 and 3 are multiplied by 5.678263, so 1 and 2 become about 5.68 and 11.36. Item 4 comes
// from ELANET and stays 3 in both unit systems.
TEST_F(HouseDescriptionTest, ImperialOutputConvertsTheConstructionResistancesButNotTheEffectiveOne) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    RAWDAT.GenDes(61) = 1;
    RAWDAT.resultsFlag() = 1;
    SUMMR1.CodRsi(1, 1, 1) = 1.0f;
    SUMMR1.CodRsi(2, 1, 1) = 2.0f;
    CALDAT.ELANET(1, 1) = 3.0f;
    // The metric text is taken before the units change, so both runs describe the same house.
    const std::vector<std::string> metric = items(describe(), 2048, 2);
    ECODEA.UNTSYS = 2;
    RAWCHR.OUTUNT.assign("I");
    const std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(metric, std::vector<std::string>{"1"});
    EXPECT_NEAR(std::stof(items(lines, 2048, 2).at(0)), 5.678263f, 1e-5f);
    EXPECT_NEAR(std::stof(items(lines, 2048, 3).at(0)), 2 * 5.678263f, 1e-5f);
    EXPECT_EQ(items(lines, 2048, 4), std::vector<std::string>{"3"});
}

// An element left out of its own section must not have its code name described either, so only
// "Standing wall" appears. Leaving it out must not blank its code in the records, which is checked
// afterwards.
TEST_F(HouseDescriptionTest, PonyWallsWithoutFoundationAndHeadersWithoutAreaAreLeftOutAndKeepTheirCodes) {
    foundation(1, 2, 1);
    element(kPonyWallsKind, 1, "Pony 1", "1211321120", "Orphan wall");
    element(kPonyWallsKind, 2, "Pony 2", "1211321120", "Standing wall");
    RAWDAT.PonyFnd(1) = 0;
    RAWDAT.PonyFnd(2) = 1;
    element(kFloorHeadersKind, 1, "Header", "1211321120", "Header code");
    CALDAT.CmpA(kFloorHeadersKind, 1) = 0.0f;
    const std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(items(lines, 1048, 0), std::vector<std::string>{"Pony 2          "});
    EXPECT_FALSE(has(lines, 1049));
    EXPECT_EQ(items(lines, 1501, 0), std::vector<std::string>{"Standing wall   "});
    EXPECT_EQ(RAWCHR.CmpCod(kPonyWallsKind, 1).view(), "1211321120");
    EXPECT_EQ(RAWCHR.CmpCod(kFloorHeadersKind, 1).view(), "1211321120");
    const std::vector<std::string> file = reportFile();
    EXPECT_NE(std::find(file.begin(), file.end(), "Error @Lintels in Pony walls   2   1   0"), file.end());
}

// Several counts and references are out of range at once, and the section still has to finish with
// the valid entries shown.
TEST_F(HouseDescriptionTest, IndexesBeyondTheirTablesAreHeldWithinThem) {
    RAWDAT.GenDes(4) = 9;            // no thermal mass level
    RAWDAT.NCOMP(kMainWallsKind) = 70;  // more walls than the table holds
    RAWDAT.NCOMP(18) = 1;
    RAWCHR.LocCod(1, 1).assign("M99");  // a host beyond the walls
    RAWCHR.WndCod(1, 1).assign("000000");
    element(kPonyWallsKind, 1, "Pony", "0000000000", "");
    RAWDAT.PonyFnd(1) = 30;  // no foundation slot
    element(kCeilingsKind, 1, "Ceiling", "2100000000", "Mine");
    CODAT1.NumCds() = 99;   // more user codes than the table holds
    CODAT1.LNumCds() = 99;  // and more user lintels
    // The matching code sits in slot 31, so a search held within the table must still reach that
    // far.
    CODAT2.uStrCd(31).assign("2100000000");
    RAWCHR.LntRef(1, 1).assign("L99");
    const std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(items(lines, 1511, 1), std::vector<std::string>{"2100000000"});
    for (int32_t n = 2017; n <= 2020; ++n) EXPECT_FALSE(has(lines, n)) << n;
    // The 70 walls are cut to the 64 the table holds.
    EXPECT_EQ(linesOf(lines, 1021).size(), 64u);
    // A window whose host does not exist shows a blank name of the usual 16 characters.
    EXPECT_EQ(items(lines, 1017, 1), std::vector<std::string>{std::string(16, ' ')});
    // Foundation 30 is treated like foundation 0, so the pony wall is left out.
    EXPECT_FALSE(has(lines, 1048));
}

}  // namespace
}  // namespace ovt::testing
