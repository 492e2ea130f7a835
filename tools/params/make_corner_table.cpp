// Writes the corner-correction table of the below-grade heat-loss
// correlation as a C++ source compiled into the core:
//
//   make_corner_table corner-correction.csv corner_correction_table.cpp
//
// A table of the wrong shape or with a broken zero pattern stops the build.
#include <fstream>
#include <iostream>

#include "tools/params/corner_table.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_corner_table corner-correction.csv OUTPUT.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const ovt::tools::CornerSource source = ovt::tools::readCornerTable(in);
    for (const std::string& problem : source.problems) std::cerr << argv[1] << ": " << problem << '\n';
    if (!source.problems.empty()) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out << ovt::tools::cornerTableSource(source.table);
    if (!out.flush()) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
