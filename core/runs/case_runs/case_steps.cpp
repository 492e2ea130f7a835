#include "core/runs/case_runs/case_steps.h"

#include "core/calc/air/as_operated.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/quick_entry_steps.h"

namespace ovt::case_runs {
namespace {

constexpr int32_t kBlowerDoorTest = 2;
constexpr int32_t kCorrectionOption = 152;
constexpr int32_t kCorrect = 1;
constexpr int32_t kBaseSlot = 1;
constexpr int32_t kUpgradeSlot = 2;
constexpr int32_t kCoefficient = 242, kExponent = 243;
constexpr int32_t kPonyWalls = 15;  // component type of the pony walls
constexpr int32_t kBasement = 2;
constexpr int32_t kBasementWallChoice = 2;

}  // namespace

void markUpgradeForCorrection() {
    if (QEM001.QemOpt(65) != kBlowerDoorTest) return;
    ECODAT.CaseOpt(kUpgradeSlot, kCorrectionOption) = kCorrect;
    ECODAT.CaseRel(kUpgradeSlot, kCoefficient) = CALDAT.C;
    ECODAT.CaseRel(kUpgradeSlot, kExponent) = CALDAT.E1;
    // The base case holds its test's exponent too. A house loaded without
    // one has it worked out again by the loader's check, which also gives it
    // to the upgrade: the reload of the temporary house in the first
    // calculation would replace the exponent just taken by that one, equal
    // only to the last bits, and the flues held at their share of the
    // leakage turn those bits into cents.
    QEM001.QemRel(kExponent) = CALDAT.E1;
    ECODAT.CaseRel(kBaseSlot, kExponent) = CALDAT.E1;
}

void correctLeakageArea() {
    if (QEM001.QemOpt(kCorrectionOption) != kCorrect) return;
    float area = 0.0f;
    FIX_AS_OP(area);
    QEM001.QemRel(6) = area;
}

void carryModelIntoFoundation() {
    if (BSMT96.iFndatn(1, 1) == kBasement && QEM001.QemOpt(83) == kBasementWallChoice) {
        BSMT96.rFndatn(1, 1) = QEM001.QemRel(177);
    }
    if (RAWDAT.NCOMP(kPonyWalls) > 0) {
        BSMT96C.FndNam(1, 5) = RAWCHR.ponyWallLintelName(1);
        BSMT96C.cFnd3(1) = RAWCHR.LinCod(3, 1);
    }
}

void restoreTemporaryHouse(int32_t& t, const ModeRefusalWatch& sinceSave) {
    QEMFUN(QEM_TMPRESTORE, t);
    int32_t deleted = 0;
    QEMFUN(QEM_TMPDELETE, deleted);
    if (t == 0) t = deleted;
    if (sinceSave.refused()) setHouseToGeneralMode();
}

}  // namespace ovt::case_runs
