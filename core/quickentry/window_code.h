// The window code builder: the 6-character window code of a frame choice and
// a glazing choice of the quick-entry model.
#pragma once

#include <cstdint>
#include <span>

namespace ovt {

// The choices are QemOpt(19) (frame) and QemOpt(20) (glazing), or, for an
// argument below -1, QemOpt(n) and QemOpt(n + 1) with n = |argument|.
// Operation 1 (first placement pass) and 2 write the code blank-filled into
// `code`. An index beyond a digit table takes the table's last entry and
// writes a diagnostic line; an unknown operation or a choice outside QemOpt
// leaves the code as it was, with a diagnostic line.
void BLDCOD(int32_t operation, int32_t argument, std::span<char> code);

}  // namespace ovt
