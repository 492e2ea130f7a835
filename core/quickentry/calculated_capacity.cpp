/*
 * Brings a calculated heating capacity to kW, limits it to the form's range and fills both model
 * values from that.
 */
#include "core/quickentry/calculated_capacity.h"

#include <algorithm>

#include "core/quickentry/capacity_pair.h"
#include "core/quickentry/form_ranges.h"
#include "core/records/qem001.h"

namespace ovt::qem {

void keepCalculatedCapacity(float capacity, bool metricHouse) {
    using F = ranges::MechanicalsForm;
    const float kw = std::clamp(capacityPair(capacity, !metricHouse).kw, F::capacityKw.low, F::capacityKw.high);
    QEM001.QemRel(69) = kw;
    // Derived from the limited kW, not `capacity`, so a cut reaches both forms.
    QEM001.QemRel(70) = std::clamp(capacityPair(kw, false).btuh, F::capacityBtuh.low, F::capacityBtuh.high);
}

}  // namespace ovt::qem
