// The resource compiler: turns resource scripts into one resource set and
// reports every rule a script breaks, so the build stops on it.
//
// Rules: ids are unique per resource kind (and per dialog among its
// controls); control kinds and styles are the known ones; a control lies
// inside its dialog; a string gives `en:` with `fr:` (ids n and n + 2000) or
// `both:` alone; a French template has the control ids of its English twin
// unless a `differs` line names the difference; every menu command has a
// status-bar prompt (the string of its id); every image exists, as a file
// and where a control or toolbar names it.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/resources/resource_model.h"

namespace ovt::resources_tool {

struct Script {
    std::string name;              // for messages
    std::string text;              // UTF-8
    std::filesystem::path folder;  // where its image files are
};

struct CompileResult {
    resources::ResourceSet set;
    // The controls a dialog's `differs` line names, by dialog id.
    std::map<int32_t, std::set<int32_t>> differs;
    std::vector<std::string> problems;  // "name:line: what"; empty when the scripts compile
};

CompileResult compileScripts(const std::vector<Script>& scripts);

}  // namespace ovt::resources_tool
