/*
 * Writes the room summary and the detailed room listing from the room and foundation records. Both
 * entry points take the room count cut to the table size, leave at once when it is below 1, and
 * build a Listing that carries the text offset and the two marks. The detailed listing follows
 * parent codes: a component is written, then the openings whose stored parent code equals the code
 * made from its letter and number. Foundations come after the rooms, chosen by their type number.
 */
#include "core/report/room_listings.h"

#include <algorithm>
#include <string>

#include "core/records/bsmt96.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

using report::writeFormat;
using report::writeNumbered;

// The paired texts are reached by adding Listing::v, so the room heading is 1542 for metric and
// 1543 otherwise. 1546 and 1547 are used without the offset.
enum Text : int32_t {
    kSummaryHeading = 1528,  // + 1 for the other units, as every text here but the last two
    kSummaryLine = 1530,
    kTotals = 1532,
    kFloorArea = 1534,
    kCoolingTotals = 1540,
    kRoomHeading = 1542,
    kComponentLine = 1544,
    kRoomTotals = 1546,
    kDetailsHeading = 1547,
};
constexpr std::string_view kUnderscoreRule = "(1X,79('_'),/)";
constexpr std::string_view kEqualsRule = "(1X,79('='),/)";
constexpr int32_t kMaxRooms = 32, kMaxEntries = 64, kFoundations = 24, kMaxSurfaces = 266;
constexpr int32_t kSlab = 3;

struct Listing {
    int32_t v = 0;         // 0 metric texts, 1 the others
    std::string M;         // the driver's mark
    std::string own;       // the listing's mark
};

// Only the mark "p" gives the listing the mark "s"; any other mark, or an empty one, gives a
// blank.
Listing start(bool metric, std::string_view mark) {
    Listing l;
    l.v = metric ? 0 : 1;
    l.M = std::string(mark.substr(0, 1));
    l.own = std::string(l.M == "p" ? "s" : " ", 1);
    return l;
}

// Rooms held by the tables; a larger count read from a file is cut.
int32_t roomCount() {
    // Zero and negative counts pass through unchanged, which is why both callers test for fewer
    // than 1.
    const int32_t n = ROOMDAT.NROOM;
    if (n > kMaxRooms) ROUTSTR(composeLine("(a,i8,a)", {" Room listing: NROOM", n, " beyond the 32 rooms held"}));
    return std::min(n, kMaxRooms);
}

// Keeps a stored count within 0..64, so a negative one gives no turns of a loop and a too large
// one stops at the last entry.
int32_t count(int32_t kind, int32_t r) { return std::clamp<int32_t>(ROOMDAT.NC(kind, r), 0, kMaxEntries); }

std::string name20(std::string_view name) { return std::string(trimmed(name.substr(0, 20))); }

// The 3-character code of a component: its letter and number.
std::string componentCode(char letter, int32_t j) {
    // Letter C with 3 gives "C3 " and with 12 gives "C12". The padding matters, since the result
    // is compared whole with a 3-character parent code.
    std::string code = composeLine(j <= 9 ? "(a1,i1)" : "(a1,i2)", {std::string_view(&letter, 1), j});
    code.resize(3, ' ');
    return code;
}

// A parent code as stored, with a NUL in its third place read as a blank.
std::string parentCode(const Chars<3>& stored) {
    std::string code(stored.view());
    if (code[2] == '\0') code[2] = ' ';
    return code;
}

float fnd(int32_t i, int32_t k) { return BSMT96.rFndatn(i, k); }

// One line of text `number`: a component, opening, foundation or surface.
void componentLine(int32_t number, std::string_view name, float a, float b, float c, float d, float e) {
    writeNumbered(number, {name, a, b, c, d, e});
}

// Writes the openings of room r that hang on the component `code`. The eight opening groups l are
// kinds 18 to 25 in the count and V tables, but are indexed by l itself in the name, parent and W
// tables. An opening whose parent code matches no listed component appears nowhere in the listing.
void openings(int32_t line, int32_t r, const std::string& code) {
    RoomdatRecord& t = ROOMDAT;
    for (int32_t l = 1; l <= 8; ++l) {
        for (int32_t m = 1; m <= count(17 + l, r); ++m) {
            if (parentCode(ROOMDATC.ROPPAR(r, l, m)) != code) continue;
            // V2 fills two columns here, where a component line has V2 and V3.
            componentLine(line, ROOMDATC.ROPNAM(r, l, m).view(), t.V1(r, 17 + l, m), t.V2(r, 17 + l, m),
                          t.V2(r, 17 + l, m), t.W1(r, l, m), t.W2(r, l, m));
        }
    }
}

void component(int32_t line, int32_t r, int32_t k, int32_t j) {
    RoomdatRecord& t = ROOMDAT;
    componentLine(line, ROOMDATC.RCNAME(r, k, j).view(), t.V1(r, k, j), t.V2(r, k, j), t.V3(r, k, j),
                  t.V4(r, k, j), t.V5(r, k, j));
}

std::string flowLabel() {
    return std::string(REPTCHC.UNTLBL(ECODEA.UNTSYS == 1 ? 1 : 2, 20).view().substr(0, 3));
}

void room(const Listing& l, int32_t r, const std::string& flow) {
    RoomdatRecord& t = ROOMDAT;
    writeNumbered(kRoomHeading + l.v, {});
    // The first room gets a blank in column 1; the later ones carry the driver's mark.
    writeFormat("(/a1,a)", {r == 1 ? std::string(" ") : l.M, name20(ROOMDATC.ROOMNM(r).view())});
    const int32_t line = kComponentLine + l.v;
    for (int32_t j = 1; j <= count(1, r); ++j) {
        component(line, r, 1, j);
        openings(line, r, componentCode('C', j));
    }
    for (int32_t j = 1; j <= count(2, r); ++j) {
        component(line, r, 2, j);
        const std::string wall = componentCode('M', j);
        openings(line, r, wall);
        // Kind 3 entries are both children and parents: their own parent code stands in group 9 of
        // ROPPAR, and openings may hang on them by a D code. Entry 5 with parent "M2 " is thus
        // written under the second M component, followed by the openings whose parent is "D5 ".
        for (int32_t m = 1; m <= count(3, r); ++m) {
            if (parentCode(ROOMDATC.ROPPAR(r, 9, m)) != wall) continue;
            componentLine(line, ROOMDATC.RCNAME(r, 3, m).view(), t.V1(r, 3, m), t.V2(r, 3, m), t.V2(r, 3, m),
                          t.V4(r, 3, m), t.V5(r, 3, m));
            openings(line, r, componentCode('D', m));
        }
    }
    // Kind 4 components are written without a search for openings.
    for (int32_t j = 1; j <= count(4, r); ++j) component(line, r, 4, j);
    // ROOMFD is the number of the room's foundation slot; 0 means none and writes nothing, while a
    // number outside 1..24 is reported and its line left out.
    const int32_t f = t.ROOMFD(r);
    if (f >= 1 && f <= kFoundations) {
        // The area is the sum of two stored parts and fills two columns. The first value comes
        // from item 14 for a slab and from item 16 for the other types.
        const float area = fnd(f, 36) + fnd(f, 37);
        componentLine(line, trimmed(BSMT96C.FndName(f).view()), fnd(f, BSMT96.iFndatn(f, 1) == kSlab ? 14 : 16),
                      area, area, t.RV(r, 12), t.RV(r, 13));
    } else if (f != 0) {
        ROUTSTR(composeLine("(a,i4,a,i8)", {" Room listing: room", r, " has a foundation outside 1..24:", f}));
    }
    // The items follow the columns of text 1546, not the order of the RV table; foundationNotRoom
    // must hand over its eleven items in the same order.
    writeNumbered(kRoomTotals, {t.RV(r, 2), t.RV(r, 3), t.RV(r, 10), t.RV(r, 11), t.RV(r, 8), t.RV(r, 9),
                                t.RV(r, 4), t.RV(r, 5), flow, t.RV(r, 6), t.RV(r, 7)});
    writeFormat(kEqualsRule, {});
}

void foundationNotRoom(const Listing& l, int32_t i, const std::string& flow) {
    writeNumbered(kRoomHeading + l.v, {});
    writeFormat("(/a1,a)", {l.M, name20(BSMT96C.FndName(i).view())});
    const int32_t line = kComponentLine + l.v;
    // The listing runs three surfaces beyond the stored count, held within the 266 the table has;
    // a count of 10 gives 13 lines.
    const int32_t surfaces = std::clamp<int32_t>(BSMT96.surfaceCount(i) + 3, 0, kMaxSurfaces);
    for (int32_t s = 1; s <= surfaces; ++s) {
        componentLine(line, BSMT96C.surfaceNames(i, s).view().substr(0, 10), BSMT96.surfaceValues(i, 1, s),
                      BSMT96.surfaceValues(i, 2, s), BSMT96.surfaceValues(i, 3, s), BSMT96.surfaceValues(i, 4, s),
                      BSMT96.surfaceValues(i, 5, s));
    }
    writeNumbered(kRoomTotals, {fnd(i, 45), fnd(i, 46), fnd(i, 47), fnd(i, 48), fnd(i, 49), fnd(i, 50), fnd(i, 51),
                                fnd(i, 52), flow, fnd(i, 41), fnd(i, 42)});
    writeFormat(kEqualsRule, {});
}

}  // namespace

// Writes one line per room, then one per qualifying foundation, then the house totals. Foundation
// items 51, 52, 41 and 42 stand in the columns where a room has RV 4, 5, 6 and 7.
void RptRmFnd(bool metric, std::string_view mark) {
    const int32_t rooms = roomCount();
    if (rooms < 1) return;
    const Listing l = start(metric, mark);
    RoomdatRecord& t = ROOMDAT;
    writeNumbered(kSummaryHeading + l.v, {l.own});
    for (int32_t r = 1; r <= rooms; ++r) {
        writeNumbered(kSummaryLine + l.v, {name20(ROOMDATC.ROOMNM(r).view()), t.RV(r, 1), t.RV(r, 4), t.RV(r, 5),
                                           t.RV(r, 6), t.RV(r, 7)});
    }
    const bool heatedCrawlSpaces = RAWCHR.VOLLT2() == 'H';
    for (int32_t i = 1; i <= kFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        // Types 2 and 7 upward count as basements. Types 4 and 5 are listed only when VOLLT2 is
        // 'H', and a slot of any other type is passed over.
        const bool basement = type == 2 || type >= 7;
        const bool heatedCrawlSpace = (type == 4 || type == 5) && heatedCrawlSpaces;
        if (!basement && !heatedCrawlSpace) continue;
        writeNumbered(kSummaryLine + l.v, {name20(BSMT96C.FndName(i).view()), fnd(i, 36) + fnd(i, 37), fnd(i, 51),
                                           fnd(i, 52), fnd(i, 41), fnd(i, 42)});
    }
    writeFormat(kUnderscoreRule, {});
    writeNumbered(kTotals + l.v, {t.RT(1), t.RT(4), t.RT(5), t.RT(6), t.RT(7)});
    writeNumbered(kFloorArea + l.v, {RAWDAT.GenDat(114)});
    writeFormat(kUnderscoreRule, {});
    // The cooling totals repeat RT 1, 4 and 6 of the line above, with RT 8 and 9 in place of 5 and
    // 7.
    writeNumbered(kCoolingTotals + l.v, {t.RT(1), t.RT(4), t.RT(8), t.RT(6), t.RT(9)});
}

void RptRoom(bool metric, std::string_view mark) {
    const int32_t rooms = roomCount();
    if (rooms < 1) return;
    const Listing l = start(metric, mark);
    const std::string flow = flowLabel();
    writeNumbered(kDetailsHeading, {l.own});
    for (int32_t r = 1; r <= rooms; ++r) room(l, r, flow);
    for (int32_t i = 1; i <= kFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        // This choice is narrower than the summary's: types 4, 5 and those above 7 can have a
        // summary line but get no block of their own here.
        if (type != 2 && type != 7) continue;
        // The heading is written before the first slot only when that slot
        // is such a foundation.
        if (i == 1) writeNumbered(kDetailsHeading, {});
        foundationNotRoom(l, i, flow);
    }
}

}  // namespace ovt

// The plain entry points read exactly one character of `mark`, so it needs no terminator; both
// pointers are dereferenced and must be valid.
void RptRmFnd(int32_t* metric, char* mark) { ovt::RptRmFnd(*metric != 0, std::string_view(mark, 1)); }
void RptRoom(int32_t* metric, char* mark) { ovt::RptRoom(*metric != 0, std::string_view(mark, 1)); }
