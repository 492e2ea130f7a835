// The check of a language module against the program's own: a module that
// replaces the program's resources by the same ids (the report program's
// French module) must hold a twin of every dialog and string, and each
// dialog twin the same control ids, but for those its `differs` line names.
#pragma once

#include <string>
#include <vector>

#include "tools/resources/script_compiler.h"

namespace ovt::resources_tool {

// Problems, each naming the id; empty when every id has its twin.
std::vector<std::string> checkLanguageTwins(const CompileResult& program, const CompileResult& language);

}  // namespace ovt::resources_tool
