// The heating capacity the Mechanicals page and the Furnace Capacity dialog
// edit, and the calculation finds: one value kept in two forms, the model's
// pair QemRel(69) (kW) and QemRel(70) (Btu/h), each made of the other by
// the core's factors CNVFAC(21) (Btu/h to kW) and CNVFAC(22) (kW to Btu/h).
#pragma once

#include "core/records/condat.h"

namespace ovt::qem {

struct CapacityPair {
    float kw = 0;
    float btuh = 0;
};

// The pair of a capacity in Btu/h (`inBtuh`) or in kW, the value itself
// one of them.
inline CapacityPair capacityPair(float capacity, bool inBtuh) {
    if (inBtuh) return {capacity * CONDAT.CNVFAC(kBtuToKilowattHours).get(), capacity};
    return {capacity, capacity * CONDAT.CNVFAC(kKilowattHoursToBtu).get()};
}

}  // namespace ovt::qem
