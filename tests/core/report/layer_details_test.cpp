// The layer detail block: its fixed layout for a framed wall, a steel-framed
// ceiling and a code of no known kind.
#include "core/report/layer_details.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/codes/layer_slots.h"
#include "core/records/codat.h"
#include "core/records/ctlchr.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {
namespace {

// The same unit is opened on the test's file and set as DEVICE.LO, so the block's lines land where
// block() reads them.
constexpr int32_t kReportUnit = 31;

// Prints the layer block of a user code to a file and compares it line by line. The texts come
// from small lists written by the set-up instead of the shipped ones, so each word expected below
// can be traced to an entry here.
class LayerDetailsTest : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        CTLCHR.DIGITS.assign("0123456789ABCDEFGHIJKLMNOPQRSTUV");
        // The expected blocks quote these entries, so changing one changes them too. Entries are
        // picked by position from 1: a code starting with 1 is a Wall and one starting with 2 a
        // Ceiling, and gauge 4 is "0.836 mm". With four kinds listed, a code starting with 5 has
        // no name.
        writeTexts({.messages = {{1, {"Layers"}}},
                    .lists = {{414, listEntry({"Wall", "Ceiling", "Floor", "Floor 2"})},
                              {428, listEntry({"Undefined", "Wood frame", "Steel frame", "Strapping", "Material"})},
                              {429, listEntry({"Structural", "Furring"})},
                              {431, listEntry({"Entered", "0.455 mm", "0.683 mm", "0.836 mm"})},
                              {470, listEntry({"Studs", "Trusses"})},
                              {471, listEntry({"No truss", "Floor truss"})},
                              {18, listEntry({"Yes", "No"})}}});
        // The rest of the set-up is pointless without the texts, so a failed load stops the test
        // here.
        ASSERT_EQ(load(), 1);
        // Both code tables start empty, so only the codes a test adds can be found.
        CODAT1 = Codat1Record{};
        CODAT2 = Codat2Record{};
        // Text fields are filled with blanks explicitly, so unused slots hold blank text and not
        // what default construction leaves.
        for (auto& id : CODAT2.uCodID) id.blank();
        for (auto& code : CODAT2.uStrCd) code.blank();
        DEVICE.LO = kReportUnit;
        DEVICE.LINCNT = 0;
        DEVICE.PAGCUR = 1000;
    }
    // The code tables are globals, so the copies taken before the set-up go back for the tests
    // that follow.
    void TearDown() override {
        CODAT1 = *kept1_;
        CODAT2 = *kept2_;
        TextStoreTest::TearDown();
    }

    // A user code of the house and its layers.
    struct Layer {
        int16_t type;
        // Entry k - 2 holds word k, because word 1 is the layer type and has its own field.
        std::array<int16_t, 7> integers;  // uCodInt 2..8
        std::array<float, 9> reals;
        const char* material;
        const char* cavity;
    };
    // Slots and layers count from 1. An empty layer list still enters the code in the house's
    // table with a layer count of 0, which the last test relies on.
    void userCode(int32_t slot, std::string_view code, const std::vector<Layer>& layers) {
        // The count only rises, so filling slot 2 alone makes it 2 and leaves slot 1 blank but
        // counted.
        CODAT1.NumCds() = std::max<int32_t>(CODAT1.NumCds(), slot);
        CODAT2.uStrCd(slot).assign(code);
        CODAT1.NumLay()(slot) = int16_t(layers.size());
        for (std::size_t q = 1; q <= layers.size(); ++q) {
            const Layer& l = layers[q - 1];
            CODAT1.uCodInt(slot, q, kLayerTypeWord) = l.type;
            for (int32_t k = 2; k <= 8; ++k) CODAT1.uCodInt(slot, q, k) = l.integers[std::size_t(k - 2)];
            for (int32_t k = 1; k <= 9; ++k) CODAT1.uCodRel(slot, q, k) = l.reals[std::size_t(k - 1)];
            CODAT2.uCodID(slot, q, kLayerMaterial).assign(l.material);
            CODAT2.uCodID(slot, q, kCavityMaterial).assign(l.cavity);
        }
    }

    // Opens the unit, prints one code and closes the unit before reading, so the whole text is in
    // the file by then. A code that prints nothing gives an empty vector.
    std::vector<std::string> block(std::string_view code) {
        EXPECT_EQ(openUnit(kReportUnit, (home.path() / "layers.txt").string(), {}), 0);
        RptLay(code);
        EXPECT_EQ(closeUnit(kReportUnit), 0);
        std::vector<std::string> lines;
        std::string text = home.read("layers.txt");
        // The split relies on CR LF after every line, the last one included, and steps over both
        // characters.
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find("\r\n", at);
            std::string line = text.substr(at, end - at);
            // Trailing blanks are dropped so that the expected lines need no padding. A line of
            // blanks becomes empty, since npos + 1 is 0.
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(line);
            at = end + 2;
        }
        return lines;
    }

private:
    // Initialised with the fixture object, before SetUp clears the tables, so these hold the state
    // found on entry.
    std::unique_ptr<Codat1Record> kept1_ = std::make_unique<Codat1Record>(CODAT1);
    std::unique_ptr<Codat2Record> kept2_ = std::make_unique<Codat2Record>(CODAT2);
};

// Covers the fullest layout, a framed layer with its cavity, followed by a plain material layer
// that prints only its first two reals. The stored words 4, 3 and 5 correspond to the printed
// counts 3, 2 and 4, each one lower, and the final 2 selects "No".
TEST_F(LayerDetailsTest, AFramedWall) {
    userCode(1, "1100000000",
             {{kWoodFramedLayer, {1, 1, 1, 4, 3, 5, 2}, {0.00585f, 89, 38, 406, 0.0243f, 89, 0, 0, 0}, "MLC15", "MLB13"},
              {kHomogeneousLayer, {1, 1, 1, 1, 1, 1, 1}, {0.0062f, 12.7f, 0, 0, 0, 0, 0, 0, 0}, "MLA11", ""}});
    // Resistivities have six decimals and the dimensions two, so 0.00585 prints as 0.005850 and
    // 12.7 as 12.70. The empty strings are part of the layout, including the one that closes each
    // layer.
    EXPECT_EQ(block("1100000000"), (std::vector<std::string>{
                                       "",
                                       " Wall Code =1100000000    - Number of Layers =   2",
                                       "",
                                       " Layer #  1  :  Wood frame",
                                       "",
                                       " Structure Type   Studs  Type (if Truss)   No truss",
                                       " Frame Type   Structural",
                                       "",
                                       " Framing Material = MLC15",
                                       "  Resistivity                                    0.005850 RSI/mm",
                                       "  Thickness                                         89.00 mm",
                                       "  Width                                             38.00 mm",
                                       "  Spacing                                          406.00 mm",
                                       "",
                                       " Cavity insulation material = MLB13",
                                       "  Resistivity                                    0.024300 RSI/mm",
                                       "  Thickness                                         89.00 mm",
                                       "",
                                       " Studs/Corner    3               # of Top & Bottom plates     2",
                                       " # of Studs/Interior wall     4   Double studs on windows   No",
                                       "",
                                       " Layer #  2  :  Material",
                                       "",
                                       " Material = MLA11",
                                       "  Resistivity                                    0.006200 RSI/mm",
                                       "  Thickness                                         12.70 mm",
                                       "",
                                   }));
}

// A steel layer prints no framing material name or resistivity, and its first dimension is
// labelled "Frame Thickness". It adds the gauge and the ridge board and blocking widths.
TEST_F(LayerDetailsTest, ASteelFramedCeiling) {
    // The second integer, 4, selects the gauge name, while the gauge number printed below it is
    // the seventh real, 0.836. The last two reals, 38 and 19, are the ridge board and blocking
    // widths.
    userCode(2, "2100000000",
             {{kSteelFramedLayer, {1, 4, 1, 1, 1, 1, 1}, {0, 92, 41, 610, 0.0217f, 89, 0.836f, 38, 19}, "", "MLB13"}});
    EXPECT_EQ(block("2100000000"), (std::vector<std::string>{
                                       "",
                                       " Ceiling Code =2100000000    - Number of Layers =   1",
                                       "",
                                       " Layer #  1  :  Steel frame",
                                       "",
                                       " Steel Gauge : 0.836 mm",
                                       " Gauge      0.836  mm",
                                       "",
                                       " Framing Material",
                                       "",
                                       "  Frame Thickness                                   92.00 mm",
                                       "  Width                                             41.00 mm",
                                       "  Spacing                                          610.00 mm",
                                       "",
                                       " Cavity insulation material = MLB13",
                                       "  Resistivity                                    0.021700 RSI/mm",
                                       "  Thickness                                         89.00 mm",
                                       "",
                                       " Ridge Board Width           38.0  mm",
                                       " Blocking Width              19.0  mm",
                                       "",
                                   }));
}

// The first digit, 5, lies beyond the four listed kinds. The code is in the table and has a layer,
// yet the message replaces the whole block, heading included.
TEST_F(LayerDetailsTest, ACodeOfNoKnownKindPrintsOneLine) {
    userCode(1, "5100000000", {{kHomogeneousLayer, {1, 1, 1, 1, 1, 1, 1}, {}, "MLA11", ""}});
    EXPECT_EQ(block("5100000000"), std::vector<std::string>{" Ill Typ=5<--"});
}

// Two ways to an empty file: the first code is in the table with a layer count of 0, the second is
// not in the table at all. Neither may leave even a heading or a blank line.
TEST_F(LayerDetailsTest, AUserCodeWithoutLayersOrNotInTheHousePrintsNothing) {
    userCode(1, "1100000000", {});
    EXPECT_TRUE(block("1100000000").empty());
    EXPECT_TRUE(block("1199999999").empty());
}

}  // namespace
}  // namespace ovt::testing
