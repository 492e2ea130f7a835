// A damaged house file opened, checked and calculated as ovthost's
// "open FILE check calc" does; a calculation that reports success must print
// sound results.
#include "harness/calculated_house.h"
#include "harness/fuzz_home.h"
#include "host/calculation_command.h"
#include "host/house_commands.h"
#include "host/house_data_check_command.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::quietHost();
    fuzz::writeHomeFile("HOUSE.HDF", {data, size});
    if (!host::openHouse(fuzz::fuzzHome() / "HOUSE.HDF").empty()) return 0;
    if (!host::houseDataCheck().empty()) return 0;
    fuzz::requireSoundRun(host::calculate());
    return 0;
}
