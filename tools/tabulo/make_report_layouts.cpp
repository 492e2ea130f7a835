// Writes the report program's layout tables from their readable sources,
// failing on an unknown column, a caption missing in a language or a block
// that is not defined.
//
//   make_report_layouts SCHEMA BLOCKS TEMPLATES SOURCE NAMES_HEADER
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tools/tabulo/layout_source.h"

namespace {

// Leaves an unchanged file alone, so what includes it is not rebuilt.
void writeIfChanged(const char* file, const std::string& text) {
    std::ifstream old(file);
    const std::string before{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
    if (before != text) std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: make_report_layouts SCHEMA BLOCKS TEMPLATES SOURCE NAMES_HEADER\n";
        return 2;
    }
    try {
        const ovt::tools::SchemaSource schema = ovt::tools::readSchemaSource(argv[1]);
        const ovt::tools::CompiledLayouts layouts = ovt::tools::compileLayouts(argv[2], argv[3], schema);
        writeIfChanged(argv[4], layouts.source);
        writeIfChanged(argv[5], layouts.namesHeader);
    } catch (const std::exception& error) {
        std::cerr << "make_report_layouts: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
