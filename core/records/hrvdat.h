// HRVDAT: the house's ventilation and heat-recovery inputs and the monthly and
// annual ventilation results. Ducts d = 1 supply, 2 exhaust; monthly arrays
// hold the 12 months and, in element 13, the year.
#pragma once

#include <cstddef>
#include <cstring>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// The fan power of the ventilator a new house starts with, W at both rating
// points; the house builder gives its ventilators the same.
inline constexpr float kDefaultVentilatorPower = 125.0f;

struct HrvdatRecord {
    R4 HRVT1;                             // first rating-point temperature, °C
    R4 HRVEF1;                            // sensible efficiency at the first rating point, percent
    R4 HRVT2;                             // second rating-point temperature, °C
    R4 HRVEF2;                            // sensible efficiency at the second rating point, percent
    Array<unsigned char, 8> reserved16;
    R4 HRVACS;                            // continuous supply flow of the infiltration model
    R4 HRVACE;                            // continuous exhaust flow of the infiltration model
    Array<R4, 2, 4> HRVFTB;               // fan table: (1, k) the flow of fan k, L/s
    Array<R4, 2, 2> fanTableTail;         // fan table entries (a, 5) and (a, 6)
    Array<R4, 13> HRVEFM;                 // mean sensible efficiency over the heating bins
    Array<R4, 13> HRVKWH;                 // ventilation electricity, kWh
    Array<R4, 13> HRVHRS;                 // hours colder than the low rating temperature; (13) the ventilation share
    Array<I2, 2> DCTLOC;                  // location of duct d: 1 basement, 2 crawl space, 3 attic, 4 other
    Array<I2, 2> DCTKND;                  // duct kind
    Array<I2, 2> DCTSEAL;                 // duct sealing
    Array<R4, 2> DCTLEN;                  // duct length
    Array<R4, 2> DCTDIA;                  // duct diameter, mm
    Array<R4, 2> DCTRSI;                  // duct insulation RSI
    Array<R4, 2> annualVentilationEnergy; // kWh
    R4 HRVPW1;                            // fan power at the first rating point, W
    R4 HRVPW2;                            // fan power at the second rating point, W
    R4 HRVSUP;                            // supply flow of the central ventilation, L/s
    R4 HRVEXH;                            // exhaust flow of the central ventilation, L/s
    R4 heatExchangerValue;
    R4 HRVPRE;                            // pre-heater capacity, W
    R4 HRVVLC;                            // ventilation loss coefficient of the central ventilation, W/K
    R4 ventilatorEffectiveness;
    R4 ventilatorRate;                    // (1 + effectiveness) x F326AC
    R4 annualVentilationSum1;
    R4 VKWHCA;                            // annual ventilator electricity in heating bins, kWh
    R4 VKWHA;                             // annual ventilator electricity, kWh
    R4 annualVentilationSum2;
    R4 VFANHA;                            // annual ventilator fan heat in heating bins, kWh
    R4 HRVCLE;                            // heat-recovery percentage of the cooling model
    Array<unsigned char, 4> reserved340;
    R4 HRVSUP2;                           // supplementary ventilation flow, L/s
    R4 HRVSUPP;                           // supplementary ventilation fan power share
    I2 HRVF326;                           // F326 check requested
    I2 HRVPASS;                           // F326 check passed
    Array<unsigned char, 12> reserved356;

    // The fan table as the unit conversion reads it, six entries of two
    // values: (a, u) for u = 1..4 is HRVFTB(a, u), u = 5, 6 its tail.
    R4& fanTable(int a, int u) { return u <= 4 ? HRVFTB(a, u) : fanTableTail(a, u - 4); }
    // The share of ventilation hours is kept in the year element of HRVHRS.
    R4& ventilationShare() { return HRVHRS(13); }
    // The first three monthly series by the names of the house report.
    R4& HRVMON(int m) { return HRVEFM(m); }
    R4& HRVV13(int m) { return HRVKWH(m); }
    R4& HRVV14(int m) { return HRVHRS(m); }
    // The ventilation values of the house report's systems section, the
    // reals of the record in its order: the two rating points (temperature,
    // efficiency) with the fan powers at them, the pre-heater, the cooling
    // heat recovery and the heat-exchanger value, the effectiveness; the
    // scheduled supply and exhaust flows (HRVV17, HRVV18); the continuous
    // flows of the infiltration model (HRVQ52, HRVQ53); the supplementary
    // flow and its fan value (HRVQ54, HRVFAN); the first fan's flow and the
    // requirement value of the fan table (HRVV28, HRVV27); the annual
    // ventilation sums (HRVQ56, HRVQ59). Duct d's location, kind and sealing
    // are HRVV25(d, 1..3), its length, diameter and insulation HRVV26(d, 1..3).
    R4& HRVV01() { return HRVT1; }
    R4& HRVV02() { return HRVEF1; }
    R4& HRVV03() { return HRVT2; }
    R4& HRVV04() { return HRVEF2; }
    R4& HRVV15() { return HRVPW1; }
    R4& HRVV16() { return HRVPW2; }
    R4& HRVV17() { return HRVSUP; }
    R4& HRVV18() { return HRVEXH; }
    R4& HRVV19() { return heatExchangerValue; }
    R4& HRVV20() { return HRVPRE; }
    R4& HRVV21() { return ventilatorEffectiveness; }
    R4& HRVV23() { return HRVCLE; }
    R4& HRVV27() { return fanTable(1, 6); }
    R4& HRVV28() { return HRVFTB(1, 1); }
    R4& HRVV22() { return ventilatorRate; }
    R4& HRVQ52() { return HRVACS; }
    R4& HRVQ53() { return HRVACE; }
    R4& HRVQ54() { return HRVSUP2; }
    R4& HRVFAN() { return HRVSUPP; }
    R4& HRVQ56() { return annualVentilationSum1; }
    R4& HRVQ59() { return annualVentilationSum2; }
    // 0 when the ventilation fails the F326 standard.
    I2& F326OK() { return HRVPASS; }
    I2& HRVV25(int d, int i) { return i == 1 ? DCTLOC(d) : i == 2 ? DCTKND(d) : DCTSEAL(d); }
    R4& HRVV26(int d, int i) { return i == 1 ? DCTLEN(d) : i == 2 ? DCTDIA(d) : DCTRSI(d); }
    // The depressurization test pressure, Pa, in the four bytes at 340.
    float HRVV24() const {
        float pressure;
        std::memcpy(&pressure, reserved340.v, sizeof pressure);
        return pressure;
    }
};

static_assert(sizeof(HrvdatRecord) == 368);
static_assert(offsetof(HrvdatRecord, HRVT1) == 0);
static_assert(offsetof(HrvdatRecord, HRVEF1) == 4);
static_assert(offsetof(HrvdatRecord, HRVT2) == 8);
static_assert(offsetof(HrvdatRecord, HRVEF2) == 12);
static_assert(offsetof(HrvdatRecord, HRVACS) == 24);
static_assert(offsetof(HrvdatRecord, HRVACE) == 28);
static_assert(offsetof(HrvdatRecord, HRVFTB) == 32);
static_assert(offsetof(HrvdatRecord, fanTableTail) == 64);
static_assert(offsetof(HrvdatRecord, HRVEFM) == 80);
static_assert(offsetof(HrvdatRecord, HRVKWH) == 132);
static_assert(offsetof(HrvdatRecord, HRVHRS) == 184);
static_assert(offsetof(HrvdatRecord, DCTLOC) == 236);
static_assert(offsetof(HrvdatRecord, DCTKND) == 240);
static_assert(offsetof(HrvdatRecord, DCTSEAL) == 244);
static_assert(offsetof(HrvdatRecord, DCTLEN) == 248);
static_assert(offsetof(HrvdatRecord, DCTDIA) == 256);
static_assert(offsetof(HrvdatRecord, DCTRSI) == 264);
static_assert(offsetof(HrvdatRecord, annualVentilationEnergy) == 272);
static_assert(offsetof(HrvdatRecord, HRVPW1) == 280);
static_assert(offsetof(HrvdatRecord, HRVPW2) == 284);
static_assert(offsetof(HrvdatRecord, HRVSUP) == 288);
static_assert(offsetof(HrvdatRecord, HRVEXH) == 292);
static_assert(offsetof(HrvdatRecord, heatExchangerValue) == 296);
static_assert(offsetof(HrvdatRecord, HRVPRE) == 300);
static_assert(offsetof(HrvdatRecord, HRVVLC) == 304);
static_assert(offsetof(HrvdatRecord, ventilatorEffectiveness) == 308);
static_assert(offsetof(HrvdatRecord, ventilatorRate) == 312);
static_assert(offsetof(HrvdatRecord, annualVentilationSum1) == 316);
static_assert(offsetof(HrvdatRecord, VKWHCA) == 320);
static_assert(offsetof(HrvdatRecord, VKWHA) == 324);
static_assert(offsetof(HrvdatRecord, annualVentilationSum2) == 328);
static_assert(offsetof(HrvdatRecord, VFANHA) == 332);
static_assert(offsetof(HrvdatRecord, HRVCLE) == 336);
static_assert(offsetof(HrvdatRecord, HRVSUP2) == 344);
static_assert(offsetof(HrvdatRecord, HRVSUPP) == 348);
static_assert(offsetof(HrvdatRecord, HRVF326) == 352);
static_assert(offsetof(HrvdatRecord, HRVPASS) == 354);

}  // namespace ovt

OVT_API ovt::HrvdatRecord HRVDAT;
