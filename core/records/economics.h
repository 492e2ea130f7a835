// The economic analysis of two cases and the two case images of the
// quick-entry house (ECODAT), with the economics case names (ECODATC).
//
// ECODAT bytes 0-2303 belong to the economic analysis: j is the case (1, 2),
// k a later item (1, 2), y a year (1..50). Bytes 2304-14879 hold the base
// (slot 1) and upgrade (slot 2) images of the working quick-entry case; the
// slot is the first, fastest-varying index of every image array, so the two
// slots of one value are adjacent. The house file carries the images.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

struct EcodatRecord {
    static constexpr int kYears = 50;  // length of the yearly series

    Array<I4, 2> EcoOn;                // case j is defined
    Array<I4, 2, 2> ItmOn;             // item k of case j is active
    Array<R4, 5> EcoPct;               // escalation, inflation, mortgage, savings, maintenance %
    Array<R4, 2, 5> EcoAmt;            // capital, down payment, energy, other, maintenance
    Array<R4, 2, 2, 2> ItmAmt;         // item cost and its annual energy saving
    Array<R4, 2> EcoLoan;
    Array<R4, 2> EcoPmt;               // monthly mortgage payment
    Array<R4, 4> EcoOpt;               // inputs of the two optional figures
    Array<R4, 2, kYears> EcoPay;
    Array<R4, 2, kYears> EcoMnt;
    Array<R4, 2, kYears> EcoNrg;
    Array<R4, 2, kYears> EcoOth;
    Array<R4, 2, kYears> EcoTot;
    R4 SmpPay;
    R4 DscPay;
    R4 RetPct;
    R4 PvSav;
    Array<R4, 2> OptRes;
    I4 BrkYr;
    I4 NUMBRH;                         // number of defined cases
    Array<I4, 2> EcoYrs;               // analysis period N, a second stored count
    Array<I4, 2, 2> ItmYr;             // start year of item k of case j
    Array<I4, 8> EcoFlg;
    Array<I4, 8> EcoDone;
    Array<I4, 8> EcoRpF;
    I4 reserved2300;                   // last word of the economics part, named by no routine

    Array<Chars<10>, 2, 32> CaseCod;            // QemCod(1..32)
    Array<Chars<6>, 2, 4, 10> CaseWinCod;       // WinCod(facade, row)
    Array<Chars<30>, 2> CaseHtgModel;           // HtgModel
    I4 reserved3484;
    Array<I4, 2, 256> CaseOpt;                  // QemOpt(1..256)
    Array<R4, 2, 256> CaseRel;                  // QemRel(1..256)
    Array<R4, 2, 3, 16> CaseDflt;               // DFLTD01(3, 16)
    Array<I4, 2, 256> CaseOptFlg;               // QemOptFlg(1..256)
    Array<I4, 2, 256> CaseRelFlg;               // QemRelFlg(1..256)
    Array<I4, 2, 2, 16> CaseSpare;              // carried in the house file only
    Array<I4, 2, 4, 4, 10> CaseWinOpt;          // WinOpt(facade, kind, row)
    Array<R4, 2, 4, 4, 10> CaseWinRel;          // WinRel(facade, kind, row)
};

static_assert(offsetof(EcodatRecord, CaseCod) == 2304, "the economics part is bytes 0-2303");
static_assert(offsetof(EcodatRecord, CaseWinCod) == 2944);
static_assert(offsetof(EcodatRecord, CaseHtgModel) == 3424);
static_assert(offsetof(EcodatRecord, CaseOpt) == 3488);
static_assert(offsetof(EcodatRecord, CaseRel) == 5536);
static_assert(offsetof(EcodatRecord, CaseDflt) == 7584);
static_assert(offsetof(EcodatRecord, CaseOptFlg) == 7968);
static_assert(offsetof(EcodatRecord, CaseRelFlg) == 10016);
static_assert(offsetof(EcodatRecord, CaseSpare) == 12064);
static_assert(offsetof(EcodatRecord, CaseWinOpt) == 12320);
static_assert(offsetof(EcodatRecord, CaseWinRel) == 13600);
static_assert(sizeof(EcodatRecord) == 14880);

struct EcodatcRecord {
    Array<Chars<30>, 2> EcoNam;  // name of economics case j
};

static_assert(sizeof(EcodatcRecord) == 60);

OVT_API EcodatRecord ECODAT;
OVT_API EcodatcRecord ECODATC;

}  // namespace ovt
