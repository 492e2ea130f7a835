#include "core/calc/balance/room_scratch.h"

#include <cstring>

#include "core/records/roomdat.h"

namespace ovt::balance {

void clearRoomWords(std::size_t from, std::size_t words) {
    std::memset(reinterpret_cast<unsigned char*>(&ROOMDAT) + from, 0, 4 * words);
}

void clearRoomScratch() {
    for (std::size_t from : {1958760u, 1959480u, 1960200u, 1960400u, 1961000u, 1961200u, 1961800u, 2172376u}) {
        clearRoomWords(from, 50);
    }
    for (std::size_t from : {2172880u, 2177800u, 2187144u, 2187272u}) clearRoomWords(from, 32);
    // The infiltration model reads the furnace's part-load ratios of the
    // month before; the first month of a balance has none.
    for (R4& ratio : ROOMDAT.BPLBIN) ratio = 0.0f;
    // The air conditioner's fan energy and running hours of the month are
    // written in cooling months only but read in every month: a year starts
    // from none, as the first calculation of a process does.
    ROOMDAT.CLFANE = 0.0f;
    ROOMDAT.CLHRON = 0.0f;
}

}  // namespace ovt::balance
