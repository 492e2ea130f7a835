// BOOTIT: the home folder checks, the start-up sequence and its one restart.
//
// A start-up run that fails after it used a configuration file is run once
// more ignoring that file, which the second run replaces with a fresh one.
// The restart is only made where the configuration can be the cause (the
// texts, the foundation flags, the configuration file itself), never for a
// data file that does not depend on it; and when the restart fails too, the
// configuration was not the cause and the user's file is put back.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/config/configuration_file.h"
#include "core/services/files/file_units.h"
#include "core/services/startup/per_startup.h"
#include "platform/paths.h"

namespace ovt {
namespace {

constexpr int kWorkChannel = 4;  // LUNTAB(4)

bool configurationCanBeTheCause(StartupStop stop) {
    return stop == StartupStop::ConfigurationFile || stop == StartupStop::Texts ||
           stop == StartupStop::FoundationFlags;
}

// The bytes of the configuration file of the home folder, to put it back.
class ConfigurationBackup {
public:
    explicit ConfigurationBackup(const std::string& home) : path_(home + std::string(kConfigurationFileName)) {
        const std::optional<std::filesystem::path> file = platform::resolveExisting(path_);
        if (!file) return;
        std::ifstream in(*file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return;
        bytes_ = std::vector<std::byte>(reinterpret_cast<const std::byte*>(bytes.data()),
                                        reinterpret_cast<const std::byte*>(bytes.data()) + bytes.size());
    }

    // Writes the file back as it was (a replacement of what is there now).
    void restore() const {
        if (!bytes_) return;
        const int32_t unit = DEVICE.LUNTAB(kWorkChannel);
        if (openUnit(unit, path_, {.status = OpenStatus::New, .form = FileForm::Binary}) != kIoOk) return;
        const bool written = writeBytes(unit, *bytes_) == kIoOk;
        closeUnit(unit, written ? CloseStatus::Keep : CloseStatus::Delete);
    }

private:
    std::string path_;
    std::optional<std::vector<std::byte>> bytes_;
};

}  // namespace

}  // namespace ovt

void BOOTIT(int32_t& success) {
    using namespace ovt;
    countStartup();
    int32_t status = 0;
    GCPATH(0, FILNAM.STRDIR, status);

    Chars<256> home = FILNAM.HOMDIR;
    if (HOMCHK(home) == 0) {
        COREMB("Ovt-Core start-up Failed, HOME PATH NOT FOUND//////////////////");
        success = 0;
        return;
    }
    FILNAM.HOMDIR = home;
    // A host that does not read the configuration leaves one it finds to the
    // program that does.
    const bool readsConfiguration = DEVICE.IODFLT(23) == kInteractiveProgram;
    bool configurationPresent = false;
    inquireFileExists(std::string(trimmed(home.view())) + std::string(kConfigurationFileName),
                      configurationPresent);
    keepConfigurationFile(!readsConfiguration && configurationPresent);
    const bool homeConfiguration = CFGCHK(home) == 1 && readsConfiguration;
    if (diagnosticsOn()) {
        ROUTSTR(homeConfiguration ? "Ovt-Core start-up Found a HOME config file////////////"
                                  : "Ovt-Core start-up Failed to find a HOME config file////////////");
    }

    int32_t cfgfound = 0;
    const StartupStop stop = WINBOOT(success, cfgfound, homeConfiguration ? 0 : 1);
    if (success == 0 && cfgfound == 1 && configurationCanBeTheCause(stop)) {
        COREMB("Ovt-Core start-up Failed, ATTEMPT TO RESTART IGNORING CONFIG.ovt");
        FILNAM.HOMDIR = home;
        const ConfigurationBackup backup(std::string(trimmed(home.view())));
        WINBOOT(success, cfgfound, 1);
        if (success == 0) backup.restore();
    }
    ROUTSTR(composeLine("(a,L4)", {"Ovt-Core BOOTIT  EXIT, Success=", format::Value::logical(success != 0)}));
}
