// The blocks of the energy-code report's house description that are its
// own; everything after the identification is the house description's
// element blocks (description_blocks.h), written from the same working
// state.
#pragma once

#include "core/report/description.h"

namespace ovt::report {

// Version, house file, heading and weather lines.
void writeEnergyCodeHeading(const Description& d);
// The identification of the house and its client (flag 1).
void writeEnergyCodeIdentification(const Description& d);

}  // namespace ovt::report
