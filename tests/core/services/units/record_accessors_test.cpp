// The names the unit conversion gives to values inside the records' arrays
// land on the byte positions the conversion addresses them by.
#include <gtest/gtest.h>

#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::FieldAt;
using testing::expectFieldsAt;

// Each row pairs an accessor with the byte position expected for it. An array's base is the place
// element 0 would take, so element 1 lies four bytes further: DHWPIL(2) is at 34708 + 8 = 34716,
// directly before DHWFLU(1) at 34716 + 4 = 34720. The two radiant panel values share rows of 16
// bytes, the share 8 bytes after the temperature, so a wrong stride or column lands on another
// value of the table.
TEST(ConversionAccessors, HouseValuesLandOnTheirBytes) {
    const FieldAt<RawdatRecord, R4> fields[] = {
        {"DHWTMP", [](RawdatRecord& r) -> R4& { return r.DHWTMP(); }, 34700},
        {"DHWPIL(2)", [](RawdatRecord& r) -> R4& { return r.DHWPIL(2); }, 34708 + 4 * 2},
        {"DHWFLU(1)", [](RawdatRecord& r) -> R4& { return r.DHWFLU(1); }, 34716 + 4 * 1},
        {"DHWVOL(2)", [](RawdatRecord& r) -> R4& { return r.DHWVOL(2); }, 34724 + 4 * 2},
        {"AIMHGT", [](RawdatRecord& r) -> R4& { return r.AIMHGT(); }, 35144},
        {"BLDGHT", [](RawdatRecord& r) -> R4& { return r.BLDGHT(); }, 35148},
        {"FLUEHT", [](RawdatRecord& r) -> R4& { return r.FLUEHT(); }, 35152},
        {"FF", [](RawdatRecord& r) -> R4& { return r.FF(); }, 35164 + 4 * 1},
        {"FP1", [](RawdatRecord& r) -> R4& { return r.FP1(); }, 35164 + 4 * 2},
        {"SUPARE(2)", [](RawdatRecord& r) -> R4& { return r.SUPARE(2); }, 36596 + 4 * 2},
        {"SUPPIL(1)", [](RawdatRecord& r) -> R4& { return r.SUPPIL(1); }, 36620 + 4 * 1},
        {"SUPFLU(2)", [](RawdatRecord& r) -> R4& { return r.SUPFLU(2); }, 36628 + 4 * 2},
        {"radiantPanelTemperature(6)", [](RawdatRecord& r) -> R4& { return r.radiantPanelTemperature(6); },
         36424 + 16 * 6},
        {"radiantPanelShare(1)", [](RawdatRecord& r) -> R4& { return r.radiantPanelShare(1); }, 36432 + 16 * 1},
    };
    expectFieldsAt(fields);
}

TEST(ConversionAccessors, FanTableFuelUseAndRoomDimensionsLandOnTheirBytes) {
    // The first index runs fastest, two reals to a column: (2, 4) is at 20 + 8 + 32 = 60 and (1,
    // 5) follows at 64.
    const FieldAt<HrvdatRecord, R4> fans[] = {
        {"fanTable(2, 4)", [](HrvdatRecord& r) -> R4& { return r.fanTable(2, 4); }, 20 + 4 * 2 + 8 * 4},
        {"fanTable(1, 5)", [](HrvdatRecord& r) -> R4& { return r.fanTable(1, 5); }, 20 + 4 * 1 + 8 * 5},
        {"fanTable(2, 6)", [](HrvdatRecord& r) -> R4& { return r.fanTable(2, 6); }, 20 + 4 * 2 + 8 * 6},
    };
    expectFieldsAt(fans);
    // The first index is folded into each base, which is 3688 + 4 * i, and the second steps by
    // five reals: (3, 4) is at 3700 + 80 = 3780.
    const FieldAt<Summr1Record, R4> fuels[] = {
        {"fuelUse(2, 1)", [](Summr1Record& r) -> R4& { return r.fuelUse(2, 1); }, 3696 + 20 * 1},
        {"fuelUse(3, 4)", [](Summr1Record& r) -> R4& { return r.fuelUse(3, 4); }, 3700 + 20 * 4},
        {"fuelUse(5, 5)", [](Summr1Record& r) -> R4& { return r.fuelUse(5, 5); }, 3708 + 20 * 5},
    };
    expectFieldsAt(fuels);
    // A column holds 32 rooms, or 128 bytes. The first and last rooms are checked: (1, 1) at
    // 1956576 + 128 + 4 = 1956708, and (32, 3) at 1957088.
    const FieldAt<RoomdatRecord, R4> rooms[] = {
        {"roomDimensions(1, 1)", [](RoomdatRecord& r) -> R4& { return r.roomDimensions(1, 1); }, 1956708},
        {"roomDimensions(32, 3)", [](RoomdatRecord& r) -> R4& { return r.roomDimensions(32, 3); },
         1956576 + 128 * 3 + 4 * 32},
    };
    expectFieldsAt(rooms);
}

}  // namespace
}  // namespace ovt
