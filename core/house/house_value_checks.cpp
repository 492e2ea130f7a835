#include "core/house/house_value_checks.h"

#include <string>

#include "core/house/house_file_format.h"
#include "core/house/house_refusal.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/model_holds.h"
#include "core/records/rawdat.h"

namespace ovt::house {
namespace {

constexpr int32_t kBaseLoadRefusedMessage = 10285;
constexpr int32_t kRoomCountRefusedMessage = 10386;

// The rooms of each kind and of the basement that the ventilation capacity
// counts: none of a kind, up to the most rooms the ventilation form takes
// for a whole house. The calculation adds them in 2-byte words.
constexpr std::size_t kRoomCounts = 6;

bool roomCountsHold(int32_t& status, HouseCheck check) {
    constexpr int32_t kMostRooms = ranges::VentilationTargetsForm::mostRooms;
    for (std::size_t k = 1; k <= kRoomCounts; ++k) {
        const int32_t rooms = RAWDAT.roomCounts(k);
        if (rooms >= 0 && rooms <= kMostRooms) continue;
        const std::string field = k < kRoomCounts ? "ROOMCT(" + std::to_string(k) + ")" : "BSMRM";
        refuseHouseFile(check, kRoomCountRefusedMessage, field + " = " + std::to_string(rooms), "0",
                        std::to_string(kMostRooms), kHouseValueRefused, status);
        return false;
    }
    return true;
}

}  // namespace

bool houseValuesHold(int32_t& status, HouseCheck check) {
    // The base load the mechanicals page takes, which the generator copies
    // into the detailed house.
    constexpr ranges::Range kBaseLoad = ranges::PhysicalBounds::baseLoad;
    const float load = RAWDAT.BASLOD();
    if (!kBaseLoad.holds(load)) {
        refuseHouseFile(check, kBaseLoadRefusedMessage, qem::shownNumber(load), qem::shownNumber(kBaseLoad.low),
                        qem::shownNumber(kBaseLoad.high), kHouseValueRefused, status);
        return false;
    }
    return roomCountsHold(status, check);
}

}  // namespace ovt::house
