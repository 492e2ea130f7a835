// The element listing a calculation run writes with the marker file in the
// home folder: nothing without it; with it ZA2000.Txt in CR LF lines, the
// heading, location and fuel lines, each element with its layers, and
// windows and doors under the elements their host references name.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cases/element_listing.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "reference_house_fixture.h"
#include "support/text_file_lines.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

// Fixture for the listing tests. The marker and the listing share the home folder of the reference
// house, and each test reads the listing back from disk, so what is checked is the bytes written
// and not the records.
class ElementListingTest : public ReferenceHouseTest {
protected:
    // The file name is appended without a separator, so homeFolder() has to end with one.
    std::string listingPath() const { return homeFolder() + "ZA2000.Txt"; }
    // The marker is an empty file, as only its presence counts. The temporary stream closes at the
    // end of the statement, so the file is on disk before the caller goes on.
    void putMarker() const { std::ofstream(homeFolder() + "ZA2000.OVT") << ""; }

    std::vector<std::string> listing() const {
        // Binary mode keeps each CR LF as written; a text stream on Windows would turn the pair
        // into LF before crlfLines sees it.
        std::ifstream in(listingPath(), std::ios::binary);
        return crlfLines(std::string{std::istreambuf_iterator<char>(in), {}}, listingPath());
    }
};

// The index of the line equal to `line`, or -1.
int indexOf(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == line) return int(k);
    }
    return -1;
}

// Formats one value with a Fortran format, so expected text has the listing's padding: 120.5 under
// (F10.2) gives ten columns, "    120.50".
std::string f(const char* format, float value) {
    return composeLine(format, {value});
}

TEST_F(ElementListingTest, WithoutTheMarkerNothingIsWrittenOrShown) {
    ASSERT_EQ(calculate(), 1);
    EXPECT_FALSE(fs::exists(listingPath()));
    EXPECT_FALSE(shownBox("research file"));
}

TEST_F(ElementListingTest, CalculationWritesTheListingOfTheHouse) {
    putMarker();
    // Clears earlier boxes, so the one found below comes from this calculation.
    boxes.clear();
    ASSERT_EQ(calculate(), 1);
    EXPECT_TRUE(shownBox("ZA2000.Txt")) << "message 5035 names the listing";
    EXPECT_EQ(std::string(trimmed(FILNAM.HFILE1.view())), listingPath()) << "HFILE1 keeps the listing's name";
    const std::vector<std::string> lines = listing();
    // Guards the direct indexing up to lines[7] below.
    ASSERT_GT(lines.size(), 10u);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The rest
    // of the line holds the house name, date and time.
    EXPECT_EQ(lines[0].rfind("\"ExportEE\"\t\"", 0), 0u) << lines[0];
    const std::string city(trimmed(DIRWTHC.CTYNAM(kReferenceStation).view()));
    EXPECT_EQ(lines[1].rfind("\"" + city + "\"\t\"", 0), 0u) << lines[1];
    std::string costs;
    // Five fuels and then the total, each in ten columns and followed by a tab, the last one
    // included.
    for (int k = 1; k <= 6; ++k) costs += f("(F10.2)", FUELC01.FCTOT(k)) + "\t";
    EXPECT_EQ(lines[3], costs + "  \"Annual Fuel Cost $. VKOPW, Total\"");
    EXPECT_NE(lines[2].find("  \"Annual fuel cons. VKOPW, Total MJ\""), std::string::npos);
    EXPECT_GT(FUELC01.FCTOT(6), 0.0f) << "the reference house has its rates";
    EXPECT_EQ(lines[4], "  1\t   \"# of Ceilings\"");
    EXPECT_EQ(lines[6], "\"0000000000\"\t  0\t   \"Number of Layers\"\t   \"<---Warning : No Layers\"");
    EXPECT_EQ(lines[7], "  1\t  0\t \"Ceiling #, # of Windows\"");
    const int walls = indexOf(lines, "  1\t   \"# of Main Walls\"");
    ASSERT_GT(walls, 0);
    EXPECT_EQ(lines[size_t(walls) + 3], "  1\t  4\t  1\t \"Main Wall #, # of Windows, # of Doors\"");
    EXPECT_GE(indexOf(lines, "  1\t   \"# of Foundations\""), 0);
    EXPECT_GE(indexOf(lines, "  0\t   \"# of Pony Walls\""), 0);
    EXPECT_EQ(lines.back(), "  0\t   \"# of Basement Floor Headers\"");
}

TEST_F(ElementListingTest, HostsListTheirWindowsThenTheirDoorsWithTheirOwnWindows) {
    // Run before the marker exists, so the calculation writes no listing. The one read below comes
    // from the direct ExportEE() call, after the records have been changed.
    ASSERT_EQ(calculate(), 1);
    putMarker();
    // Twelve ceilings, a window on the twelfth; a window on the door.
    RAWDAT.NCOMP(1) = 12;
    // Ceiling 1 keeps its code from the fixture. Twelve ceilings are used so that the host
    // reference, C12, has two digits.
    for (int j = 2; j <= 12; ++j) RAWCHR.CmpCod(1, j).assign("0000000000");
    // The window count of group g is NCOMP(17 + g): element 19 counts group 2, and element 25
    // below counts group 8.
    RAWDAT.NCOMP(19) = 1;
    RAWCHR.LocCod(2, 1).assign("C12");
    RAWCHR.WndCod(2, 1).assign("200000");
    RAWCHR.windowLabel(2, 1).assign("Skylight");
    RAWDAT.WndInt(2, 1) = 1;
    RAWDAT.NCOMP(25) = 2;
    // Only entry 2 of group 8 is given a host here, so the door's window has to be found by its
    // reference and not by its place in the group.
    RAWCHR.LocCod(8, 2).assign("D1");
    RAWCHR.WndCod(8, 2).assign("210000");
    RAWCHR.componentLabel(3, 1).assign("Front door");
    ExportEE();
    const std::vector<std::string> lines = listing();
    // Numbers are right-justified in three columns, hence the one blank before 12.
    const int twelfth = indexOf(lines, " 12\t  1\t \"Ceiling #, # of Windows\"");
    ASSERT_GT(twelfth, 0);
    EXPECT_EQ(lines[size_t(twelfth) + 1].rfind("\"Skylight", 0), 0u) << lines[size_t(twelfth) + 1];
    const int walls = indexOf(lines, "  1\t   \"# of Main Walls\"");
    ASSERT_GT(walls, 0);
    // The first line after the wall's count line. The wall's four windows take first to first + 3,
    // its door first + 4, and the door's own window first + 5.
    const std::size_t first = size_t(walls) + 4;
    for (std::size_t k = first; k < first + 4; ++k) EXPECT_NE(lines[k].find("\"200000\""), std::string::npos) << k;
    const std::string door = lines[first + 4];
    EXPECT_EQ(door.rfind("\"Front door", 0), 0u) << door;
    EXPECT_NE(door.find("\t\"D1\"\t"), std::string::npos) << door;
    // The window count is the last field of a door line, three columns with no tab after it.
    EXPECT_EQ(door.substr(door.size() - 3), "  1") << "one window on the door";
    EXPECT_NE(lines[first + 5].find("\"210000\""), std::string::npos) << lines[first + 5];
}

TEST_F(ElementListingTest, SlabHasNoPerimeterAndNoFloorLayers) {
    ASSERT_EQ(calculate(), 1);
    putMarker();
    BSMT96.iFndatn(1, 1) = 3;
    // The slab's two side lengths, which the listing must still show although the perimeter is
    // written as zero.
    BSMT96.rFndatn(1, 4) = 8.0f;
    BSMT96.rFndatn(1, 18) = 6.0f;
    BSMT96C.FndName(1).assign("Slab");
    // This code makes a floor block recognisable: if one were written, it would begin with the
    // text counted in the loop below.
    BSMT96C.FndFlrCode(1).assign("0000000000");
    ExportEE();
    const std::vector<std::string> lines = listing();
    const int at = indexOf(lines, "  1\t   \"# of Foundations\"");
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines[size_t(at) + 1].rfind("  1\tSlab\t  3\t", 0), 0u) << lines[size_t(at) + 1];
    const std::string second = lines[size_t(at) + 2];
    // The first field fills columns 0 to 9, so the 12 characters from 10 are a tab, the ten-column
    // perimeter and a tab.
    EXPECT_EQ(second.substr(10, 12), "\t      0.00\t") << second;
    EXPECT_NE(second.find("\t      8.00\t      6.00\t"), std::string::npos) << second;
    EXPECT_EQ(lines[size_t(at) + 3].rfind("\"1", 0), 0u) << "the basement wall layers";
    int floorBlocks = 0;
    const int ponyWalls = indexOf(lines, "  0\t   \"# of Pony Walls\"");
    // Also protects the loop: an index of -1 cast to size_t would run far past the end of the
    // lines.
    ASSERT_GT(ponyWalls, at);
    for (std::size_t k = size_t(at) + 3; k < size_t(ponyWalls); ++k) {
        floorBlocks += lines[k].rfind("\"0000000000\"\t  0", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(floorBlocks, 0) << "no floor-code block for a slab";
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// The reference house as the records hold it, with labels, its location,
// fuel use and costs given: every line of the listing in its layout.
TEST_F(ElementListingTest, GoldenListingOfASmallHouse) {
    // No calculation runs in this test. The listing is made from the fixture's records and the
    // values set here, so no expected number depends on the models.
    putMarker();
    // The heading shows this path without its extension.
    FILNAM.LSTHSE.assign("/houses/Small.hdf");
    RAWCHR.componentLabel(1, 1).assign("Ceiling");
    RAWCHR.componentLabel(2, 1).assign("Wall");
    RAWCHR.componentLabel(3, 1).assign("Door");
    RAWCHR.windowLabel(1, 1).assign("South");
    RAWCHR.windowLabel(3, 1).assign("East");
    RAWCHR.windowLabel(5, 1).assign("North");
    RAWCHR.windowLabel(7, 1).assign("West");
    // Together with AtcSel and RAWV12 below, these give the run 1 to 7 on the attic line, so a
    // swapped or dropped field shows up.
    RAWDAT.AtcCnt(1) = 1;
    RAWDAT.AtcCnt(2) = 2;
    for (int k = 1; k <= 4; ++k) RAWDAT.AtcSel(std::size_t(k)) = int16_t(2 + k);
    RAWDAT.RAWV12() = 7;
    // Quarters are exact in binary, so two decimals print them without rounding: 1.25 to 9.25.
    for (int k = 1; k <= 9; ++k) RAWDAT.AtcVal(std::size_t(k)) = float(k) + 0.25f;
    RAWDAT.CmpInt(2, 2, 1) = 12;
    RAWDAT.CmpRel(2, 1, 1) = 2.4f;
    RAWDAT.CmpRel(2, 2, 1) = 40.0f;
    BSMT96C.FndName(1).assign("Basement");
    for (int f = 1; f <= 5; ++f) {
        SUMMR1.FULANN(f) = 0.0f;
        // The listing divides use by conversion, so unused fuels get 1 and come out as 0 / 1 = 0.
        SUMMR1.FULCNV(f) = 1.0f;
    }
    // Expected energy is 1000 / 0.5 = 2000 and 100 / 0.025 = 4000, with 6000 as the total.
    SUMMR1.FULANN(1) = 1000.0f;
    SUMMR1.FULCNV(1) = 0.5f;
    SUMMR1.FULANN(2) = 100.0f;
    SUMMR1.FULCNV(2) = 0.025f;
    for (int f = 1; f <= 6; ++f) FUELC01.FCTOT(f) = 0.0f;
    FUELC01.FCTOT(1) = 120.5f;
    FUELC01.FCTOT(2) = 80.25f;
    FUELC01.FCTOT(6) = 200.75f;
    ExportEE();
    const std::vector<std::string> lines = listing();
    ASSERT_FALSE(lines.empty());
    const std::string heading = "\"ExportEE\"\t\"/houses/Small\"\t\"";
    EXPECT_EQ(lines[0].substr(0, heading.size()), heading);
    // Date and time change with every run, so only their length is checked: 10 characters, the
    // three of quote, tab and quote, 10 more and the closing quote.
    EXPECT_EQ(lines[0].size(), heading.size() + 10 + 3 + 10 + 1) << "the quoted date and time: " << lines[0];
    // Leaves out the heading, the one line that depends on the clock.
    const std::vector<std::string> rest(lines.begin() + 1, lines.end());
    // Window and door areas follow from count, width and height: 4 x 1.20 x 1.20 = 5.76 for the
    // south windows, 2 x 1.20 x 1.20 = 2.88 for each other side, and 0.90 x 2.00 = 1.80 for the
    // door.
    const std::vector<std::string> expected = {
        "\"Ottawa Airport\"\t\"Ontario\"\t\"Yes\"",
        "    2000.0\t    4000.0\t       0.0\t       0.0\t       0.0\t    6000.0\t"
        "  \"Annual fuel cons. VKOPW, Total MJ\"",
        "    120.50\t     80.25\t      0.00\t      0.00\t      0.00\t    200.75\t"
        "  \"Annual Fuel Cost $. VKOPW, Total\"",
        "  1\t   \"# of Ceilings\"",
        "\"Ceiling         \"\t\"Attic/gable\"\t\"0000000000\"\t  0.3300\t      0.00\t      0.00\t    100.00\t",
        "\"0000000000\"\t  0\t   \"Number of Layers\"\t   \"<---Warning : No Layers\"",
        "  1\t  0\t \"Ceiling #, # of Windows\"",
        "  1\t  2\t  3\t  4\t  5\t  6\t  7\t      1.25\t      2.25\t      3.25\t      4.25\t      5.25\t"
        "      6.25\t      7.25\t      8.25\t      9.25\t   \"<-- Attic data\"",
        "  1\t   \"# of Main Walls\"",
        "\"Wall            \"\t\"0000000000\"\t\"N/A\"\t 12\t  1\t      2.40\t     40.00\t    192.00\t      0.00\t",
        "\"0000000000\"\t  0\t   \"Number of Layers\"\t   \"<---Warning : No Layers\"",
        "  1\t  4\t  1\t \"Main Wall #, # of Windows, # of Doors\"",
        "\"South           \"\t\"200000\"\t  4\t      1.20\t      1.20\t      5.76\t",
        "\"East            \"\t\"200000\"\t  2\t      1.20\t      1.20\t      2.88\t",
        "\"North           \"\t\"200000\"\t  2\t      1.20\t      1.20\t      2.88\t",
        "\"West            \"\t\"200000\"\t  2\t      1.20\t      1.20\t      2.88\t",
        "\"Door            \"\t\"D1\"\t\"Wood, hollow core\"\t  1\t      0.90\t      2.00\t      1.80\t  0",
        "  0\t   \"# of Exposed Floors\"",
        "  1\t   \"# of Foundations\"",
        "  1\tBasement\t  2\t  0\t  1\t    0.00\t  0\t     0.0\t  0\t  0\t",
        "      2.50\t     40.00\t\"0000000\"\t\"0\"\t     10.00\t     10.00\t\"00000\"\t\"0000000000\"\t"
        "\"0000000000\"\t",
        "\"1000000000\"\t  0\t   \"Number of Layers\"",
        "\"3000000000\"\t  0\t   \"Number of Layers\"",
        "\"0000000000\"\t  0\t   \"Number of Layers\"\t   \"<---Warning : No Layers\"",
        "  0\t   \"# of Pony Walls\"",
        "  0\t   \"# of Basement Floor Headers\"",
    };
    // Comparing whole vectors also fails on an extra, missing or reordered line.
    EXPECT_EQ(rest, expected);
}

}  // namespace
}  // namespace ovt::testing
