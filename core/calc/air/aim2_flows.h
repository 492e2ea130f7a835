// The flow step shared by the monthly and the design flows of the AIM-2
// model: one outdoor and indoor temperature, part-load ratio and fan factor.
#pragma once

#include "core/calc/air/aim2.h"

namespace ovt::air {

struct Aim2Flows {
    float Qbal;    // balanced mechanical flow
    float Qun;     // unbalanced mechanical flow
    float Qair;    // total air change
    float Qinf;    // infiltration beyond the mechanical flows
    float Sched;   // the larger scheduled side
};

// Per call: the wind and stack terms of the month (CsT, CwU), the first
// ventilation fan's flow and, with monthly schedules, the month's fraction.
// Returns the fan's flow, ACH.
float prepareMonth(Aim2Record& aim, int32_t month);

Aim2Flows flowsAt(const Aim2Record& aim, float ventilatorFlow, float outdoor, float indoor, float partLoad,
                  float fanFactor, bool traceOn = false);

// Message 1088 with the exponent of a failed set-up.
void reportExponent(const Aim2Record& aim);

}  // namespace ovt::air
