/*
 * Turns a capacity into its kW and Btu/h pair and back, and reads or settles the related options
 * in QEM001.
 */
#include "app/lumiva/mechanicals/heating_capacity.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/include/ovtcore.h"

namespace ovt::lumiva {

CapacityPair capacityPair(float capacity, int unit) { return qem::capacityPair(capacity, unit == kCapacityInBtuh); }

float capacityIn(const CapacityPair& pair, int unit) { return unit == kCapacityInBtuh ? pair.btuh : pair.kw; }

float leadingNumber(const QString& text) {
    const std::string s = text.toStdString();
    return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

// QemOpt(6) of 1 gives index 0 and 2 gives 1; larger values are capped at 1.
int modelCapacityUnit() { return std::min(QEM001.QemOpt(6) - 1, kCapacityInBtuh); }

void settleCapacityDefinedBy() {
    if (QEM001.QemOpt(49) != 1) QEM001.QemOpt(49) = 2;
}

}  // namespace ovt::lumiva
