// A Sudbury 1980 one-storey house of the default quick-entry model, 12 x 9 m,
// heated by a gas furnace at 80 %, as quick-entry lines.
#pragma once

namespace ovt::testing {

inline constexpr const char* kSudbury =
    "QemOpt(36) = 61\nQemOpt(2) = 1980\nQemOpt(3) = 1\nQemRel(1) = 12\nQemRel(2) = 9\nQemOpt(10) = 2\n"
    "QemOpt(11) = 1\nQemRel(11) = 80\n";

}  // namespace ovt::testing
