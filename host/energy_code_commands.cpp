#include "host/energy_code_commands.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/include/ovtcore.h"
#include "host/house_data_check_command.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

constexpr int32_t kSwitchLibrary = 11;  // WTHAND: the library of the directory named in HFILE1
constexpr int32_t kLibrarySwitched = 1;
constexpr int32_t kLoadLibraryStation = 1;
enum : int32_t { kToCodeCities = 2, kToHouseLocations = 3 };

std::string trimmedText(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return platform::cp1252ToUtf8(text);
}

// The library `directory` beside the one in use, then the mode switch and
// the weather of the house's new location.
std::string switchMode(const char* directory, int32_t op) {
    const std::filesystem::path inUse = trimmedText(FILNAM.WDRPTH.view());
    const PathField kept = FILNAM.HFILE1;
    // The switch leaves the house without a location; the mode switch maps
    // the one it had.
    const int16_t location = RAWDAT.WTHRF;
    const int16_t region = RAWDAT.WTHREG;
    FILNAM.HFILE1.assign((inUse.parent_path() / directory).string());
    int32_t status = 0;
    WTHAND(kSwitchLibrary, status);
    FILNAM.HFILE1 = kept;
    if (status != kLibrarySwitched) return std::string("the weather library ") + directory + " cannot be used";
    RAWDAT.WTHRF = location;
    RAWDAT.WTHREG = region;
    ECHAND(op, status);
    if (status != 0) return "the mode switch failed, status " + std::to_string(status);
    if (RAWDAT.WTHRF >= 1) {
        LODWTH(kLoadLibraryStation, status);
        if (status != 0) return "the weather of location " + std::to_string(RAWDAT.WTHRF) + " cannot be loaded";
    }
    std::printf("%s: location %d %s\n", directory, int(RAWDAT.WTHRF), trimmedText(RAWCHR.WTHCTY.view()).c_str());
    return {};
}

}  // namespace

std::string codeMode() { return switchMode("WTHECOD.DIR", kToCodeCities); }
std::string houseMode() { return switchMode("WTH910.DIR", kToHouseLocations); }

std::string codeCheck() {
    std::string failure;
    inMetricAfterHouseDataCheck([&failure](int32_t status) {
        if (status != 0) {
            failure = "the house data check failed, status " + std::to_string(status);
            return;
        }
        REPTCHC.MSGTXT.blank();
        ECHECK(1, status);
        std::printf("energy-code check: status %d\n", status);
        if (status == 0) return;
        const std::string detail = trimmedText(REPTCHC.MSGTXT.view());
        if (!detail.empty()) std::printf("%s\n", detail.c_str());
        failure = "the house does not meet the energy code, status " + std::to_string(status);
    });
    return failure;
}

}  // namespace ovt::host
