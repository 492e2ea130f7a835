// ExportLay: the layer block of one code in the element listing - the
// layer codes built from basement wall and configuration codes, the code
// without layers, a code of no construction kind, and a library wall.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "core/cases/element_listing.h"
#include "core/codes/layer_generation.h"
#include "core/codes/layer_slots.h"
#include "core/records/codat.h"
#include "core/services/files/file_units.h"
#include "support/text_file_lines.h"

namespace ovt::testing {
namespace {

// The number passed to ExportLay must name an open unit, so the listing helper opens it before
// each call and closes it after.
constexpr int32_t kListingUnit = 61;

class LayerListingTest : public CalcTest {
protected:
    // The lines ExportLay writes for the code; `code` as it leaves it.
    std::vector<std::string> listing(int32_t mode, std::string& code) {
        // The code goes in by reference because ExportLay may rewrite it; the foundation test
        // checks the caller's string afterwards.
        const std::string name = homeFolder() + "layers.txt";
        EXPECT_EQ(openUnit(kListingUnit, name, {.status = OpenStatus::New}), kIoOk);
        ExportLay(kListingUnit, mode, code);
        // Closed before the file is read back, so that everything written has reached it.
        closeUnit(kListingUnit);
        // Binary mode leaves the CR LF line ends untouched for crlfLines.
        std::ifstream in(name, std::ios::binary);
        return crlfLines(std::string{std::istreambuf_iterator<char>(in), {}}, name);
    }
};

TEST_F(LayerListingTest, FoundationCodesBecomeTheirLayerCodes) {
    struct Row {
        int32_t mode;
        const char* given;
        const char* built;
    };
    // With c1 as the first character given, 1234567 comes out as 1, X, c1, c2, c4, c5, c6, 003: 1
    // 2 1 2 4 5 6 003. A configuration code comes out as 3, X, c1, c2, c3, 0, c4, c5, 00, so 12345
    // gives 3 2 1 2 3 0 4 5 00. X follows the same rule in both modes, and the letter A counts as
    // 7 or above.
    const Row rows[] = {
        {kBasementWallLayers, "1234567", "1212456003"},  // c1 below 7: X = 2
        {kBasementWallLayers, "8234567", "1382456003"},  // c1 of 7 or above: X = 3
        {kBasementWallLayers, "A234567", "13A2456003"},
        {kBasementWallLayers, "0234567", "1002456003"},  // c1 = 0: X = 0
        {kConfigurationLayers, "12345", "3212304500"},
        {kConfigurationLayers, "72345", "3372304500"},
        {kConfigurationLayers, "02345", "3002304500"},
    };
    for (const Row& row : rows) {
        std::string code = row.given;
        const std::vector<std::string> lines = listing(row.mode, code);
        EXPECT_EQ(code, row.built) << row.given;
        ASSERT_FALSE(lines.empty()) << row.given;
        // The first 13 characters are the opening quote, the ten-character code, the closing quote
        // and a tab.
        std::string quoted = "\"";
        quoted.append(row.built).append("\"\t");
        EXPECT_EQ(lines[0].substr(0, 13), quoted) << lines[0];
        EXPECT_NE(lines[0].find("\t   \"Number of Layers\""), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].back(), '"') << "nothing after the heading's comment";
        // The working slot still holds the layers of the code just listed, so lines beyond the
        // heading must appear exactly when it has some.
        EXPECT_EQ(int32_t(lines.size()) > 1, slotLayers(kWorkingSlot) > 0) << row.given;
    }
}

TEST_F(LayerListingTest, CodeWithoutLayersGivesTheWarningLine) {
    std::string code = "0000000000";
    // A zero count keeps the heading, with the warning on the same line and no layer lines after
    // it.
    EXPECT_EQ(listing(kConstructionCodeLayers, code),
              std::vector<std::string>{"\"0000000000\"\t  0\t   \"Number of Layers\"\t   \"<---Warning : No Layers\""});
}

TEST_F(LayerListingTest, CodeOfNoConstructionKindGivesTheIllegalTypeLine) {
    std::string code = "5200000000";
    // No heading comes out here: the only line names the code's first character, 5.
    EXPECT_EQ(listing(kConstructionCodeLayers, code), std::vector<std::string>{" Ill Typ=5<--"});
}

TEST_F(LayerListingTest, UserCodeNotDefinedWritesNothing) {
    std::string code = "1100000099";
    EXPECT_TRUE(listing(kConstructionCodeLayers, code).empty());
}

TEST_F(LayerListingTest, LibraryWallListsEachLayerWithItsFraming) {
    std::string code = "1211230140";
    const std::vector<std::string> lines = listing(kConstructionCodeLayers, code);
    const int32_t layers = slotLayers(kWorkingSlot);
    // With no layers the comparisons at the end would hold without testing anything.
    ASSERT_GT(layers, 0);
    char heading[64];
    std::snprintf(heading, sizeof heading, "\"1211230140\"\t%3d\t   \"Number of Layers\"", int(layers));
    EXPECT_EQ(lines[0], heading);
    int32_t layerLines = 0, countLines = 0;
    for (const std::string& line : lines) {
        // A layer line has two three-character fields, each followed by a tab, then a quote at
        // index 8. The counts line has a digit field there, so it is not counted twice.
        if (line.size() > 8 && line[3] == '\t' && line[7] == '\t' && line[8] == '"') ++layerLines;
        // The wall's framing counts: four integers and the double-studs label.
        if (line.size() > 16 && line[3] == '\t' && line[7] == '\t' && line[11] == '\t' && line[15] == '\t' &&
            line[16] == '"') {
            ++countLines;
        }
    }
    EXPECT_EQ(layerLines, layers);
    bool framed = false;
    // One counts line is expected for the whole wall, however many of its layers are framed, and
    // none when no layer is.
    for (int32_t q = 1; q <= layers; ++q) {
        const int32_t type = CODAT1.uCodInt(kWorkingSlot, q, kLayerTypeWord);
        framed = framed || type == kWoodFramedLayer || type == kSteelFramedLayer;
    }
    EXPECT_EQ(countLines, framed ? 1 : 0);
}

}  // namespace
}  // namespace ovt::testing
