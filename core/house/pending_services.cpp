#include "core/house/pending_services.h"

#include <algorithm>

#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt {
namespace {

constexpr int32_t kNoSelection = -1;    // QemOpt(161) of a cleared model
constexpr int32_t kClearedOption166 = 2;

void clearModel() {
    Qem001Record& model = QEM001;
    std::fill(model.QemOpt.begin(), model.QemOpt.end(), I4(0));
    std::fill(model.QemRel.begin(), model.QemRel.end(), R4(0.0f));
    std::fill(model.QemOptFlg.begin(), model.QemOptFlg.end(), I4(0));
    std::fill(model.QemRelFlg.begin(), model.QemRelFlg.end(), I4(0));
    std::fill(model.WinOpt.begin(), model.WinOpt.end(), I4(0));
    std::fill(model.WinRel.begin(), model.WinRel.end(), R4(0.0f));
    Qem002Record& codes = QEM002;
    std::fill(codes.QemCod.begin(), codes.QemCod.end(), chars<10>("0000000000"));
    std::fill(codes.WinCod.begin(), codes.WinCod.end(), chars<6>("000000"));
    model.QemOpt(161) = kNoSelection;
    model.QemOpt(166) = kClearedOption166;
}

}  // namespace

void QEMFUN(int32_t op, int32_t& status) {
    status = op;
    if (op != QEM_CLEAR) return;
    clearModel();
    status = 0;
}

void QEMCHK(int32_t op, int32_t& status) { status = op; }

void DIMENSIONSF(int32_t iFun, R4&, R4&, R4&, R4&, int32_t& status) { status = iFun; }

void LVUTIL(int32_t, int32_t&) {}

void MEMTRAN(int32_t op, int32_t& status) { status = op; }

}  // namespace ovt
