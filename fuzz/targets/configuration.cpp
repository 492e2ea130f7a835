// The configuration file (CONFIG.OVT), read as the interactive program's
// start-up reads it.
#include "core/records/filnam.h"
#include "core/services/config/configuration_file.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("CONFIG.OVT", {data, size});
    FILNAM.CFGPTH.assign(fuzz::homeText() + "CONFIG.OVT");
    int32_t status = 0;
    CONFIG(0, status);
    return 0;
}
