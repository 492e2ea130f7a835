// The C++ source that carries a compiled module into a program or a
// resource library: one exported function answering the module's bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ovt::resources_tool {

// `symbol` is the C name of the function (ovt::resources::ModuleEntry).
std::string moduleSource(const std::vector<uint8_t>& bytes, const std::string& symbol);

}  // namespace ovt::resources_tool
