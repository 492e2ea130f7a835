// Writes the stroke fonts of the graphing library as a C++ source compiled
// into the core:
//
//   make_stroke_fonts stroke-fonts.txt stroke_font_tables.cpp
//
// A source with a malformed or duplicate glyph stops the build.
#include <fstream>
#include <iostream>

#include "tools/graphics/stroke_font_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_stroke_fonts stroke-fonts.txt OUTPUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const ovt::tools::StrokeFontsSource source = ovt::tools::readStrokeFonts(in);
    for (const std::string& problem : source.problems) std::cerr << argv[1] << ": " << problem << '\n';
    if (!source.problems.empty()) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << ovt::tools::strokeFontsSource(source);
    if (!out.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
