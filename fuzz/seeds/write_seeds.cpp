// Writes the seeds of the fuzz targets that the project makes at run time
// (the shipped data files are seeds as the build writes them):
//   house_file/     a new house saved by the core; an 8.7x file and early
//                   edition-2 files of 32 and 10 entries written from it by
//                   the tests' own writer; a 7.1x file by the tests' writer
//   house_calculation/  the default quick-entry house, generated and saved
//   quick_description/  quick-entry descriptions and wizard answers
//   configuration/  the configuration file a start-up writes
//   user_weather/   a library station written as a user weather file
//   fuel_cost_library/  the shipped text fuel-cost file as an .FLC library,
//                   a default and a deleted block among its blocks
//
//   write_seeds SEEDS-FOLDER
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/fuel_cost_library/legacy_fuel_cost.h"
#include "core/house/house_71x_file.h"
#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/house/older_edition_file.h"
#include "core/house/reader_71x.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/weather_station.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/weather_functions/weather_functions.h"
#include "harness/fuzz_home.h"

namespace {

namespace fs = std::filesystem;
using namespace ovt;

bool saveNewHouse(const fs::path& file) {
    NEWHSE();
    FILNAM.HFILE1.assign(file.string());
    int32_t success = 0;
    HSEHND(HSEHND_SAVE, success);
    return success == 1;
}

// A new house at a library location, at the format level that decides the
// length of the older generations' tables.
void newHouseAtLevel(int16_t level) {
    NEWHSE();
    RAWDAT.GenDes(63) = level;
    RAWDAT.WTHRF = 1;
    RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
}

void writeOlderEdition(const fs::path& file, testing::OlderEdition edition, int16_t level) {
    newHouseAtLevel(level);
    testing::OlderEditionFile older;
    older.edition = edition;
    testing::writeOlderEditionFile(file.string(), older);
}

// The records of a plain 7.1x file: header, general data, ventilation, the
// middle marker, heating, the switches and system tables, and the closing
// record.
void write71xFile(const fs::path& file) {
    using testing::Items71x;
    const std::string tag = "7.10 ";
    testing::General71x general;
    general.genDes[0] = 4;
    Items71x switches;
    for (int k = 65; k <= 128; ++k) switches.i2(0);
    const std::vector<testing::Record71x> records = {
        testing::header71x(tag, house::kVersion71x),
        testing::general71x(general),
        Items71x().zeros(68).done(),
        Items71x().zeros(40).done(),
        Items71x().zeros(64).done(),
        testing::header71x(tag, house::kVersion71x),
        Items71x().zeros(50).done(),
        switches.zeros(128).done(),
        Items71x().zeros(732).done(),
        Items71x().text(tag, 5).i2(house::kVersion71x).zeros(8).done(),
    };
    testing::write71x(file, records);
}

// The default quick-entry house, generated as ovthost's "new build" makes it.
bool saveDefaultHouse(const fs::path& file) {
    NEWHSE();
    int32_t status = 0;
    for (const int32_t op : {QEM_NEWHSE, QEM_DEFHSE, QEM_DATFIX, QEM_BUILD}) {
        QEMFUN(op, status);
        if (status != 0) return false;
    }
    FILNAM.HFILE1.assign(file.string());
    int32_t success = 0;
    HSEHND(HSEHND_SAVE, success);
    return success == 1;
}

bool writeText(const fs::path& file, std::string_view text) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written;
}

// A slab-on-grade house of 10 by 14 m, a storey ratio beyond any house, and
// the wizard answers of a two-storey house over a basement.
constexpr std::string_view kDescription =
    "QemOpt(7) = 10\nQemRel(1) = 10\nQemRel(2) = 14\nQemRel(8) = 19\nDFLTD01(3,4) = 1\n";
constexpr std::string_view kHugeStoreyRatio = "DFLTD01(3,4) = 3.4e38\n";
constexpr std::string_view kWizardAnswers =
    "iWizard(1) = 55\niWizard(2) = 1\niWizard(3) = 3\niWizard(4) = 1\niWizard(5) = 1\niWizard(6) = 1\n"
    "iWizard(7) = 1\niWizard(8) = 1\niWizard(9) = 1\niWizard(10) = 1\niWizard(11) = 2\niWizard(12) = 1\n"
    "iWizard(13) = 2\niWizard(14) = 2\niWizard(15) = 1\niWizard(16) = 4\niWizard(17) = 2\n"
    "iWizard(22) = 2\niWizard(23) = 1990\niWizard(24) = 1\niWizard(25) = 2\n"
    "rWizard(1) = 10\nrWizard(2) = 8\nrWizard(10) = 1.2\nrWizard(11) = 2.44\nrWizard(12) = 1.83\n";

// A description that names every element the reader takes but the wizard's
// answers (a text naming those is read as wizard answers), texts without an
// index among them, over a library record, with values a Winnipeg house of
// 1975 holds: it builds and calculates.
constexpr std::string_view kEveryName =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 41\nQemOpt(2) = 1975\nQemRel(1) = 10\nDFLTD01(3,4) = 1\n"
    "QemOptFlg(107) = 0\nQemRelFlg(107) = 0\nQemLst(1,1) = 11\nWinOpt(1,1,1) = 0\nWinRel(1,1,1) = 0\n"
    "ECMflags(1) = 0\nECMopt2(1) = 0\nECMval(1,1) = 0\nECMopt3(1) = 0\n"
    "QemCod(1) = \"2311200000\"\nQemCodTbA(1,1) = \"0000000000\"\nQemCodTbB(1,1) = \"0000000000\"\n"
    "QemCodTbC(1,1) = \"0000000000\"\nQemCodTbD(1,1) = \"0000000000\"\nWinCod(1,1) = \"000000\"\nQemInfo(1) = \"Lot 7\"\n"
    "BldrName = \"Example Homes\"\nPrjCod10 = \"P-2024-07\"\nTaxRoll = \"Roll 114-220\"\n"
    "QemInfo5 = \"Basement finished in 2019\"\nQemInfo6 = \"PV\"\nHtgModel = \"Furnace model 9\"\n"
    "LibOpt(1) = 1977\nLibRel(1) = 21\nLibFnd(1,1) = 2\nLibFndRel(1,1) = 1.4\nLIBSTR(1) = \"2401301000\"\n"
    "LibTtl = \"Winnipeg houses of 1975\"\nEcoOn(1) = 1\nEcoPct(1) = 3\nEcoAmt(1,1) = 0\nItmAmt(1,1,1) = 0\n"
    "EcoOpt(1) = 0\nEcoYrs(1) = 25\nItmYr(1,1) = 0\nEcoFlg(1) = 0\nEcoNam(1) = \"Base case\"\n";

bool writeUserWeather(const fs::path& file) {
    std::array<char, kWeatherFileNameSize> name{};
    name.fill(' ');
    const std::string path = file.string();
    std::copy(path.begin(), path.end(), name.begin());
    WthrecRecord record{};
    const int32_t first = 1;
    int32_t status = 0;
    WTHFUN(WTHFUN_READBIN, name.data(), record, first, status);
    if (status == 0) WTHFUN(WTHFUN_WRITETXT, name.data(), record, first, status);
    return status == 0;
}

// The shipped text fuel-cost file as a library: its blocks imported, the
// second a default, the third deleted.
bool writeFuelCostLibrary(const fs::path& text, const fs::path& file) {
    auto buffer = std::make_unique<FcstrecRecord>();
    if (fuelcost::CLegacyFuelCost::ReadTextFile(text.string(), *buffer) != 0) return false;
    fuelcost::FuelCostLibrary library;
    library.OnNewDocument();
    library.m_nFileType = fuelcost::kFlc;
    fuelcost::importRecords(*buffer, library);
    if (library.m_aBlocks.size() < 3) return false;
    library.setDefault(library.m_aBlocks[1]);
    library.DeleteBlock(2);
    const std::vector<uint8_t> bytes = library.fileBytes();
    return writeText(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds SEEDS-FOLDER\n");
        return 2;
    }
    const fs::path seeds = fs::absolute(argv[1]);
    const fs::path& home = fuzz::fuzzHome();
    for (const char* target :
         {"house_file", "configuration", "user_weather", "house_calculation", "quick_description", "fuel_cost_library"}) {
        fs::create_directories(seeds / target);
    }

    bool ok = saveNewHouse(seeds / "house_file/current.HDF");
    writeOlderEdition(seeds / "house_file/release87x.HDF", testing::OlderEdition::Release87x, 3);
    writeOlderEdition(seeds / "house_file/edition2-32.HDF", testing::OlderEdition::EarlyEdition2, 3);
    writeOlderEdition(seeds / "house_file/edition2-10.HDF", testing::OlderEdition::EarlyEdition2, 2);
    write71xFile(seeds / "house_file/release71x.HSE");
    fs::copy_file(home / "CONFIG.OVT", seeds / "configuration/CONFIG.OVT", fs::copy_options::overwrite_existing);
    ok = writeUserWeather(seeds / "user_weather/STATION1.WTH") && ok;
    ok = saveDefaultHouse(seeds / "house_calculation/default.HDF") && ok;
    ok = writeText(seeds / "quick_description/slab.txt", kDescription) && ok;
    ok = writeText(seeds / "quick_description/ratio.txt", kHugeStoreyRatio) && ok;
    ok = writeText(seeds / "quick_description/wizard.txt", kWizardAnswers) && ok;
    ok = writeText(seeds / "quick_description/every_name.txt", kEveryName) && ok;
    ok = writeFuelCostLibrary(home / "Dat/FUELRATE.CST", seeds / "fuel_cost_library/rates.FLC") && ok;
    if (!ok) std::fprintf(stderr, "write_seeds: a seed could not be written\n");
    return ok ? 0 : 1;
}
