#include "core/calc/calzer.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace {

using namespace ovt;

// The fields' zero is all zero bytes: one block write, not a store a field.
template <typename T, std::size_t... Dims>
void clear(Array<T, Dims...>& values) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(values.v), 0, sizeof values.v);
}

// Clears the bytes of `record` from offset `from` up to offset `to`, for
// blocks that the records lay out as runs of fields.
template <typename Record>
void clearBytes(Record& record, std::size_t from, std::size_t to) {
    std::memset(reinterpret_cast<unsigned char*>(&record) + from, 0, to - from);
}

void clearMonthlyResults() {
    clear(CALDAT.TmHLR);
    clear(CALDAT.INTGN);
    clear(CALDAT.SOLGN);
    clear(CALDAT.AUXHT);
    clear(CALDAT.YUCON);
    clear(CALDAT.TCRAWLM);
    clear(HEATPM.HTLODM);
    clear(PARM.TBSMON);
    clear(RETSCR.PV_MonRad);
    clear(RETSCR.PV_MonOut);
    clear(RETSCR.PV_MonKt);
    clear(FUELC01.DEVMON);
    clear(FUELC01.FCMON);
    clear(SUMMR1.MONTAB);
    clear(RAWDAT.DHWmDat);
    clear(ROOMDAT.FHLmon);
    clear(COOLCM.ACMON);
}

void clearYearArrays() {
    clear(HEATPM.heatingRatio);
    clear(HEATPM.HPENRG);
    clear(HEATPM.BKENRG);
    clear(HEATPM.HTFANM);
    clear(HEATPM.HTAUXM);
    clear(COOLCM.coolingTerm);
    clear(COOLCM.CLETOT);
    clear(COOLCM.coolingRatio);
    clear(COOLCM.CLMON1);
    clear(COOLCM.CLMON2);
    clear(COOLCM.CLELEC);
    clear(COOLCM.CLFANM);
    clear(COOLCM.CLELAT);
    clear(COOLCM.CLRHIN);
    clear(HRVDAT.HRVEFM);
    clear(HRVDAT.HRVKWH);
    clear(HRVDAT.HRVHRS);
    clear(CALDAT.AUXADD);
    clear(CALDAT.ACHMON);
}

// The annual sums are accumulated month by month, so a run that did not
// start from zero would count the previous run again.
void clearAnnualSums() {
    for (int k = 1; k <= 3; ++k) CALDAT.ANNBAL(k) = 0.0f;
    RAWDAT.resultsFlag() = 0;  // the results are invalid until the next calculation
    RAWDAT.GenDes(61) = 0;
    clearBytes(HRVDAT, offsetof(HrvdatRecord, annualVentilationSum1), offsetof(HrvdatRecord, HRVCLE));
    clearBytes(RETSCR, offsetof(RetscrRecord, PV_AnnHorRad), offsetof(RetscrRecord, PV_MonOut));
}

void clearAnnualResults() {
    clear(CALDAT.CMPMON);
    clear(CALDAT.CMPANN);
    clear(SUMMR1.ENDUSE);
    clear(FUELC01.FCTOT);
    clear(SUMMR1.endUseTail);
    clearBytes(SUMMR1, offsetof(Summr1Record, DHWLD), offsetof(Summr1Record, FANTB));
    clearBytes(SUMMR1, offsetof(Summr1Record, FANTB), offsetof(Summr1Record, reserved14516));
}

// The per-room table runs from ROOMFA to TOTFLA; ROOMFA is the room's entered
// floor area, which the design loads are shared by, so it stays.
void clearRoomResults() {
    clear(ROOMDAT.FNDHL);
    clear(ROOMDAT.FNDHG);
    clearBytes(ROOMDAT, offsetof(RoomdatRecord, ROOMHL), offsetof(RoomdatRecord, TOTFLA));
    clear(ROOMDAT.ROOMWL);
    clear(ROOMDAT.ROOMLD);
}

}  // namespace

OVT_API void CALZER() {
    clearMonthlyResults();
    CALDAT.cleared18556 = 0.0f;
    CALDAT.Ucs2 = 0.0f;
    clearYearArrays();
    clear(SUMMR1.QWINORI);
    clear(FUELC01.DEVANN);
    clear(FUELC01.DEVFUL);
    clearAnnualSums();
    clearAnnualResults();
    clearRoomResults();
}
