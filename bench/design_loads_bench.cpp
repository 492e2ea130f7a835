// The room-by-room design loads of a 12-room house of Ottawa's climate on a
// basement (rooms 1 to 6) and a closed crawl space (rooms 7 to 12), with
// windows on every wall, doors, an attic ceiling per room and the AIM-2
// design air change of a house with a gas furnace. A year of the cooling
// model runs in cooling_bench.cpp.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/shipped_home.h"
#include "core/calc/rooms/room_by_room.h"
#include "core/house/new_house.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace {

using namespace ovt;

// Times Room_By_Room on a house that is written straight into the global records. The benchmark
// starts the core and calls NEWHSE; then house(), foundations() and rooms() fill in the inputs
// shared by the whole house, the two foundations and the twelve rooms. Those three must come after
// NEWHSE, since they write over the house it leaves. The calculation takes its house from these
// records and leaves its loads in ROOMDAT, where a check after the timed loop reads them.
constexpr int kRooms = 12;

// Writes the inputs that hold for the house as a whole. FRCCEL, FRCWAL and FRCFLR are shares of
// one total, 0.3 + 0.5 + 0.2 = 1, so a change to one needs a matching change in the others.
void house() {
    RawdatRecord& r = RAWDAT;
    CALDAT.VolHse = 650.0f;
    CALDAT.C = 0.05f;
    CALDAT.E1 = 0.65f;
    r.GenDes(103) = 0;
    r.FRCCEL() = 0.3f;
    r.FRCWAL() = 0.5f;
    r.FRCFLR() = 0.2f;
    r.BLDGHT() = 6.0f;
    r.FLUEHT() = 7.5f;
    r.AIMHGT() = 10.0f;
    r.FF() = 127.0f;
    r.HTGTYP() = 2;
    r.HTGSUB = 2;
    HEATPM.FURCAP = 22.0f;
    r.GenDat(10) = 21.0f;
    r.GenDat(11) = 24.0f;
    r.GenDat(2) = 200.0f;
    r.GenDes(96) = 1;
    r.GenDes(12) = 7;
    r.GenDes(257) = 2;
    r.GenDes(258) = 2;
    r.GenDes(259) = 0;
    PARM.TDSGNH() = -25.0f;
    PARM.DCDBT = 30.0f;
    PARM.DCWBT = 23.0f;
    PARM.WLAT = 45.3f;
    PARM.TDIFM2(7) = 11.0f;
}

void foundations() {
    // Clears the integer entries of every foundation, so that just the codes set below are
    // non-zero. The real entries are not cleared here.
    BSMT96.iFndatn = {};
    // Returns a reference, so the assignments below write into the record. Despite its name it
    // also fills foundation 2, the crawl space.
    auto basement = [](int k, int n) -> R4& { return BSMT96.rFndatn(k, n); };
    BSMT96.iFndatn(1, 1) = 2;
    basement(1, 1) = 2.4f;
    basement(1, 3) = 40.0f;
    basement(1, 5) = 100.0f;
    BSMT96.iFndatn(2, 1) = 4;
    BSMT96.iFndatn(2, 10) = 1;
    basement(2, 1) = 1.0f;
    basement(2, 3) = 40.0f;
    basement(2, 5) = 100.0f;
    basement(2, 11) = 20.0f;
    basement(2, 16) = 2.0f;
    CALDAT.ARENT(5, 1) = 40.0f;
    CALDAT.ELANET(5, 1) = 2.0f;
}

void rooms() {
    RoomdatRecord& R = ROOMDAT;
    R.NROOM = kRooms;
    for (int r = 1; r <= kRooms; ++r) {
        for (int c = 1; c <= 2; ++c) {
            R.NROOMC(r, 2) = 2;
            R.ROOMAR(r, 2, c) = 12.0f;
            R.ROOMRS(r, 2, c) = 3.0f;
            // Gives the room's two walls neighbouring orientations from 1 to 8, wrapping round:
            // room 1 gets 3 and 4, room 6 gets 8 and 1.
            R.ROOMIA(r, 2, 1, c) = (r + c) % 8 + 1;
            ROOMDATC.roomCodes(r, 2, c).assign("0000000000");
            // One window on each wall, in the group of the wall's orientation.
            const int g = (r + c) % 8 + 1;
            // Window groups follow the other component types, so group g is counted under type g +
            // 17, from 18 to 25. The two walls of a room never share a group, so the second window
            // does not overwrite the first although both use slot 1.
            R.NROOMC(r, g + 17) = 1;
            ROOMDATC.ROOMAD(r, g, 1).assign(c == 1 ? "M1" : "M2");
            ROOMDATC.ROOMWC(r, g, 1).assign("200000");
            R.windowCount(r, g, 1) = 1;
            R.ROOMWT(r, g, 1) = 181.0f;
            R.windowValues(r, g, 3, 1) = 1.2f;
            R.windowValues(r, g, 6, 1) = 1.0f;
        }
        R.NROOMC(r, 1) = 1;
        R.ROOMAR(r, 1, 1) = 16.0f;
        R.ROOMRS(r, 1, 1) = 7.0f;
        R.ROOMIA(r, 1, 1, 1) = r % 2 == 0 ? 4 : 1;
        ROOMDATC.roomCodes(r, 1, 1).assign("0000000000");
        R.NROOMC(r, 3) = 1;
        R.ROOMAR(r, 3, 1) = 1.8f;
        R.ROOMRS(r, 3, 1) = 0.7f;
        R.entryValues(r, 3, 1, 1) = 0.9f;
        R.entryValues(r, 3, 2, 1) = 2.0f;
        // The door's address goes in group 9, after the eight window groups, and places it on the
        // room's first main wall.
        ROOMDATC.ROOMAD(r, 9, 1).assign("M1");
        R.ROOMFA(r) = 16.0f;
        // The number of the foundation under the room, as filled by foundations(): 1 is the
        // basement, 2 the crawl space.
        R.ROOMFN(r) = r <= 6 ? 1 : 2;
        R.ROOMKD(r) = r == 1 ? 1 : r == 2 ? 2 : 0;
        std::string name = "Room ";
        name += std::to_string(r);
        ROOMDATC.ROOMNM(r).assign(name);
    }
}

void BM_RoomByRoomOfATwelveRoomHouse(benchmark::State& state) {
    const bench::ShippedHome home;
    home.prepareStartup();
    int32_t started = 0;
    BOOTIT(started);
    NEWHSE();
    house();
    foundations();
    rooms();
    int32_t status = 0;
    for (auto _ : state) {
        // Both work records start zeroed in each pass, so nothing in them carries over from the
        // pass before.
        Aim2Record aim{};
        BsmBalRecord basement{};
        Room_By_Room(aim, basement, status);
        benchmark::DoNotOptimize(ROOMDAT.TOTHL);
    }
    bool everyRoom = true;
    // A load that is zero, negative or not a number fails the comparison, so one bad room is
    // enough to report the run as an error.
    for (int r = 1; r <= kRooms; ++r) everyRoom = everyRoom && ROOMDAT.ROOMHL(r) > 0.0f && ROOMDAT.ROOMHG(r) > 0.0f;
    if (status != 0 || !everyRoom) {
        state.SkipWithError(("the design loads failed, status " + std::to_string(status)).c_str());
    }
}
BENCHMARK(BM_RoomByRoomOfATwelveRoomHouse);

}  // namespace
