/*
 * Copies or empties one item slot across the parallel arrays of garage numbers, garage texts and
 * attachments. An item is simply the same index in each array, so a move copies field by field and
 * then calls the matching clear on the source. A move and its clear must cover the same fields, or
 * stale values stay behind in the vacated slot.
 */
#include "core/calc/balance/garage_items.h"

#include "core/records/condat.h"
#include "core/records/garagedat.h"
#include "core/records/summr1.h"

namespace ovt::garage {
namespace {

// The row of the two item reals of type t, 0 when the type has none.
int32_t realsRow(int32_t t) { return CONDAT.SectSlot(t); }

}  // namespace

// The two indices must differ: with equal ones the copies change nothing and the closing clear
// wipes the item.
void moveComponent(int32_t t, int32_t from, int32_t to) {
    auto& g = GARAGEDAT;
    auto& c = GARAGEDATC;
    g.GAREA(t, to) = g.GAREA(t, from);
    g.GRSI(t, to) = g.GRSI(t, from);
    g.GNETAREA(t, to) = g.GNETAREA(t, from);
    for (int i = 1; i <= 3; ++i) g.itemIntegers(t, i, to) = g.itemIntegers(t, i, from);
    for (int i = 1; i <= 2; ++i) g.dimensions(t, i, to) = g.dimensions(t, i, from);
    // A slot of 0 names no row, so it must not be used as an index.
    if (const int32_t s = realsRow(t); s >= 1 && s <= 4) {
        for (int i = 1; i <= 2; ++i) g.itemReals(s, i, to) = g.itemReals(s, i, from);
    }
    if (t == kCeilings) g.ceilingSlope(to) = g.ceilingSlope(from);
    c.constructionCode(t, to) = c.constructionCode(t, from);
    c.itemText(t, to) = c.itemText(t, from);
    if (t == kMainWalls) c.lintelCode(to) = c.lintelCode(from);
    // Attachments of a door are filed under group 9, not type 3, but at the door's own item index.
    if (t == kDoors) {
        c.GATTCODE(kDoorGroup, to) = c.GATTCODE(kDoorGroup, from);
        for (int i = 1; i <= 3; ++i) SUMMR1.ATTACH(kDoorGroup, to, i) = SUMMR1.ATTACH(kDoorGroup, from, i);
    }
    clearComponent(t, from);
}

void clearComponent(int32_t t, int32_t k) {
    auto& g = GARAGEDAT;
    auto& c = GARAGEDATC;
    g.GAREA(t, k) = 0.0f;
    g.GRSI(t, k) = 0.0f;
    g.GNETAREA(t, k) = 0.0f;
    for (int i = 1; i <= 3; ++i) g.itemIntegers(t, i, k) = 0;
    for (int i = 1; i <= 2; ++i) g.dimensions(t, i, k) = 0.0f;
    if (const int32_t s = realsRow(t); s >= 1 && s <= 4) {
        for (int i = 1; i <= 2; ++i) g.itemReals(s, i, k) = 0.0f;
    }
    if (t == kCeilings) g.ceilingSlope(k) = 0.0f;
    c.constructionCode(t, k).assign("0000000000");
    c.itemText(t, k).blank();
    if (t == kMainWalls) c.lintelCode(k).assign("000");
    if (t == kDoors) {
        c.GATTCODE(kDoorGroup, k).blank();
        for (int i = 1; i <= 3; ++i) SUMMR1.ATTACH(kDoorGroup, k, i) = 0;
    }
}

void moveWindow(int32_t o, int32_t from, int32_t to) {
    auto& g = GARAGEDAT;
    auto& c = GARAGEDATC;
    // Area and RSI are indexed by component type, the rest by orientation: orientation 3 uses row
    // 20 for those two.
    const int32_t type = groupType(o);
    g.windowCount(o, to) = g.windowCount(o, from);
    g.GAREA(type, to) = g.GAREA(type, from);
    g.GRSI(type, to) = g.GRSI(type, from);
    for (int i = 1; i <= 8; ++i) g.windowProperties(o, i, to) = g.windowProperties(o, i, from);
    c.windowCode(o, to) = c.windowCode(o, from);
    c.GATTCODE(o, to) = c.GATTCODE(o, from);
    for (int i = 1; i <= 3; ++i) SUMMR1.ATTACH(o, to, i) = SUMMR1.ATTACH(o, from, i);
    clearWindow(o, from);
}

void clearWindow(int32_t o, int32_t k) {
    auto& g = GARAGEDAT;
    auto& c = GARAGEDATC;
    const int32_t type = groupType(o);
    g.windowCount(o, k) = 0;
    g.GAREA(type, k) = 0.0f;
    g.GRSI(type, k) = 0.0f;
    for (int i = 1; i <= 8; ++i) g.windowProperties(o, i, k) = 0.0f;
    // The leading 0 makes windowValues take the DEFUWD branch for this code.
    c.windowCode(o, k).assign("000000");
    c.GATTCODE(o, k).blank();
    for (int i = 1; i <= 3; ++i) SUMMR1.ATTACH(o, k, i) = 0;
}

}  // namespace ovt::garage
