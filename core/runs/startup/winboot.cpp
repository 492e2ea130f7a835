// WINBOOT, the start-up sequence, one call per stage in the order it runs.
#include <array>
#include <string>

#include "core/cases/export_formats.h"
#include "core/cases/range_table.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/runs/startup/startup.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/config/configuration_file.h"
#include "core/services/config/language_file.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/params/parameter_file.h"
#include "core/services/path_helpers.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr std::size_t kDeepestHome = 250;
constexpr int32_t kDefaultNamesMessage = 10018;  // three 12-character file names
constexpr int32_t kDataFilesAlert = 1049;

// Kept for the process: the number of successful start-ups, and whether the
// next run derives its folders from HOMDIR (the first run, and every run that
// ignores the configuration).
struct StartupState {
    int32_t bootCount = 0;
    bool firstRun = true;
};

StartupState state;

void reportBoth(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// A blank or one-letter program name, or a host's C string, is made a name.
void fixProgramName() {
    Chars<32>& name = FILNAM.PRGNAM;
    const std::size_t nul = name.view().find('\0');
    const int32_t n = LENTRM(name);
    if (n >= 2 && nul == std::string_view::npos) return;
    if (nul != std::string_view::npos && nul >= 2) {
        name.assign(name.view().substr(0, nul));
    } else {
        name.assign("Orvanta for Windows");
    }
}

// On the first run: the home folder from HOMDIR and the alternate
// folders below it. False when the path is too deep.
bool deriveFolders(std::string& home) {
    FIXPATH(FILNAM.HOMDIR.c);
    home = std::string(trimmed(FILNAM.HOMDIR.view()));
    ROUTSTR(composeLine("(2i4,a,a,2x,a)",
                        {DEVICE.LINCNT, int32_t(home.size()), " path =", home, FILNAM.VERNUM}));
    FILNAM.HOMPTH.assign(home);
    if (home.size() > kDeepestHome) {
        COREMB(composeLine("(a,i4)", {" Path too Deep, I Quit  =", int32_t(home.size())}));
        return false;
    }
    ROUTSTR(composeLine("(a,i10)", {" Window Pointer=", DEVICE.IODFLT(18)}));
    FILNAM.AltPath(1).assign(home + "Dat\\");
    FILNAM.AltPath(2).assign(home + "User\\");
    for (int k = 1; k <= 2; ++k) {
        ROUTSTR(composeLine("(a,i1,2a)", {" onBoot AltPath(", k, ")=", FILNAM.AltPath(k)}));
    }
    return true;
}

// Without a configuration read, the folders from the home folder
// and a fresh configuration file. False when the path is too deep or the
// file cannot be written.
StartupStop writeFreshConfiguration(const std::string& home) {
    FILNAM.HOMPTH.assign(home);
    if (home.size() > kDeepestHome) {
        COREMB(composeLine("(a,i4)", {" Path too Deep, I Quit  =", int32_t(home.size())}));
        return StartupStop::HomeFolder;
    }
    FILNAM.AltPath(1).assign(home + "Dat\\");
    FILNAM.AltPath(2).assign(home + "User\\");
    FILNAM.CFGPTH.assign(home + std::string(kConfigurationFileName));
    int32_t status = 0;
    CONFIG(1, status);
    if (status == 0) return StartupStop::None;
    FILNAM.CFGPTH.blank();
    return StartupStop::ConfigurationFile;
}

// After a failed read of the parameter file or the weather directory: the
// default names of the parameter file, the weather directory and the weather
// data file are put back, and the user told.
void resetDataFileNames() {
    const std::string names = messageText(kDefaultNamesMessage) + std::string(36, ' ');
    FILNAM.CURFIL(1).assign(names.substr(0, 12));
    FILNAM.CURFIL(2).assign(names.substr(12, 12));
    FILNAM.CURFIL(4).assign(names.substr(24, 12));
    int32_t answer = 0;
    ALERT(kDataFilesAlert, kAlertOk, answer);
}

// The range table of the exports; 1 when it was loaded.
int32_t loadRangeTable() {
    std::array<int32_t, 22> options{};
    options[21] = kLoadRangeTable;
    std::array<float, 75> work{};
    int32_t loaded = 0;
    TSVCHK(loaded, options, work);
    return loaded;
}

}  // namespace

void resetStartup() {
    state = StartupState{};
    // Start-up ends by setting the metric display factors: a start-up after
    // this one sets them again.
    resetUnitsDisplay();
}

StartupStop WINBOOT(int32_t& success, int32_t& cfgfound, int32_t ignorecfg) {
    if (state.bootCount > 0) {
        reportBoth(composeLine("(a,i5,a)", {"WINBOOT has been called", state.bootCount + 1, " times."}));
        success = 1;
        ++state.bootCount;
        return StartupStop::None;
    }
    if (DEVICE.IODFLT(23) < kPlainHost) DEVICE.IODFLT(23) = kPlainHost;
    const int32_t applicationType = DEVICE.IODFLT(23);
    fixProgramName();
    // The fuel-cost callback is never routed to the main-selector question:
    // a host without a fuel-cost receiver gets no fuel-cost calls.
    ROUTSTR(composeLine("(a,7i10)", {" Jun 11/02 IODFLT[17..22]", DEVICE.IODFLT(18), DEVICE.IODFLT(19),
                                     DEVICE.IODFLT(20), DEVICE.IODFLT(21), DEVICE.IODFLT(22),
                                     DEVICE.IODFLT(23), RAWDAT.programMode()}));
    success = 0;
    cfgfound = 0;
    if (ignorecfg != 0) state.firstRun = true;
    setStartupDefaults();
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);

    std::string home;
    if (state.firstRun) {
        if (!deriveFolders(home)) return StartupStop::HomeFolder;
    } else {
        home = std::string(trimmed(FILNAM.AltPath(3).view()));
    }
    state.firstRun = false;
    if (diagnosticsOn()) ROUTSTR(" Start-up Directory=" + std::string(trimmed(FILNAM.STRDIR.view())));
    DEVICE.IODFLT(7) = 0;
    DEVICE.IODFLT(6) = languageOfLanguageFile();

    const ConfigurationUse configuration = useConfigurationFile(home, ignorecfg, cfgfound);
    if (configuration == ConfigurationUse::RewriteFailed) return StartupStop::ConfigurationFile;

    DEVICE.IODFLT(7) = 0;
    Chars<36> names = textFileTemplate();
    int32_t loaded = 0;
    LODLANG(std::span<char, 36>(names.c), loaded);
    if (loaded == 0) return StartupStop::Texts;

    if (configuration == ConfigurationUse::NotRead) {
        if (const StartupStop stop = writeFreshConfiguration(home); stop != StartupStop::None) return stop;
    }
    fillFileNameTable(applicationType);
    CONDAT.RHOCP = CONDAT.CPAIR * CONDAT.RHOAIR / 3600.0f;
    for (int k = 1; k <= 2; ++k) {
        ROUTSTR(composeLine("(a,i1,2a)", {" AltPath(", k, ")=", FILNAM.AltPath(k)}));
    }

    Chars<256> dir, path;
    dir.assign(home);
    path.blank();
    int32_t status = 0;
    INICON(DEVICE.LUNTAB(4), DEVICE.LUNTAB(5), DEVICE.LUNTAB(6), dir, path, status);
    if (status != 0) resetDataFileNames();
    DEVICE.IODFLT(15) = 0;
    if (status == 0) {
        fillQuickEntryCodeTables();
        readEnergyCodeTables(home, applicationType);
    }

    const int32_t rangesLoaded = loadRangeTable();
    INISTR();
    DEVICE.IODFLT(7) = 0;
    int32_t flagsStatus = 0;
    BSMLST(flagsStatus);
    success = rangesLoaded == 1 && flagsStatus == 0 ? 1 : 0;
    ROUTSTR(composeLine("(a,3i6)", {" Start-up edition, application type:", DEVICE.IODFLT(17), applicationType, 64}));

    METSET(1, "M");
    DEVICE.IODFLT(23) = applicationType;
    DEVICE.IODFLT(24) = 0;
    if (success == 1) ++state.bootCount;
    if (rangesLoaded != 1) return StartupStop::RangeTable;
    if (flagsStatus != 0) return StartupStop::FoundationFlags;
    return StartupStop::None;
}

}  // namespace ovt
