// User weather files (.WTH), read by the house's station loader and by the
// host's weather functions.
#include <array>

#include "core/records/filnam.h"
#include "core/records/weather_station.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "harness/fuzz_home.h"

constexpr int32_t kUserWeatherFile = 2;  // LODWTH's operation on the file named in HFILE1

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("USER.WTH", {data, size});
    const std::string path = fuzz::homeText() + "USER.WTH";
    FILNAM.HFILE1.assign(path);
    int32_t status = 0;
    LODWTH(kUserWeatherFile, status);

    std::array<char, kWeatherFileNameSize> name{};
    name.fill(' ');
    std::copy(path.begin(), path.end(), name.begin());
    static WthrecRecord record;
    const int32_t none = 0;
    WTHFUN(WTHFUN_READTXT, name.data(), record, none, status);
    return 0;
}
