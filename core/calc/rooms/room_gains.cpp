/*
 * Hands out to the rooms the loads that arise elsewhere. ROOMGAIN resets the people and appliance
 * gains, finds the rooms and basements of each special kind, and spreads the gains over them,
 * falling back to room 1. FNDROOM first sums the floor area standing on each foundation, then
 * checks that every load has somewhere to go, and only then shares the loads by area through
 * addShare. Both write straight into ROOMDAT, and ROOMGAIN also writes to the foundation records
 * in BSMT96. FNDROOM adds to ROOMHL and ROOMHG without clearing them, so a second call on the same
 * totals would count the foundations twice.
 */
#include "core/calc/rooms/room_gains.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/calc/foundation/foundation_lines.h"
#include "core/records/bsmt96.h"
#include "core/records/foundation_kinds.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {
namespace {

using foundation::trace;

constexpr int kRooms = 32;
constexpr int kFoundations = 24;
enum RoomKind { kKitchen = 1, kLiving = 2, kDining = 3 };
constexpr float kLeastCoveredArea = 0.1f;  // m2 of rooms a foundation needs under them
constexpr float kLeastCarriedLoss = 0.1f;  // W of a basement's loss its rooms must carry

// The clamp keeps loops over the rooms inside the 32-room tables, whatever NROOM holds.
int roomCount() { return std::clamp<int>(ROOMDAT.NROOM, 0, kRooms); }

std::string roomName(int r) { return std::string(trimmed(ROOMDATC.ROOMNM(r).view())); }

// Rooms and basement foundations of one kind.
struct Special {
    std::array<bool, kRooms> rooms{};
    std::array<bool, kFoundations> basements{};
    int count = 0;
};

Special specialOf(int kind) {
    Special s;
    for (int r = 1; r <= roomCount(); ++r) {
        if (ROOMDAT.ROOMKD(r) != kind) continue;
        s.rooms[static_cast<std::size_t>(r - 1)] = true;
        ++s.count;
    }
    for (int k = 1; k <= kFoundations; ++k) {
        // Word 5 is read as a room kind for basements only, hence the type test first.
        if (!isBasement(BSMT96.iFndatn(k, 1)) || BSMT96.iFndatn(k, 5) != kind) continue;
        s.basements[static_cast<std::size_t>(k - 1)] = true;
        ++s.count;
    }
    return s;
}

// Shares `gain` evenly over the rooms (into `roomGain`) and basements
// (into rFndatn(k, basementWord)) of one kind.
void spread(const Special& s, float gain, Array<R4, 32>& roomGain, int basementWord, const char* label, bool on) {
    const float each = gain / static_cast<float>(s.count);
    for (int r = 1; r <= kRooms; ++r) {
        if (!s.rooms[static_cast<std::size_t>(r - 1)]) continue;
        // Adds rather than assigns, so that a room or basement receiving several gains keeps them
        // all; ROOMGAIN has zeroed the totals beforehand.
        roomGain(r) += each;
        trace(on, "(a,i3,f10.1)", {label, r, each});
    }
    for (int k = 1; k <= kFoundations; ++k) {
        if (!s.basements[static_cast<std::size_t>(k - 1)]) continue;
        BSMT96.rFndatn(k, basementWord) += each;
        trace(on, "(a,a,i3,f10.1)", {label, "Fnd", k, each});
    }
}

constexpr int kPeopleWord = 50;
constexpr int kApplianceWord = 51;

// Room or foundation number n is checked before it is used as an index. A number of 0 or less, or
// a location other than 1 (room) or 2 (foundation), drops the gain silently; a number too high
// drops it with a routed message.
void laundryGain(float laundry, bool on) {
    const int where = RAWDAT.GenDes(128);
    const int n = RAWDAT.GenDes(129);
    if (n <= 0) return;
    if (where == 1) {
        if (n > roomCount()) {
            foundation::route("(a,i6)", {" Laundry room not in the house, no laundry gain:", n});
            return;
        }
        ROOMDAT.ROOMAG(n) += laundry;
        trace(on, "(a,i3,f10.1)", {" Laundry adding", n, laundry});
    } else if (where == 2) {
        if (n > kFoundations) {
            foundation::route("(a,i6)", {" Laundry foundation out of range, no laundry gain:", n});
            return;
        }
        BSMT96.rFndatn(n, kApplianceWord) += laundry;
        trace(on, "(a,i3,f10.1)", {" Laundry addingFnd", n, laundry});
    }
}

enum FoundationClass { kSlab, kCrawlSpace, kBasementClass };

// Anything that is neither a slab on grade nor a basement counts as a crawl space, so the result
// means something only for types that sharedWithRooms has let through.
FoundationClass classOf(int type) {
    if (type == kSlabOnGrade) return kSlab;
    if (isBasement(type)) return kBasementClass;
    return kCrawlSpace;
}

bool sharedWithRooms(int type) { return type >= kBasement && type <= kWalkoutBasement; }

// Puts `share` of foundation k's loads into room r.
void addShare(int r, int k, float share, const FoundationDesignLoads& W, bool temporaryRoom, bool on) {
    const bool basement = classOf(BSMT96.iFndatn(k, 1)) == kBasementClass;
    const std::string prefix = temporaryRoom ? " NR" : "";
    if (basement) {
        const float loss = W(k, 3) * share;
        ROOMDAT.ROOMFL(r) += loss;
        // ROOMFL keeps the foundation part on its own, while ROOMHL is the room's running loss,
        // which ROOMSUM later builds on.
        ROOMDAT.ROOMHL(r) += loss;
        trace(on, "(a,2i3,f10.1)", {prefix + " Bsm load", r, k, loss});
        return;
    }
    const float loss = W(k, 1) * share;
    const float gain = W(k, 2) * share;
    ROOMDAT.ROOMFL(r) += loss;
    ROOMDAT.ROOMHL(r) += loss;
    ROOMDAT.ROOMFG(r) += gain;
    ROOMDAT.ROOMHG(r) += gain;
    const char* label = classOf(BSMT96.iFndatn(k, 1)) == kSlab ? " Slab load" : " C/S load";
    trace(on, "(a,2i3,2f10.1)", {prefix + label, r, k, loss, gain});
}

}  // namespace

void ROOMGAIN(bool temporaryRoom, float people, float kitchen, float laundry) {
    const bool on = diagnosticsOn();
    // The reset must come before any spreading, because the gains below are accumulated. All 32
    // rooms are cleared, not just those in use, so nothing lingers from a larger house.
    for (int r = 1; r <= kRooms; ++r) ROOMDAT.ROOMPG(r) = ROOMDAT.ROOMAG(r) = 0.0f;
    for (int k = 1; k <= kFoundations; ++k) BSMT96.rFndatn(k, kPeopleWord) = BSMT96.rFndatn(k, kApplianceWord) = 0.0f;
    const Special kitchens = specialOf(kKitchen);
    const Special living = specialOf(kLiving);
    const Special dining = specialOf(kDining);
    trace(on, "(a,3i4)", {" Number of special rooms", kitchens.count, living.count, dining.count});

    // The count includes basements: a house whose only kitchen is in the basement sends the whole
    // gain there and none to room 1.
    if (kitchens.count == 0) {
        ROOMDAT.ROOMAG(1) = kitchen;
        if (!temporaryRoom) trace(on, "(3a,f10.1)", {"Kitchen gains to Room #1 (", roomName(1), ")", kitchen});
    } else {
        spread(kitchens, kitchen, ROOMDAT.ROOMAG, kApplianceWord, " Kitchen adding", on);
    }

    // Dining rooms get the people gain only if there is no living room at all; the two kinds never
    // share it.
    if (living.count > 0) {
        spread(living, people, ROOMDAT.ROOMPG, kPeopleWord, " Living adding", on);
    } else if (dining.count > 0) {
        spread(dining, people, ROOMDAT.ROOMPG, kPeopleWord, " Dining adding", on);
    } else {
        ROOMDAT.ROOMPG(1) += people;
        if (!temporaryRoom) trace(on, "(3a,f10.1)", {"People gains to Room #1 (", roomName(1), ")", people});
    }
    laundryGain(laundry, on);
}

void FNDROOM(const FoundationDesignLoads& W, bool temporaryRoom, int32_t& status) {
    const bool on = diagnosticsOn();
    for (int r = 1; r <= kRooms; ++r) ROOMDAT.ROOMFL(r) = ROOMDAT.ROOMFG(r) = 0.0f;
    std::array<float, kFoundations> covered{};
    int counted = 0;
    for (int k = 1; k <= kFoundations; ++k) {
        const int type = BSMT96.iFndatn(k, 1);
        if (!sharedWithRooms(type)) continue;
        ++counted;
        for (int r = 1; r <= roomCount(); ++r) {
            // Rooms on the same foundation add up: rooms of 30 and 10 m2 on foundation 2 make
            // covered[1] 40 m2.
            if (ROOMDAT.ROOMFN(r) == k) covered[static_cast<std::size_t>(k - 1)] += ROOMDAT.ROOMFA(r);
        }
        trace(on, "(a,2i3,f10.2)", {" iFndsRefd ", k, type, covered[static_cast<std::size_t>(k - 1)]});
    }
    if (counted == 0) return;

    // The temporary room has no floor area to share by, so it takes each foundation with a share
    // of 1, and the check for uncovered foundations is passed over.
    if (temporaryRoom) {
        for (int k = 1; k <= kFoundations; ++k) {
            if (sharedWithRooms(BSMT96.iFndatn(k, 1))) addShare(1, k, 1.0f, W, true, on);
        }
        return;
    }

    // All foundations are checked before anything is shared, so one call reports every fault and
    // an error leaves ROOMHL and ROOMHG untouched.
    int errors = 0;
    for (int k = 1; k <= kFoundations; ++k) {
        const int type = BSMT96.iFndatn(k, 1);
        if (!sharedWithRooms(type) || covered[static_cast<std::size_t>(k - 1)] >= kLeastCoveredArea) continue;
        int message = 0;
        switch (classOf(type)) {
            case kSlab: message = 1554; break;
            case kCrawlSpace: message = 1555; break;
            // A basement without rooms on it is accepted if its column 3 loss is at most 0.1 W, as
            // nothing noticeable is then left out.
            case kBasementClass: message = W(k, 3) > kLeastCarriedLoss ? 1556 : 0; break;
        }
        if (message == 0) continue;
        foundation::reportMessage(message, {k, BSMT96.rFndatn(k, 5).get()});
        ++errors;
    }
    if (errors > 0) {
        status += errors;
        return;
    }
    for (int r = 1; r <= roomCount(); ++r) {
        const int k = ROOMDAT.ROOMFN(r);
        // A room may name no foundation or one that is not shared; the range test must come first,
        // since k is then used as an index.
        if (k < 1 || k > kFoundations || !sharedWithRooms(BSMT96.iFndatn(k, 1))) continue;
        const float area = covered[static_cast<std::size_t>(k - 1)];
        // Shares on one foundation add up to 1: with 40 m2 covered, rooms of 30 and 10 m2 take
        // 0.75 and 0.25 of the load. The area test avoids dividing by zero for a basement that
        // passed the check with no area.
        addShare(r, k, area > 0.0f ? ROOMDAT.ROOMFA(r) / area : 0.0f, W, false, on);
    }
}

}  // namespace ovt
