// House files of every generation (current, 8.7x, early edition 2, 7.1x),
// opened as a host opens them: the version dispatch picks the reader.
#include "core/house/house_file_handler.h"
#include "core/records/filnam.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::writeHomeFile("HOUSE.HDF", {data, size});
    FILNAM.HFILE1.assign(fuzz::homeText() + "HOUSE.HDF");
    int32_t success = 0;
    HSEHND(HSEHND_LOAD, success);
    return 0;
}
