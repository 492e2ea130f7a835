/*
 * Lays out the files of a start-up under the home folder and runs BOOTIT on them. Data files come
 * from the builder functions, while the configuration is written by CONFIG itself and so mirrors
 * the records in memory at that moment. A test therefore sets its records first, writes the files
 * next and calls boot last.
 */
#include "startup_fixture.h"

#include <filesystem>

#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"
#include "core/services/config/configuration_file.h"
#include "platform/paths.h"

namespace ovt::testing {

const std::vector<std::vector<int32_t>> StartupTest::kFeatureCodes = {{1, 14, 18, 21}, {28, 18, 20}, {1, 2, 9, 19}};

void StartupTest::writeDataFiles(bool french) {
    writeTexts(startupTexts(kFeatureCodes));
    if (french) writeTexts(startupTexts(kFeatureCodes), 'F');
    home.write("Dat/PARAM8.DAT",
               parameterFile({parameterSet("BCIN_1"), parameterSet("SCN_1"), parameterSet("BCEB_1")}));
    home.write("Dat/EFTRange.Dat", rangeFile());
    home.write("Dat/WTH910.DIR", weatherDirectory());
    home.write("Dat/WTH910.DAT", weatherData());
}

void StartupTest::writeTexts(const TextPairSource& texts, char letter) {
    writeTextPair(texts, home / "Dat", letter);
}

std::string StartupTest::writeConfiguration(const std::string& folder) {
    const std::string where = folder.empty() ? homeFolder() : folder;
    std::filesystem::create_directories(where);
    // The name is appended as is, so a folder passed in must end in a separator.
    FILNAM.CFGPTH.assign(where + "CONFIG.OVT");
    int32_t status = -1;
    CONFIG(1, status);
    EXPECT_EQ(status, 0);
    // configurationBytes reads from the home folder, hence the copy; copy_file throws if a
    // CONFIG.OVT is already there.
    if (!folder.empty()) std::filesystem::copy_file(where + "CONFIG.OVT", home / "CONFIG.OVT");
    return configurationBytes();
}

void StartupTest::writeOlderConfigurationWithAFavourite() {
    DEVICE.IODFLT(8) = 5;
    writeConfiguration();
    // A length byte of 24 stands on both sides of six 4-byte counts, the first being 1. The
    // explicit 26 keeps the NULs, which would otherwise end the string.
    const std::string countRecord(
        "\x18\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x18",
        26);
    // The length 0x2C is 44: 4 bytes of value, 10 of code and 30 of description, "Wall" plus 26
    // blanks. The literal is split so that the hex escape does not swallow the code's digits.
    std::string favourite("\x2C\x04\x00\x00\x00" "1211321120" "Wall", 19);
    favourite += std::string(26, ' ') + "\x2C";
    std::string bytes = configurationBytes();
    // The new records go in before the file's last byte, which must stay last.
    bytes.insert(bytes.size() - 1, countRecord + favourite);
    home.write("CONFIG.OVT", bytes);
    // With the count cleared in memory, a favourite seen later can only come from the file.
    CONDAT.FAVNUM(1) = 0;
}

std::string StartupTest::configurationBytes() const {
    const auto file = platform::resolveExisting(homeFolder() + "CONFIG.OVT");
    return file ? home.read(file->filename().string()) : std::string();
}

int32_t StartupTest::boot(int32_t applicationType) {
    DEVICE.IODFLT(23) = applicationType;
    int32_t success = -1;
    BOOTIT(success);
    return success;
}

}  // namespace ovt::testing
