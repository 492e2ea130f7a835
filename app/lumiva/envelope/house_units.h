// The quick-entry house's unit system as the envelope windows show it: a
// house is metric when QemOpt(6) is 1, and every other system (imperial,
// U.S.) shows the imperial labels. Values are shown in the house's units.
#pragma once

#include <QString>

#include <cstddef>

#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {

// Pairs of the core's unit labels (REPTCHC UNTLBL), metric then imperial.
enum class UnitQuantity : std::size_t {
    Length = 1,       // m, ft
    Area = 2,         // m2, ft2
    Volume = 3,       // m3, ft3
    SmallLength = 4,  // mm, in
    Resistance = 5,   // RSI, R
    LeakageArea = 19  // cm2, in2
};

bool metricHouse();
QString unitLabel(UnitQuantity quantity);

// How the envelope windows show a value of `form`'s units: in a house that
// is not metric a default is a metric value converted, shown to two
// decimals as a user types it (6.89 ft, not 6.88976); a value the user
// entered, and any value of a metric house, shows as it is. The value
// itself is kept as it is either way.
ui::RealForm shownForm(bool entered, ui::RealForm form = {});

}  // namespace ovt::lumiva
