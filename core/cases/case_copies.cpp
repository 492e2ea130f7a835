// Copies between the working quick-entry case and its images. One list of
// the imaged fields serves both directions.
#include <cstdint>

#include "core/cases/case_memory_steps.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"

namespace ovt::case_memory {
namespace {

constexpr int32_t kFieldCount = 256;
constexpr int32_t kCodeCount = 32;
constexpr int32_t kFacades = 4;
constexpr int32_t kWindowKinds = 4;
constexpr int32_t kWindowRows = 10;
constexpr int32_t kDefaultKinds = 3;
constexpr int32_t kDefaultRows = 16;
constexpr int32_t kExposedFloorOption = 77;  // at least 1 in a saved case
constexpr int32_t kUpgradeOption = 66;
constexpr int32_t kMeasuresOption = 67;

// Calls move(working, image) for every imaged field of slot s.
template <typename Move>
void eachImagedField(int32_t s, Move move) {
    Qem001Record& q = QEM001;
    Qem002Record& codes = QEM002;
    EcodatRecord& e = ECODAT;
    for (int32_t i = 1; i <= kFieldCount; ++i) {
        move(q.QemOpt(i), e.CaseOpt(s, i));
        move(q.QemRel(i), e.CaseRel(s, i));
        move(q.QemRelFlg(i), e.CaseRelFlg(s, i));
        move(q.QemOptFlg(i), e.CaseOptFlg(s, i));
        if (i <= kCodeCount) move(codes.QemCod(i), e.CaseCod(s, i));
    }
    for (int32_t i = 1; i <= kFacades; ++i) {
        for (int32_t j = 1; j <= kWindowRows; ++j) {
            for (int32_t k = 1; k <= kWindowKinds; ++k) {
                move(q.WinOpt(i, k, j), e.CaseWinOpt(s, i, k, j));
                move(q.WinRel(i, k, j), e.CaseWinRel(s, i, k, j));
            }
            move(codes.WinCod(i, j), e.CaseWinCod(s, i, j));
        }
    }
    for (int32_t i = 1; i <= kDefaultRows; ++i) {
        for (int32_t k = 1; k <= kDefaultKinds; ++k) move(q.DFLTD01(k, i), e.CaseDflt(s, k, i));
    }
    move(QEM005.HtgModel, e.CaseHtgModel(s));
}

// The choices, values and value flags that describe the house rather than
// its upgrades (region, year built, storeys, plan, units, foundation type,
// orientation, weather, fuel-cost rates, areas and perimeters, ceiling
// heights), shared by both cases.
constexpr int32_t kHouseOptions[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   26,  27,  32,  33,
                                     34,  35,  36,  62,  81,  82,  83,  84,  103, 104, 105, 106,
                                     107, 149, 150, 153, 160, 161, 162, 163, 164, 165};
constexpr int32_t kHouseValues[] = {13, 14, 15, 16, 45, 46, 47, 48, 49, 50, 51, 52, 53,  54,  55,
                                    56, 57, 58, 59, 62, 63, 64, 96, 176, 177, 240, 241};
constexpr int32_t kHouseValueFlags[] = {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 176, 177};

}  // namespace

void saveCase(int32_t slot) {
    Qem001Record& q = QEM001;
    if (q.QemOpt(kExposedFloorOption) < 1) q.QemOpt(kExposedFloorOption) = 1;
    eachImagedField(slot, [](const auto& working, auto& image) { image = working; });
    // Both cases agree on whether an upgrade exists and measures were chosen.
    EcodatRecord& e = ECODAT;
    if (slot == kUpgradeSlot) {
        e.CaseOpt(kBaseSlot, kUpgradeOption) = q.QemOpt(kUpgradeOption);
        e.CaseOpt(kBaseSlot, kMeasuresOption) = q.QemOpt(kMeasuresOption);
    } else {
        e.CaseOpt(kUpgradeSlot, kMeasuresOption) = q.QemOpt(kMeasuresOption);
    }
}

// Whether measures were chosen for the savings calculator belongs to the
// house, as the measures and their costs do, not to a case: the case made
// working keeps the working word, so that a save after it writes the
// calculator's Setup whichever case was working before.
void restoreCase(int32_t slot) {
    Qem001Record& q = QEM001;
    const I4 measuresChosen = q.QemOpt(kMeasuresOption);
    eachImagedField(slot, [](auto& working, const auto& image) { working = image; });
    q.QemOpt(kMeasuresOption) = measuresChosen;
}

void takeHouseFieldsFromBase() {
    Qem001Record& q = QEM001;
    const EcodatRecord& e = ECODAT;
    for (const int32_t n : kHouseOptions) q.QemOpt(n) = e.CaseOpt(kBaseSlot, n);
    for (const int32_t n : kHouseValues) q.QemRel(n) = e.CaseRel(kBaseSlot, n);
    for (const int32_t n : kHouseValueFlags) q.QemRelFlg(n) = e.CaseRelFlg(kBaseSlot, n);
}

}  // namespace ovt::case_memory
