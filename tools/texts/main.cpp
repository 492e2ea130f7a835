// Writes the numbered text files of both languages from their readable
// sources; fails, listing every problem, when the sources do not pass the
// checks.
//
//   ovt_texts SOURCES OUT [WINDOWS]
#include <cstdio>
#include <string>
#include <vector>

#include "tools/texts/generator.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCES OUT [WINDOWS]\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> problems = ovt::texts_tool::generateTextFiles(argv[1], argv[2], argc == 4 ? argv[3] : "");
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
