// The room-by-room model of ROOMDAT: the rooms' entered values (house input)
// and their design loads (results). Rooms o = 1..NROOM, each with NROOMC(o, q)
// entries of component type q.
//
// Several room tables hold only some sections: the entry values and net
// areas sections 1..4, the host net areas sections 1..3. A room's entries of
// other types have none of these values to convert.
#include <utility>

#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/units/components.h"
#include "core/services/units/house_conversion.h"

namespace ovt::units {
namespace {

constexpr int kRooms = 32;
constexpr int kComponentTypes = componentTypes;
constexpr int kWindowGroups = windowGroups;
constexpr int kSectionsWithEntryValues = 4;
constexpr int kHostSections = 3;

int roomCount() { return countUpTo(ROOMDAT.NROOM, kRooms); }
int entriesOf(int o, int type) { return countUpTo(ROOMDAT.NROOMC(o, type), maxEntries); }

// The per-room results after the floor area, in the order of the room table.
using RoomColumn = Array<R4, kRooms> RoomdatRecord::*;
constexpr std::pair<RoomColumn, Rule> kRoomResults[] = {
    {&RoomdatRecord::ROOMHL, kPower},   {&RoomdatRecord::ROOMHG, kPower}, {&RoomdatRecord::ROOMTL, kPower},
    {&RoomdatRecord::ROOMTG, kPower},   {&RoomdatRecord::ROOMHF, kAirFlow}, {&RoomdatRecord::ROOMCF, kAirFlow},
    {&RoomdatRecord::ROOMPG, kPower},   {&RoomdatRecord::ROOMAG, kPower}, {&RoomdatRecord::ROOMVL, kPower},
    {&RoomdatRecord::ROOMVG, kPower},   {&RoomdatRecord::ROOMFL, kPower}, {&RoomdatRecord::ROOMFG, kPower},
};

// The area sum of section q and the net area of host section q; section 0
// of the sums is a copy of section 4 and converts with it.
void convertSectionAreas(const Converter& to, int o, int q) {
    if (q <= kSectionsWithEntryValues) to.convert(ROOMDAT.sectionAreaSum(o, q), kArea);
    if (q <= kHostSections) to.convert(ROOMDAT.hostNetArea(o, q), kArea);
    if (q == kSectionsWithEntryValues) to.convert(ROOMDAT.sectionAreaSum(o, 0), kArea);
}

void convertEntry(const Converter& to, int o, int q, int e) {
    if (hasFramingMode(q)) ROOMDAT.ROOMIA(o, q, 2, e) = kOneDimensionFraming;
    to.convert(ROOMDAT.ROOMAR(o, q, e), kArea);
    if (q <= kSectionsWithEntryValues) to.convert(ROOMDAT.ROOMNA(o, q, e), kArea);
    to.convert(ROOMDAT.ROOMRS(o, q, e), kResistance);
    const CodeSlot at = codeSlotOf(q);
    if (at.slot < 1) return;
    if (at.slot <= kSectionsWithEntryValues) {
        to.convert({{ROOMDAT.entryValues(o, at.slot, 1, e), kLength}, {ROOMDAT.entryValues(o, at.slot, 2, e), kLength}});
    }
    if (at.row >= 1) {
        to.convert({{ROOMDAT.sectionData(o, at.row, 1, e), kLength}, {ROOMDAT.sectionData(o, at.row, 2, e), kLength}});
    }
}

}  // namespace

void convertRooms(const Converter& to) {
    for (int o = 1; o <= roomCount(); ++o) {
        to.convert(ROOMDAT.ROOMFA(o), kArea);
        for (int i = 1; i <= 3; ++i) to.convert(ROOMDAT.roomDimensions(o, i), kLength);
        for (int q = 1; q <= kComponentTypes; ++q) {
            const int n = entriesOf(o, q);
            if (n < 1) continue;
            convertSectionAreas(to, o, q);
            for (int e = 1; e <= n; ++e) convertEntry(to, o, q, e);
        }
        for (int g = 1; g <= kWindowGroups; ++g) {
            const int n = entriesOf(o, kFirstWindowType - 1 + g);
            for (int e = 1; e <= n; ++e) {
                for (const auto& [k, rule] : kWindowValueRules) to.convert(ROOMDAT.windowValues(o, g, k, e), rule);
            }
        }
    }
}

void convertRoomLoads(const Converter& to) {
    for (int o = 1; o <= roomCount(); ++o) {
        for (int q = 1; q <= kSectionsWithEntryValues; ++q) {
            const int n = entriesOf(o, q);
            for (int e = 1; e <= n; ++e) {
                to.convert({{ROOMDAT.ROOMLD(o, 1, q, e), kPower}, {ROOMDAT.ROOMLD(o, 2, q, e), kPower}});
            }
        }
        for (int g = 1; g <= kWindowGroups; ++g) {
            const int n = entriesOf(o, kFirstWindowType - 1 + g);
            for (int e = 1; e <= n; ++e) {
                to.convert({{ROOMDAT.ROOMWL(o, 1, g, e), kPower}, {ROOMDAT.ROOMWL(o, 2, g, e), kPower}});
            }
        }
        for (const auto& [column, rule] : kRoomResults) to.convert((ROOMDAT.*column)(o), rule);
    }
}

}  // namespace ovt::units
