// Where a library record's numbers go in the library record the quick-entry
// defaults read (LIBREC1.LibRel and LibOpt): one table for the transfer,
// which copies each number there, and for a quick-entry description, whose
// LibRel(n) or LibOpt(n) line holds what the record form holds the member
// it stands for to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/structure_library/library_record.h"
#include "core/quickentry/form_ranges.h"

namespace ovt::structlib {

// LibRel(element) holds the record's `member`.
struct RealSlot {
    int32_t element;
    float CLibRecord::*member;
};
inline constexpr std::array<RealSlot, 37> kRealSlots{{
    {1, &CLibRecord::MainFloorHeatingTemp},
    {2, &CLibRecord::BasementHeatingTemp},
    {3, &CLibRecord::CoolingTemp},
    {4, &CLibRecord::FlatCeilingRsi},
    {5, &CLibRecord::FlatCeilingRoofSlope},
    {6, &CLibRecord::FlatCeilingHeelHeight},
    {7, &CLibRecord::SlopedCeilingRsi},
    {8, &CLibRecord::SlopedCeilingRoofSlope},
    {9, &CLibRecord::SlopedCeilingHeelHeight},
    {10, &CLibRecord::RoofColourValue},
    {11, &CLibRecord::AtticAirChangeRate},
    {12, &CLibRecord::MainWallRsi},
    {13, &CLibRecord::DoorRsi},
    {14, &CLibRecord::DoorHeight},
    {15, &CLibRecord::DoorWidth},
    {16, &CLibRecord::SecondWallRsi},
    {17, &CLibRecord::WindowWidth},
    {18, &CLibRecord::WindowHeight},
    {19, &CLibRecord::WindowOverhang},
    {20, &CLibRecord::WindowHeader},
    {51, &CLibRecord::BasementFloorHeaderHeight},
    {52, &CLibRecord::MainFloorHeaderHeight},
    {53, &CLibRecord::SplitLevelLowWallHeight},
    {54, &CLibRecord::SplitLevelHighWallHeight},
    {55, &CLibRecord::SplitLevelLowAreaPercent},
    {56, &CLibRecord::TotalGlassPercent},
    {57, &CLibRecord::BasementGlassPercent},
    {58, &CLibRecord::MainGlassFront},
    {59, &CLibRecord::MainGlassBack},
    {60, &CLibRecord::MainGlassSide},
    {61, &CLibRecord::BasementGlassFront},
    {62, &CLibRecord::BasementGlassBack},
    {63, &CLibRecord::BasementGlassSide},
    {64, &CLibRecord::AirChangesAt50Pa},
    {65, &CLibRecord::KneewallHeight},
    {66, &CLibRecord::KneewallFlatCeilingHeight},
    {67, &CLibRecord::KneewallRoofSlope},
}};

// The level members by kind of wall: LibRel(first + level), level 0 to 9.
struct LevelSlots {
    int32_t first;
    std::array<float, 10> CLibRecord::*member;
};
inline constexpr std::array<LevelSlots, 3> kLevelSlots{{
    {21, &CLibRecord::WallHeight},
    {31, &CLibRecord::WallThickness},
    {41, &CLibRecord::FloorAreaFactor},
}};

// LibOpt(element) holds the record's integer `member` plus `offset`: the
// record counts list positions from 0 where LIBREC1 counts from 1. The roof
// types (LibOpt(3), LibOpt(5)) are renumbered by the transfer itself, and
// LibOpt(20) holds the library's units.
struct ChoiceSlot {
    int32_t element;
    int32_t CLibRecord::*member;
    int32_t offset;
};
inline constexpr std::array<ChoiceSlot, 18> kChoiceSlots{{
    {1, &CLibRecord::YearLimit, 0},
    {2, &CLibRecord::SoilCondition, 1},
    {4, &CLibRecord::FlatCeilingInsulation, 1},
    {6, &CLibRecord::SlopedCeilingInsulation, 1},
    {7, &CLibRecord::RoofColour, 1},
    {8, &CLibRecord::MainWallType, 1},
    {9, &CLibRecord::MainWallInsulation, 1},
    {10, &CLibRecord::DoorType, 1},
    {11, &CLibRecord::SecondWallType, 1},
    {12, &CLibRecord::SecondWallInsulation, 1},
    {13, &CLibRecord::WindowFrame, 1},
    {14, &CLibRecord::WindowGlazing, 1},
    {15, &CLibRecord::AirTightness, 1},
    {16, &CLibRecord::HeatingFuel, 1},
    {17, &CLibRecord::HeatingType, 1},
    {18, &CLibRecord::WaterHeatingFuel, 1},
    {19, &CLibRecord::WaterHeatingType, 1},
    {21, &CLibRecord::KneewallSameAsMainWalls, 0},
}};

// A flat ceiling's roof type as LIBREC1 keeps it: 0, 1, 2, 3, 4 give 1, 2,
// 3, 5, 6; a sloped ceiling's: 0, 1, 2, 3 give 1, 4, 6, 7, any other plus 1.
int32_t flatRoofType(int32_t v);
int32_t slopedRoofType(int32_t v);

// Copies the record's reals and the choices of kChoiceSlots into LIBREC1.
void copyRecordNumbers(const CLibRecord& record);

// The record form's range of the member LibRel(element) stands for, in a
// library of `units` (0 metric), with the member's name ("DoorWidth",
// "WallHeight[3]"); none for an element no member has or a member the form
// leaves unbounded.
struct HeldReal {
    std::string name;
    ranges::Range range;
};
std::optional<HeldReal> recordRealHold(int32_t element, int32_t units);

// The same for LibOpt(element), a choice of kChoiceSlots held to the list
// the form offers it from, in LibOpt's numbering and given the choices now
// in LIBREC1 (the list of a ceiling's insulation follows its roof type, of a
// heating type its fuel).
struct HeldChoice {
    std::string name;
    int32_t low, high;
};
std::optional<HeldChoice> recordChoiceHold(int32_t element, int32_t units);

// The roof types LibOpt(3), the flat ceiling's, and LibOpt(5), the sloped
// ceilings', may hold: those of the positions the form offers each ceiling
// (the roofs of list 468 the other ceiling has left out), with the member's
// name; none for another element.
struct HeldRoofTypes {
    std::string name;
    std::vector<int32_t> types;
};
std::optional<HeldRoofTypes> recordRoofTypes(int32_t element, int32_t units);

}  // namespace ovt::structlib
