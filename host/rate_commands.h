// The plain host's form of the rate dialog: the fuel-cost blocks the house
// is priced with.
#pragma once

#include <string>

#include "host/commands.h"

namespace ovt::host {

// rates E G O P W: each word the id of a block of that fuel (electricity,
// natural gas, oil, propane, wood) or its position among the fuel's blocks
// in table order, 0 for no pick (the fuel is then priced at its first block
// when another fuel has a pick). The picks are the base case's, which the
// upgrade case takes; the working case stays working.
std::string setRates(const Arguments& arguments);

}  // namespace ovt::host
