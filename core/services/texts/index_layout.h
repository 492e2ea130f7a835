// Item lists of the four records of the text index file (EOVTNDX8.DAT and
// its French twin), shared by the text store that reads them and the build
// tool that writes them, so both see one layout.
//
// Each function returns, in file order, the bytes of the items of one part of
// a record: spans over the shared records (or over the store's own tables)
// that a record-container read fills or a write copies out. A record is read
// part by part because its counts decide how many items follow:
//   record 1: textIndexCounts, then textIndexEntries(NUMSTR, NaxQue);
//   record 2: resourceItems, resourceGroupCount, then resourceGroups(NF);
//   record 3: menuCounts, then menuTables(counts);
//   record 4: catalogueCount, then catalogueItems(NumVar).
// A count must lie within the room of its table (the k... limits) before the
// part it sizes is used.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/records/fields.h"

namespace ovt::texts {

using IndexItem = std::span<char>;
using IndexItems = std::vector<IndexItem>;

// Room of the tables the index fills.
inline constexpr int32_t kMaxMessages = 2048;       // STRNUM ...
inline constexpr int32_t kMaxListSlots = 768;       // QUENUM ...
inline constexpr int32_t kMaxResourceGroups = 96;   // NF
inline constexpr int32_t kMaxMenus = 40;            // MAXMEN
inline constexpr int32_t kMaxMenuPointers = 160;    // MAXPTR
inline constexpr int32_t kMaxMenuFormats = 40;      // MAXFMT
inline constexpr int32_t kMaxDialogItems = 1600;    // NDITEM
inline constexpr int32_t kMaxDialogs = 224;         // NDIALG
inline constexpr int32_t kMaxDialogLines = 1600;    // MAXDLI
inline constexpr int32_t kMaxCatalogueVariables = 512;  // NumVar

// The sixth file extension of record 2 marks an index of the right kind.
inline constexpr int32_t kKindMarkExtension = 6;
inline constexpr char kKindMark[] = ".OVT";

// Record 1: the counts NUMSTR, NaxQue and MaxQue, into (or from) the given
// words; the store checks them before they reach REPTCH.
IndexItems textIndexCounts(I4& messageCount, I4& fileListCount, I4& listSlotCount);
// Record 1: STRNUM, STRLEN, STRREC, STRCOL of each message, then QUENUM,
// QUELEN, QUEREC, QUECOL of each file list.
IndexItems textIndexEntries(int32_t messageCount, int32_t fileListCount);

// Record 2, items 1-29: letters of CTLCHR (and seven letters read and
// discarded), the resource texts of REPTCHC, the CONDAT tables and the
// window property tables of PARM.
IndexItems resourceItems();
// Record 2, item 30: the group count NF (CONDAT byte 10828).
IndexItem resourceGroupCount();
// Record 2, item 31: five values (i, 0..4) of the CONDAT table at byte 4080
// for each group i = 1..NF.
IndexItems resourceGroups(int32_t groupCount);

// Record 3: the menu and dialog tables, which the core keeps but never reads.
struct MenuCounts {
    int32_t menus, pointers, formats, dialogItems, dialogs, dialogLines;
};
IndexItems menuCounts();              // the eight counts
MenuCounts loadedMenuCounts();        // the first six, as they stand
IndexItems menuTables(const MenuCounts& counts);

// Record 4: the export variable catalogue of PFILE1.
IndexItem catalogueCount();           // NumVar
IndexItems catalogueItems(int32_t variableCount);

}  // namespace ovt::texts
