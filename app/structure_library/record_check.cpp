#include "app/structure_library/record_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "app/structure_library/record_form_limits.h"
#include "app/structure_library/record_units.h"
#include "core/include/ovtcore.h"

namespace ovt::structlib {
namespace {

constexpr int32_t kListItemText = 2;  // FORSTR's kind for a list item
// A core list holds at most 24 items: the bound of a choice whose list the
// form does not fix (a foundation's wall type and insulation).
constexpr int32_t kMostListItems = 24;

struct Bounds {
    int32_t low, high;
};

bool isSpare(int n) { return (n >= 96 && n <= 126) || (n >= 130 && n <= 158) || (n >= 167 && n <= 174); }

Bounds indexOf(int list, int32_t leftOut = 0) { return {0, coreListItems(list) - leftOut - 1}; }

int wallListNumber(int row, int32_t item, int32_t units) { return QEM001.QemLst(row, item) + (units != 0 ? 1 : 0); }

Bounds wallTypes(int row, int32_t units) { return indexOf(wallListNumber(row, 1, units)); }

// A wall's insulation is an item of the longest of its types' insulation
// lists: a new record's own defaults pair a wall type with an insulation
// beyond that type's list, which the form shows as no choice.
Bounds wallInsulations(int row, int32_t units) {
    const int32_t types = coreListItems(wallListNumber(row, 1, units));
    int32_t longest = 0;
    for (int32_t item = 2; item <= types + 1 && item <= 16; ++item)
        longest = std::max(longest, coreListItems(wallListNumber(row, item, units)));
    return {0, longest - 1};
}

Bounds ceilingInsulation(int32_t roofType, int32_t units) {
    return indexOf(roofType == 0 ? kUntypedCeilingList : kMetricCeilingList + (units != 0 ? 1 : 0));
}

// The glazing list follows the frame, but choosing the glazing that asks
// for a window code moves the frame to the coded one and keeps that
// glazing: any item of either list.
Bounds windowGlazing() {
    return {0, std::max(coreListItems(kGlazingList), coreListItems(kCodedGlazingList)) - 1};
}

// A fuel the form gives no list of types keeps the list shown before: its
// type is an item of some core list.
template <std::size_t N>
Bounds fuelTypes(const std::array<FuelList, N>& lists, int32_t fuel) {
    if (fuel < 0 || fuel >= int32_t(N)) return {0, kMostListItems - 1};
    return indexOf(lists[std::size_t(fuel)].list);
}

// The foundation choices the transfer makes a house's choices, stored from
// 1 where the record counts from 0: each is an item of the list the house's
// foundation pages hold that choice to, so no library gives a house a choice
// the house reader refuses. A crawl space's or basement's wall type and
// insulation (kept by the walls' lists) have no such list here.
struct FoundationList {
    std::string_view member;
    bool slab, crawl, basement;  // the groups that hold it
    int32_t items;
};
using Lists = ranges::FoundationLists;
constexpr std::array<FoundationList, 7> kFoundationLists{{
    {"Choice1", true, true, true, Lists::slabInsulations},
    {"Choice5", false, false, true, Lists::headerInsulations},
    {"Choice7", false, true, false, Lists::crawlFloorInsulations},
    {"Choice7", false, false, true, Lists::exteriorCoverages},
    {"Choice9", false, false, true, Lists::exteriorInsulations},
    {"Choice10", false, false, true, Lists::ponyInsulations},
    {"Choice11", false, false, true, Lists::ponyStructuresWithMarker},
}};

// The foundation groups' integers by their name within the group.
Bounds foundationChoice(MemberName member) {
    const std::string_view name = member.name;
    if (name == "Choice2" || name == "Choice3" || name == "Choice12") return {0, 1};  // check boxes
    // A coverage code is stored as it is, from 1. A crawl space's or
    // basement's 0, which older versions of the program left, is what the
    // library fix sets to 1: such a library opens so that it can be fixed
    // (the transfer refuses the record until then).
    const bool slab = member.group == "Slab", crawl = member.group == "Crawl";
    if (name == "Choice4") return {slab ? 1 : 0, Lists::coverageCodes};
    if (name == "Choice13") return {0, 2};  // the structure
    for (const FoundationList& list : kFoundationLists) {
        const bool held = slab ? list.slab : crawl ? list.crawl : list.basement;
        if (held && list.member == name) return {0, list.items - 1};
    }
    return {0, kMostListItems - 1};
}

// The bounds of integer member n; members checked earlier (the lists'
// roots) are within theirs.
Bounds integerBounds(const CLibRecord& r, int n, MemberName name, int32_t units) {
    switch (n) {
        case 1: return {kEarliestYearLimit, kLatestYearLimit};
        case 5: return indexOf(kSoilList);
        case 6: return indexOf(kRoofTypeList, int32_t(kFlatRoofTypesLeftOut.size()));
        case 7: return ceilingInsulation(r.FlatCeilingRoofType, units);
        case 12: return indexOf(kRoofTypeList, int32_t(kSlopedRoofTypesLeftOut.size()));
        case 13: return ceilingInsulation(r.SlopedCeilingRoofType, units);
        case 18: return indexOf(kRoofColourList);
        case 21: return wallTypes(kMainWallListRow, units);
        case 22: return wallInsulations(kMainWallListRow, units);
        case 26: return indexOf(kDoorList);
        case 32: return wallTypes(kBasementWallListRow, units);
        case 33: return wallInsulations(kBasementWallListRow, units);
        case 37: return indexOf(kFrameList);
        case 38: return windowGlazing();
        case 89: return indexOf(kAirTightnessList);
        case 91: return indexOf(kHeatingFuelList);
        case 92: return fuelTypes(kHeatingTypes, r.HeatingFuel);
        case 93: return {0, std::min(coreListItems(kHotWaterFuelList), kRecordFuels) - 1};
        case 94: return fuelTypes(kHotWaterTypes, r.WaterHeatingFuel);
        case 95: return {0, 1};
        default: return foundationChoice(name);
    }
}

std::string shownReal(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(v));
    return text;
}

// The number of a member as forEachMember counts it (an array's first element's).
template <typename M>
int numberOf(M CLibRecord::*member) {
    static const CLibRecord probe;
    const void* wanted = &(probe.*member);
    int number = -1;
    forEachMember(
        [&](int n, MemberName, const auto& m) {
            if (number < 0 && static_cast<const void*>(&m) == wanted) number = n;
        },
        probe);
    return number;
}

// The level of a wall height, thickness or floor area factor (members 44-73); -1 for other members.
int levelOf(int n) { return n >= 44 && n <= 73 ? (n - 44) % 10 : -1; }

std::string memberName(MemberName name, int element) {
    std::string shown = name.group.empty() ? std::string(name.name) : std::string(name.group) + "." + std::string(name.name);
    if (element >= 0) shown += "[" + std::to_string(element) + "]";
    return shown;
}

}  // namespace

std::optional<RealRange> realRange(float CLibRecord::*member, int32_t units) {
    for (const RealRange& listed : kRealRanges) {
        if (listed.member != member) continue;
        const ranges::Range range = rangeInUnits({listed.low, listed.high}, memberUnitsClass(numberOf(member)), units);
        return RealRange{member, range.low, range.high};
    }
    return std::nullopt;
}

std::optional<ranges::Range> levelRange(LevelMember member, std::size_t level, int32_t units) {
    const UnitsClass kind = memberUnitsClass(numberOf(member) + int(level));
    if (member == &CLibRecord::WallHeight) return rangeInUnits(wallHeightRange(level, 0), kind, units);
    for (const LevelRange& range : kLevelRanges)
        if (range.member == member) return rangeInUnits({range.low, range.high}, kind, units);
    return std::nullopt;
}

ranges::Range foundationRange(ranges::Range editor, int32_t units) {
    return rangeInUnits(foundationValueRange(editor), UnitsClass::Resistance, units);
}

int32_t coreListItems(int list) {
    int32_t index = 0;
    CANGETZQU(list, index);
    if (index == 0) return 0;
    std::array<char, 1024> text{};
    int32_t count = 1;
    FORSTR(kListItemText, list, count, text.data());
    return count;
}

std::optional<RecordFault> recordFault(const CLibRecord& record, int32_t units, bool withFoundations) {
    std::optional<RecordFault> fault;
    forEachMember(
        [&](int n, MemberName name, const auto& member) {
            if (fault || isSpare(n) || (n >= kFoundationMembersFirst && !withFoundations)) return;
            using T = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<T, float>) {
                if (!std::isfinite(member)) {
                    fault = RecordFault{RecordFault::Kind::NotANumber, memberName(name, levelOf(n)), shownReal(member),
                                        {}, {}};
                    return;
                }
                const auto outside = [&](float low, float high, int element) {
                    if (member >= low && member <= high) return;
                    fault = RecordFault{RecordFault::Kind::OutOfRange, memberName(name, element), shownReal(member),
                                        shownReal(low), shownReal(high)};
                };
                for (const RealRange& listed : kRealRanges) {
                    if (&(record.*listed.member) != &member) continue;
                    const RealRange range = *realRange(listed.member, units);
                    outside(range.low, range.high, -1);
                }
                for (const FoundationRange& listed : kFoundationRanges) {
                    if (name.group != listed.group) continue;
                    const ranges::Range range = rangeInUnits(listed.range, memberUnitsClass(n), units);
                    outside(range.low, range.high, -1);
                }
                for (const LevelMember levelMember : kLevelMembers) {
                    const std::array<float, 10>& levels = record.*levelMember;
                    if (&member >= levels.data() && &member < levels.data() + levels.size()) {
                        const ranges::Range range = *levelRange(levelMember, std::size_t(levelOf(n)), units);
                        outside(range.low, range.high, levelOf(n));
                    }
                }
            } else if constexpr (std::is_same_v<T, int32_t>) {
                const Bounds b = integerBounds(record, n, name, units);
                if (member < b.low || member > b.high) {
                    fault = RecordFault{RecordFault::Kind::OutOfRange, memberName(name, -1), std::to_string(member),
                                        std::to_string(b.low), std::to_string(b.high)};
                }
            }
        },
        record);
    return fault;
}

}  // namespace ovt::structlib
