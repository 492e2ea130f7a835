// CASEDIF: one value of the base image against the upgrade image.
#include <cmath>
#include <cstdint>

#include "core/cases/case_memory_steps.h"
#include "core/cases/memtran.h"
#include "core/records/economics.h"

namespace ovt {
namespace {

using case_memory::kBaseSlot;
using case_memory::kUpgradeSlot;

constexpr float kRealTolerance = 0.01f;  // differences up to this are equal

enum Kind : int32_t { kOption = 1, kValue = 2, kCode = 3 };

// A "#" in a code stands for a blank; the image keeps the blanked code.
void blankHashes(Chars<10>& code) {
    for (char& c : code.c) {
        if (c == '#') c = ' ';
    }
}

bool differ(int32_t kind, int32_t index) {
    EcodatRecord& e = ECODAT;
    switch (kind) {
    case kOption: return e.CaseOpt(kBaseSlot, index) != e.CaseOpt(kUpgradeSlot, index);
    case kValue: return std::fabs(e.CaseRel(kUpgradeSlot, index) - e.CaseRel(kBaseSlot, index)) > kRealTolerance;
    case kCode:
        blankHashes(e.CaseCod(kBaseSlot, index));
        blankHashes(e.CaseCod(kUpgradeSlot, index));
        return e.CaseCod(kBaseSlot, index).view() != e.CaseCod(kUpgradeSlot, index).view();
    default: return false;
    }
}

}  // namespace

void CASEDIF(int32_t kind, int32_t index, int32_t& flag) {
    if (differ(kind, index)) flag = 1;
}

}  // namespace ovt
