// lumiva_sample_house PROGRAM-FOLDER OUTPUT: writes the default quick-entry
// house as Lumiva's Build House generates it (a new house, the default
// model, the builder's mark, the data fix, the generation, the base case
// kept) into OUTPUT, a house file Lumiva opens. The house is priced with the shipped rates of its
// region from the program folder's default fuel-cost file, as the plain
// host's `rates` prices a house, so that its first calculation shows costs.
// The core runs as Lumiva (type 2001) in a temporary copy of the program
// folder's data, so the build leaves nothing else behind.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/include/ovtcore.h"
#include "platform/cp1252.h"

namespace {

int32_t printBox(const char*, const char* text, int32_t, int32_t, void*) {
    std::fprintf(stderr, "lumiva_sample_house: %s\n", text);
    return ovt::platform::kButtonOk;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "lumiva_sample_house: %s\n", message.c_str());
    return 1;
}

constexpr int32_t kFuels = 5;
constexpr int32_t kElectricity = 1;
constexpr int32_t kFirstPick = 103;  // QemOpt(102 + fuel): the block's position among the fuel's blocks, 0 none

// The shipped rates hold one set of blocks per region, in region order, each
// set opening with its electricity block (data/fuel/rates-2023.txt): region
// n's set runs from the n-th electricity block to the next one. The pick of
// each fuel is the position, among that fuel's blocks, of the set's block of
// that fuel (0 where the region has none, as natural gas in some regions).
std::array<int32_t, kFuels> regionPicks(int32_t region) {
    std::array<int32_t, kFuels> picks{};
    std::array<int32_t, kFuels> seen{};
    int32_t set = 0;
    const int32_t blocks = std::min<int32_t>(FUELC01.NUMFUEL, int32_t(ovt::fuelBlockCapacity));
    for (int32_t g = 1; g <= blocks; ++g) {
        const int32_t fuel = FUELC01.FUELTYP(g);
        if (fuel < 1 || fuel > kFuels) continue;
        if (fuel == kElectricity) ++set;
        ++seen[std::size_t(fuel - 1)];
        int32_t& pick = picks[std::size_t(fuel - 1)];
        if (set == region && pick == 0) pick = seen[std::size_t(fuel - 1)];
    }
    return picks;
}

// Prices the house with its region's blocks of the fuel-cost file `costs`:
// the file loaded as the house's, the picks set in the model, the house kept
// as the base case and priced from them. False when nothing was priced.
bool priceWithRegionRates(const std::filesystem::path& costs) {
    FILNAM.FCPTH.assign(ovt::platform::utf8ToCp1252(costs.string()).bytes);
    for (int32_t f = 1; f <= kFuels; ++f) QEM001.QemOpt(kFirstPick - 1 + f) = 0;
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    FuelRates();
    if (FUELC01.FCFLdd == 0) return false;
    const std::array<int32_t, kFuels> picks = regionPicks(RAWDAT.WTHREG);
    if (picks[std::size_t(kElectricity - 1)] == 0) return false;
    for (int32_t f = 1; f <= kFuels; ++f) QEM001.QemOpt(kFirstPick - 1 + f) = picks[std::size_t(f - 1)];
    int32_t status = -1;
    MEMTRAN(ovt::MEMTRAN_SAVBASE, status);
    FuelRates();
    return RAWDAT.GenDes(21) == 1;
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
    for (const int32_t op : {ovt::QEM_NEWHSE, ovt::QEM_DEFHSE, ovt::QEM_DATFIX, ovt::QEM_BUILD}) {
        if (!made) break;
        status = -1;
        QEMFUN(op, status);
        made = status == 0;
    }
    if (made) made = priceWithRegionRates(program / "Dat" / "FUELRATE.CST");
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
