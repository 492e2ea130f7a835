/*
 * Checks the garage record and derives the net areas and resistances of its components. The check
 * packs each component list, places windows and doors on their hosts in ATTACH, works out the
 * windows, takes the openings off their hosts and last computes resistances from construction
 * codes. Each stage reads what the one before left, chiefly the packed counts GNCOMP, the hosts in
 * ATTACH and the wall opening lists in ROOMDAT, so the order is fixed. The first stage that yields
 * a nonzero status ends the check. A guard object holds the house's shared tables for as long as
 * the check runs.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/calc/balance/garage.h"
#include "core/calc/balance/garage_items.h"
#include "core/calc/opening_placement_check.h"
#include "core/calc/rooms/borrowed_opening_tables.h"
#include "core/codes/assembly_resistance.h"
#include "core/records/bsmt96.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/garagedat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/integer_part.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather_functions/component_address.h"

namespace {

using namespace ovt;
using namespace ovt::garage;
using namespace ovt::placement;

constexpr int32_t kFoundations = 10;
// Type recorded in ATTACH for a window whose foundation host is of kind 4 to 6, in place of type
// 10.
constexpr int32_t kCrawlSpaceWalls = 5;
constexpr int32_t kFoundationLimit = 24;
constexpr int32_t kBadFoundationHost = 683;  // the alert of a foundation host out of range
std::string typeName(int32_t type) { return std::string(trimmed(REPTCHC.CMPNAM()(type).view())); }

void routeAndShow(const std::string& line) {
    ROUTSTR(line);
    COREMB(line);
}

// The house's placement table and opening lists, and the assembly table the
// layer calculation writes under the garage's numbers: saved when the check
// starts and put back on every way out.
class BorrowedWorkSpace {
public:
    // Copies the whole assembly table to the heap before the check can write to it.
    BorrowedWorkSpace() : assemblies_(std::make_unique<decltype(SUMMR1.BldAss)>(SUMMR1.BldAss)) {}
    // Runs on each return from GARAGE_CHECK, early ones included. The openings_ member is
    // destroyed right after this body.
    ~BorrowedWorkSpace() { SUMMR1.BldAss = *assemblies_; }
    // A second holder would write the saved table back once more, possibly over newer values, so
    // copying is ruled out.
    BorrowedWorkSpace(const BorrowedWorkSpace&) = delete;
    BorrowedWorkSpace& operator=(const BorrowedWorkSpace&) = delete;

private:
    BorrowedOpeningTables openings_;
    std::unique_ptr<decltype(SUMMR1.BldAss)> assemblies_;
};

// Keeps the items of type t with an area, packed to the front, and forms
// the type's count and gross area.
void packType(int32_t t) {
    // kept never runs ahead of k, so a move to the front cannot overwrite an item not yet read.
    // Areas 12, 0 and 8 keep items 1 and 3: item 3 moves to place 2, the count is 2 and the gross
    // area 20.
    int32_t kept = 0;
    float area = 0.0f;
    for (int32_t k = 1; k <= kItems; ++k) {
        const float a = GARAGEDAT.GAREA(t, k);
        // Written as a negated comparison so that an area that is not a number is dropped too.
        if (!(a > kLeastItemArea)) continue;
        ++kept;
        if (kept != k) moveComponent(t, k, kept);
        if (t == kCeilings || t == kExposedFloors) GARAGEDAT.itemIntegers(t, 2, kept) = 2;
        if (t == kMainWalls) {
            routeAndShow(composeLine("(a,i3,3f10.2)", {"Main walls ", kept, GARAGEDAT.dimensions(t, 1, kept),
                                                       GARAGEDAT.dimensions(t, 2, kept), a}));
        }
        area += a;
    }
    if (!(area > kLeastItemArea)) {
        GARAGEDAT.GNCOMP(t) = 0;
        GARAGEDAT.grossTotal(t) = 0.0f;
    } else {
        GARAGEDAT.GNCOMP(t) = kept;
        GARAGEDAT.grossTotal(t) = area;
    }
    // Without this the last moved items would also remain at their former places past the count.
    for (int32_t k = kept + 1; k <= kItems; ++k) clearComponent(t, k);
}

// True for tilt values from 183 up to but not including 184: 183.5 less 180 has the integer part
// 3, while a plain angle such as 90 fails the first test.
bool isSkylight(float tilt) { return tilt > 180.0f && integerPart(tilt - 180.0f) == 3; }

// The problem of item k of attachment group h, 0 when it is placed.
int32_t placeItem(int32_t h, int32_t k) {
    // Group h is a window orientation or the door group. The address is decoded into a host type
    // and item, the host is checked, and only then is it written to ATTACH, where netAreas finds
    // it.
    const bool door = h == kDoorGroup;
    Chars<3>& address = GARAGEDATC.GATTCODE(h, k);
    int32_t type = 0;
    int32_t item = 0;
    if (CMPADR(address, type, item)) return kBadAddress;
    if (type == kFoundations) {
        if (item < 1 || item > kFoundationLimit) return kBadFoundationHost;
        // Kinds 2 and 7 accept windows and doors and stay type 10. Kinds 4 to 6 accept windows
        // only, so a door there drops to the second test and is refused.
        const int32_t kind = BSMT96.iFndatn(item, 1);
        if (kind >= 4 && kind <= 6 && !door) {
            type = kCrawlSpaceWalls;
        } else if (kind != 2 && kind != 7) {
            return kBadFoundationHost;
        }
    } else if (type < 1 || type > 26 || item < 1 || item > GARAGEDAT.GNCOMP(type)) {
        if (diagnosticsOn()) {
            ROUTSTR(composeLine("(5x,a,3i3,5i5)", {std::string(address.view()), k, type, item, GARAGEDAT.GNCOMP(1),
                                                   GARAGEDAT.GNCOMP(2), GARAGEDAT.GNCOMP(3), GARAGEDAT.GNCOMP(4)}));
        }
        return kNoSuchHost;
    }
    SUMMR1.ATTACH(h, k, 1) = static_cast<int16_t>(type);
    SUMMR1.ATTACH(h, k, 2) = static_cast<int16_t>(item);
    // Tested after the host is recorded, so the row in ATTACH is filled even when this problem is
    // reported.
    if (!door && isSkylight(GARAGEDAT.windowTilt(h, k)) && type != kCeilings) return kSkylightOffCeiling;
    return 0;
}

// Places every window and door on its host. 0, or the last problem; a
// problem the user cancels ends the placing at once.
int32_t placeOpenings() {
    int32_t status = 0;
    for (int32_t h = 1; h <= kDoorGroup; ++h) {
        const int32_t type = groupType(h);
        const bool door = h == kDoorGroup;
        const int32_t items = GARAGEDAT.GNCOMP(type);
        if (diagnosticsOn() && items > 1) ROUTSTR(composeLine("(2x,a,a/)", {"Checking --> ", typeName(type)}));
        for (int32_t k = 1; k <= items; ++k) {
            const int32_t problem = placeItem(h, k);
            if (problem == 0) continue;
            // Stays set when the user chooses to go on: the remaining openings are still looked
            // at, but check() stops afterwards. A later problem replaces an earlier one.
            status = problem;
            // The door's wording is the text numbered one above the window's.
            const int32_t message =
                (problem == kBadAddress || problem == kSkylightOffCeiling ? kAddressLine : kHostLine) + (door ? 1 : 0);
            const std::string address(trimmed(GARAGEDATC.GATTCODE(h, k).view()));
            const std::string line = composeLine(messageText(message), {typeName(type), k, address});
            ROUTSTR(line);
            const bool ok = confirmed(problem, line);
            ROUTSTR(composeLine("(a,2i5,1x,a)", {"GARAGE_CHECK Err#", problem, k, address}));
            if (!ok) return problem;
        }
    }
    return status;
}

void ceilingLengths() {
    for (int32_t k = 1; k <= GARAGEDAT.GNCOMP(kCeilings); ++k) {
        R4& length = GARAGEDAT.ceilingLength(k);
        // A missing or tiny length becomes the side of a square of the ceiling's area, so 36 m2
        // gives 6 m, but never less than the least length. The inner maximum keeps the square root
        // off negative areas.
        if (length < kLeastCeilingLength) {
            length = std::max(kLeastCeilingLength, std::sqrt(std::max(GARAGEDAT.GAREA(kCeilings, k).get(), 0.0f)));
        }
    }
    // The net-area pass ends at the doors, so exposed floors get their net total here, equal to
    // the gross one.
    GARAGEDAT.netTotal(kExposedFloors) = GARAGEDAT.grossTotal(kExposedFloors);
}

// Records one opening on main wall e; false past the wall's list.
bool recordOpening(int32_t e, float first, float second) {
    // Row e of OPNWAL holds the first sizes in its first kWallOpenings places and the second sizes
    // in the places after them. Sizes are stored a thousandfold, 1.2 as 1200. A full list is left
    // unchanged.
    I4& count = ROOMDAT.OPNCNT(1, e);
    if (count >= kWallOpenings) return false;
    count = count + 1;
    ROOMDAT.OPNWAL(e, count) = first * 1000.0f;
    ROOMDAT.OPNWAL(e, count + kWallOpenings) = second * 1000.0f;
    return true;
}

// Takes the openings off their hosts of type t; 0 or the status that ends
// the check.
int32_t netAreas(int32_t t) {
    // Starts from gross areas in a local copy, so GAREA stays as entered. Every opening whose
    // ATTACH row names type t is subtracted; a window placed on a door thus reduces the door.
    std::array<float, kItems> net{};
    for (int32_t e = 1; e <= kItems; ++e) net[e - 1] = GARAGEDAT.GAREA(t, e);
    for (int32_t h = 1; h <= kDoorGroup; ++h) {
        const bool door = h == kDoorGroup;
        const int32_t type = groupType(h);
        for (int32_t k = 1; k <= GARAGEDAT.GNCOMP(type); ++k) {
            if (SUMMR1.ATTACH(h, k, 1) != t) continue;
            const int32_t e = SUMMR1.ATTACH(h, k, 2);
            if (e < 1 || e > kItems) continue;
            net[e - 1] -= GARAGEDAT.GAREA(type, k);
            // Only main walls need opening lists, since itemResistance passes openings on for them
            // alone.
            if (t != kMainWalls) continue;
            const float first = door ? GARAGEDAT.dimensions(kDoors, 1, k) : GARAGEDAT.windowSize1(h, k);
            const float second = door ? GARAGEDAT.dimensions(kDoors, 2, k) : GARAGEDAT.windowSize2(h, k);
            // The item's area came off once above; the count only decides how often its size
            // enters the wall's list.
            const int32_t copies = door ? 1 : GARAGEDAT.windowCount(h, k).get();
            for (int32_t c = 0; c < copies; ++c) {
                if (!recordOpening(e, first, second)) {
                    int32_t answer = 0;
                    ALERT(kTooManyOpenings, kAlertOk, answer);
                    return kTooManyOpenings;
                }
            }
        }
    }
    const std::string name = typeName(t);
    int32_t status = 0;
    float area = 0.0f;
    float conductance = 0.0f;
    for (int32_t k = 1; k <= GARAGEDAT.GNCOMP(t); ++k) {
        const float a = net[k - 1];
        // The host is smaller than its openings. Agreeing to go on only lets the other items be
        // examined: the status stays set and the type gets no net total.
        if (a < 0.0f) {
            const std::string line = composeLine(messageText(kLargerThanHost), {name, std::to_string(k)});
            routeAndShow(composeLine("(a,2i4,1p2e14.4,a)", {name, k, t, a, 0.0f, "   Alert 76"}));
            status = kAreaStatus;
            if (!confirmed(kOpeningsTooLarge, line)) return status;
            continue;
        }
        GARAGEDAT.GNETAREA(t, k) = a;
        area += a;
        // The largest of the item's resistance, rsiMin() and a fixed least value is the divisor,
        // so an empty resistance cannot divide by zero. 10 m2 at a resistance of 2 adds 5.
        conductance += a / std::max({GARAGEDAT.GRSI(t, k).get(), rsiMin(), kLeastResistance});
        if (t == kDoors) SUMMR1.ATTACH(kDoorGroup, k, 3) = 1;
    }
    if (status > 0) return status;
    if (area < 0.0f || conductance < 0.0f) {
        ROUTSTR(composeLine(messageText(kEmptyAreaSum), {name}));
        ROUTSTR(composeLine("(a,2i4,4f9.2,a)", {name, t, GARAGEDAT.GNCOMP(t), area, conductance,
                                                GARAGEDAT.grossTotal(t), GARAGEDAT.netTotal(t), "   Alert 1418"}));
        return kAreaStatus;
    }
    GARAGEDAT.netTotal(t) = area;
    if (diagnosticsOn()) ROUTSTR(composeLine(messageText(kTypeSummary), {name}));
    return 0;
}

// Gives exactly n characters, cutting longer text and filling shorter text with blanks.
std::string padded(std::string_view text, std::size_t n) {
    std::string out(text.substr(0, n));
    out.resize(n, ' ');
    return out;
}

// The resistance of item k of type t from its construction code; a code of
// zeros (or blanks) keeps the entered resistance.
float itemResistance(int32_t t, int32_t k, float net) {
    std::string code(GARAGEDATC.constructionCode(t, k).view());
    // Blanks are treated as the code of zeros, so one test covers both ways of having no
    // construction code.
    if (trimmed(code).empty()) code = kNoCode;
    if (code == kNoCode) return GARAGEDAT.GRSI(t, k);
    int32_t openings = 0;
    if (t == kMainWalls) {
        openings = ROOMDAT.OPNCNT(1, k);
        // Copies every place, not just the used ones, so no opening of the wall handled before
        // stays in OPNWID and OPNHGT.
        for (int32_t c = 1; c <= kWallOpenings; ++c) {
            ROOMDAT.OPNWID(c) = ROOMDAT.OPNWAL(k, c);
            ROOMDAT.OPNHGT(c) = ROOMDAT.OPNWAL(k, c + kWallOpenings);
        }
    }
    const int32_t s = CONDAT.SectSlot(t);
    // Only sections 1 to 4 have itemReals; for other types the index would be out of range, so
    // zeros are passed.
    const bool reals = s >= 1 && s <= 4;
    const std::array<int32_t, 8> integers{t,
                                          k,
                                          CONDAT.componentKind(t),
                                          openings,
                                          GARAGEDAT.itemIntegers(t, 1, k),
                                          GARAGEDAT.itemIntegers(t, 2, k),
                                          GARAGEDAT.itemIntegers(t, 3, k),
                                          0};
    // Both input and output: the third value goes in as 0, and NCALLAY leaves there the resistance
    // that is returned.
    std::array<float, 8> values{GARAGEDAT.GAREA(t, k),
                                net,
                                0.0f,
                                GARAGEDAT.dimensions(t, 1, k),
                                GARAGEDAT.dimensions(t, 2, k),
                                reals ? GARAGEDAT.itemReals(s, 1, k).get() : 0.0f,
                                reals ? GARAGEDAT.itemReals(s, 2, k).get() : 0.0f,
                                GARAGEDAT.ceilingSlope(k)};
    const std::string lintel = padded(t == kMainWalls ? GARAGEDATC.lintelCode(k).view() : "000", 16);
    NCALLAY(integers, values, false, code, lintel, GARAGEDATC.itemText(t, k).view());
    return values[2];
}

// Resistances of the ceilings, main walls and exposed floors; 0 or the
// status that ends the check.
int32_t resistances(int32_t t) {
    float netSum = 0.0f;
    for (int32_t k = 1; k <= GARAGEDAT.GNCOMP(t); ++k) {
        // netAreas does not run for exposed floors, so their gross area serves as the net one.
        const float net = t == kExposedFloors ? GARAGEDAT.GAREA(t, k).get() : GARAGEDAT.GNETAREA(t, k).get();
        // Overwrites the entered resistance with the computed one, never below rsiMin().
        GARAGEDAT.GRSI(t, k) = std::max(itemResistance(t, k, net), rsiMin());
        netSum += net;
    }
    // A type without items passes; one whose openings leave next to no area fails.
    if (GARAGEDAT.GNCOMP(t) > 0 && netSum < kLeastNetSum) {
        ROUTSTR(composeLine(messageText(kEmptyAreaSum), {typeName(t)}));
        return kAreaStatus;
    }
    return 0;
}

int32_t check() {
    for (int32_t t = kCeilings; t <= kExposedFloors; ++t) packType(t);
    if (const int32_t status = placeOpenings(); status != 0) return status;
    for (int32_t o = 1; o <= 8; ++o) {
        // GARAGE_WINDOWS reports a failure through its argument, so it gets a copy and the loop
        // counter stays intact. The negative value is returned as the status.
        int32_t group = o;
        GARAGE_WINDOWS(group, 1, 1);
        if (group < 1) return group;
    }
    ceilingLengths();
    // recordOpening only counts upward, so both lists must be emptied once before the first net
    // area is formed.
    for (int32_t e = 1; e <= kItems; ++e) ROOMDAT.OPNCNT(1, e) = 0;
    ROOMDAT.OPNWAL = {};
    // All net areas come before any resistance, because the layer calculation needs the net areas
    // and the complete opening lists of the walls.
    for (int32_t t = kCeilings; t <= kDoors; ++t) {
        if (const int32_t status = netAreas(t); status != 0) return status;
    }
    for (int32_t t : {kCeilings, kMainWalls, kExposedFloors}) {
        if (const int32_t status = resistances(t); status != 0) return status;
    }
    return 0;
}

}  // namespace

void GARAGE_CHECK(int32_t& status) {
    // Must be built before check() touches the shared tables. Its destructor puts them back after
    // status has been set.
    const BorrowedWorkSpace borrowed;
    status = check();
}

void GARAGE_MANAGER(const int32_t& op, int32_t& status) {
    if (diagnosticsOn()) routeAndShow(composeLine("(a,i3,L4)", {" Garage Manager"}));
    status = 0;
    if (op == 0) return;
    // Any op other than 0 leads here; its value makes no further difference. The status goes back
    // to the caller whether or not diagnostics are on.
    GARAGE_CHECK(status);
    if (status != 0 && diagnosticsOn()) {
        routeAndShow(composeLine("(2a,i6)", {" Garage", " Failed Check, status =", status}));
    }
}
