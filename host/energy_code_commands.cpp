#include "host/energy_code_commands.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "core/include/ovtcore.h"
#include "host/configuration_kept_as_found.h"
#include "host/console_text.h"
#include "host/file_reasons.h"
#include "host/house_data_check_command.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace ovt::host {
namespace {

constexpr const char* kCodeCitiesLibrary = "WTHECOD.DIR";
constexpr const char* kMainLibrary = "WTH910.DIR";
constexpr int32_t kSwitchLibrary = 11;  // WTHAND: the library of the directory named in HFILE1
constexpr int32_t kLibrarySwitched = 1;
constexpr int32_t kLoadLibraryStation = 1;
enum : int32_t { kToCodeCities = 2, kToHouseLocations = 3 };

// Set by the code-mode that takes the house to its code city, cleared by
// house-mode: in between the house stands at its code city, on the code
// cities' library, and is neither saved nor replaced (the commands the table
// marks are refused).
bool codeModeOn = false;

// The house stands on the code cities' library: a code-mode took it there,
// or it was made or opened on it, as in a run of the energy-code
// application. Its location is then a code city's number, and only then.
bool onCodeCitiesLibrary() {
    return platform::sameIgnoringCase(platform::namePart(consoleText(FILNAM.WDRPTH.view())), kCodeCitiesLibrary);
}

// The switch `command` would make has nothing to map: the house stays.
void houseStays(const char* command, const char* where) {
    std::printf("%s: the house %s; it stays at location %d %s\n", command, where, int(RAWDAT.WTHRF),
                consoleText(RAWCHR.WTHCTY.view()).c_str());
}

// The library `directory` beside the one in use, then the mode switch and
// the weather of the house's new location.
std::string switchMode(const char* directory, int32_t op) {
    const std::filesystem::path inUse = consoleText(FILNAM.WDRPTH.view());
    const PathField kept = FILNAM.HFILE1;
    // The switch leaves the house without a location; the mode switch maps
    // the one it had.
    const int16_t location = RAWDAT.WTHRF;
    const int16_t region = RAWDAT.WTHREG;
    FILNAM.HFILE1.assign((inUse.parent_path() / directory).string());
    int32_t status = 0;
    {
        const ConfigurationKeptAsFound configuration;
        WTHAND(kSwitchLibrary, status);
    }
    FILNAM.HFILE1 = kept;
    if (status != kLibrarySwitched) return std::string("the weather library ") + directory + " cannot be used";
    RAWDAT.WTHRF = location;
    RAWDAT.WTHREG = region;
    // The switch marks the core as serving the energy-code application; the
    // host stays the application it was started as, whose house files it
    // saves and whose calculation it runs.
    const int32_t applicationType = DEVICE.IODFLT(23);
    ECHAND(op, status);
    DEVICE.IODFLT(23) = applicationType;
    if (status != 0) return "the mode switch failed, status " + std::to_string(status);
    if (RAWDAT.WTHRF >= 1) {
        LODWTH(kLoadLibraryStation, status);
        if (status != 0) return "the weather of location " + std::to_string(RAWDAT.WTHRF) + " cannot be loaded";
    }
    std::printf("%s: location %d %s\n", directory, int(RAWDAT.WTHRF), consoleText(RAWCHR.WTHCTY.view()).c_str());
    return {};
}

}  // namespace

std::string codeMode() {
    if (onCodeCitiesLibrary()) {
        houseStays("code-mode", "is at a code city already");
        return {};
    }
    codeModeOn = true;
    return switchMode(kCodeCitiesLibrary, kToCodeCities);
}

std::string houseMode() {
    if (!onCodeCitiesLibrary()) {
        codeModeOn = false;
        houseStays("house-mode", "is not at a code city");
        return {};
    }
    std::string failure = switchMode(kMainLibrary, kToHouseLocations);
    if (failure.empty()) codeModeOn = false;
    return failure;
}

bool inCodeMode() { return codeModeOn; }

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
        const std::string detail = consoleText(REPTCHC.MSGTXT.view());
        if (!detail.empty()) std::printf("%s\n", detail.c_str());
        failure = "the house does not meet the energy code, status " + std::to_string(status);
    });
    return failure;
}

std::string energyCodeRun(const Arguments& arguments) {
    constexpr int32_t kRun = 1, kRunAndReport = 4;
    constexpr int32_t kComplies = 2118, kDoesNotComply = 2119;
    constexpr float kLargestCompliantMargin = 0.1f;  // MJ
    const bool withReport = arguments.count() == 1;
    platform::Cp1252Text stored;
    if (withReport) {
        stored = platform::utf8ToCp1252(arguments.file(0).string());
        if (stored.unmapped != 0) {
            return "the name " + arguments.file(0).string() + " cannot be stored as a file name of the core";
        }
    }
    int32_t status = 0;
    ECHAND(withReport ? kRunAndReport : kRun, status);
    if (status != 0) {
        return "the energy-code run did not complete, status " + std::to_string(status) +
               " (the core's message is above)";
    }
    const float margin = RAWDAT.GenDat(57);
    std::printf("EnergyReference %.1f MJ\nEnergyDesign %.1f MJ\nGenDat(57) %.1f MJ\n", ECODEA.EnergyReference.get(),
                ECODEA.EnergyDesign.get(), margin);
    char verdict[256];
    OVTHOST_MESSAGE_LINE(margin > kLargestCompliantMargin ? kDoesNotComply : kComplies, verdict);
    std::printf("%s\n", consoleText(verdict).c_str());
    if (!withReport) return {};
    OVTHOST_REPORT_TEXT(stored.bytes.c_str(), status);
    if (status != 0) return "cannot write the report into " + arguments.file(0).string() + ": " + whyUnsaved(arguments.file(0));
    std::printf("Report %s\n", arguments.file(0).c_str());
    return {};
}

}  // namespace ovt::host
