// ovthost, the plain core host:
//
//   ovthost [--home FOLDER] [--type 2000|2001|2002] [COMMAND [ARGS]]...
//
// starts the core as a host of that application type (2000 by default) in
// FOLDER (by default the folder of this program, where the build lays out
// the data files), then runs the commands in order. The core behaves
// towards each type as it does towards that program: 2001 is the
// interactive program, whose house files carry the quick-entry model and
// whose edition the folder's customisation file CUSTMDES.DAT gives, 2002
// the energy-code application with its own weather library. With no command
// it prints what start-up loaded; with --help (or -h) it prints its usage.
// The first failure prints its message on standard error and ends the
// program with status 1.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/customisation/customisation.h"
#include "core/include/ovtcore.h"
#include "host/commands.h"
#include "host/console_message_boxes.h"
#include "host/file_reasons.h"
#include "host/fuel_library_commands.h"
#include "host/report_commands.h"
#include "host/startup_report.h"
#include "platform/cp1252.h"
#include "platform/write_permission.h"

namespace {

int fail(const std::string& message) {
    // What was printed before the failure comes first in a captured output.
    std::fflush(stdout);
    std::fprintf(stderr, "ovthost: %s\n", message.c_str());
    return 1;
}

bool asksForHelp(std::string_view word) { return word == "--help" || word == "-h"; }

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

std::optional<int32_t> applicationType(std::string_view word) {
    for (const int32_t type : {ovt::kPlainHost, ovt::kInteractiveProgram, ovt::kEnergyCodeApplication}) {
        if (word == std::to_string(type)) return type;
    }
    return std::nullopt;
}

// Starts the core in `home`, the current folder of the process as well (the
// core looks there first for its language and configuration files), as a
// host of `type`. The home folder is also where the host's configuration
// file lives, and the core looks for its text file there. `stored` is the
// folder as the core stores it, in the house file's code page.
bool startCore(const std::filesystem::path& home, const std::string& stored, int32_t type) {
    std::error_code error;
    std::filesystem::current_path(home, error);
    if (error) return false;
    FILNAM.HOMDIR.assign(stored);
    FILNAM.AltPath(3).assign(stored);
    DEVICE.LINCNT = int32_t(home.string().size() + 1);
    DEVICE.IODFLT(23) = type;
    int32_t success = 0;
    BOOTIT(success);
    // No house is open until a command makes or reads one: the runs that
    // keep the open house aside (results, exports) keep none of the zeroed
    // records.
    DEVICE.NOHSE = 1;
    return success == 1;
}

// Run as the interactive program, the host runs as its edition: the one the
// customisation file of the home folder gives, taken as Lumiva takes it, so
// that the two offer the same program modes.
void takeInteractiveProgramEdition(const std::filesystem::path& home) {
    const ovt::customisation::CustomisationSettings settings =
        ovt::customisation::loadCustomisation(home / ovt::customisation::kCustomisationFile);
    DEVICE.IODFLT(17) = ovt::customisation::editionOnceStarted(settings, DEVICE.IODFLT(17));
}

}  // namespace

int main(int argc, char** argv) {
    int next = 1;
    std::filesystem::path home = programFolder();
    int32_t type = ovt::kPlainHost;
    for (bool option = true; option && next < argc;) {
        const std::string_view word = argv[next];
        if (word == "--home") {
            if (next + 1 >= argc) return fail("--home needs a folder");
            home = argv[next + 1];
            next += 2;
        } else if (word == "--type") {
            const std::optional<int32_t> given = next + 1 < argc ? applicationType(argv[next + 1]) : std::nullopt;
            if (!given) return fail("--type needs 2000, 2001 or 2002");
            type = *given;
            next += 2;
        } else {
            option = false;
        }
    }
    if (next < argc && asksForHelp(argv[next])) {
        ovt::host::printUsage(stdout);
        return 0;
    }
    std::error_code error;
    home = std::filesystem::absolute(home, error).lexically_normal();
    if (!home.empty() && !home.has_filename()) home = home.parent_path();
    if (error || !std::filesystem::is_directory(home, error)) return fail("no folder " + home.string());
    const ovt::platform::Cp1252Text stored = ovt::platform::utf8ToCp1252(home.string() + "/");
    if (stored.unmapped != 0) {
        return fail("the name of the home folder " + home.string() +
                    " cannot be stored: the core keeps folder names in the house file's code page "
                    "(Windows-1252), which lacks some of its characters");
    }
    // The core writes its configuration and work files in its home folder.
    if (!ovt::platform::permitsWriting(home)) {
        return fail("the home folder " + home.string() +
                    " cannot be written: give a writable copy of the program folder with --home FOLDER");
    }

    const ovt::host::CommandContext context{std::filesystem::current_path(error)};
    OvtSetMessageBoxHook(ovt::host::showOnConsole, nullptr);
    // The host's own boxes (those of the structure libraries) go the same way.
    ovt::platform::setMessageBoxHook(ovt::host::showOnConsole, nullptr);
    ovt::host::registerFuelCostReceiver();
    if (!startCore(home, stored.bytes, type)) {
        if (const std::string full = ovt::host::whyFolderTakesNoFile(home); !full.empty()) {
            return fail("the core could not start in " + home.string() + ": it cannot write its files there (" +
                        full + "; is the disk full?)");
        }
        return fail("the core could not start in " + home.string() +
                    ": its data files are missing or damaged (see the messages above); --home FOLDER "
                    "must name the program folder or a copy of it");
    }
    if (const std::string unread = ovt::host::dataFilesNotLoaded(); !unread.empty()) {
        return fail("the core started in " + home.string() + " without its data: " + unread +
                    " (start-up looks in the folder and in its Dat and User folders)");
    }
    if (type == ovt::kInteractiveProgram) takeInteractiveProgramEdition(home);
    ovt::host::takeRememberedLanguage();

    if (next == argc) {
        ovt::host::printStartupReport(stdout);
        return 0;
    }
    const std::vector<std::string_view> words(argv + next, argv + argc);
    for (std::size_t at = 0; at < words.size();) {
        const ovt::host::CommandOutcome outcome =
            ovt::host::runCommand(std::span(words).subspan(at), context);
        if (!outcome.failure.empty()) return fail(outcome.failure);
        at += outcome.used;
    }
    return 0;
}
