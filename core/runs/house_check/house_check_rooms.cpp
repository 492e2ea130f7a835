// The rooms that receive the kitchen, people and laundry gains of the
// room-by-room loads. The check only reports where the gains will go when a
// house with rooms has no such room.
#include <algorithm>
#include <string>

#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kKitchen = 1;
constexpr int32_t kLivingRoom = 2;
constexpr int32_t kDiningRoom = 3;
constexpr int32_t kMaxRooms = 32;

// Four tallies and one number: laundry holds the room number taken from GenDes(129), not a count,
// and 0 means no room was given.
struct SpecialRooms {
    int32_t kitchens = 0;
    int32_t livingRooms = 0;
    int32_t diningRooms = 0;
    int32_t basements = 0;
    int32_t laundry = 0;
};

void countKind(SpecialRooms& found, int32_t kind) {
    if (kind == kKitchen) ++found.kitchens;
    if (kind == kLivingRoom) ++found.livingRooms;
    if (kind == kDiningRoom) ++found.diningRooms;
}

// Clamping keeps the room loop within 1..32: a stored count of 40 gives 32, and a negative one
// gives 0, which counts as a house without rooms.
int32_t roomCount() { return std::clamp<int32_t>(ROOMDAT.NROOM, 0, kMaxRooms); }

SpecialRooms countSpecialRooms() {
    SpecialRooms found;
    for (int32_t r = 1; r <= roomCount(); ++r) countKind(found, ROOMDAT.ROOMKD(r));
    // A basement stands in for a kind no room has.
    const SpecialRooms rooms = found;
    for (std::size_t i = 1; i <= maxFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        // Types 2 and 7 are the basement and the walkout; other foundations neither count as
        // basements nor stand in for a room.
        if (type != 2 && type != 7) continue;
        ++found.basements;
        const int32_t kind = BSMT96.iFndatn(i, 5);
        // The test reads the copy taken after the rooms, not the running tallies, so the order of
        // foundations does not matter: with no kitchen among the rooms, two basements of kind 1
        // give kitchens = 2.
        if ((kind == kKitchen && rooms.kitchens == 0) || (kind == kLivingRoom && rooms.livingRooms == 0) ||
            (kind == kDiningRoom && rooms.diningRooms == 0)) {
            countKind(found, kind);
        }
    }
    // GenDes(128) selects how GenDes(129) is read: 1 makes it a room number, 2 a basement number,
    // which reportLaundry checks.
    if (RAWDAT.GenDes(128) == 1 && RAWDAT.GenDes(129) > 0) found.laundry = RAWDAT.GenDes(129);
    return found;
}

std::string firstRoomName() { return std::string(trimmed(ROOMDATC.ROOMNM(1).view())); }

// The laundry: a basement named by the house, else any basement, else room 1.
void reportLaundry(const SpecialRooms& found) {
    // The basement number must lie within the basements counted: with two basements, 3 names none
    // and the fallback message is given.
    const bool basementNamed = RAWDAT.GenDes(128) == 2 && RAWDAT.GenDes(129) >= 1 &&
                               RAWDAT.GenDes(129) <= found.basements;
    if (found.laundry > 0 || basementNamed) return;
    const std::string head = "There is no designated Laundry room, the Laundry gains will be";
    if (found.basements > 0) {
        ROUTSTR(head + " put into Basement #1 (" + std::string(trimmed(BSMT96C.FndNam(1, 1).view())) + ").");
    } else {
        ROUTSTR(head + " put into Room #1 (" + firstRoomName() + ").");
    }
}

}  // namespace

void reportSpecialRooms() {
    const SpecialRooms found = countSpecialRooms();
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,5i4)", {" Number of special rooms", found.kitchens, found.livingRooms,
                                       found.diningRooms, found.basements, found.laundry}));
    }
    // Past this point room 1 exists, so the messages below can name it.
    if (roomCount() < 1 || RAWDAT.GenDes(155) == 1) return;
    if (found.kitchens == 0) {
        COREMB("There are no Kitchens defined, the Kitchen gains will be put into Room #1 (" + firstRoomName() + ").");
    }
    // Either kind is enough to take the People gains, so both must be absent.
    if (found.livingRooms == 0 && found.diningRooms == 0) {
        COREMB("There are no Living rooms or Dining Rooms defined, the People gains will be put into Room #1 (" +
               firstRoomName() + ").");
    }
    reportLaundry(found);
}

}  // namespace ovt::house_check
