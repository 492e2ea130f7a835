// The heating capacity as the Mechanicals page and the Furnace Capacity
// dialog edit it: a value in kW or Btu/h (unit index 0 or 1 of list 127),
// kept as the model's pair QemRel(69) (kW) and QemRel(70) (Btu/h), entered
// by the user (QemOpt(49) = 1) or calculated by the core (2).
#pragma once

#include <QString>

#include "core/quickentry/capacity_pair.h"

namespace ovt::lumiva {

inline constexpr int kCapacityDefinedByList = 621, kCapacityUnitList = 127;
inline constexpr int kCapacityEnteredByUser = 0;  // index of list 621
inline constexpr int kCapacityInKw = 0, kCapacityInBtuh = 1;

using qem::CapacityPair;

// The pair of a capacity entered in the unit of `unit`, as the core makes
// it (a description's capacity too).
CapacityPair capacityPair(float capacity, int unit);
// The loaded capacity of the unit (index 1: Btu/h, else kW).
float capacityIn(const CapacityPair& pair, int unit);
// The text of the capacity edit read as a decimal number from its leading
// characters, 0 when it has none.
float leadingNumber(const QString& text);
// The unit index of the model's units: 0 metric, 1 otherwise.
int modelCapacityUnit();
// QemOpt(49) becomes 2 (calculated) unless it is 1.
void settleCapacityDefinedBy();

}  // namespace ovt::lumiva
