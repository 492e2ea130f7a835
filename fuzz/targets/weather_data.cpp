// The weather data file (WTH910.DAT), read with the shipped directory.
#include "harness/fuzz_home.h"
#include "targets/load_weather.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ovt::fuzz::fuzzHome();
    ovt::fuzz::writeHomeFile("Dat/WTH910.DAT", {data, size});
    ovt::fuzz::loadWeatherLibrary();
    return 0;
}
