// The parameter file of foundation configurations (PARAM8.DAT), read and
// its configuration flags derived, as start-up does.
#include "core/records/device.h"
#include "core/records/fields.h"
#include "core/services/files/file_units.h"
#include "core/services/params/parameter_file.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("Dat/PARAM8.DAT", {data, size});
    Chars<256> folder, path;
    folder.assign(fuzz::homeText() + "Dat/");
    path.blank();
    int32_t status = 0;
    GetPrm(DEVICE.LUNTAB(4), folder, path, status);
    closeUnit(DEVICE.LUNTAB(4));
    if (status == 0) BSMLST(status);
    return 0;
}
