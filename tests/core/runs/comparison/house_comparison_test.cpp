// The comparison of houses: the entries compacted when a file cannot be
// compared, the section choices, the comparison table's items (the shares
// of the foundation loss, read without changing the calculation's record),
// the column tags, and the listing's columns, groups and units.
#include "core/runs/comparison/house_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "../../calc/foundation/basement_fixture.h"
#include "core/cases/comparison_table.h"
#include "core/house/house_snapshot.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/comparison.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/comparison_listing.h"
#include "core/services/alerts/compose.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/reports/report_driver.h"
#include "core/services/texts/text_store.h"
#include "support/reference_house.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

// Compares saved houses and checks the table, the column tags and the printed listing. SetUp saves
// FIRST.HDF and THIRD.HDF, which differ in their main walls; entries() writes the list of files,
// compare() loads them and fills one column of CmpVal for each, and listing() prints the table as
// it stands at that moment. A test can therefore change values between compare() and listing() to
// steer what is printed. CmpVal takes the column first and the item second, both counted from 1.
class HouseComparisonTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        DEVICE.IODFLT(23) = kPlainHost;
        DEVICE.IODFLT(4) = 1;
        DEVICE.IODFLT(17) = 0;
        DEVICE.IODFLT(42) = 0;
        buildReferenceHouse();
        // A failed ASSERT in SetUp keeps the test body from running, so no test compares files
        // that were not written.
        ASSERT_TRUE(saveHouse(path("FIRST.HDF")));
        // The wall is changed between the two saves and nothing else is, so the two files differ
        // in item 2, the main walls.
        setMainWallRsi(4.0f);
        ASSERT_TRUE(saveHouse(path("THIRD.HDF")));
        CMPDAT = CmpdatRecord{};
        CMPDA2 = Cmpda2Record{};
        for (int s = 1; s <= 4; ++s) CMPDA2.CMPFIL(std::size_t(s)).blank();
    }

    std::string path(const std::string& name) const { return homeFolder() + name; }

    // The number beside a file chooses the case to compare, 0 for the base and 1 for the upgrade.
    // Places beyond the new NumCase keep what they held.
    void entries(std::initializer_list<std::pair<std::string, int32_t>> files) {
        CMPDAT.NumCase = 0;
        for (const auto& [file, upgrade] : files) {
            CMPDAT.NumCase += 1;
            CMPDA2.CMPFIL(std::size_t(CMPDAT.NumCase)).assign(file);
            CMPDAT.CasPtr(std::size_t(CMPDAT.NumCase)) = upgrade;
        }
    }

    int32_t compare() {
        // Emptied so that the boxes a test looks at come from this comparison.
        boxes.clear();
        int32_t status = -1;
        CMPHND(CMP_HOUSES, status);
        return status;
    }

    std::string fileName(int32_t s) const { return std::string(trimmed(CMPDA2.CMPFIL(std::size_t(s)).view())); }

    // The listing of the comparison table as it stands, as its text.
    std::vector<std::string> listing() {
        Chars<256> name{};
        name.assign("Compare.Hse");
        int32_t ok = 0;
        RPTDRV(kOpenReport, name, ok);
        CmpRpt();
        // The report is closed before its text is copied out and read.
        RPTDRV(kCloseReport, name, ok);
        const std::string text = path("listing.txt");
        EXPECT_EQ(copyReportText(text), 0);
        std::ifstream in(text, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // The file is read in binary mode, so the carriage return is still at the end of the
            // line and is removed here.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    static std::vector<std::string> linesStarting(const std::vector<std::string>& lines, std::string_view start) {
        std::vector<std::string> found;
        for (const std::string& line : lines) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test.
            if (line.rfind(start, 0) == 0) found.push_back(line);
        }
        return found;
    }

    static std::vector<double> numbersOf(const std::string& line) {
        // Label and unit take the first 31 characters and the values follow. A shorter line gives
        // no numbers, and reading stops at the first text that is not a number.
        std::istringstream in(line.size() > 31 ? line.substr(31) : "");
        std::vector<double> numbers;
        for (double v; in >> v;) numbers.push_back(v);
        return numbers;
    }

    HouseRestoredOnExit house_;
};

TEST_F(HouseComparisonTest, AFileThatCannotBeLoadedIsLeftOutAndTheOthersCompacted) {
    entries({{path("FIRST.HDF"), 0}, {path("MISSING.HDF"), 0}, {path("THIRD.HDF"), 0}});
    // A file that cannot be loaded does not fail the comparison: the status is still 1 with two of
    // the three entries left.
    EXPECT_EQ(compare(), 1);
    EXPECT_EQ(CMPDAT.NumCase, 2);
    EXPECT_EQ(fileName(1), path("FIRST.HDF"));
    EXPECT_EQ(fileName(2), path("THIRD.HDF"));
    EXPECT_EQ(fileName(3), path("THIRD.HDF")) << "the third entry is left as it was";
    EXPECT_EQ(CMPDAT.CasPos(1), 1);
    EXPECT_EQ(CMPDAT.CasPos(2), 2);
    EXPECT_TRUE(shownBox("MISSING.HDF")) << "alert 186 with the line naming the file";
    EXPECT_EQ(std::string(CMPDA2.CmpTag(2).view()), "THIRD   ");
    EXPECT_EQ(std::string(trimmed(CMPDA2.CmpLbl(1).view())), "Base");
    EXPECT_NE(CMPDAT.CmpVal(1, 2), CMPDAT.CmpVal(2, 2)) << "the main walls differ";
}

TEST_F(HouseComparisonTest, NoEntryClearsTheListAndAlerts) {
    CMPDAT.NumCase = 0;
    // A name and a position are left over on purpose, to show that an empty list clears them too.
    CMPDA2.CMPFIL(1).assign(path("FIRST.HDF"));
    CMPDAT.CasPos(1) = 1;
    EXPECT_EQ(compare(), 1);
    EXPECT_EQ(CMPDAT.NumCase, 0);
    EXPECT_EQ(fileName(1), "");
    EXPECT_EQ(CMPDAT.CasPos(1), 0);
    EXPECT_EQ(DEVICE.NOHSE, 1);
    EXPECT_FALSE(boxes.shown().empty()) << "alert 182";
}

TEST_F(HouseComparisonTest, AnUpgradeCaseAskedOfAFileWithoutOneDropsTheEntry) {
    DEVICE.IODFLT(23) = kInteractiveProgram;  // its files carry the quick-entry model the cases are made of
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    ASSERT_TRUE(saveHouse(path("MODEL.HDF")));
    // The same file is listed twice, first for its upgrade and then for its base. The first is
    // dropped and the second moves into place 1, which CasPtr(1) = 0 confirms, since the file name
    // alone could not.
    entries({{path("MODEL.HDF"), 1}, {path("MODEL.HDF"), 0}});
    compare();
    EXPECT_EQ(CMPDAT.NumCase, 1);
    EXPECT_EQ(fileName(1), path("MODEL.HDF"));
    EXPECT_EQ(CMPDAT.CasPtr(1), 0) << "the base case of the second entry";
    EXPECT_TRUE(shownBox("(entry 1)")) << "message 1095 names the file and its entry";
}

TEST_F(HouseComparisonTest, SectionChoicesAreNormalisedAndNoneMeansAll) {
    // The field sum is what CmpFlg(16) should hold after the eleven choices are normalised. All
    // zeros become all ones, giving 11. In the second case the 1 stays while 7 and 0 become 2 like
    // the rest, giving 1 + 10 x 2 = 21.
    struct Case { std::vector<int32_t> flags; int32_t sum; int32_t first; };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 11, 1},
        {{1, 7, 0, 2, 2, 2, 2, 2, 2, 2, 2}, 21, 1},
    };
    for (const Case& c : cases) {
        entries({{path("FIRST.HDF"), 0}});
        // The vector counts from 0 and CmpFlg from 1.
        for (std::size_t k = 0; k < c.flags.size(); ++k) CMPDAT.CmpFlg(k + 1) = c.flags[k];
        compare();
        EXPECT_EQ(CMPDAT.CmpFlg(16), c.sum);
        EXPECT_EQ(CMPDAT.CmpFlg(1), c.first);
        EXPECT_EQ(CMPDAT.CmpFlg(2), c.sum == 11 ? 1 : 2);
        EXPECT_EQ(CMPDAT.CmpFlg(13), 2);
    }
}

TEST_F(HouseComparisonTest, UnitsOutsideTheirRangeAreReportedAndTakenAsMetric) {
    entries({{path("FIRST.HDF"), 0}});
    // One above the last valid unit. The comparison has to report it and also store 1 in its
    // place.
    DEVICE.IODFLT(4) = 4;
    compare();
    EXPECT_TRUE(shownBox("is out of Range (1..3)"));
    EXPECT_EQ(DEVICE.IODFLT(4), 1);
}

// The basement's loss above grade is shared as the house report shares it:
// by the conductances the calculation gave the wall (its Sag of 20 W/K
// beside a pony wall), the header (3 m2 at RSI 2) and the pony wall (10 m2
// at 0.5), not by the resistances of their codes.
TEST_F(HouseComparisonTest, FoundationLossIsSharedByTheCalculationsConductances) {
    CaldatRecord& c = CALDAT;
    RAWCHR.IUNITS.assign("M");
    BSMT96 = Bsmt96Record{};
    // The counts are cleared before fillBasement and addPonyWall run, so that components of the
    // reference house do not take part in the sharing.
    for (int k : {3, 14, 15, 18, 19, 20, 21, 22, 23, 24, 25}) RAWDAT.NCOMP(k) = 0;
    fillBasement();
    addPonyWall(1, 1, 10.0f, 10.0f, 0.5f);
    BSMT96.rFndatn(1, 56) = 10.0f;
    c.CmpA(10, 0) = 2.0f;
    c.CmpA(15, 0) = 0.0f;
    c.HTLOSS(10) = 415.0f;
    fillComparisonColumn(1);
    // The conductances are 20 for the wall, 3 / 2 = 1.5 for the header and 10 / 0.5 = 20 for the
    // pony wall, 41.5 in all. The loss of 415 is then 10 for each W/K, which gives 200, 15 and
    // 200.
    EXPECT_NEAR(CMPDAT.CmpVal(1, 17), 200.0f, 0.01f);
    EXPECT_NEAR(CMPDAT.CmpVal(1, 116), 15.0f, 0.01f);
    EXPECT_NEAR(CMPDAT.CmpVal(1, 117), 200.0f, 0.01f);
    EXPECT_EQ(c.CmpA(15, 0), 0.0f) << "the calculation's resistance is left as it is";
}

TEST_F(HouseComparisonTest, TheDesignCoolingLoadIsItem71) {
    RAWCHR.IUNITS.assign("M");
    // The column is filled straight from the records, without loading a file, so the planted load
    // is still there when it is read.
    COOLCM.COLQ71() = 4321.0f;
    fillComparisonColumn(1);
    EXPECT_FLOAT_EQ(CMPDAT.CmpVal(1, 71), 4321.0f);
}

TEST_F(HouseComparisonTest, ColumnTagsAreTheFileNameBeforeItsLastDot) {
    // The tag is cut to eight characters, which turns BUNGALOW2008 into BUNGALOW. The last dot
    // ends the name, a name without a dot is taken whole, and one that begins with its only dot
    // gives just the dot.
    const std::pair<const char*, const char*> cases[] = {
        {"BUNGALOW2008.HDF", "BUNGALOW"}, {"A.B.HDF", "A.B"}, {"PLAIN", "PLAIN"}, {".HDF", "."}};
    for (const auto& [name, tag] : cases) EXPECT_EQ(comparisonTag(name), tag) << name;
}

TEST_F(HouseComparisonTest, RowFormatsTakeTheNumberOfHouses) {
    for (int32_t n = 1; n <= 4; ++n) {
        const std::string format = CmpFmt(1434, n);
        EXPECT_NE(format.find(std::to_string(n) + "f10.1"), std::string::npos) << format;
    }
}

TEST_F(HouseComparisonTest, OneHouseListsOneValueARowAndSkipsZeroGroups) {
    entries({{path("FIRST.HDF"), 0}});
    ASSERT_EQ(compare(), 1);
    // Items 35 to 46 are small but not zero, to test the limit: at 0.004 they lie within 0.01 of
    // zero, and the group holding Zone 3 must be left out.
    for (int32_t item = 35; item <= 46; ++item) CMPDAT.CmpVal(1, std::size_t(item)) = 0.004f;
    const std::vector<std::string> lines = listing();
    const std::vector<std::string> ceilings = linesStarting(lines, "Ceilings");
    ASSERT_EQ(ceilings.size(), 1u);
    EXPECT_EQ(numbersOf(ceilings[0]).size(), 1u);
    // The listing prints one decimal, so the stored value is rounded to tenths before comparing.
    EXPECT_FLOAT_EQ(float(numbersOf(ceilings[0])[0]), std::round(CMPDAT.CmpVal(1, 1) * 10.0f) / 10.0f);
    EXPECT_EQ(linesStarting(lines, "Zone 1").size(), 1u);
    EXPECT_EQ(linesStarting(lines, "Zone 3").size(), 0u) << "a group within 0.01 of zero is left out";
    // The heading shows the file with the extension hse, although the entry was FIRST.HDF.
    EXPECT_EQ(linesStarting(lines, "File # 1 --> FIRST.hse").size(), 1u);
}

TEST_F(HouseComparisonTest, TheFlowThroughTheFloorsAboveBasementsHasItsOwnLabel) {
    entries({{path("FIRST.HDF"), 0}});
    ASSERT_EQ(compare(), 1);
    CMPDAT.CmpVal(1, 4) = 0.0f;    // no exposed floors
    CMPDAT.CmpVal(1, 16) = 100.0f;  // a basement component: the basement group is listed
    CMPDAT.CmpVal(1, 15) = 4321.5f;
    const std::vector<std::string> lines = listing();
    const std::vector<std::string> floors = linesStarting(lines, "Floors above basements");
    ASSERT_EQ(floors.size(), 1u);
    // 4321.5 has one decimal and is exact in binary, so the printed number can be compared without
    // a tolerance.
    EXPECT_EQ(numbersOf(floors[0]), std::vector<double>{4321.5});
    EXPECT_TRUE(linesStarting(lines, "Exposed floors").empty());
}

// The rows with a unit field give their label 22 characters: each shows whole
// before its unit, in each language.
TEST_F(HouseComparisonTest, LabelsBeforeAUnitShowWholeInBothLanguages) {
    entries({{path("FIRST.HDF"), 0}});
    ASSERT_EQ(compare(), 1);
    // Adding the offset gives the comparison item: item 24 of list 1466 is 24 + 47 = 71, the
    // design cooling load.
    const struct {
        int32_t list, item;  // the row of comparison item `item` - 47 (list 1466) or - 89 (list 1467)
    } rows[] = {{1466, 24}, {1466, 27}, {1467, 7}, {1467, 8}, {1467, 9}, {1467, 10}, {1467, 11}, {1467, 12},
                {1467, 14}, {1467, 15}};
    const auto loadLanguage = [](int32_t language) {
        DEVICE.IODFLT(6) = language;
        Chars<36> names{};
        // Two names of 18 characters, brackets and padding included, fill the 36 characters
        // LODLANG takes; dropping a blank would shift the second name.
        names.assign("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c), ok);
        return ok;
    };
    for (const int32_t language : {1, 0}) {
        ASSERT_EQ(loadLanguage(language), 1) << language;
        // Printed again for each language, after its texts are loaded, so that the labels in the
        // listing and those from listItemText are in the same language.
        const std::vector<std::string> lines = listing();
        for (const auto& r : rows) {
            const std::string label = listItemText(r.list, r.item);
            bool whole = false;
            // The label must start the line and be followed by a blank. One cut short, or running
            // into its unit, does not match.
            for (const std::string& line : lines) whole = whole || line.rfind(label + " ", 0) == 0;
            EXPECT_TRUE(whole) << "\"" << label << "\" (list " << r.list << " item " << r.item << ", language "
                               << language << ")";
        }
    }
}

TEST_F(HouseComparisonTest, TheCommonHeadingNamesTheFilesAndTagsTheColumns) {
    entries({{path("FIRST.HDF"), 0}, {path("THIRD.HDF"), 0}});
    ASSERT_EQ(compare(), 1);
    const std::vector<std::string> lines = listing();
    ASSERT_GE(lines.size(), 8u);
    std::string heading;
    // listing() took the carriage returns off, so they are added again here; the heading is
    // compared with the reference file byte by byte.
    for (std::size_t k = 0; k < 8; ++k) heading += lines[k] + "\r\n";
    std::ifstream in(std::string(OVT_GOLDEN_DIR) + "/results_tables/comparison_heading.txt", std::ios::binary);
    EXPECT_EQ(heading, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

TEST_F(HouseComparisonTest, ImperialAndUsListingsConvertAndTheTableIsMetricAgain) {
    entries({{path("FIRST.HDF"), 0}, {path("THIRD.HDF"), 0}});
    ASSERT_EQ(compare(), 1);
    CMPDAT.CmpVal(1, 48) = 100.0f;   // volume, m3
    CMPDAT.CmpVal(1, 74) = 100.0f;   // hot water, litres
    CMPDAT.CmpVal(1, 87) = 1000.0f;  // oil, litres
    // Kept as the yardstick, because printing converts the table in place and then has to convert
    // it back.
    const CmpdatRecord metric = CMPDAT;
    struct Case { int32_t units; const char* volume; const char* draw; const char* oil; };
    // 100 m3 is 3531.5 cubic feet in both systems, but the gallons differ: 100 litres are 22.0
    // imperial or 26.4 US gallons, and 1000 litres 220.0 or 264.2.
    const Case cases[] = {{2, "3531.5", "22.0", "220.0"}, {3, "3531.5", "26.4", "264.2"}};
    for (const Case& c : cases) {
        DEVICE.IODFLT(4) = c.units;
        const std::vector<std::string> lines = listing();
        EXPECT_NE(linesStarting(lines, "House volume").at(0).find(c.volume), std::string::npos) << c.units;
        EXPECT_NE(linesStarting(lines, "Hot-water draw").at(0).find(c.draw), std::string::npos) << c.units;
        // The blank after Oil keeps longer labels with the same beginning out. If the row is
        // missing, at(0) throws and the test fails instead of reading past the end.
        EXPECT_NE(linesStarting(lines, "Oil ").at(0).find(c.oil), std::string::npos) << c.units;
        // Converting there and back costs some float digits, so the tolerance is relative, with a
        // floor for values below 1. The second case starts from the table the first one left, so a
        // wrong way back would also spoil the next listing.
        for (int32_t item = 1; item <= 118; ++item) {
            EXPECT_NEAR(CMPDAT.CmpVal(1, std::size_t(item)), metric.CmpVal(1, std::size_t(item)),
                        1e-4f * std::max(1.0f, std::fabs(metric.CmpVal(1, std::size_t(item)))))
                << "item " << item << " in units " << c.units;
        }
        EXPECT_EQ(RAWCHR.OUTUNT(1), 'M') << "the display units are metric again";
    }
}

}  // namespace
}  // namespace ovt::testing
