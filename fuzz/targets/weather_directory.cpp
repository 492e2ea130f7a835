// The weather directory (WTH910.DIR), read with the shipped data file.
#include "harness/fuzz_home.h"
#include "targets/load_weather.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ovt::fuzz::fuzzHome();
    ovt::fuzz::writeHomeFile("Dat/WTH910.DIR", {data, size});
    ovt::fuzz::loadWeatherLibrary();
    return 0;
}
