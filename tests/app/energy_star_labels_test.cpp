/*
 * Checks how the ESTAR label is put into, or taken out of, two justification texts held in global
 * core records. A test writes the declaration, the tick and both texts into the records, runs the
 * label builder and reads the fields back with their trailing blanks removed. The builder also
 * sets an option that tells whether there is any justification at all. The stripping function is
 * tested separately on plain strings.
 */
#include "app/shell/energy_star_labels.h"

#include <gtest/gtest.h>

#include "app/shell/field_text.h"
#include "core/include/ovtcore.h"

namespace ovt::shell {
namespace {

// The justification fields around each case, restored after it.
class EnergyStarLabelsTest : public ::testing::Test {
protected:
    // The records are global, so changes would reach later tests. The copies are taken by the
    // member initialisers below, before a test body runs.
    ~EnergyStarLabelsTest() override {
        JUSTIFYDLG = savedJustify_;
        RAWCHR = savedRaw_;
        QEM001 = savedModel_;
    }
    // A declaration of 1 asks for the label and 2 has it removed. Items 1 and 12 are zeroed here,
    // so a test that needs them must set them after this call.
    void set(int declared, int otherTicked, const std::string& other, const std::string& combined) {
        QEM001.QemOpt(166) = declared;
        JUSTIFYDLG.Justify(13) = otherTicked;
        JUSTIFYDLG.Justify(12) = 0;
        JUSTIFYDLG.Justify(1) = 0;
        JUSTIFYDLG.Justify_Txt(13).assign(other);
        RAWCHR.JSTTXT.assign(combined);
    }
    static std::string other() { return text(JUSTIFYDLG.Justify_Txt(13).data(), 80); }
    static std::string combined() { return text(RAWCHR.JSTTXT.data(), 512); }
    static std::string text(const char* field, int width) {
        std::string t;
        FieldToString(field, width, t);
        return t;
    }

private:
    JustifydlgRecord savedJustify_ = JUSTIFYDLG;
    RawchrRecord savedRaw_ = RAWCHR;
    Qem001Record savedModel_ = QEM001;
};

TEST_F(EnergyStarLabelsTest, LabelsFollowTheDeclarationAndASecondRunChangesNothing) {
    struct Case {
        int declared;
        int ticked;
        const char* other;
        const char* combined;
        const char* otherAfter;  // trailing blanks dropped on reading
        const char* combinedAfter;
    };
    // The third row shows the order of work: "  Heat pump ESTAR" loses its label and blanks, and
    // the label then goes in front, giving "ESTAR Heat pump". In the combined text only the part
    // after "Other-" changes, and "NPlate;" stays.
    const Case cases[] = {
        {1, 0, "", "NPlate;", "ESTAR", "NPlate;Other-ESTAR"},
        {1, 1, "ESTAR Heat pump", "NPlate;Other-ESTAR Heat pump", "ESTAR Heat pump", "NPlate;Other-ESTAR Heat pump"},
        {1, 1, "  Heat pump ESTAR", "NPlate;Other-Heat pump", "ESTAR Heat pump", "NPlate;Other-ESTAR Heat pump"},
        {2, 1, "ESTAR Heat pump", "NPlate;Other-ESTAR Heat pump", "Heat pump", "NPlate;Other-Heat pump"},
        {2, 1, "ESTARESTAR x", "Other-ESTAR ESTAR x", "x", "Other-x"},
        {2, 0, "", "NPlate;", "", "NPlate;"},
        // Ticked without an "Other-" part: the tags stay whole, the part starts empty.
        {1, 1, "Heat pump", "NPlate;Oth", "ESTAR Heat pump", "NPlate;OthOther-ESTAR"},
        {2, 1, "Heat pump", "NPlate;", "Heat pump", "NPlate;Other-"},
    };
    for (const Case& c : cases) {
        set(c.declared, c.ticked, c.other, c.combined);
        // The second run starts from the output of the first, so a label added without removing
        // the old one would show up as a double.
        for (int run = 1; run <= 2; ++run) {
            BuildEnergyStarLabels();
            EXPECT_EQ(other(), c.otherAfter) << c.other << " run " << run;
            EXPECT_EQ(combined(), c.combinedAfter) << c.combined << " run " << run;
            // Declaration 1 ticks item 13 even when it was clear, while declaration 2 leaves the
            // tick as it was.
            EXPECT_EQ(JUSTIFYDLG.Justify(13), c.declared == 1 ? 1 : c.ticked) << c.other;
            EXPECT_EQ(QEM001.QemOpt(160), 1) << c.other;
        }
    }
}

TEST_F(EnergyStarLabelsTest, NoJustificationIsMarkedAbsent) {
    struct Case {
        int firstItem;
        int energyStarChoice;
        const char* combined;
        int present;
    };
    // The result is 2 only when the first item is clear, the choice is below 2 and the combined
    // text is empty. Any one of them is enough for 1, as the last three cases show one at a time.
    for (const Case& c : {Case{0, 0, "", 2}, Case{0, 1, "", 2}, Case{1, 0, "", 1}, Case{0, 2, "", 1},
                          Case{0, 0, "NPlate;", 1}}) {
        set(2, 0, "", c.combined);
        JUSTIFYDLG.Justify(1) = c.firstItem;
        JUSTIFYDLG.Justify(12) = c.energyStarChoice;
        BuildEnergyStarLabels();
        EXPECT_EQ(QEM001.QemOpt(160), c.present) << c.firstItem << " " << c.energyStarChoice << " " << c.combined;
    }
}

TEST(EnergyStarStrip, EveryLabelAndTheBlanksAroundIt) {
    EXPECT_EQ(stripEnergyStarLabels("  ESTAR  Heat pump  "), "Heat pump");
    // Without a label the text comes back untouched, including its outer blanks.
    EXPECT_EQ(stripEnergyStarLabels("  no label  "), "  no label  ");
    EXPECT_EQ(stripEnergyStarLabels("estar EStar"), "estar EStar");
    // Taking the inner ESTAR out of "ESTESTARAR" joins the rest into a new ESTAR, so one pass is
    // not enough.
    EXPECT_EQ(stripEnergyStarLabels("ESTESTARAR"), "");
}

}  // namespace
}  // namespace ovt::shell
