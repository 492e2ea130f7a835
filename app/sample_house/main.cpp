// lumiva_sample_house PROGRAM-FOLDER OUTPUT: writes the default quick-entry
// house as Lumiva's Build House generates it (a new house, the default
// model, the builder's mark, the data fix, the generation, the base case
// kept) into OUTPUT, a house file Lumiva opens. The house is priced with
// the shipped rates of its region from the program folder's default
// fuel-cost file, as Lumiva prices a new house, so that its first
// calculation shows costs.
// The core runs as Lumiva (type 2001) in a temporary copy of the program
// folder's data, so the build leaves nothing else behind.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/fuel_cost_library/region_rates.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace {

int32_t printBox(const char*, const char* text, int32_t, int32_t, void*) {
    std::fprintf(stderr, "lumiva_sample_house: %s\n", text);
    return ovt::platform::kButtonOk;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "lumiva_sample_house: %s\n", message.c_str());
    return 1;
}

// A data file's name as its place in the program folder, as stored paths are written.
std::string inDataFolder(std::string_view path) {
    path = path.substr(0, path.find_last_not_of(' ') + 1);
    return "Dat\\" + std::string(ovt::platform::namePart(path));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return fail("usage: lumiva_sample_house PROGRAM-FOLDER OUTPUT");
    namespace fs = std::filesystem;
    const fs::path program = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    std::string pattern = (fs::temp_directory_path() / "lumiva-sample-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return fail("no temporary folder");
    const fs::path home = pattern;
    std::error_code error;
    fs::copy(program / "Dat", home / "Dat", fs::copy_options::recursive, error);
    if (!error) fs::copy_file(program / "LANGUAGE.OVT", home / "LANGUAGE.OVT", error);
    if (error) return fs::remove_all(home, error), fail("cannot copy the data of " + program.string());
    fs::current_path(home);
    fs::create_directories(output.parent_path(), error);

    OvtSetMessageBoxHook(printBox, nullptr);
    const std::string stored = ovt::platform::utf8ToCp1252(home.string() + "/").bytes;
    FILNAM.HOMDIR.assign(stored);
    FILNAM.AltPath(3).assign(stored);
    DEVICE.LINCNT = int32_t(home.string().size() + 1);
    DEVICE.IODFLT(23) = ovt::kInteractiveProgram;
    int32_t success = 0;
    BOOTIT(success);
    int32_t status = -1;
    bool made = success == 1;
    // The house builder marks the house as its own before generating it.
    RAWDAT.GenDes(86) = 1;
    // The default model holds no RSI for the ceilings and main walls its
    // choices describe; the house keeps those the builder's envelope page
    // works out from the choices and shows.
    constexpr int32_t kFlatCeilingRsi = 16, kSlopedCeilingRsi = 17, kMainWallRsi = 18;
    for (const int32_t op : {ovt::QEM_NEWHSE, ovt::QEM_DEFHSE, ovt::QEM_DATFIX, ovt::QEM_BUILD, kFlatCeilingRsi,
                             kSlopedCeilingRsi, kMainWallRsi}) {
        if (!made) break;
        status = -1;
        QEMFUN(op, status);
        made = status == 0;
    }
    const std::string costs = ovt::platform::utf8ToCp1252((program / "Dat" / "FUELRATE.CST").string()).bytes;
    if (made) made = ovt::fuelcost::priceWithRegionRates(costs);
    if (made) {
        // The house ships in the program folder, which may be copied or moved:
        // it names the files it uses by their place in that folder (a reader
        // finds them there by name), not by where this build made it.
        FUELC02.FCFiln.assign(inDataFolder(costs));
        FILNAM.WDRPTH.assign(inDataFolder(FILNAM.WDRPTH.view()));
    }
    if (made) {
        FILNAM.HFILE1.assign(ovt::platform::utf8ToCp1252(output.string()).bytes);
        int32_t saved = 0;
        HSEHND(ovt::HSEHND_SAVE, saved);
        made = saved == 1;
    }
    fs::current_path(program, error);
    fs::remove_all(home, error);
    return made ? 0 : fail("the default house could not be generated, priced with its region's rates and saved into " +
                           output.string());
}
