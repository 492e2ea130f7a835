// The AIM-2 infiltration model: the leakage set-up of the house (AIM2SET) and
// its air flows, by temperature bin for a month (Aim2MN) and for one given
// condition (AIM2CALC). All flows are air changes per hour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace ovt {

// The work record of one caller. Flue case 1 has the heating appliance's
// flue at its idle diameter, case 2 at its full diameter.
struct Aim2Record {
    int32_t MonthSched;       // logical: scheduled fans follow the monthly percentages
    float Tout;               // outdoor temperature, C (input of AIM2CALC)
    float Tin;                // indoor temperature, C (input of AIM2CALC)
    float FurnaceCapacity;    // output of the heating appliance, kW (set before the set-up)
    float FurnaceOnFrac;      // part-load ratio of the appliance (input of AIM2CALC)
    float FanFactor;          // factor on the continuous fan flows (input of AIM2CALC)
    float Qbal;               // balanced mechanical flow
    float Qunbal;             // unbalanced mechanical flow
    float Qinf;               // infiltration beyond the mechanical flows
    float Qtotal;             // total air change
    float QinfSch;            // Qinf plus the larger scheduled side
    float Tmonth;             // the month's mean outdoor temperature, C
    float Tmain;              // main-floor temperature, C
    float FlowExp;            // flow exponent n in use
    float HalfInvExp;         // 0.5 / n
    float InvExp;             // 1 / n
    float Height;             // building height, m
    float Cs[2];              // stack coefficient of each flue case, ACH/Pa^n
    float Cw[2];              // wind coefficient of each flue case, ACH/Pa^n
    float CsT[2];             // Cs x (9.8 Height / (Tmain + 273.15))^n
    float CwU[2];             // Cw x (0.5 U^2)^n, U the wind at the house
    float CntSup;             // continuous supply
    float CntExh;             // continuous exhaust
    float SchFlow1;           // first scheduled flow
    float SchFlow2;           // second scheduled flow
    float SchFrac;            // operating fraction of the scheduled flows
    float SchTlo;             // outdoor temperatures between which they run, C
    float SchThi;
    float Cdaven;             // station wind to the wind at the house, shielding included
    float IqFon;              // flue flow while the appliance fires
};

static_assert(sizeof(Aim2Record) == 136);
static_assert(offsetof(Aim2Record, Height) == 64);
static_assert(offsetof(Aim2Record, Cs) == 68);
static_assert(offsetof(Aim2Record, CwU) == 92);
static_assert(offsetof(Aim2Record, CntSup) == 100);
static_assert(offsetof(Aim2Record, IqFon) == 132);

// Quick blower-door exponent of the envelope outside 0.5..1.0.
inline constexpr int32_t kAim2ExponentOutOfRange = 1014;

// AIM2SET: fills `aim` for month 1..12; status 0 or kAim2ExponentOutOfRange
// (the record then only partly filled). The flues are the house's as
// operated (AS_OPERATED_FLUES).
void AIM2SET(int32_t month, Aim2Record& aim, int32_t& status);

// AIM2QBD: the flue step of one case of a quick blower-door house, where the
// flues are part of the measured leakage. `diameter` is replaced by its
// square; Cenv comes in as C and leaves as the envelope's share; with the
// split the case's exponent goes into `aim` and np1. The flues take at most
// the share `bound` of the measured leakage, when the house has one.
void AIM2QBD(int32_t flueCase, float& diameter, float& Cflue, float& Cenv, float fullDiameter,
             const std::optional<float>& bound, bool& hasFlue, Aim2Record& aim, float& np1, int32_t& status);

// How the last AIM2SET of a quick blower-door house split its measured
// leakage between flues and envelope.
struct Aim2Split {
    // A flue case's flues took more than 90 % of it: that case was
    // calculated as if the house had no flue.
    bool dropped = false;
    // The flues were taken at the bound on their share (`bound`), below the
    // largest share they take as entered (`entered`).
    bool bounded = false;
    float bound = 0.0f;
    float entered = 0.0f;
};

const Aim2Split& aim2LastSplit();

// Adjust_As_OP_BlowerDoor: narrows the house's flue openings in turn, each
// to the widest diameter with which the quick blower-door set-up passes (its
// flues split from the envelope, its exponent from 0.5 to 1.0) or closed
// when none does; status 0 when it passes. The house keeps the diameters
// entered: AS_OPERATED_FLUES takes the narrowed ones, which the set-up
// reads, and the share the set-up held the flues at, if it did.
void Adjust_As_OP_BlowerDoor(int32_t& status);

// Aim2MN: the month's infiltration by bin, into the bin tables of ROOMDAT;
// `result` the month's mean infiltration beyond the mechanical flows. `aim`
// is the run's own set-up of the months: month 1 sets it up, and so does a
// negative month (made positive) or any month of a run not yet set up.
void Aim2MN(Aim2Record& aim, int32_t& month, float spread, float& result, int32_t& status);

// AIM2CALC: the flows of the condition in `aim` (Tout, Tin, FurnaceOnFrac,
// FanFactor); a nonzero `setUp` runs AIM2SET first and is cleared. A status
// of -234 on entry traces the call when diagnostics are on.
void AIM2CALC(int32_t month, int32_t& setUp, Aim2Record& aim, int32_t& status);

}  // namespace ovt
