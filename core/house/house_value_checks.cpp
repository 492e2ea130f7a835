#include "core/house/house_value_checks.h"

#include "core/house/house_file_format.h"
#include "core/house/house_refusal.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/model_holds.h"
#include "core/records/rawdat.h"

namespace ovt::house {
namespace {

constexpr int32_t kBaseLoadRefusedMessage = 10285;

}  // namespace

bool houseValuesHold(int32_t& status, HouseCheck check) {
    // The base load the mechanicals page takes, which the generator copies
    // into the detailed house.
    constexpr ranges::Range kBaseLoad = ranges::PhysicalBounds::baseLoad;
    const float load = RAWDAT.BASLOD();
    if (kBaseLoad.holds(load)) return true;
    refuseHouseFile(check, kBaseLoadRefusedMessage, qem::shownNumber(load), qem::shownNumber(kBaseLoad.low),
                    qem::shownNumber(kBaseLoad.high), kHouseValueRefused, status);
    return false;
}

}  // namespace ovt::house
