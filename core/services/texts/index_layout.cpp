/*
 * Describes the index records as ordered lists of byte spans laid directly over live storage, so
 * filling a span changes the core's tables at once and no copy step follows. The order and width
 * of the spans are the file format: moving, adding or resizing one makes existing index files
 * unreadable. Values travel as raw memory bytes, so element size and byte order belong to the
 * format too. The assertions only state the limits; callers must check counts before passing them.
 */
#include "core/services/texts/index_layout.h"

#include <cassert>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/parm.h"
#include "core/records/reptch.h"
#include "core/services/texts/menu_tables.h"

namespace ovt::texts {
namespace {

// The span refers to the field itself, which must outlive it. For an array it covers the whole
// table, used or not.
template <typename T>
IndexItem bytesOf(T& field) {
    return {reinterpret_cast<char*>(&field), sizeof(T)};
}

// Bytes [offset, offset + width) of a record, for items the records give
// only by byte position.
template <typename Record>
IndexItem recordBytes(Record& record, std::size_t offset, std::size_t width) {
    assert(offset + width <= sizeof(Record));
    return {reinterpret_cast<char*>(&record) + offset, width};
}

// Leading bytes of a table: its first `count` elements.
template <typename T, std::size_t... Dims>
IndexItem leading(Array<T, Dims...>& table, int32_t count, int32_t elementsPerCount = 1) {
    // The product is the number of elements: 3 dialog items of seven elements each need room for
    // 21.
    assert(count >= 0 && std::size_t(count * elementsPerCount) <= table.count);
    return {reinterpret_cast<char*>(table.v), sizeof(T) * count * elementsPerCount};
}

// Record 2 carries eight one-letter items that the core reads and drops.
char discardedLetters[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
// Each k has a byte of its own. A read overwrites the blanks, so a later write in the same process
// puts out the letters read.
IndexItem discarded(int k) { return {discardedLetters + k, 1}; }

}  // namespace

// The spans point at the caller's variables, which must stay alive until the transfer is over.
IndexItems textIndexCounts(I4& messageCount, I4& fileListCount, I4& listSlotCount) {
    return {bytesOf(messageCount), bytesOf(fileListCount), bytesOf(listSlotCount)};
}

// Four items per entry, kept together: 2 messages and 1 file list give 12 items, the eight of the
// messages first.
IndexItems textIndexEntries(int32_t messageCount, int32_t fileListCount) {
    assert(messageCount >= 0 && messageCount <= kMaxMessages);
    assert(fileListCount >= 0 && fileListCount <= kMaxListSlots);
    IndexItems items;
    items.reserve(4 * (messageCount + fileListCount));
    for (int32_t i = 1; i <= messageCount; ++i) {
        items.insert(items.end(), {bytesOf(REPTCH.STRNUM(i)), bytesOf(REPTCH.STRLEN(i)),
                                   bytesOf(REPTCH.STRREC(i)), bytesOf(REPTCH.STRCOL(i))});
    }
    for (int32_t i = 1; i <= fileListCount; ++i) {
        items.insert(items.end(), {bytesOf(REPTCH.QUENUM(i)), bytesOf(REPTCH.QUELEN(i)),
                                   bytesOf(REPTCH.QUEREC(i)), bytesOf(REPTCH.QUECOL(i))});
    }
    return items;
}

// Bytes 6 to 9 and 10 to 17 of CTLCHR adjoin in memory, but UNTLET stands between them in the
// file, so they need two items.
IndexItems resourceItems() {
    return {
        discarded(0),
        discarded(1),
        bytesOf(CTLCHR.fuelLetters),
        discarded(2),
        discarded(3),
        discarded(4),
        discarded(5),
        discarded(6),
        discarded(7),
        bytesOf(CTLCHR.LETTRS),
        recordBytes(CTLCHR, 6, 4),   // HSELET(1..4)
        bytesOf(CTLCHR.UNTLET),
        recordBytes(CTLCHR, 10, 8),  // HSELET(5..12)
        bytesOf(CTLCHR.letters23),
        bytesOf(REPTCHC.RESC40),
        bytesOf(REPTCHC.MONNAM),
        bytesOf(REPTCHC.UNTLBL),
        bytesOf(REPTCHC.RESC10),
        bytesOf(REPTCHC.RESC11),
        bytesOf(REPTCHC.FILEXT),
        bytesOf(REPTCHC.RESC16),
        bytesOf(CONDAT.airTightnessRows),
        bytesOf(CONDAT.wallClassValues),
        bytesOf(PARM.centreOfGlassU),
        bytesOf(PARM.spacerCoefficients),
        bytesOf(PARM.gapWidth),
        bytesOf(PARM.frameU),
        bytesOf(PARM.frameWidth),
        bytesOf(PARM.glassShgc),
    };
}

IndexItem resourceGroupCount() { return bytesOf(CONDAT.NF); }

// One item per value fixes the file order group by group, whatever the table's order in memory; 3
// groups give 15 items.
IndexItems resourceGroups(int32_t groupCount) {
    assert(groupCount >= 0 && groupCount <= kMaxResourceGroups);
    IndexItems items;
    items.reserve(5 * groupCount);
    for (int32_t i = 1; i <= groupCount; ++i) {
        for (int32_t k = 1; k <= 5; ++k) items.push_back(bytesOf(CONDAT.groupValues(i, k)));
    }
    return items;
}

IndexItems menuCounts() { return {bytesOf(menuDialogTables().counts)}; }

// Meaningful only after the spans of menuCounts have been filled. The result is a copy, so it does
// not follow later changes to the table.
MenuCounts loadedMenuCounts() {
    const auto& c = menuDialogTables().counts;
    return {c(1), c(2), c(3), c(4), c(5), c(6)};
}

// The third argument is the elements per counted unit, so 3 dialogs take 6 elements. formatValues
// has no count of its own and shares that of formats. A zero count gives an empty span, keeping
// the list at seven items.
IndexItems menuTables(const MenuCounts& counts) {
    MenuDialogTables& t = menuDialogTables();
    return {
        leading(t.menus, counts.menus, 2),
        leading(t.pointers, counts.pointers),
        leading(t.formats, counts.formats),
        leading(t.formatValues, counts.formats),
        leading(t.dialogItems, counts.dialogItems, 7),
        leading(t.dialogs, counts.dialogs, 2),
        leading(t.dialogLines, counts.dialogLines),
    };
}

IndexItem catalogueCount() { return bytesOf(PFILE1.NumVar); }

// SubFmt comes once, ahead of the variables, hence 1 + 3n: 10 variables give 31 items, and none
// still gives one.
IndexItems catalogueItems(int32_t variableCount) {
    assert(variableCount >= 0 && variableCount <= kMaxCatalogueVariables);
    IndexItems items{bytesOf(PFILE1.SubFmt)};
    items.reserve(1 + 3 * variableCount);
    for (int32_t i = 1; i <= variableCount; ++i) {
        items.insert(items.end(), {bytesOf(PFILE1.VarNam(i)), bytesOf(PFILE1.VarDsc(i)),
                                   bytesOf(PFILE1.VarSub(i))});
    }
    return items;
}

}  // namespace ovt::texts
