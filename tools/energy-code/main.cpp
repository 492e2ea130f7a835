// Writes the energy-code table file NECH8004.bin from its readable sources;
// fails, listing every problem, when a source cannot be read or breaks its
// rules.
//
//   make_energy_code_tables CITIES REQUIREMENTS EFFICIENCIES FOUNDATIONS CONFIGURATIONS OUT
#include <cstdio>
#include <fstream>

#include "tools/energy-code/table_file.h"

int main(int argc, char** argv) {
    using namespace ovt::energy_code_tool;
    if (argc != 7) {
        std::fprintf(stderr,
                     "usage: %s CITIES REQUIREMENTS EFFICIENCIES FOUNDATIONS CONFIGURATIONS OUT\n",
                     argv[0]);
        return 2;
    }
    std::vector<std::string> problems;
    const TableSources sources = readTableSources({argv[1], argv[2], argv[3], argv[4], argv[5]}, problems);
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) return 1;
    const std::vector<std::byte> bytes = tableFile(sources);
    if (bytes.size() != kTableFileBytes) {
        std::fprintf(stderr, "the tables make %zu bytes, not %zu\n", bytes.size(), kTableFileBytes);
        return 1;
    }
    std::ofstream out(argv[6], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[6]);
        return 1;
    }
    return 0;
}
