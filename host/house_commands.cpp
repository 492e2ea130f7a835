#include "host/house_commands.h"

#include <cstdint>
#include <cstdio>

#include "core/house/house_file_handler.h"
#include "core/house/import.h"
#include "core/house/new_house.h"
#include "core/records/filnam.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

// Names the file in HFILE1; the message when it cannot be stored there.
std::string nameHouseFile(const std::filesystem::path& file) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(file.string());
    if (stored.unmapped != 0 || stored.bytes.size() > FILNAM.HFILE1.size()) {
        return "the name " + file.string() + " cannot be stored in a house file name";
    }
    FILNAM.HFILE1.assign(stored.bytes);
    return {};
}

// Names the file in HFILE1 and runs the handler; the message of a failure.
std::string handleHouseFile(int32_t op, const std::filesystem::path& file, const char* failed) {
    if (std::string failure = nameHouseFile(file); !failure.empty()) return failure;
    int32_t success = 0;
    HSEHND(op, success);
    if (success != 1) return std::string(failed) + " " + file.string();
    return {};
}

}  // namespace

std::string newHouse() {
    NEWHSE();
    std::printf("New house\n");
    return {};
}

std::string openHouse(const std::filesystem::path& file) {
    std::string failure = handleHouseFile(HSEHND_LOAD, file, "cannot open the house file");
    if (failure.empty()) std::printf("Opened %s\n", file.c_str());
    return failure;
}

std::string saveHouse(const std::filesystem::path& file) {
    std::string failure = handleHouseFile(HSEHND_SAVE, file, "cannot save the house into");
    if (failure.empty()) std::printf("Saved %s\n", file.c_str());
    return failure;
}

// Brings a house file of an older product into the house records, writing the
// import log beside it.
std::string importHouse(const std::filesystem::path& file) {
    if (std::string failure = nameHouseFile(file); !failure.empty()) return failure;
    int32_t ok = 0;
    IMPORTDHF(ok);
    if (ok != 1) return "the house file " + file.string() + " could not be imported";
    std::printf("Imported %s\n", file.c_str());
    return {};
}

}  // namespace ovt::host
