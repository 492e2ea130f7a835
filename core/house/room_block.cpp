/*
 * Moves the room block between the shared room records and the house file, using the same item
 * lists for reading and writing so that both directions agree on the layout. The first statement
 * carries every room's component counts, and these decide which later statements exist and how
 * long they are. The rooms then follow one by one, each with its doors, areas, entries, slopes,
 * wall codes and windows. A change in the order or in a condition changes the file format.
 */
#include "core/house/room_block.h"

#include <span>

#include "core/house/house_statement.h"
#include "core/house/record_bytes.h"
#include "core/records/condat.h"
#include "core/records/roomdat.h"

namespace ovt::house {
namespace {

constexpr int kRooms = 32;
constexpr int kEntries = 64;
constexpr int kTypes = 26;
constexpr int kDoorType = 3, kDoorRow = 9;
constexpr int kFirstWindowType = 18, kLastWindowType = 25;
constexpr int kCeilingSlopes = 128;

// The four words of room r kept from byte 1956196 on, (r, k) first index fastest.
std::span<std::byte> roomWord(int r, int k) {
    constexpr std::size_t kFirstWord = 1956196;
    // Room 2, word 3 lies 4 * (1 + 32 * 2) = 260 bytes after the first word, at byte 1956456.
    return bytesAt(ROOMDAT, kFirstWord + 4 * (std::size_t(r - 1) + kRooms * std::size_t(k - 1)), 4);
}

// Passing the count through the statement holds it to the 64 entries of the tables; a larger one
// ends the block with kCountOutOfRange.
int roomEntries(Statement& s, int r, int t) { return s.count(ROOMDAT.NROOMC(r, t), kEntries); }

bool roomHas(int r, int first, int last) {
    for (int t = first; t <= last; ++t) {
        if (ROOMDAT.NROOMC(r, t) > 0) return true;
    }
    return false;
}

void roomListItems(Statement& s, int rooms) {
    for (int r = 1; r <= rooms; ++r) {
        for (int k = 1; k <= 4; ++k) s << roomWord(r, k);
        // On reading, these counts must arrive before roomItems runs, because it tests them to
        // know which statements the file holds.
        for (int t = 1; t <= kTypes; ++t) s << ROOMDAT.NROOMC(r, t);
        for (int k = 1; k <= 4; ++k) s << ROOMDAT.roomDimensions(r, k);
        s << ROOMDAT.ROOMFA(r) << ROOMDATC.ROOMNM(r);
    }
}

void doorItems(Statement& s, int r) {
    const int n = roomEntries(s, r, kDoorType);
    // Doors use row 9 of ROOMAD; rows 1 to 8 belong to the window types in windowItems.
    for (int j = 1; j <= n; ++j) s << ROOMDATC.ROOMAD(r, kDoorRow, j);
}

void areaItems(Statement& s, int r) {
    for (int t = 1; t <= kLastWindowType; ++t) {
        const int n = roomEntries(s, r, t);
        for (int j = 1; j <= n; ++j) s << ROOMDAT.ROOMAR(r, t, j) << ROOMDAT.ROOMRS(r, t, j);
    }
}

void entryItems(Statement& s, int r, int t) {
    const int n = roomEntries(s, r, t);
    for (int j = 1; j <= n; ++j) {
        s << ROOMDATC.roomCodes(r, t, j);
        for (int k = 1; k <= 3; ++k) s << ROOMDAT.ROOMIA(r, t, k, j);
        for (int k = 1; k <= 2; ++k) s << ROOMDATC.entryText(r, t, k, j);
        for (int k = 1; k <= 2; ++k) s << ROOMDAT.entryValues(r, t, k, j);
    }
}

void sectionItems(Statement& s, int r, int t) {
    // The block does not store SectSlot, so reading needs the same slots as writing did; otherwise
    // the data would land in another row or a statement would be missed.
    const int row = s.count(CONDAT.SectSlot(t), 11);
    const int n = roomEntries(s, r, t);
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= 2; ++k) s << ROOMDAT.sectionData(r, row, k, j);
    }
}

void slopeItems(Statement& s, int r) {
    // All 128 slopes are moved whatever the number of entries; the count of type 1 only decides
    // whether the statement exists.
    for (int k = 1; k <= kCeilingSlopes; ++k) s << ROOMDAT.ROOMCS(r, k);
}

void wallCodeItems(Statement& s, int r) {
    const int n = roomEntries(s, r, 2);
    for (int j = 1; j <= n; ++j) s << ROOMDATC.mainWallCodes(r, j);
}

void windowItems(Statement& s, int r) {
    for (int m = 1; m <= kLastWindowType - kFirstWindowType + 1; ++m) {
        // Row m stands for type m + 17, so type 18 is row 1 and type 25 is row 8.
        const int n = roomEntries(s, r, m + kFirstWindowType - 1);
        for (int j = 1; j <= n; ++j) {
            for (int l = 1; l <= 8; ++l) s << ROOMDAT.windowValues(r, m, l, j);
            s << ROOMDATC.ROOMAD(r, m, j) << ROOMDATC.ROOMWC(r, m, j) << ROOMDAT.windowCount(r, m, j);
            for (int k = 1; k <= 2; ++k) s << ROOMDATC.windowText(r, m, k, j);
        }
    }
}

// The statements of room r; errloc names the part in hand, and stays on the
// part that failed.
void roomItems(HouseStream& stream, int r, int32_t& errloc) {
    errloc = kRoomLocation;
    if (ROOMDAT.NROOMC(r, kDoorType) > 0) stream.move([r](Statement& s) { doorItems(s, r); });
    // Leaving before errloc changes keeps it on the part that failed.
    if (!stream.ok()) return;
    errloc = kRoomEntriesLocation;
    if (roomHas(r, 1, kLastWindowType)) stream.move([r](Statement& s) { areaItems(s, r); });
    for (int t = 1; t <= 4; ++t) {
        if (ROOMDAT.NROOMC(r, t) <= 0) continue;
        stream.move([r, t](Statement& s) { entryItems(s, r, t); });
        // Each type's section data directly follows its own entries, before the next type begins.
        if (CONDAT.SectSlot(t) > 0) stream.move([r, t](Statement& s) { sectionItems(s, r, t); });
    }
    if (ROOMDAT.NROOMC(r, 1) > 0) stream.move([r](Statement& s) { slopeItems(s, r); });
    if (ROOMDAT.NROOMC(r, 2) > 0) stream.move([r](Statement& s) { wallCodeItems(s, r); });
    if (!stream.ok()) return;
    errloc = kRoomWindowsLocation;
    if (roomHas(r, kFirstWindowType, kLastWindowType)) stream.move([r](Statement& s) { windowItems(s, r); });
}

}  // namespace

// NROOM must be set before a read, since the block does not carry it. An op other than read or
// write leaves errloc and status untouched. Success does not clear errloc, which then ends at 3,
// or at 9001 when there are no rooms, so only status tells whether the block failed.
void RoomBufs(int32_t op, int32_t unit, int32_t& errloc, int32_t& status) {
    if (op != kReadBlock && op != kWriteBlock) return;
    HouseStream stream(unit, op == kReadBlock ? Direction::Read : Direction::Write);
    const int rooms = stream.count(ROOMDAT.NROOM, kRooms);
    errloc = kRoomListLocation;
    stream.move([rooms](Statement& s) { roomListItems(s, rooms); });
    for (int r = 1; r <= rooms && stream.ok(); ++r) roomItems(stream, r, errloc);
    status = stream.status();
}

}  // namespace ovt::house
