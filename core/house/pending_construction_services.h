// The construction-code services the import listing asks for a window's
// solar heat gain coefficient and a component's effective resistance. The
// construction-code subsystem that answers them is not part of the core
// yet: until it is, they give no value and the listing leaves the column
// blank.
#pragma once

#include <optional>
#include <string_view>

namespace ovt {

// WINPAR: the solar heat gain coefficient of the window code for a window
// of the given width and height (m), option 0. Pending: no value.
std::optional<float> pendingWindowGain(std::string_view code, float width, float height);

// NCALLAYX: the effective resistance of entry j of component type t from
// its construction code. Pending: no value.
std::optional<float> pendingLayerResistance(int t, int j, std::string_view code);

}  // namespace ovt
