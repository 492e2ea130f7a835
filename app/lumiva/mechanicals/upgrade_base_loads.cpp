#include "app/lumiva/mechanicals/upgrade_base_loads.h"

#include <cmath>
#include <cstdint>

#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kBaseImage = 1, kUpgradeImage = 2;
constexpr int32_t kBaseLoad = 3;  // QemRel, kWh/day
// QemOpt: occupants, how the base load is given, gas stove, gas dryer, their fuel.
constexpr int32_t kBaseLoadChoices[] = {24, 25, 46, 47, 55};
constexpr float kSameValue = 0.01f;  // the case memory's equality of reals

}  // namespace

bool upgradeHoldsOwnBaseLoads() {
    const EcodatRecord& e = ECODAT;
    for (const int32_t n : kBaseLoadChoices)
        if (e.CaseOpt(kBaseImage, n) != e.CaseOpt(kUpgradeImage, n)) return true;
    return std::fabs(e.CaseRel(kUpgradeImage, kBaseLoad) - e.CaseRel(kBaseImage, kBaseLoad)) > kSameValue;
}

void takeBaseCaseBaseLoads() {
    Qem001Record& m = QEM001;
    for (const int32_t n : kBaseLoadChoices) m.QemOpt(n) = ECODAT.CaseOpt(kBaseImage, n);
    m.QemRel(kBaseLoad) = ECODAT.CaseRel(kBaseImage, kBaseLoad);
}

}  // namespace ovt::lumiva
