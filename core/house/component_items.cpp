// Statements 3 to 12: the fuel-rate ids and the house's components, windows
// and window code entries, each sized by the counts of the header.
#include "core/house/house_items.h"

#include "core/house/record_bytes.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt::house {
namespace {

constexpr int kEntries = static_cast<int>(maxEntries);
constexpr int kSlot18Type = 26;   // the component type kept in code slot 18
constexpr int kSlot18Section = 11;
constexpr int kFirstWindowType = 18;
constexpr int kLastWindowType = 25;
constexpr int kWindowValues = 8;
constexpr int kWindowCodeEntries = 32;
constexpr int kSectionRows = 11;
constexpr int kSectionValues = 3;

// The stored count passes through s.count with the table size as its limit before it ends a loop
// over the table.
int entries(Statement& s, int type) { return s.count(RAWDAT.NCOMP(type), kEntries); }

// Net and gross area, effective resistance and annual loss of the type.
void typeTotals(Statement& s, int type) {
    s << CALDAT.ARGROS(type) << CALDAT.ARNET(type) << CALDAT.RSITYP(type) << CALDAT.CMPANN(type);
}

}  // namespace

// The ids are moved as one flat run from the first place, kFuelTypes for each row, so the row
// count must already be in GenDes(21).
void fuelRateIdItems(Statement& s) {
    const int rows = s.count(RAWDAT.GenDes(21), kRatePeriods);
    s << elements(FRSelID, 1, static_cast<std::size_t>(rows * kFuelTypes));
}

// Doors use row 9 of LocCod, while windowItems uses row m of the same table for window group m.
void doorLocationItems(Statement& s) {
    constexpr int kDoorType = 3, kDoorRow = 9;
    const int doors = entries(s, kDoorType);
    for (int j = 1; j <= doors; ++j) s << RAWCHR.LocCod(kDoorRow, j);
}

// A type without entries has nothing in the file, not even its totals. NCOMP must therefore be
// known before this runs, or reader and file fall out of step. Type 26 is not in this loop;
// slot18ComponentItems moves it.
void componentValueItems(Statement& s) {
    for (int t = 1; t <= kLastWindowType; ++t) {
        if (RAWDAT.NCOMP(t) <= 0) continue;
        typeTotals(s, t);
        const int n = entries(s, t);
        for (int j = 1; j <= n; ++j) s << CALDAT.ARENT(t, j) << CALDAT.ELANET(t, j);
    }
}

// The order within an entry is the file layout: the code, its three integers, then its two reals.
// A changed order would put values in the wrong fields.
void componentCodeItems(Statement& s, int type) {
    const int n = entries(s, type);
    for (int j = 1; j <= n; ++j) {
        s << RAWCHR.CmpCod(type, j);
        for (int k = 1; k <= 3; ++k) s << RAWDAT.CmpInt(type, k, j);
        for (int k = 1; k <= 2; ++k) s << RAWDAT.CmpRel(type, k, j);
    }
}

void sectionItems(Statement& s, int type) {
    // The row comes from SectSlot rather than from the type itself, and is checked against the 11
    // rows before it is used as an index.
    const int row = s.count(CONDAT.SectSlot(type), kSectionRows);
    const int n = entries(s, type);
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= kSectionValues; ++k) s << RAWDAT.SectAD(row, k, j);
    }
}

// The table of 64 by 2 reals: a file holding n entries carries the first 2n
// places (the reader of the shortest layout moves the second half).
void ceilingItems(Statement& s) {
    const auto places = static_cast<std::size_t>(2 * s.held().entries);
    s << reals<34560, 34599>(RAWDAT) << bytes<47226, 47241>(RAWDAT) << realsAt(RAWDAT, 8448, places);
}

void wallCodeItems(Statement& s) {
    for (int j = 1; j <= s.held().entries; ++j) s << RAWCHR.LinCod(1, j) << RAWCHR.LinCod(2, j);
}

// Two indexes serve the same component: type 26 for its count, areas and losses, and the last code
// slot for its code and values. Integers and section values alternate in the file, so each pair is
// moved in one pass of k.
void slot18ComponentItems(Statement& s) {
    constexpr int slot = static_cast<int>(codeSlots);
    typeTotals(s, kSlot18Type);
    const int n = entries(s, kSlot18Type);
    for (int j = 1; j <= n; ++j) {
        s << CALDAT.ARENT(kSlot18Type, j) << CALDAT.ELANET(kSlot18Type, j) << RAWCHR.CmpCod(slot, j);
        for (int k = 1; k <= kSectionValues; ++k) {
            s << RAWDAT.CmpInt(slot, k, j) << RAWDAT.SectAD(kSlot18Section, k, j);
        }
        for (int k = 1; k <= 2; ++k) s << RAWDAT.CmpRel(slot, k, j);
    }
}

void windowItems(Statement& s) {
    for (int m = 1; m <= static_cast<int>(windowGroups); ++m) {
        // Group m belongs to component type m + 17: group 1 is type 18 and group 8 is type 25. An
        // empty group is skipped with its WINCOV value.
        const int type = m + kFirstWindowType - 1;
        if (RAWDAT.NCOMP(type) <= 0) continue;
        s << CALDAT.WINCOV(m);
        const int n = entries(s, type);
        for (int j = 1; j <= n; ++j) {
            for (int k = 1; k <= kWindowValues; ++k) s << RAWDAT.WndRel(m, k, j);
            s << RAWCHR.LocCod(m, j) << RAWCHR.WndCod(m, j) << RAWDAT.WndInt(m, j);
        }
    }
}

// UWNUM must already hold the number of entries, as it is not part of these items.
void windowCodeEntryItems(Statement& s) {
    const int n = s.count(CALDAT.UWNUM, kWindowCodeEntries);
    for (int j = 1; j <= n; ++j) {
        s << CALDATC.UWCOD(j) << RAWCHR.WCdNam(j) << CALDAT.UWTYP(j);
        for (int k = 1; k <= 5; ++k) s << CALDAT.UWVAL(k, j);
    }
}

}  // namespace ovt::house
