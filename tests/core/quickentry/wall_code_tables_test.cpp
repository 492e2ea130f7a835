// The wall code tables start-up fills from the shipped lists: every type and
// choice QemLst offers has a code of the code alphabet and a name in both
// unit systems, and the default house's main wall exists.
#include <gtest/gtest.h>

#include <string>

#include "core/codes/layer_generation.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/codat.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/texts/text_store.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

constexpr int32_t kMainWalls = 1, kFoundationWalls = 2, kPonyWalls = 3;

const Chars<10>& code(int32_t list, int32_t t, int32_t i) {
    if (list == kMainWalls) return QEM002.QemCodTbA(t, i);
    if (list == kFoundationWalls) return QEM002.QemCodTbC(t, i);
    return QEM002.QemCodTbB(t, i);
}

int32_t itemsOf(int32_t list) {
    int32_t count = 0;
    Chars<64> label;
    GETTGL(-list, count, label);
    return count;
}

class WallCodeTablesTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        fillQuickEntryCodeTables();
    }
};

TEST_F(WallCodeTablesTest, EveryOfferedChoiceHasACodeAndANameInBothUnits) {
    for (int32_t k : {kMainWalls, kFoundationWalls, kPonyWalls}) {
        const int32_t types = QEM001.QemLst(k, 1);
        ASSERT_GT(types, 2) << k;
        for (int32_t units = 0; units <= 1; ++units) {
            EXPECT_EQ(itemsOf(QEM001.QemLst(k + 3, 1) + units), types) << "type names of list " << k;
        }
        for (int32_t t = 1; t <= types; ++t) {
            const int32_t choices = QEM001.QemLst(k, t + 1);
            EXPECT_GE(choices, 1) << k << " " << t;
            EXPECT_LE(choices, 10) << "the data fix admits 10 choices";
            for (int32_t units = 0; units <= 1; ++units) {
                EXPECT_EQ(itemsOf(QEM001.QemLst(k + 3, t + 1) + units), choices) << "choices of " << k << " " << t;
            }
            for (int32_t i = 1; i <= choices; ++i) {
                const std::string_view c = code(k, t, i).view();
                EXPECT_EQ(c.find_first_not_of(qem::kCodeAlphabet), std::string_view::npos)
                    << "list " << k << " type " << t << " choice " << i << ": " << c;
                if (t > 2 && c != qem::kNoCode) {
                    EXPECT_EQ(c[0], '1') << "a wall code: " << c;
                }
            }
        }
    }
}

TEST_F(WallCodeTablesTest, MainWallsCoverEveryWallClassAndTheDefaultHouse) {
    const int32_t types = QEM001.QemLst(kMainWalls, 1);
    EXPECT_EQ(types, 11);
    // The default house: wall type 4, insulation choice 8.
    ASSERT_GE(QEM001.QemLst(kMainWalls, 5), 8);
    EXPECT_NE(QEM002.QemCodTbA(4, 8).view(), qem::kNoCode);
    int32_t veneers = 0, solid = 0;
    for (int32_t t = 3; t <= types; ++t) {
        for (int32_t i = 1; i <= QEM001.QemLst(kMainWalls, t + 1); ++i) {
            const std::string_view c = QEM002.QemCodTbA(t, i).view();
            if (c[8] == '4' || c[8] == '7') ++veneers;
            if (c[1] == '6') ++solid;
            EXPECT_EQ(c[1] == '6', t >= 7) << "light and medium walls are framed, heavy walls solid: " << c;
        }
    }
    EXPECT_GT(veneers, 0) << "brick-veneer walls count in the foundation configuration";
    EXPECT_GT(solid, 0);
}

TEST_F(WallCodeTablesTest, EveryCeilingChoiceHasACeilingCode) {
    for (int32_t roof = 1; roof <= 2; ++roof) {
        for (int32_t i = 1; i <= 15; ++i) {
            const std::string_view c = QEM002.QemCodTbD(roof, i).view();
            EXPECT_EQ(c.find_first_not_of(qem::kCodeAlphabet), std::string_view::npos) << roof << " " << i;
            // Choices 1 and 2 take the entered code and value.
            EXPECT_EQ(c == qem::kNoCode, i <= 2) << roof << " " << i;
            if (i > 2) {
                EXPECT_EQ(c[0], '2') << "a ceiling code: " << c;
            }
        }
    }
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// The wood-frame main walls are framed with the members their names give:
// types 3 and 4 with 38 x 89 and 38 x 140 mm studs at 406 mm, type 5 with
// 38 x 140 mm studs at 610 mm.
TEST_F(WallCodeTablesTest, WoodFrameWallsGetTheMembersTheirNamesGive) {
    struct Case { int32_t type; float depth; float spacing; };
    for (const Case& c : {Case{3, 89.0f, 406.0f}, Case{4, 140.0f, 406.0f}, Case{5, 140.0f, 610.0f}}) {
        std::string text(code(kMainWalls, c.type, 1).view());
        int32_t slot = 32;
        GENLAY(&slot, text.data());
        bool framed = false;
        for (int j = 1; j <= CODAT1.NumLay()(slot); ++j) {
            if (CODAT1.uCodRel(slot, j, 3) <= 0.0f) continue;
            framed = true;
            EXPECT_NEAR(CODAT1.uCodRel(slot, j, 2), c.depth, 0.05f) << text;
            EXPECT_FLOAT_EQ(CODAT1.uCodRel(slot, j, 4), c.spacing) << text;
        }
        EXPECT_TRUE(framed) << text;
    }
}

}  // namespace
}  // namespace ovt::testing
