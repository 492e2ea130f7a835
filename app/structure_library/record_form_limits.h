// What the library record form takes: the ranges of its typed numbers and
// the core lists its choices are indexes of. The form enforces them as the
// user types; the file reader refuses a record that breaks them, so a
// library on file holds nothing the form would not have stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/structure_library/library_record.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/forms/envelope_ranges.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "core/quickentry/fuel_choices.h"
#include "core/services/units/length_constants.h"

namespace ovt::structlib {

inline constexpr int32_t kEarliestYearLimit = 1500, kLatestYearLimit = 3000;

// A record's temperature or resistance goes into a house of either units,
// and a house's forms take the same numbers in either units (an RSI in a
// metric house, an R in an imperial one; Celsius or Fahrenheit): the record
// holds them to what lies within those forms' ranges in both units (RSI
// 35.22 is R 200, 37.78 C is 100 F). A foundation default's value, entered
// in the house's own editors, is held so as well.
inline constexpr float kRPerRsi = 5.678263f;
inline constexpr float kMostHouseResistance = ranges::EnvelopeForm::resistance.high;
inline constexpr float kMostHouseTemperature = ranges::MechanicalsForm::mainHeating.high;  // of each temperature
inline constexpr float kMostMetricResistance = kMostHouseResistance / kRPerRsi;
inline constexpr float kMostMetricTemperature = (kMostHouseTemperature - 32.0f) / 1.8f;
constexpr ranges::Range foundationValueRange(ranges::Range editor) {
    return {editor.low, editor.high < kMostMetricResistance ? editor.high : kMostMetricResistance};
}

// A typed number with its range, written as the quantity in metric units: a
// library of imperial units holds the same quantity in its own units
// (rangeInUnits, by the member's units class), so a record converts from
// either units into the other within the form. The temperatures and
// resistances are held for a house of either units (above); a door's height
// and width by the house's Door Details form (a door no higher than a
// storey's wall, 6 m, and no wider than 10 m); the air changes at 50 Pa by
// the house's blower door test form (a house's leakiest, 50 an hour);
// the half storey's kneewall and flat ceiling heights, which a house takes
// as they are (QemRel(62), QemRel(63)), by the house's storey wall
// (ranges::ModelBounds::storeyWall, 6 m); the other numbers hold physical
// bounds: lengths and heights up to 1,000 m (the house check's longest
// component), header heights up to 1,000 mm, a window's header as the
// window details form takes it (-30 to 30 m), slopes (rise over run) up to
// 100, an absorptance from 0 to 1, shares in percent, and the attic's air
// changes up to 999 an hour.
struct RealRange {
    float CLibRecord::*member;
    float low, high;
};
inline constexpr float kMostLength = 1000.0f, kMostSlope = 100.0f, kMostAirChanges = 999.0f;
inline constexpr float kMostDoorHeightMetres =
    ranges::DoorDetailsForm::height.high * ranges::DoorDetailsForm::metresPerMillimetre;
inline constexpr float kMostDoorWidthMetres =
    ranges::DoorDetailsForm::width.high * ranges::DoorDetailsForm::metresPerMillimetre;
inline constexpr float kMostHouseAirChanges = ranges::BlowerDoorForm::airChanges.high;
inline constexpr float kMostStoreyWallMetres = ranges::ModelBounds(true).storeyWall().high;
inline constexpr float kLeastTemperature = -20.0f;  // C
inline constexpr std::array<RealRange, 37> kRealRanges{{
    {&CLibRecord::MainFloorHeatingTemp, kLeastTemperature, kMostMetricTemperature},
    {&CLibRecord::BasementHeatingTemp, kLeastTemperature, kMostMetricTemperature},
    {&CLibRecord::CoolingTemp, kLeastTemperature, kMostMetricTemperature},
    {&CLibRecord::FlatCeilingRsi, 0, kMostMetricResistance},
    {&CLibRecord::SlopedCeilingRsi, 0, kMostMetricResistance},
    {&CLibRecord::BasementGlassPercent, 0, 100},
    {&CLibRecord::MainGlassBack, 0, 100},
    {&CLibRecord::BasementGlassFront, 0, 100},
    {&CLibRecord::BasementGlassBack, 0, 100},
    {&CLibRecord::BasementGlassSide, 0, 100},
    {&CLibRecord::FlatCeilingRoofSlope, 0, kMostSlope},
    {&CLibRecord::FlatCeilingHeelHeight, 0, kMostLength},
    {&CLibRecord::SlopedCeilingRoofSlope, 0, kMostSlope},
    {&CLibRecord::SlopedCeilingHeelHeight, 0, kMostLength},
    {&CLibRecord::RoofColourValue, 0, 1},
    {&CLibRecord::AtticAirChangeRate, 0, kMostAirChanges},
    {&CLibRecord::MainWallRsi, 0, kMostMetricResistance},
    {&CLibRecord::DoorRsi, 0, kMostMetricResistance},
    {&CLibRecord::DoorHeight, 0, kMostDoorHeightMetres},
    {&CLibRecord::DoorWidth, 0, kMostDoorWidthMetres},
    {&CLibRecord::SecondWallRsi, 0, kMostMetricResistance},
    {&CLibRecord::WindowWidth, 0, kMostLength},
    {&CLibRecord::WindowHeight, 0, kMostLength},
    {&CLibRecord::WindowOverhang, 0, kMostLength},
    {&CLibRecord::WindowHeader, -30, 30},
    {&CLibRecord::BasementFloorHeaderHeight, 0, kMostLength},
    {&CLibRecord::MainFloorHeaderHeight, 0, kMostLength},
    {&CLibRecord::SplitLevelLowWallHeight, 0, kMostLength},
    {&CLibRecord::SplitLevelHighWallHeight, 0, kMostLength},
    {&CLibRecord::SplitLevelLowAreaPercent, 0, 100},
    {&CLibRecord::TotalGlassPercent, 0, 100},
    {&CLibRecord::MainGlassFront, 0, 100},
    {&CLibRecord::MainGlassSide, 0, 100},
    {&CLibRecord::AirChangesAt50Pa, 0, kMostHouseAirChanges},
    {&CLibRecord::KneewallHeight, 0, kMostStoreyWallMetres},
    {&CLibRecord::KneewallFlatCeilingHeight, 0, kMostStoreyWallMetres},
    {&CLibRecord::KneewallRoofSlope, 0, kMostSlope},
}};

// The wall heights, thicknesses and floor area factors of the ten kinds of
// wall (crawl space, shallow and full basement below grade, main floor,
// second and third level, half storey over one and over two storeys,
// shallow and full basement above grade): lengths, and a factor of a
// storey's floor area up to ten times it; a wall height's range is
// wallHeightRange's, by level and units.
using LevelMember = std::array<float, 10> CLibRecord::*;
inline constexpr std::array<LevelMember, 3> kLevelMembers{&CLibRecord::WallHeight, &CLibRecord::WallThickness,
                                                          &CLibRecord::FloorAreaFactor};
struct LevelRange {
    LevelMember member;
    float low, high;
};
inline constexpr std::array<LevelRange, 2> kLevelRanges{{
    {&CLibRecord::WallThickness, 0, kMostLength},
    {&CLibRecord::FloorAreaFactor, 0, 10},
}};

// A level's wall height becomes the wall height of its storey or foundation
// in a house (QemRel(177) to QemRel(182)), which the house holds to one
// storey wall (ranges::ModelBounds::storeyWall: 6 m, in ft in a library of
// imperial units). A basement's wall is the two levels of that basement
// added, the part below grade and the part above it (levels 1 and 8 for a
// shallow basement, 2 and 9 for a full one): the part above grade holds
// half the storey wall, and the part below it the storey wall less that
// half, so that the wall the house adds up stays within the storey wall.
inline constexpr std::array<std::size_t, 2> kBelowGradeLevels{1, 2}, kAboveGradeLevels{8, 9};
constexpr ranges::Range wallHeightRange(std::size_t level, int32_t units) {
    const float storeyWall = ranges::ModelBounds(units == 0).storeyWall().high;
    const float aboveGrade = storeyWall / 2;
    for (std::size_t below : kBelowGradeLevels)
        if (level == below) return {0.0f, storeyWall - aboveGrade};
    for (std::size_t above : kAboveGradeLevels)
        if (level == above) return {0.0f, aboveGrade};
    return {0.0f, storeyWall};
}

// The reals of the foundation defaults are insulation values, with the
// ranges of the foundation editors that enter them (the core's table, which
// the house check shares), held for a house of either units: metric ranges,
// which foundationRange gives in a library's units.
struct FoundationRange {
    std::string_view group;
    ranges::Range range;
};
inline constexpr std::array<FoundationRange, 5> kFoundationRanges{{
    {"Slab", foundationValueRange(ranges::SlabForm::insulation)},
    {"Crawl", foundationValueRange(ranges::CrawlSpaceForm::insulation)},
    {"FullBasement", foundationValueRange(ranges::BasementForm::insulation)},
    {"ShallowBasement", foundationValueRange(ranges::BasementForm::insulation)},
    {"WalkoutBasement", foundationValueRange(ranges::BasementForm::insulation)},
}};

// The range of a typed number in a library of `units` (0 metric); none when
// it has no range.
std::optional<RealRange> realRange(float CLibRecord::*member, int32_t units);
// The range of element `level` of a level member in a library of `units`;
// none for another member.
std::optional<ranges::Range> levelRange(LevelMember member, std::size_t level, int32_t units);
// The range of a foundation editor's value in a library of `units`.
ranges::Range foundationRange(ranges::Range editor, int32_t units);

// The core lists of the form's choices.
inline constexpr int kSoilList = 2, kRoofColourList = 88, kDoorList = 267, kRoofTypeList = 468;
inline constexpr int kFrameList = 572, kGlazingList = 573, kCodedGlazingList = 1034, kAirTightnessList = 576;
inline constexpr int kHeatingFuelList = 96, kHotWaterFuelList = 578, kUnitsList = 941;
// A record keeps a fuel as the house keeps its fuel code: the hot-water
// list's first items, one per code (its wood is the pellet stove's, a house's
// wood of no other kind); the kinds of wood and "Not applicable" after them
// are the house's own choices, which a record cannot carry.
inline constexpr int32_t kRecordFuels = ranges::MechanicalsForm::fuelCodes;
// Ceiling insulation: untyped roofs have their own list; the typed roofs'
// list is by units (the next number holds the imperial one).
inline constexpr int kUntypedCeilingList = 1038, kMetricCeilingList = 1039;
// The roof types each ceiling leaves out of list 468 (0-based positions, in
// the order they are deleted).
inline constexpr std::array<int, 2> kFlatRoofTypesLeftOut{5, 3};
inline constexpr std::array<int, 3> kSlopedRoofTypesLeftOut{4, 2, 1};
// The rows of QEM001.QemLst holding the wall lists: item 1 the list of wall
// types, item t + 2 the insulations of type t (0-based); each plus 1 for
// units other than metric.
inline constexpr int kMainWallListRow = 4, kBasementWallListRow = 5;

// Heating and hot-water types by fuel, with the item a fuel change
// preselects: the lists the house's Mechanicals page shows beside the same
// fuels (the record's fuels are its first positions).
struct FuelList {
    int list, preselect;
};
constexpr std::array<FuelList, kRecordFuels> typesByFuel(qem::EquipmentList (*equipmentOf)(int32_t)) {
    std::array<FuelList, kRecordFuels> lists{};
    for (int32_t fuel = 0; fuel < kRecordFuels; ++fuel)
        lists[std::size_t(fuel)] = {equipmentOf(fuel).list, equipmentOf(fuel).picked - 1};
    return lists;
}
inline constexpr std::array<FuelList, kRecordFuels> kHeatingTypes = typesByFuel(qem::heatingEquipmentOf);
inline constexpr std::array<FuelList, kRecordFuels> kHotWaterTypes = typesByFuel(qem::hotWaterEquipmentOf);

}  // namespace ovt::structlib
