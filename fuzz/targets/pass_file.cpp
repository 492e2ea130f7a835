// The pass file TolvarTabulo.OVT as Tabulo reads it at start-up (its
// language) and for an import (its settings and paths). A file read whole
// must give a path, of at most a path line, for each results file it names
// and none for the others.
#include <cstdlib>

#include "harness/fuzz_home.h"
#include "reports/pass_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile(tabulo::kPassFileName, {data, size});
    const std::filesystem::path file = fuzz::fuzzHome() / tabulo::kPassFileName;
    int message = 0;
    tabulo::startupLanguage(file, message);
    tabulo::PassFile settings;
    if (tabulo::readPassFile(file, settings) != tabulo::PassFileStatus::Read) return 0;
    const bool base = settings.files >= 1, upgrade = settings.files == 2;
    if (settings.basePath.empty() == base || settings.upgradePath.empty() == upgrade ||
        settings.basePath.size() > tabulo::kLongestPath || settings.upgradePath.size() > tabulo::kLongestPath) {
        std::abort();
    }
    return 0;
}
