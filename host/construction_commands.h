// The construction-code commands of ovthost:
//   layers CODE                        the layers of a library code, or of a
//                                      user code of the open house
//   rsi CODE AREA [HEIGHT PERIMETER]   nominal and effective RSI of a ceiling,
//                                      wall or floor of that code (by its
//                                      first digit) of AREA m2 without
//                                      openings; a wall is HEIGHT m high
//                                      (2.44 when not given) and PERIMETER m
//                                      long (AREA / HEIGHT when not given)
// Their arguments are of the kinds the command table gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/commands.h"

namespace ovt::host {

// Prints the layers of a code slot under the code.
void printSlotLayers(std::string_view code, int32_t slot);
// The slot holding the layers of a library code (expanded into the working
// slot) or of a user code of the open house; none when the house has no
// such user code.
std::optional<int32_t> layersOf(std::string_view code);

// Empty when they succeeded, else the message of the failure.
std::string listLayers(const Arguments& arguments);
std::string componentResistance(const Arguments& arguments);

}  // namespace ovt::host
