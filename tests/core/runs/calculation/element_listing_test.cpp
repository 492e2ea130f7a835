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
#include "core/services/alerts/compose.h"
#include "reference_house_fixture.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

class ElementListingTest : public ReferenceHouseTest {
protected:
    std::string listingPath() const { return homeFolder() + "ZA2000.Txt"; }
    void putMarker() const { std::ofstream(homeFolder() + "ZA2000.OVT") << ""; }

    std::vector<std::string> listing() const {
        std::ifstream in(listingPath(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
            if (end == std::string::npos) break;
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
};

// The index of the line equal to `line`, or -1.
int indexOf(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k] == line) return int(k);
    }
    return -1;
}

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
    boxes.clear();
    ASSERT_EQ(calculate(), 1);
    EXPECT_TRUE(shownBox("ZA2000.Txt")) << "message 5035 names the listing";
    EXPECT_EQ(std::string(trimmed(FILNAM.HFILE1.view())), listingPath()) << "HFILE1 keeps the listing's name";
    const std::vector<std::string> lines = listing();
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind("\"ExportEE\"\t\"", 0), 0u) << lines[0];
    const std::string city(trimmed(DIRWTHC.CTYNAM(kReferenceStation).view()));
    EXPECT_EQ(lines[1].rfind("\"" + city + "\"\t\"", 0), 0u) << lines[1];
    std::string costs;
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
    ASSERT_EQ(calculate(), 1);
    putMarker();
    // Twelve ceilings, a window on the twelfth; a window on the door.
    RAWDAT.NCOMP(1) = 12;
    for (int j = 2; j <= 12; ++j) RAWCHR.CmpCod(1, j).assign("0000000000");
    RAWDAT.NCOMP(19) = 1;
    RAWCHR.LocCod(2, 1).assign("C12");
    RAWCHR.WndCod(2, 1).assign("200000");
    RAWCHR.windowLabel(2, 1).assign("Skylight");
    RAWDAT.WndInt(2, 1) = 1;
    RAWDAT.NCOMP(25) = 2;
    RAWCHR.LocCod(8, 2).assign("D1");
    RAWCHR.WndCod(8, 2).assign("210000");
    RAWCHR.componentLabel(3, 1).assign("Front door");
    ExportEE();
    const std::vector<std::string> lines = listing();
    const int twelfth = indexOf(lines, " 12\t  1\t \"Ceiling #, # of Windows\"");
    ASSERT_GT(twelfth, 0);
    EXPECT_EQ(lines[size_t(twelfth) + 1].rfind("\"Skylight", 0), 0u) << lines[size_t(twelfth) + 1];
    const int walls = indexOf(lines, "  1\t   \"# of Main Walls\"");
    ASSERT_GT(walls, 0);
    const std::size_t first = size_t(walls) + 4;
    for (std::size_t k = first; k < first + 4; ++k) EXPECT_NE(lines[k].find("\"200000\""), std::string::npos) << k;
    const std::string door = lines[first + 4];
    EXPECT_EQ(door.rfind("\"Front door", 0), 0u) << door;
    EXPECT_NE(door.find("\t\"D1\"\t"), std::string::npos) << door;
    EXPECT_EQ(door.substr(door.size() - 3), "  1") << "one window on the door";
    EXPECT_NE(lines[first + 5].find("\"210000\""), std::string::npos) << lines[first + 5];
}

TEST_F(ElementListingTest, SlabHasNoPerimeterAndNoFloorLayers) {
    ASSERT_EQ(calculate(), 1);
    putMarker();
    BSMT96.iFndatn(1, 1) = 3;
    BSMT96.rFndatn(1, 4) = 8.0f;
    BSMT96.rFndatn(1, 18) = 6.0f;
    BSMT96C.FndName(1).assign("Slab");
    BSMT96C.FndFlrCode(1).assign("0000000000");
    ExportEE();
    const std::vector<std::string> lines = listing();
    const int at = indexOf(lines, "  1\t   \"# of Foundations\"");
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines[size_t(at) + 1].rfind("  1\tSlab\t  3\t", 0), 0u) << lines[size_t(at) + 1];
    const std::string second = lines[size_t(at) + 2];
    EXPECT_EQ(second.substr(10, 12), "\t      0.00\t") << second;
    EXPECT_NE(second.find("\t      8.00\t      6.00\t"), std::string::npos) << second;
    EXPECT_EQ(lines[size_t(at) + 3].rfind("\"1", 0), 0u) << "the basement wall layers";
    int floorBlocks = 0;
    for (std::size_t k = size_t(at) + 3; k < lines.size() && lines[k].find("# of Pony Walls") == std::string::npos; ++k) {
        floorBlocks += lines[k].rfind("\"0000000000\"\t  0", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(floorBlocks, 0) << "no floor-code block for a slab";
}

}  // namespace
}  // namespace ovt::testing
