// RETSCR: the photovoltaic array of the house: its inputs (kept in the house
// file), the monthly and annual results of the PV model and two description
// texts. Months m = 1..12.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct RetscrRecord {
    I4 PVCNT;                     // photovoltaic systems / module type; 0 or less: no array
    Array<R4, 7> PVVAL;           // slope, azimuth, area, two power losses, two energy efficiencies
    R4 PV_RefEff;                 // module efficiency at 25 °C, percent
    R4 PV_NOCT;                   // nominal operating cell temperature, °C
    R4 PV_TempCoef;               // temperature coefficient of the efficiency, percent per °C
    Array<R4, 12> PV_MonRad;      // mean daily radiation on the array plane, MJ/m2 a day
    R4 PV_AnnHorRad;              // day-weighted annual mean of the daily horizontal radiation
    R4 PV_AnnTemp;                // day-weighted annual mean temperature, °C
    R4 PV_AnnRad;                 // day-weighted annual mean of the daily radiation on the array
    R4 PV_AnnPower;               // day-weighted annual mean array power, W
    R4 PVANN;                     // annual photovoltaic energy, kWh
    Array<R4, 2, 12> PV_MonOut;   // per month: mean array power, W; delivered energy, kWh
    Array<R4, 12> PV_MonKt;       // clearness index of month m
    Chars<40> PVMOD;              // photovoltaic model description
    Chars<40> PVMAN;              // photovoltaic manufacturer description

    I4& PV_Type() { return PVCNT; }
    R4& PV_Slope() { return PVVAL(1); }
    R4& PV_Azimuth() { return PVVAL(2); }
    R4& PV_Area() { return PVVAL(3); }
    R4& PV_Loss1() { return PVVAL(4); }
    R4& PV_Loss2() { return PVVAL(5); }
    R4& PV_Eff1() { return PVVAL(6); }
    R4& PV_Eff2() { return PVVAL(7); }
    R4& PV_AnnEnergy() { return PVANN; }
    R4& PVMON(int m) { return PV_MonOut(2, m); }
    Chars<40>& PV_ModelTxt() { return PVMOD; }
    Chars<40>& PV_MakerTxt() { return PVMAN; }
    // The house report's names: the module type, the ten description values
    // from PV_Slope to PV_TempCoef, the model and maker texts, and the five
    // annual results from PV_AnnHorRad to the annual energy.
    I4& PVNUM() { return PVCNT; }
    R4& PVPAR(int k) {
        if (k <= 7) return PVVAL(k);
        R4* const rest[] = {&PV_RefEff, &PV_NOCT, &PV_TempCoef};
        return *rest[k - 8];
    }
    Chars<40>& PVTXT1() { return PVMOD; }
    Chars<40>& PVTXT2() { return PVMAN; }
    R4& annualResult(int k) {
        R4* const values[] = {&PV_AnnHorRad, &PV_AnnTemp, &PV_AnnRad, &PV_AnnPower, &PVANN};
        return *values[k - 1];
    }
};

static_assert(sizeof(RetscrRecord) == 336);
static_assert(offsetof(RetscrRecord, PVCNT) == 0);
static_assert(offsetof(RetscrRecord, PVVAL) == 4);
static_assert(offsetof(RetscrRecord, PV_RefEff) == 32);
static_assert(offsetof(RetscrRecord, PV_NOCT) == 36);
static_assert(offsetof(RetscrRecord, PV_TempCoef) == 40);
static_assert(offsetof(RetscrRecord, PV_MonRad) == 44);
static_assert(offsetof(RetscrRecord, PV_AnnHorRad) == 92);
static_assert(offsetof(RetscrRecord, PV_AnnTemp) == 96);
static_assert(offsetof(RetscrRecord, PV_AnnRad) == 100);
static_assert(offsetof(RetscrRecord, PV_AnnPower) == 104);
static_assert(offsetof(RetscrRecord, PVANN) == 108);
static_assert(offsetof(RetscrRecord, PV_MonOut) == 112);
static_assert(offsetof(RetscrRecord, PV_MonKt) == 208);
static_assert(offsetof(RetscrRecord, PVMOD) == 256);
static_assert(offsetof(RetscrRecord, PVMAN) == 296);

}  // namespace ovt

OVT_API ovt::RetscrRecord RETSCR;
