// rate [FILE]: the home energy rating of the house (HERSHAND 1), or the
// rating with the report of the design house (HERSHAND 4) whose text is
// copied into FILE; prints the HERS rating (100 - 20 x design energy /
// reference energy, under the rating's standard operating conditions), its
// stars and the design and reference energies.
#pragma once

#include <string>

#include "host/commands.h"

namespace ovt::host {

std::string rate(const Arguments& arguments);

}  // namespace ovt::host
