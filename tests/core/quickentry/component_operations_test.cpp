// The component operations of QEMFUN: the code each choice gives and the
// resistance the assembly routines work out for it, in both unit systems,
// and LVUTIL's reading of the basement insulation they give.
#include <gtest/gtest.h>

#include <string>

#include "core/house/house_snapshot.h"
#include "core/quickentry/insulation_placement.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/bsmt96.h"
#include "core/records/librec.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/startup/startup_steps.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

// Converts a metric resistance in m2 K/W to the imperial R-value in h ft2 F/Btu.
constexpr float kComponentRPerRsi = 5.67826f;

// The tests put a selection into QEM001, run one operation by number and read back the code in
// QEM002 and the resistance. Wall operations write to an element of their own, while many others
// share the inputs 42, 43 and 50 and the result 94. Setup gives a metric house of 12 by 9 m on
// foundation type 1.
class ComponentOperationsTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        // The codes that the tests expect, such as QemCodTbA(4, 8), are looked up in these tables,
        // so they must be filled before an operation runs.
        fillQuickEntryCodeTables();
        QEM001.QemOpt(6) = 1;
        QEM001.QemRel(1) = 12.0f;
        QEM001.QemRel(2) = 9.0f;
        QEM001.QemOpt(7) = 1;
        DEVICE.IODFLT(24) = 0;
    }
    // The status goes both ways: operation 30 reads a unit choice from it, and operation 11
    // reports an error through it.
    static int32_t run(int32_t op, int32_t status = 0) {
        QEMFUN(op, status);
        return status;
    }
    static std::string code(int32_t n) { return std::string(QEM002.QemCod(n).view()); }

    // GoogleTest builds a new fixture object for each test, so these members span exactly one
    // test, from before SetUp to after TearDown. The library records are kept separately because
    // the library wall test writes to them.
    HouseRestoredOnExit house;
    Kept<Librec1Record> librec1{LIBREC1};
    Kept<Librec2Record> librec2{LIBREC2};
};

TEST_F(ComponentOperationsTest, EveryOfferedWallTypeAndChoiceHasAResistance) {
    struct List {
        int32_t op, list, typeElement, insulationElement, result;
    };
    for (const List& l : {List{18, 1, 17, 18, 106}, List{19, 2, 21, 22, 107}, List{39, 3, 75, 76, 90}}) {
        QEM002.QemCod(3).assign(QEM002.QemCodTbA(4, 8).view());  // a main wall to follow
        QEM001.QemRel(106) = 2.0f;
        // Entry 1 of a list holds its number of types, and entry t + 1 the number of choices for
        // type t.
        for (int32_t t = 2; t <= QEM001.QemLst(l.list, 1); ++t) {
            for (int32_t i = 1; i <= QEM001.QemLst(l.list, t + 1); ++i) {
                QEM001.QemOpt(l.typeElement) = t;
                QEM001.QemOpt(l.insulationElement) = i;
                // A resistance cannot be negative, so -1 still standing afterwards means that the
                // operation wrote nothing. That is right for type 2 alone.
                QEM001.QemRel(l.result) = -1.0f;
                EXPECT_EQ(run(l.op), 0);
                const float rsi = QEM001.QemRel(l.result);
                if (t == 2) {
                    EXPECT_EQ(rsi, -1.0f) << "type 2 is the user's own value, kept";
                } else {
                    EXPECT_GT(rsi, 0.01f) << "op " << l.op << " type " << t << " choice " << i;
                }
            }
        }
    }
}

TEST_F(ComponentOperationsTest, AnInvalidWallChoiceFallsBackToTheUsersValue) {
    QEM001.QemOpt(17) = 99;  // beyond the wall list
    QEM001.QemRel(106) = 3.3f;
    EXPECT_EQ(run(18), 0);
    EXPECT_EQ(code(3), "0000000000");
    EXPECT_EQ(QEM001.QemRel(106), 3.3f);
    // A build takes the default type instead, and stores it.
    QEM001.QemOpt(17) = 99;
    // The same invalid 99 now ends as type 3 with choice 2, and the code is taken from that table
    // entry instead of being all zeros.
    run(3);
    EXPECT_EQ(QEM001.QemOpt(17), 3);
    EXPECT_EQ(QEM001.QemOpt(18), 2);
    EXPECT_EQ(code(3), std::string(QEM002.QemCodTbA(3, 2).view()));
}

TEST_F(ComponentOperationsTest, ResistancesAreRValuesInAnImperialModel) {
    QEM001.QemOpt(17) = 4;
    QEM001.QemOpt(18) = 8;
    run(18);
    const float rsi = QEM001.QemRel(106);
    QEM001.QemOpt(6) = 2;
    // The footprint is converted along with the unit system, so the house stays the same size and
    // only the unit of the result differs.
    QEM001.QemRel(1) = 12.0f / 0.3048f;
    QEM001.QemRel(2) = 9.0f / 0.3048f;
    run(18);
    EXPECT_NEAR(QEM001.QemRel(106), rsi * kComponentRPerRsi, rsi * kComponentRPerRsi * 1e-3f);
}

TEST_F(ComponentOperationsTest, FoundationInsulationTable) {
    struct Case {
        int32_t op, coverage, choice, units;
        float expected;
        const char* what;
    };
    const Case cases[] = {
        {13, 4, 2, 1, 1.285f, "coverage 4, first table entry"},
        {13, 4, 2, 2, 1.285f * kComponentRPerRsi, "the same as an R-value"},
        {13, 2, 11, 1, 1.4035f, "coverage 2, last table entry"},
        {13, 4, 17, 2, 7.5f, "the user's value is already in the model's units"},
        {13, 2, 17, 2, 7.5f, "... whatever the coverage"},
        {13, 1, 5, 1, 0.0f, "no coverage"},
        {15, 2, 12, 1, 1.4035f, "exterior choice 12"},
        {15, 2, 3, 2, 1.285f * kComponentRPerRsi, "exterior choice 3, imperial"},
        {15, 2, 1, 1, 7.5f, "the user's exterior value"},
        {15, 1, 5, 1, 0.0f, "exterior coverage 1 is none"},
    };
    for (const Case& c : cases) {
        QEM001.QemOpt(6) = c.units;
        // Interior operation 13 and exterior operation 15 both read coverage from 42 and choice
        // from 50, and both answer in 94.
        QEM001.QemOpt(42) = c.coverage;
        QEM001.QemOpt(50) = c.choice;
        // The user's own values: choice 17 of operation 13 and choice 1 of operation 15 hand back
        // 7.5 unconverted.
        QEM001.QemRel(71) = 7.5f;
        QEM001.QemRel(89) = 7.5f;
        QEM001.QemRelFlg(71) = 0;
        QEM001.QemRelFlg(89) = 0;
        EXPECT_EQ(run(c.op), 0) << c.what;
        // The imperial table value is 1.285 x 5.67826 = 7.297, far enough from the user's 7.5 for
        // this tolerance to tell them apart.
        EXPECT_NEAR(QEM001.QemRel(94), c.expected, 1e-3f) << c.what;
    }
}

TEST_F(ComponentOperationsTest, InteriorInsulationCodesAndChoices) {
    BSMT96.rFndatn(1, 1) = 0.0f;  // no foundation yet: a 2.5 m wall
    QEM001.QemOpt(42) = 2;
    QEM001.QemOpt(43) = 1;
    QEM001.QemOpt(50) = 12;  // section 1 offers 9
    EXPECT_EQ(run(10), 0);
    EXPECT_EQ(QEM001.QemOpt(50), 1);
    for (int32_t c = 4; c <= 13; ++c) {
        // Both selections are set again in each pass because the operation can write the choice
        // back, as it did above when 12 became 1.
        QEM001.QemOpt(43) = 2;
        QEM001.QemOpt(50) = c;
        run(10);
        EXPECT_GT(QEM001.QemRel(94), 0.5f) << c << " " << code(6);
    }
    EXPECT_EQ(code(6).substr(0, 6), "210281");
    // Choice 3 stands for no insulation, and further down a coverage of 1 forces the choice to it.
    QEM001.QemOpt(50) = 3;
    run(10);
    EXPECT_EQ(QEM001.QemRel(94), 0.0f);
    QEM001.QemOpt(42) = 1;  // no coverage
    QEM001.QemOpt(50) = 5;
    run(10);
    EXPECT_EQ(QEM001.QemOpt(50), 3);
    EXPECT_EQ(QEM001.QemRel(94), 0.0f);
}

TEST_F(ComponentOperationsTest, HeaderCodesOfEachChoice) {
    struct Case {
        int32_t choice;
        const char* mainWall;
        const char* header;
        int32_t status;
    };
    // For choice 5, wall 2311210220 has 2 and 1 at characters 5 and 6 and 2 and 2 at 8 and 9,
    // which gives header 1800210220. Wall 2611213220 gives a header that begins with 26 instead,
    // and its character 7 turns from 3 to 0.
    const Case cases[] = {
        {4, "2311210220", "1800000000", 0},  {6, "2311210220", "1800100220", 0},
        {10, "2311210220", "1800500220", 0}, {5, "2611213220", "2610210220", 0},
        {5, "2311210220", "1800210220", 0},  // characters 5, 6, 8 and 9 of the main wall
        {5, "2311910220", "", 11},           // framing 9 is no header's: nothing stored
        {11, "2311210220", "0000000000", 0},
    };
    for (const Case& c : cases) {
        boxes.clear();
        QEM002.QemCod(3).assign(c.mainWall);
        // A known header code is put in first, so that the failing case can show that it was left
        // alone.
        QEM002.QemCod(27).assign("1800300220");
        QEM001.QemOpt(50) = c.choice;
        QEM001.QemRelFlg(72) = 0;
        QEM001.QemRel(72) = 1.25f;
        EXPECT_EQ(run(11), c.status) << c.choice << " " << c.mainWall;
        if (c.status != 0) {
            EXPECT_EQ(code(27), "1800300220");
            EXPECT_EQ(boxes.shown().size(), 1u);
            // After an error no resistance belongs to the choice, so the checks below do not
            // apply.
            continue;
        }
        EXPECT_EQ(code(27), c.header) << c.choice;
        // An all-zero code means the user's own value, here the 1.25 from element 72, and no
        // assembly is worked out.
        if (std::string(c.header) == "0000000000") {
            EXPECT_EQ(QEM001.QemRel(94), 1.25f);
        } else {
            EXPECT_GT(QEM001.QemRel(94), 0.01f) << c.header;
        }
    }
}

TEST_F(ComponentOperationsTest, WindowCodeOfFrameOneAndNoCodeHasNoResistance) {
    QEM001.QemOpt(42) = 1;
    QEM001.QemOpt(43) = 3;
    QEM002.QemCod(6).assign("000000");
    QEM001.QemRel(60) = 900.0f;
    QEM001.QemRel(61) = 1200.0f;
    // Starting from 5 shows that the 0 below is written by the operation and not left over.
    QEM001.QemRel(94) = 5.0f;
    EXPECT_EQ(run(9), 0);
    EXPECT_EQ(QEM001.QemRel(94), 0.0f);
    // With 3 in this element the same window size gets a code, and with it a resistance.
    QEM001.QemOpt(42) = 3;
    run(9);
    EXPECT_NE(code(6).substr(0, 6), "000000");
    EXPECT_GT(QEM001.QemRel(94), 0.1f);
}

TEST_F(ComponentOperationsTest, ExposedFloorsAndCrawlSpaceFloorsFromTheirLists) {
    for (int32_t op : {12, 14}) {
        // Both operations take the same choice numbers from element 50 and answer in element 94,
        // so one loop serves for the two lists.
        for (int32_t c = 4; c <= 12; ++c) {
            QEM001.QemOpt(50) = c;
            QEM001.QemRelFlg(73) = 0;
            EXPECT_EQ(run(op), 0);
            EXPECT_GT(QEM001.QemRel(94), 0.01f) << op << " " << c;
        }
    }
}

TEST_F(ComponentOperationsTest, LibraryWallsConvertWhenTheCallerAsks) {
    // Operation 30 takes type and choice from the library record and stores its code and
    // resistance there, not in the house model.
    LIBREC1.LibOpt(8) = 4;
    LIBREC1.LibOpt(9) = 8;
    // The status passed in picks the unit, 1 for metric and 2 for R-values. The model itself stays
    // metric throughout.
    EXPECT_EQ(run(30, 1), 0);
    const float rsi = LIBREC1.LibRel(12);
    EXPECT_GT(rsi, 0.5f);
    EXPECT_EQ(LIBREC2.LIBSTR(3).view(), QEM002.QemCodTbA(4, 8).view());
    EXPECT_EQ(run(30, 2), 0);
    EXPECT_NEAR(LIBREC1.LibRel(12), rsi * kComponentRPerRsi, rsi * 1e-2f);
}

TEST_F(ComponentOperationsTest, InsulationPlacementReadsBothSides) {
    BSMT96.rFndatn(1, 1) = 2.4f;
    struct Case {
        int32_t interiorCoverage, interiorChoice, exteriorCoverage, exteriorChoice, placement;
    };
    // The placement adds up: 1 for interior insulation and 2 for exterior, so 3 is both and 0 is
    // neither.
    const Case cases[] = {
        {2, 6, 1, 3, 1},  // interior table code, no exterior
        {1, 1, 2, 5, 2},  // no interior, exterior table value
        {2, 6, 2, 5, 3},
        {1, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        QEM001.QemOpt(21) = c.interiorCoverage;
        QEM001.QemOpt(22) = c.interiorChoice;
        QEM001.QemOpt(72) = 2;
        QEM001.QemOpt(73) = c.exteriorCoverage;
        QEM001.QemOpt(74) = c.exteriorChoice;
        QEM001.QemRelFlg(107) = 0;
        QEM001.QemRelFlg(89) = 0;
        // Reset to a value that is no placement, so a result from the case before cannot count.
        int32_t status = -1;
        LVUTIL(1, status);
        EXPECT_EQ(status, c.placement) << c.interiorCoverage << c.exteriorCoverage;
    }
    // Operation 2 leaves the status as it was and shows a box, so 7 must come back unchanged.
    int32_t status = 7;
    LVUTIL(2, status);
    EXPECT_EQ(status, 7);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
}  // namespace ovt::testing
