#include "host/house_commands.h"

#include <cstdint>
#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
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

// Whether the records hold a house: start-up leaves them zeroed, which is
// no house a file should be made of.
bool houseInRecords = false;

// Whether the detailed house was generated or loaded since the last new
// house: until then its station and the rest of it are a new house's zeros,
// or what the house before left.
bool detailedHouse = false;

// The file the house was opened from when that file carried no quick-entry
// model; empty when the house has one.
std::filesystem::path fileWithoutModel;

WorkingCase working = WorkingCase::Base;

// The records hold the house read from `file`, with the quick-entry model
// the file carried (a house the quick-entry builder made has one); the core
// counts it open, with no results unsaved (those of a house calculated
// before it are not its own), as the interactive program's document does.
void houseFromFile(const std::filesystem::path& file) {
    houseInRecords = true;
    detailedHouse = true;
    working = WorkingCase::Base;
    DEVICE.NOHSE = 0;
    DEVICE.CALDON = 0;
    fileWithoutModel = RAWDAT.GenDes(86) < 1 ? file : std::filesystem::path();
}

// A house file handler of the core: HSEHND, or ECHSEHND for the
// energy-code application's house file.
using Handler = void (*)(const int32_t& op, int32_t& success);

// Runs the handler on the file named in HFILE1; whether it succeeded.
bool handleHouseFile(Handler handler, int32_t op) {
    int32_t success = 0;
    handler(op, success);
    return success == 1;
}

// The message of a file that could not be loaded: the system's reason, or
// else `otherwise` (the core has shown its own messages).
std::string notLoaded(const char* what, const std::filesystem::path& file, const char* otherwise) {
    std::string reason = whyUnreadable(file);
    if (reason.empty()) reason = otherwise;
    return std::string(what) + " " + file.string() + ": " + reason;
}

std::string openHouseWith(Handler handler, const std::filesystem::path& file) {
    if (std::string failure = nameHouseFile(file); !failure.empty()) return failure;
    if (!handleHouseFile(handler, HSEHND_LOAD)) {
        return notLoaded("cannot open the house file", file, "it could not be read as a house file");
    }
    houseFromFile(file);
    std::printf("Opened %s\n", file.c_str());
    return {};
}

std::string saveHouseWith(Handler handler, const std::filesystem::path& file) {
    if (!houseInRecords) return "there is no house yet to save: begin with new, open or import";
    if (std::string failure = nameHouseFile(file); !failure.empty()) return failure;
    if (!handleHouseFile(handler, HSEHND_SAVE)) {
        return "cannot save the house into " + file.string() + ": " + whyUnsaved(file);
    }
    std::printf("Saved %s\n", file.c_str());
    return {};
}

}  // namespace

// A new house has no file: the reports name none, not the house that was
// open before nor the last one the configuration file names. It is priced
// from the library new houses take, as Lumiva's File New prices it, not
// from the fuel-cost file of the house open before, and has no results.
std::string newHouse() {
    NEWHSE();
    FILNAM.LSTHSE.blank();
    DEVICE.CALDON = 0;
    FILNAM.FCPTH = FILNAM.FCDFLT;
    DEVICE.IODFLT(16) = 0;
    houseInRecords = true;
    detailedHouse = false;
    working = WorkingCase::Base;
    fileWithoutModel.clear();
    std::printf("New house\n");
    return {};
}

void detailedHouseGenerated() { detailedHouse = true; }

WorkingCase workingCase() { return working; }

void caseMadeWorking(WorkingCase c) { working = c; }

bool detailedHouseInRecords() { return detailedHouse; }

std::string quickEntryModelMissing(std::string_view command) {
    if (fileWithoutModel.empty()) return {};
    return "the house file " + fileWithoutModel.string() +
           " carries no quick-entry model (the plain host saved it without one), and " + std::string(command) +
           " needs one";
}

// As the interactive program's house document does, the house's path stays
// in LSTHSE, and a saved house's results no longer stand for unsaved ones.
std::string openHouse(const std::filesystem::path& file) {
    std::string failure = openHouseWith(HSEHND, file);
    if (failure.empty()) FILNAM.LSTHSE = FILNAM.HFILE1;
    return failure;
}

std::string saveHouse(const std::filesystem::path& file) {
    std::string failure = saveHouseWith(HSEHND, file);
    if (failure.empty()) {
        FILNAM.LSTHSE = FILNAM.HFILE1;
        DEVICE.CALDON = 0;
    }
    return failure;
}
std::string openCodeHouse(const std::filesystem::path& file) { return openHouseWith(ECHSEHND, file); }
std::string saveCodeHouse(const std::filesystem::path& file) { return saveHouseWith(ECHSEHND, file); }

// Brings a house file of an older product into the house records, writing the
// import log beside it; as an opened one, the house is that file's. As
// Lumiva's Import, the interactive program's type takes a house only with
// the quick-entry model it is built from: the core's load check refuses one
// without, which would be saved as the default house's model and open in
// Lumiva as that house, at another place.
std::string importHouse(const std::filesystem::path& file) {
    if (std::string failure = nameHouseFile(file); !failure.empty()) return failure;
    int32_t ok = 0;
    IMPORTDHF(ok);
    if (ok != 1) return notLoaded("cannot import the house file", file, "the import failed");
    if (DEVICE.IODFLT(23) == kInteractiveProgram) {
        int32_t status = -1;
        QEMFUN(QEM_LODCHK, status);
        if (status != 0) return "cannot import the house file " + file.string() + ": it carries no quick-entry model";
    }
    houseFromFile(file);
    FILNAM.LSTHSE = FILNAM.HFILE1;
    std::printf("Imported %s\n", file.c_str());
    return {};
}

}  // namespace ovt::host
