// The refusal of a command that prints or writes the figures of a
// calculation while the house has none: until calc, their slots hold zeros
// or what an earlier house left, not figures of this house.
#pragma once

#include <string>

namespace ovt::host {

// Empty when the house in the records has results of a calculation; else
// the refusal, naming calc.
std::string resultsMissing();

}  // namespace ovt::host
