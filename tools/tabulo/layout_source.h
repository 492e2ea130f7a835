// The readable sources of the report program's layouts
// (reports/layouts/blocks.txt and templates.txt), checked against the
// reports database's schema source, and the C++ tables the build writes
// from them. Every caption has an English and a French text; a layout names
// only columns the schema has and blocks the sources define.
#pragma once

#include <filesystem>
#include <string>

#include "tools/tabulo/schema_source.h"

namespace ovt::tools {

// Throws std::runtime_error naming the file and line of what is wrong.
// The C++ source defines ovt::tabulo::reportLayouts(); the header lists
// the layout names for checks at compile time.
struct CompiledLayouts {
    std::string source;
    std::string namesHeader;
};
CompiledLayouts compileLayouts(const std::filesystem::path& blocks, const std::filesystem::path& templates,
                               const SchemaSource& schema);

}  // namespace ovt::tools
