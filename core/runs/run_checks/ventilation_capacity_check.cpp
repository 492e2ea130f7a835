// CHECKF326: the house data check in metric units with the F326 check of the
// ventilation capacity switched on (IODFLT(47)), diagnostics off.
//
// A house in other units is converted to metric and back around the check,
// and comes back as it was apart from what the check wrote.
#include <cstddef>
#include <string_view>

#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/runs/run_checks/run_checks.h"
#include "core/services/units/round_trip.h"
#include "core/services/units/units.h"

namespace {

using namespace ovt;

constexpr std::string_view kUnitLetters = "MIU";
constexpr int32_t kF326Switch = 47;
// The weather-location check of the house data check belongs to the run
// proper; here only the ventilation capacity matters.
constexpr int32_t kCheckWithoutWeather = 0;

int32_t unitsPosition(char letter) {
    const std::size_t at = kUnitLetters.find(letter);
    return at == std::string_view::npos ? 0 : int32_t(at + 1);
}

}  // namespace

OVT_API void CHECKF326(int32_t& pass) {
    DeviceRecord& device = DEVICE;
    const int32_t diagnostics = device.diagnosticsSwitch();
    device.diagnosticsSwitch() = 0;
    pass = 0;

    const char letter = RAWCHR.IUNITS(1);
    const std::string_view kept(&letter, 1);
    const bool metric = letter == 'M';
    units::RoundTrip backAsItWas;
    if (!metric) CVUNIT(kept, "M");

    int32_t units = unitsPosition(letter);
    RAWDAT.GenDes(126) = static_cast<int16_t>(units);
    RAWCHR.IUNITS(1) = 'M';
    HRVDAT.HRVPASS = 0;
    device.IODFLT(kF326Switch) = 1;
    int32_t mode = kCheckWithoutWeather;
    HSECHK(mode, units);
    const int32_t result = HRVDAT.HRVPASS;

    RAWCHR.IUNITS(1) = letter;
    if (!metric) CVUNIT("M", kept);
    pass = result;
    device.diagnosticsSwitch() = diagnostics;
    device.IODFLT(kF326Switch) = 0;
}
