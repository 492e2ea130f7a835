// ovt_rc MODULE.cpp SYMBOL SCRIPT... [--twins-of SCRIPT...]: compiles
// resource scripts into one module, written as a C++ source whose function
// SYMBOL answers its bytes. With --twins-of the module is a language module
// of the program the scripts after it describe: every dialog and string id
// must be in both, each dialog with the same control ids. Every problem is
// printed and fails the run, so the build stops on it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "platform/resources/resource_codec.h"
#include "tools/resources/language_twins.h"
#include "tools/resources/module_source.h"
#include "tools/resources/script_compiler.h"

namespace {

using namespace ovt::resources_tool;

bool readScripts(char** first, char** last, std::vector<Script>& scripts) {
    for (char** arg = first; arg != last; ++arg) {
        const std::filesystem::path path = *arg;
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << path.string() << ": cannot be read\n";
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        scripts.push_back({path.string(), text.str(), path.parent_path()});
    }
    return true;
}

bool report(const std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::cerr << problem << "\n";
    return problems.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: ovt_rc MODULE.cpp SYMBOL SCRIPT... [--twins-of SCRIPT...]\n";
        return 2;
    }
    char** end = argv + argc;
    char** twinsOf = std::find_if(argv + 3, end, [](const char* a) { return std::string_view(a) == "--twins-of"; });
    std::vector<Script> scripts, programScripts;
    if (!readScripts(argv + 3, twinsOf, scripts)) return 1;
    if (twinsOf != end && !readScripts(twinsOf + 1, end, programScripts)) return 1;
    const CompileResult result = compileScripts(scripts);
    if (!report(result.problems)) return 1;
    if (twinsOf != end) {
        const CompileResult program = compileScripts(programScripts);
        if (!report(program.problems) || !report(checkLanguageTwins(program, result))) return 1;
    }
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
