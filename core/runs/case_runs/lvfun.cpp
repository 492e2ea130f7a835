// LVFUN: calculating the working case while keeping the house data as they
// were, and resetting the savings calculator.
#include <string>

#include "core/cases/memtran.h"
#include "core/quickentry/calculated_capacity.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/case_runs/case_runs.h"
#include "core/runs/case_runs/case_steps.h"
#include "core/runs/case_runs/quick_entry_steps.h"
#include "core/runs/case_runs/savings.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace {

using namespace ovt;

constexpr int32_t kCapacityEnteredOption = 49;  // 1: the user entered the heating capacity

// The results a calculation leaves, kept across the restore of the house
// from the temporary file. The costs keep their validity with them: the
// restored house's own would show priced costs as unpriced, or the reverse.
struct KeptResults {
    int16_t design88;
    float results[27];  // GenDat(69..95)
    float genDat62;
    float costs[6];
    int16_t costsValid;
    float target;
    float designEnergy;
    float heatingCapacity;

    static KeptResults take() {
        const RawdatRecord& r = RAWDAT;
        KeptResults k{};
        k.design88 = r.GenDes(88);
        for (int32_t i = 0; i < 27; ++i) k.results[i] = r.GenDat(69 + i);
        k.genDat62 = r.GenDat(62);
        for (int32_t i = 0; i < 6; ++i) k.costs[i] = FUELC01.FCTOT(i + 1);
        k.costsValid = FUELC01.FCVALID;
        k.target = SUMMR1.Z7KTAR;
        k.designEnergy = SUMMR1.ASDHEC;
        k.heatingCapacity = r.HTGCAP;
        return k;
    }

    void putBack() const {
        RawdatRecord& r = RAWDAT;
        r.GenDes(88) = design88;
        for (int32_t i = 0; i < 27; ++i) r.GenDat(69 + i) = results[i];
        r.GenDat(62) = genDat62;
        for (int32_t i = 0; i < 6; ++i) FUELC01.FCTOT(i + 1) = costs[i];
        FUELC01.FCVALID = costsValid;
        SUMMR1.Z7KTAR = target;
        SUMMR1.ASDHEC = designEnergy;
        r.HTGCAP = heatingCapacity;
    }
};

// The calculated heating output capacity becomes the model's, in kW and in
// BTU/h, unless the user entered one.
void takeHeatingCapacity(const KeptResults& kept) {
    if (QEM001.QemOpt(kCapacityEnteredOption) == 1) return;
    qem::keepCalculatedCapacity(kept.heatingCapacity, RAWCHR.IUNITS(1) == 'M');
}

// Operations 11 (withCheck) and 27. A failed calculation is answered even
// when the house is put back well.
void calculate(bool withCheck, int32_t& status) {
    FilnamRecord& names = FILNAM;
    const auto documentPath = names.LSTHSE;
    auto pathsBack = [&] {
        names.HFILE1 = documentPath;
        names.LSTHSE = documentPath;
    };
    const ModeRefusalWatch sinceSave;
    int32_t t = 0;
    QEMFUN(QEM_TMPSAVE, t);
    if (!withCheck) pathsBack();
    if (t == 0) {
        int32_t calculation = 0;
        QEMFUN(QEM_CALC, calculation);
        const KeptResults kept = KeptResults::take();
        if (withCheck) {
            pathsBack();
            RAWDAT.GenDes(99) = 0;
            QEMCHK(CHK_CALC, status);
        }
        case_runs::restoreTemporaryHouse(t, sinceSave);
        kept.putBack();
        takeHeatingCapacity(kept);
        if (t == 0 && calculation != 0) t = calculation;
    }
    if (t != 0) status = t;
}

void reset(int32_t& status) {
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_GETBASE, ignored);
    Qem001Record& q = QEM001;
    q.QemOpt(66) = 0;
    q.QemOpt(67) = 0;
    MEMTRAN(MEMTRAN_SAVUPG, ignored);
    MEMTRAN(MEMTRAN_SAVBASE, ignored);
    for (int32_t r = 1; r <= 32; ++r) {
        q.ECMflags(r) = 0;
        q.ECMopt2(r) = 0.0f;
        q.ECMopt3(r) = 0;
        for (int32_t k = 1; k <= 16; ++k) q.ECMval(k, r) = 0.0f;
    }
    q.ECMflags(kIndividuallyFlag) = 1;
    status = 0;
}

}  // namespace

OVT_API void LVFUN(const int32_t& op, int32_t& status) {
    status = 0;
    switch (op) {
    case LVFUN_SAVINGS: savings::run(status); return;
    case LVFUN_CALCCHK: calculate(true, status); return;
    case LVFUN_CALC: calculate(false, status); return;
    case LVFUN_RESET: reset(status); return;
    default: break;
    }
    COREMB(composeLine("(a,i9)", {" Ill LVfun call #", op}));
    ABTERM(0);
    status = kUnknownRunOperation;
}
