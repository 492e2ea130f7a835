/*
 * Holds the constant tables to their stated shipped values and checks the byte layout of the
 * numeric and character constant records. Shipped values are read from const copies taken at
 * start-up, as runs of consecutive elements beginning at a byte offset. The remaining tests write
 * to fresh heap records, so they can overwrite constants without disturbing those comparisons or
 * the globals.
 */
#include "core/records/condat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::expectValuesAt;
using testing::textAt;
using testing::zeroFrom;
using testing::valueAt;

// Taken before any test runs, so tests that change the records cannot hide
// what the library ships.
const CondatRecord shippedCondat = CONDAT;
const CondatcRecord shippedCondatc = CONDATC;

TEST(CondatRecord, ShipsTheStatedRealTables) {
    // Each row is a label, a starting byte and the values that follow one another from there.
    // CNVFAC holds factors in reciprocal pairs, such as 0.3048 and 3.28084, so a change to one
    // calls for a change to its neighbour. The ventilator defaults are listed one by one because
    // they are eight bytes apart, and the word between two of them is not covered. The ten gas
    // flues end at 6288, where the oil and wood ones begin.
    expectValuesAt<float>(shippedCondat, {
        {"DAYMON", 0, {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {"DECMON in degrees",
         96,
         {-20.9f, -13.0f, -2.4f, 9.4f, 18.8f, 23.1f, 21.2f, 13.5f, 2.2f, -9.6f, -18.9f, -23.0f}},
        {"CNVFAC",
         664,
         {0.3048f, 3.28084f, 0.09290304f, 10.76391f, 0.028316846f, 35.31467f,
          0.1761101f, 5.678263f, 25.4f, 0.03937008f, 1055.056f, 0.000947817f,
          0.2930711f, 3.412141f, 2.8316846f, 0.3531466f, 4.54609f, 0.2199692f,
          0.9071847f, 1.102311f, 0.0002930711f, 3412.141f, 0.471947f, 2.11888f,
          0.0253213f, 39.4924f, 0.272557f, 3.66892f, 1.60934f, 0.621371f,
          0.555556f, 1.8f, 6.4516f, 0.155f, 0.00693347f, 144.228f}},
        {"ETRMON",
         856,
         {38.45f, 38.12f, 37.60f, 36.97f, 36.41f, 36.09f, 36.02f, 36.29f, 36.79f, 37.42f, 38.02f, 38.26f}},
        {"door resistances", 3932, {0.37f, 0.39f, 0.29f, 0.98f, 1.14f, 0.85f, 0.98f, 0.0f}},
        {"ventilator defaults", 8004, {5.0f}},
        {"ventilator defaults", 8012, {152.4f}},
        {"ventilator defaults", 8020, {0.7f}},
        {"LINDEP", 10244, {560.0f, 0.140f, 1400.0f, 0.184f, 1960.0f, 0.235f, 2240.0f, 0.286f}},
        {"hot-water pilot", 6088, {17.7f}},
        {"hot-water flues of gas equipment 1..10", 6248,
         {0.0f, 76.2f, 76.2f, 0.0f, 0.0f, 76.2f, 76.2f, 76.2f, 0.0f, 25.4f}},
        {"oil and wood hot-water flues", 6288, {101.6f, 127.0f}},
        {"hot-water default factors of fuels 1..6", 8752,
         {0.8218f, 0.5711f, 0.5302f, 0.5711f, 0.3f, 0.0f}},
        {"hot-water factor pairs 1..3", 8776, {0.879f, 0.0003443f, 0.942f, 0.00025f, 0.936f, 0.0f}},
        {"hot-water factor pairs 15..17", 8888, {0.86f, 0.0f, 0.568f, 0.0004401f, 0.4f, 0.0f}},
    });
}

TEST(CondatRecord, ShipsTheStatedIntegerTables) {
    // The hot-water row numbers agree with word distances from byte 8648: 8648 + 4 * 3 = 8660,
    // 8648 + 4 * 8 = 8680 and 8648 + 4 * 18 = 8720 are where the three groups of tank codes begin.
    // Lengthening a group would therefore shift the later row numbers as well. Gas flags are pairs
    // of pilot then flue, eight bytes per equipment number, so equipment 2 has a flue flag but no
    // pilot flag.
    expectValuesAt<int32_t>(shippedCondat, {
        {"section kinds of class 2", 308, {5, 6, 7, 0, 0}},
        {"section kinds of class 3", 328, {8, 9, 0, 0, 0}},
        {"section kinds of class 4", 348, {11, 12, 13, 0, 0}},
        {"section kinds of class 5", 368, {14, 15, 16, 17, 0}},
        {"component kinds", 388, {1, 2, 0, 3, 2, 3, 3, 3, 2, 2, 2, 3, 3, 2, 2, 3, 3}},
        {"hot-water equipment types", 8728, {6, 11, 3, 11, 6, 2}},
        {"hot-water rows of fuel 1, fuels 2 and 4, fuel 3", 8648, {3, 8, 18}},
        {"hot-water tank codes of fuel 1", 8640 + 4 * 5, {4, 4, 7, 7, 7}},
        {"hot-water tank codes of fuels 2 and 4", 8640 + 4 * 10, {3, 3, 7, 7, 7, 3, 3, 3, 3, 3}},
        {"hot-water tank codes of fuel 3", 8640 + 4 * 20, {3, 7}},
        {"gas hot-water pilot and flue flags of equipment 2, 3", 896 + 8 * 2, {0, 1, 1, 1}},
        {"gas hot-water pilot and flue flags of equipment 10", 896 + 8 * 10, {1, 1}},
        {"SectSlot", 9260, {1, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 7, 8, 0, 0, 9, 10}},
    });
}

// The bases differ in which element they name. 308 is the start of class 2, so sectionKind(3, 4)
// lies two 20-byte classes and two words on, at 356. The second subscript of groupValues is one
// more than the file's, which counts from 0. airTightnessRows has two values to a row, making (2,
// 4) word 1 + 2 * 3 = 7.
TEST(CondatRecord, TablesIndexFirstSubscriptFastest) {
    auto condat = std::make_unique<CondatRecord>();
    condat->sectionKind(3, 4) = 34;
    condat->FAVVAL(2, 3) = 23;
    condat->groupValues(96, 4 + 1) = 9.5f;  // the file's element (96, 4)
    condat->airTightnessRows(2, 4) = 2.4f;
    EXPECT_EQ(valueAt<int32_t>(*condat, 308 + 4 * 2 + 20 * 2), 34);
    EXPECT_EQ(valueAt<int32_t>(*condat, 1640 + 4 * (1 + 6 * 2)), 23);
    EXPECT_EQ(valueAt<float>(*condat, 4080 + 4 * (95 + 96 * 4)), 9.5f);
    EXPECT_EQ(valueAt<float>(*condat, 2780 + 4 * 7), 2.4f);
}

// Writes under one name must show up at the offset of the other. EXTRAD()(12) is the twelfth
// ETRMON value, at 856 + 44 = 900.
TEST(CondatRecord, OtherNamesShareTheStorage) {
    auto condat = std::make_unique<CondatRecord>();
    condat->PIMON() = 0.5f;
    condat->DEGRAD() = 57.3f;
    condat->EXTRAD()(12) = 38.26f;
    EXPECT_EQ(valueAt<float>(*condat, 10808), 0.5f);
    EXPECT_EQ(valueAt<float>(*condat, 10812), 57.3f);
    EXPECT_EQ(valueAt<float>(*condat, 856 + 44), 38.26f);
    // Factor 6 and hotWaterFactorPairs(2, 1) are the same word, at 8748 + 24 = 8772, so setting
    // either one changes the other. Factor 2 is written afterwards to show that it leaves that
    // word alone.
    condat->hotWaterDefaultFactor(6) = 0.25f;
    condat->hotWaterDefaultFactor(2) = 0.5f;
    EXPECT_EQ(valueAt<float>(*condat, 8748 + 4 * 6), 0.25f);
    EXPECT_EQ(condat->hotWaterFactorPairs(2, 1), 0.25f);
    EXPECT_EQ(valueAt<float>(*condat, 8748 + 4 * 2), 0.5f);
}

TEST(CondatcRecord, FavouriteCodesAndDescriptionsAreKindFastest) {
    auto condatc = std::make_unique<CondatcRecord>();
    condatc->FAVCOD(6, 10).assign("N/A");
    condatc->FAVDSC(2, 1).assign("Wall");
    // Assigning a short text fills the rest of the field with blanks, so the full ten bytes are
    // compared. Six kinds to a column put (6, 10) at entry 5 + 6 * 9 = 59.
    EXPECT_EQ(textAt(*condatc, 640 + 10 * 59, 10), "N/A       ");
    EXPECT_EQ(textAt(*condatc, 1240 + 30, 4), "Wall");
    EXPECT_TRUE(zeroFrom(shippedCondatc, 640));
}

// Codes are five bytes each with no separator, so the first ten bytes hold two of them. Entries 0
// to 84 are filled, and the remaining 215 bytes up to 640 must be blanks, not zero bytes.
TEST(CondatcRecord, ShipsTheLayerMaterialsThenBlanks) {
    EXPECT_EQ(textAt(shippedCondatc, 0, 10), "MLA41MLA44");
    EXPECT_EQ(textAt(shippedCondatc, 5 * 27, 5), "SameA");
    EXPECT_EQ(textAt(shippedCondatc, 5 * 84, 5), "MLA22");
    EXPECT_EQ(textAt(shippedCondatc, 5 * 85, 640 - 5 * 85), std::string(640 - 5 * 85, ' '));
}

}  // namespace
}  // namespace ovt
