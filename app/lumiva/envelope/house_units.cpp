#include "app/lumiva/envelope/house_units.h"

#include <cmath>

#include "app/lumiva/core_fields.h"
#include "core/records/qem001.h"
#include "core/records/reptch.h"

namespace ovt::lumiva {

bool metricHouse() { return QEM001.QemOpt(6) == 1; }

QString unitLabel(UnitQuantity quantity) {
    const std::size_t system = metricHouse() ? 1 : 2;
    return QString::fromStdString(fieldText(REPTCHC.UNTLBL(system, static_cast<std::size_t>(quantity)).view()));
}

float shownDefault(float value) {
    constexpr float kHundredths = 100.0f;
    return metricHouse() ? value : std::round(value * kHundredths) / kHundredths;
}

}  // namespace ovt::lumiva
