/*
 * Reads QemOpt(6) afresh on every call, so labels and number forms follow a change of unit system
 * without any cached state.
 */
#include "app/lumiva/envelope/house_units.h"

#include "app/lumiva/core_fields.h"
#include "core/records/qem001.h"
#include "core/records/reptch.h"

namespace ovt::lumiva {

bool metricHouse() { return QEM001.QemOpt(6) == 1; }

QString unitLabel(UnitQuantity quantity) {
    const std::size_t system = metricHouse() ? 1 : 2;
    return QString::fromStdString(fieldText(REPTCHC.UNTLBL(system, static_cast<std::size_t>(quantity)).view()));
}

ui::RealForm shownForm(bool entered, ui::RealForm form) {
    constexpr int kTypedDecimals = 2;
    // A typed value keeps the caller's form; a default of 6.50 in an imperial house shows as 6.5.
    if (!entered && !metricHouse()) {
        form.decimals = kTypedDecimals;
        form.trailingZeros = false;
    }
    return form;
}

}  // namespace ovt::lumiva
