// ovt_rc MODULE.cpp SYMBOL SCRIPT...: compiles resource scripts into one
// module, written as a C++ source whose function SYMBOL answers its bytes.
// Every problem is printed and fails the run, so the build stops on it.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/resources/resource_codec.h"
#include "tools/resources/module_source.h"
#include "tools/resources/script_compiler.h"

int main(int argc, char** argv) {
    using namespace ovt::resources_tool;
    if (argc < 4) {
        std::cerr << "usage: ovt_rc MODULE.cpp SYMBOL SCRIPT...\n";
        return 2;
    }
    std::vector<Script> scripts;
    for (int i = 3; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << path.string() << ": cannot be read\n";
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        scripts.push_back({path.string(), text.str(), path.parent_path()});
    }
    const CompileResult result = compileScripts(scripts);
    for (const std::string& problem : result.problems) std::cerr << problem << "\n";
    if (!result.problems.empty()) return 1;
    const std::string source = moduleSource(ovt::resources::encodeModule(result.set), argv[2]);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
