// CALRAT: the home-energy rating of the house with the ventilation it needs.
// The house is calculated without central ventilation; when its air change in
// the critical month of the heating season falls short of the target rate,
// it is calculated again with the additional ventilation its own kind of
// system gives (fans, or a heat-recovery ventilator with its pre-heater
// scaled to the new flow). The rating, consumption, costs and ventilation
// figures of the case that counts go to the house's result elements.
//
// The house is kept in memory for the length of the run, never in a file.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

// The caller's current-house path, results-valid and house-open flags, file
// to load or save and file name, put back at the end; the flow unit label
// of the house's units. ok = 1 when the rating was produced, else 0.
void CALRAT(const Chars<256>& savedHouse, int32_t savedCalculated, int32_t savedOpen, const Chars<256>& savedFile,
            const Chars<256>& savedName, const Chars<8>& flowLabel, int32_t& ok);

// The critical month of the heating season: the month whose bin-weighted
// air change MONAC2 is lowest (the earlier one on a tie). The season is
// October to April from 3500 degree-days on, else November to March.
struct CriticalMonth {
    int month = 0;
    float rate = 999.0f;
};
CriticalMonth criticalMonth(float degreeDays, const float (&rates)[12]);

// The target air change and its flow (L/s), held between 25 and 100 L/s for
// a target of 0.3 ACH (in proportion for other targets); limited = true when
// the flow was held.
struct VentilationTarget {
    float rate = 0.0f;
    float flow = 0.0f;
    bool limited = false;
};
VentilationTarget ventilationTarget(float rate, float volume);

// Fan power of the additional ventilation for an extra flow (L/s):
// a ventilator 2 W per L/s, fans the flow plus 15, at least 40 W.
float additionalFanPower(bool ventilator, float extraFlow);

// The powers at the two rating points of a heat-recovery ventilator giving
// the extra flow: the fan power at both, or, for a ventilator with a
// pre-heater (above 1 W), its own powers scaled to the new flow so that the
// pre-heat rise stays. A ventilator without a supply flow to scale from
// counts as one without a pre-heater.
struct VentilatorPowers {
    float first, second;
};
VentilatorPowers ventilatorPowers(float T2, float PW1, float PW2, float preheater, float supply, float extraFlow,
                                  float fanPower);

}  // namespace ovt
