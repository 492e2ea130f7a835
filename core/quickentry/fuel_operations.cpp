// The quick-entry operations on fuel costs: the fuel-cost data loaded on
// demand, the selection lists of the rate blocks of each fuel that the rate
// dialog offers, and the fuel costs that the calculation of the generated
// house for the heating-capacity dialog needs (QEMFUN runs that calculation).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/quickentry/quick_entry_operations.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/fuel/rate_setup.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {
namespace {

constexpr int32_t kFuels = 5;
constexpr int32_t kMostRateBlocks = 16;

// The lists made for fuels 1 to 5 by the last rate-list operations.
std::array<int32_t, kFuels>& fuelLists() {
    static std::array<int32_t, kFuels> lists{};
    return lists;
}

// Removes a kept list from the core's list store. Its number is the only
// handle on the list, so it is never dropped without the list.
void removeRateList(int32_t& number) {
    if (number == 0) return;
    for (int32_t slot = std::max<int32_t>(REPTCH.NaxQue, 0) + 1; slot <= REPTCH.MaxQue; ++slot) {
        if (REPTCH.QUENUM(slot) == number) {
            REPTCH.QUENUM(slot) = 0;
            break;
        }
    }
    number = 0;
}

void removeRateLists() {
    for (int32_t& number : fuelLists()) removeRateList(number);
}

bool namesCostFile(std::string_view name) {
    const std::size_t at = name.find(".CST");
    return at != std::string_view::npos && at + 1 >= 4;
}

void loadFuelCosts() {
    loadFuelCostFile(FILNAM.FCPTH);
    // The lists of the data just replaced are of no more use: removed, not
    // forgotten, or every reload would keep their room for good.
    removeRateLists();
    DEVICE.IODFLT(16) = FUELC01.NUMFUEL;
}

// Fuel-cost data loaded unless it is already, from the house's fuel-cost
// file or else the active fuel library.
void ensureFuelCosts(int32_t op) {
    if ((op == QEM_CALC && FUELC01.FCFLdd == 0) || op == 26) DEVICE.IODFLT(16) = 0;
    if (DEVICE.IODFLT(16) != 0 && !namesCostFile(FUELC02.FCFiln.view())) {
        DEVICE.IODFLT(16) = 0;
        FUELC01.FCFLdd = 0;
    }
    if (DEVICE.IODFLT(16) == 0 && DEVICE.IODFLT(23) == kInteractiveProgram) loadFuelCosts();
}

void rateList(int32_t fuel, int32_t& status) {
    status = 0;
    if (DEVICE.IODFLT(16) < 1) return;
    std::vector<Chars<64>> lines;
    const int32_t blocks = std::clamp<int32_t>(FUELC01.NUMFUEL, 0, int32_t(fuelBlockCapacity));
    for (int32_t i = 1; i <= blocks && int32_t(lines.size()) < kMostRateBlocks; ++i) {
        if (FUELC01.FUELTYP(i) != fuel) continue;
        const std::string_view name = trimmed(FUELC02.FUELNM(i).view());
        std::string line = composeLine("(a,a,a)", {std::string(FUELC02.FuelID(i).view()), " - ", std::string(name)});
        line.resize(std::min(line.size(), name.size() + 11));
        Chars<64> label{};
        label.assign(line);
        lines.push_back(label);
    }
    if (lines.empty()) ROUTSTR(" LVbuild QEMFUN Stop @ Fuel Lib Incomplete");
    for (std::size_t k = 0; k < lines.size(); ++k) FILNAM.FILTXT(int32_t(k + 1)).assign(lines[k].view());
    int32_t& kept = fuelLists()[std::size_t(fuel - 1)];
    removeRateList(kept);
    int32_t number = 0;
    SetQue(number, lines);
    kept = number;
    status = number;
}

}  // namespace

bool fuelOperation(int32_t op) { return op >= 20 && op <= 27; }

void fuelCosts(int32_t op, int32_t& status) {
    ensureFuelCosts(op);
    if (op <= 24) {
        rateList(op - 19, status);
    } else if (op == 25) {
        removeRateLists();
        status = 0;
    } else if (op == 26) {
        FUELC01.FCFLdd = int16_t(DEVICE.IODFLT(16) >= 1 ? 1 : 0);
    } else if (FUELC01.FCFLdd != 0) {
        applyQuickEntryRatePicks();
    }
}

}  // namespace ovt::qem
