/*
 * Fills room 1 with the sections and windows of the whole house, so that the room calculations can
 * run without real rooms. ROOMTMP copies each used entry from the house records and clears the
 * rest up to 64, which keeps data of an earlier room 1 from showing through. The areas and section
 * resistances come from CALDAT, so those must have been calculated first. Room 1 is overwritten
 * without being saved.
 */
#include "core/calc/rooms/temporary_room.h"

#include <algorithm>

#include "core/calc/rooms/room_entries.h"
#include "core/codes/section_data.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

constexpr int kRoom = 1;
constexpr int kEntries = 64;
constexpr int kDoorRow = 9;
constexpr const char* kName = "Room generated internally TEMP";

// The clamp keeps a bad count from running past the 64 places of the tables.
int houseCount(int t) { return std::clamp<int>(RAWDAT.NTRIES()(t), 0, kEntries); }

void copyEntry(int t, int j) {
    const int r = kRoom;
    ROOMDAT.ROOMAR(r, t, j) = CALDAT.ARENT(t, j);
    ROOMDAT.ROOMRS(r, t, j) = CALDAT.ELANET(t, j);
    ROOMDATC.roomCodes(r, t, j) = RAWCHR.CmpCod(t, j);
    ROOMDATC.entryText(r, t, 1, j) = RAWCHR.CmpNam(static_cast<std::size_t>(t), static_cast<std::size_t>(j));
    const int set = sectionDataIndex(t);
    // CmpRel exists for every section but SectAD only for some, so the guard stands inside the
    // loop around the one copy.
    for (int v = 1; v <= 2; ++v) {
        if (set > 0) ROOMDAT.sectionData(r, set, v, j) = RAWDAT.SectAD(set, v, j);
        ROOMDAT.entryValues(r, t, v, j) = RAWDAT.CmpRel(t, v, j);
    }
    for (int a = 1; a <= 3; ++a) ROOMDAT.ROOMIA(r, t, a, j) = RAWDAT.CmpInt(t, a, j).get();
    if (t == 1) {
        ROOMDAT.ROOMCS(r, j) = RAWDAT.RoofSlp(j);
        // The second ceiling value goes to the upper half of ROOMCS, so ceiling 3 fills places 3
        // and 67.
        ROOMDAT.ROOMCS(r, j + kEntries) = RAWDAT.ceilingBlockB(j);
    }
    if (t == 2) ROOMDATC.mainWallCodes(r, j) = RAWCHR.LinCod(1, j);
    if (t == 3) ROOMDATC.ROOMAD(r, kDoorRow, j) = RAWCHR.LocCod(kDoorRow, j);
}

// Copies the inputs and the area but no thermal resistance; ROOMWIN works that out when it
// prepares the group.
void copyWindow(int g, int j) {
    const int r = kRoom;
    const int t = 17 + g;
    ROOMDATC.ROOMAD(r, g, j) = RAWCHR.LocCod(g, j);
    ROOMDATC.ROOMWC(r, g, j) = RAWCHR.WndCod(g, j);
    ROOMDAT.windowCount(r, g, j) = RAWDAT.WndInt(g, j).get();
    for (int k = 1; k <= 2; ++k) ROOMDATC.windowText(r, g, k, j) = RAWCHR.windowTexts(g, k, j);
    for (int v = 1; v <= 8; ++v) ROOMDAT.windowValues(r, g, v, j) = RAWDAT.WndRel(g, v, j);
    ROOMDAT.ROOMAR(r, t, j) = CALDAT.ARENT(t, j);
}

}  // namespace

void ROOMTMP() {
    const int r = kRoom;
    for (int t = 1; t <= 4; ++t) {
        const int n = houseCount(t);
        ROOMDAT.NROOMC(r, t) = n;
        // Every place is either copied or cleared: with 3 doors, entries 1 to 3 are copied and 4
        // to 64 cleared.
        for (int j = 1; j <= kEntries; ++j) j <= n ? copyEntry(t, j) : clearRoomEntry(kRoom, t, j);
    }
    for (int g = 1; g <= 8; ++g) {
        const int n = houseCount(17 + g);
        ROOMDAT.NROOMC(r, 17 + g) = n;
        // Windows past the count are cleared too: the room's windows are
        // prepared from all 64 entries, whatever the count says.
        for (int j = 1; j <= kEntries; ++j) j <= n ? copyWindow(g, j) : clearRoomWindow(kRoom, g, j);
    }
    // For these sections only the counts are taken over; no entries are copied.
    for (int t : {5, 14, 15}) ROOMDAT.NROOMC(r, t) = houseCount(t);
    ROOMDATC.ROOMNM(r).assign(kName);
    // The whole house stands for itself: no kind, no foundation of its own
    // and no floor area beyond the house's own (GenDat(120)).
    ROOMDAT.ROOMKD(r) = 0;
    // Foundations are numbered from 1, so 0 matches none. FNDROOM must therefore be called with
    // temporaryRoom set, or the foundations would be found without a room.
    ROOMDAT.ROOMFN(r) = 0;
    ROOMDAT.ROOMFA(r) = 0.0f;
    // Loops bounded by NROOM now visit just this room, and data left in rooms 2 to 32 is ignored
    // by them.
    ROOMDAT.NROOM = 1;
}

}  // namespace ovt
