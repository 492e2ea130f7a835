/*
 * Moves or clears one entry of a room's sections or windows across the parallel tables of ROOMDAT
 * (numbers) and ROOMDATC (characters), so that the fields of an entry stay in step. The two
 * clearing functions first ask entryIsClear or windowIsClear and return without writing when
 * nothing would change. Each test must therefore look at the same fields its clearing function
 * writes: a field written but not tested could keep an old value. The indices for room, section,
 * window group and entry count from 1.
 */
#include "core/calc/rooms/room_entries.h"

#include <bit>
#include <cstdint>

#include "core/codes/section_data.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

constexpr int kEntries = 64;
// Rows 1..8 of ROOMAD hold the addresses of the window groups, so the doors take the row after
// them.
constexpr int kDoorRow = 9;

// The entries past a room's count are cleared on every calculation and were
// almost always cleared by the one before. The room tables keep the 32 rooms
// of a field side by side, so each field of an entry sits in a cache line of
// its own: reading an entry to find it already clear costs far less than
// writing every field again. Bit-for-bit comparisons, so that a -0.0 is
// still cleared to 0.0.
bool isZero(float value) { return std::bit_cast<uint32_t>(value) == 0; }
template <std::size_t N>
bool filledWith(const Chars<N>& field, char c) {
    // OR-ing the differences leaves 0 only if every character equals c: a '1' against '0' gives
    // 0x31 ^ 0x30 = 1, and no later character can take that bit away again.
    int differ = 0;
    for (const char k : field.c) differ |= k ^ c;
    return differ == 0;
}

bool entryIsClear(int r, int t, int c) {
    const auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    if (!isZero(R.ROOMAR(r, t, c)) || !isZero(R.ROOMRS(r, t, c)) || !isZero(R.ROOMNA(r, t, c))) return false;
    if (!filledWith(C.roomCodes(r, t, c), '0')) return false;
    for (int k = 1; k <= 2; ++k) {
        if (!filledWith(C.entryText(r, t, k, c), ' ')) return false;
        if (!isZero(R.entryValues(r, t, k, c))) return false;
    }
    // Only a section with a positive index has a row in sectionData; the guard keeps any other
    // result from being used as a subscript.
    const int set = sectionDataIndex(t);
    if (set > 0) {
        for (int v = 1; v <= 2; ++v) {
            if (!isZero(R.sectionData(r, set, v, c))) return false;
        }
    }
    for (int a = 1; a <= 3; ++a) {
        if (R.ROOMIA(r, t, a, c) != 0) return false;
    }
    // A ceiling has two values in ROOMCS, one in each half of 64: entry 5 uses places 5 and 69.
    if (t == 1 && (!isZero(R.ROOMCS(r, c)) || !isZero(R.ROOMCS(r, c + kEntries)))) return false;
    if (t == 2 && !filledWith(C.mainWallCodes(r, c), '0')) return false;
    if (t == 3 && !filledWith(C.ROOMAD(r, kDoorRow, c), ' ')) return false;
    return true;
}

bool windowIsClear(int r, int g, int c) {
    const auto& R = ROOMDAT;
    const auto& C = ROOMDATC;
    // Window groups share ROOMAR and ROOMRS with the opaque sections, in rows 18 (group 1) to 25
    // (group 8).
    if (!isZero(R.ROOMAR(r, g + 17, c)) || !isZero(R.ROOMRS(r, g + 17, c)) || R.windowCount(r, g, c) != 0) {
        return false;
    }
    if (!filledWith(C.ROOMAD(r, g, c), ' ') || !filledWith(C.ROOMWC(r, g, c), '0')) return false;
    for (int v = 1; v <= 8; ++v) {
        if (!isZero(R.windowValues(r, g, v, c))) return false;
    }
    return true;
}

}  // namespace

// Copies only: the entry at `from` keeps its data until clearRoomEntry is called for it, and what
// stood at `to` is lost.
void moveRoomEntry(int r, int t, int from, int to) {
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    R.ROOMAR(r, t, to) = R.ROOMAR(r, t, from);
    R.ROOMRS(r, t, to) = R.ROOMRS(r, t, from);
    R.ROOMNA(r, t, to) = R.ROOMNA(r, t, from);
    C.roomCodes(r, t, to) = C.roomCodes(r, t, from);
    for (int k = 1; k <= 2; ++k) {
        C.entryText(r, t, k, to) = C.entryText(r, t, k, from);
        R.entryValues(r, t, k, to) = R.entryValues(r, t, k, from);
    }
    const int set = sectionDataIndex(t);
    if (set > 0) {
        for (int v = 1; v <= 2; ++v) R.sectionData(r, set, v, to) = R.sectionData(r, set, v, from);
    }
    for (int a = 1; a <= 3; ++a) R.ROOMIA(r, t, a, to) = R.ROOMIA(r, t, a, from);
    if (t == 1) {
        R.ROOMCS(r, to) = R.ROOMCS(r, from);
        R.ROOMCS(r, to + kEntries) = R.ROOMCS(r, from + kEntries);
    }
    if (t == 2) C.mainWallCodes(r, to) = C.mainWallCodes(r, from);
    if (t == 3) C.ROOMAD(r, kDoorRow, to) = C.ROOMAD(r, kDoorRow, from);
}

void clearRoomEntry(int r, int t, int c) {
    if (entryIsClear(r, t, c)) return;
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    R.ROOMAR(r, t, c) = 0.0f;
    R.ROOMRS(r, t, c) = 0.0f;
    R.ROOMNA(r, t, c) = 0.0f;
    // These fill characters must agree with those entryIsClear compares against, or a cleared
    // entry would never be recognised as clear and would be written again on each call.
    C.roomCodes(r, t, c).assign("0000000000");
    for (int k = 1; k <= 2; ++k) {
        C.entryText(r, t, k, c).assign("");
        R.entryValues(r, t, k, c) = 0.0f;
    }
    const int set = sectionDataIndex(t);
    if (set > 0) {
        for (int v = 1; v <= 2; ++v) R.sectionData(r, set, v, c) = 0.0f;
    }
    for (int a = 1; a <= 3; ++a) R.ROOMIA(r, t, a, c) = 0;
    if (t == 1) R.ROOMCS(r, c) = R.ROOMCS(r, c + kEntries) = 0.0f;
    if (t == 2) C.mainWallCodes(r, c).assign("000");
    if (t == 3) C.ROOMAD(r, kDoorRow, c).assign("   ");
}

void clearRoomWindow(int r, int g, int c) {
    if (windowIsClear(r, g, c)) return;
    auto& R = ROOMDAT;
    auto& C = ROOMDATC;
    R.ROOMAR(r, g + 17, c) = 0.0f;
    R.ROOMRS(r, g + 17, c) = 0.0f;
    R.windowCount(r, g, c) = 0;
    C.ROOMAD(r, g, c).assign("   ");
    C.ROOMWC(r, g, c).assign("000000");
    for (int v = 1; v <= 8; ++v) R.windowValues(r, g, v, c) = 0.0f;
}

}  // namespace ovt
