// How the energy-code run ventilates its two houses. Both take the run's
// standard flows (half the required flow supplied, half exhausted). The
// reference house has the code's system whatever the design house has:
// balanced fans without heat recovery or, where the code tables ask for
// one, a heat-recovery ventilator of the code's efficiencies. The design
// house keeps its own central ventilation; a house without any (none, or
// an exhaust fan alone, which still counts as its own) is ventilated by
// the code's balanced fans, as the reference house is, so that both houses
// are calculated with the same air.
#pragma once

#include <cstdint>

namespace ovt::energy_code {

// With what a house of the run is ventilated: the items of list 1538.
enum class Ventilation : int32_t {
    kOwnHeatRecovery = 1,
    kOwnCentralFans = 2,
    kCodeFans = 3,
    kCodeHeatRecovery = 4,
};

// The design house, by its ventilation type VNTTYP.
Ventilation designVentilation();

// The reference house of code city iWth and column LocCol (ecHRV).
Ventilation referenceVentilation(int32_t LocCol, int32_t iWth);

// The code's balanced fans without heat recovery, at the flows the house
// holds: running all the time, each rating point at the fan power of the
// ventilator a new house starts with, no pre-heater, nothing recovered.
void ventilateByCodeFans();

// The reference house's ventilation: the code's fans, or its heat-recovery
// ventilator (65 % at 0 °C, 55 % at -25 °C) on the same fans; without the
// design house's supplementary fans.
void ventilateReferenceHouse(Ventilation ventilation);

// The fields the code's fans set, as the design house has them, to be put
// back once the run has calculated it.
class OwnVentilation {
public:
    OwnVentilation();
    void putBack() const;

private:
    int16_t type_, schedule_;
    float share_, power1_, power2_, preheater_, coolingRecovery_;
};

}  // namespace ovt::energy_code
