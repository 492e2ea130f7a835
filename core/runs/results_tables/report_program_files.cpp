/*
 * Checks the case paths of a results-tables run, derives the table paths from them, and writes the
 * pass file and the schema files. The steps share one ResultsRun: takeCasePaths fills its cases,
 * sameFile and tablePaths, and the later writers read them. It must therefore run first, which
 * also lets a bad path stop the run before a table is written. The pass file and the schema files
 * follow once the cases are calculated, because the units index is taken from the first calculated
 * case. A failed step returns false and the caller skips the rest.
 */
#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/cases/results_line.h"
#include "core/cases/supplementary_table.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/runs/results_tables/results_tables_steps.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt::results_run {
namespace {

using results::kTableUnit;

constexpr std::string_view kPassFileName = "TolvarTabulo.OVT";
constexpr std::string_view kSchemaName = "SCHEMA.INI";
constexpr std::string_view kSchemaSection =
    "('[',A,A,']',/,'ColNameHeader=True',/,'Format=TabDelimited',/,'CharacterSet=ANSI')";
constexpr std::size_t kPathField = 256;
constexpr std::size_t kLongestCasePath = 255;
enum Message : int32_t { kTablePathRefused = 10160, kCasePathWithControl = 10161 };
// The pass file's second value for one results table of the upgrade case.
constexpr int32_t kUpgradeCaseAlone = 3;
enum Family : int32_t { kGeneral = 1, kRatingFamily = 2, kNewHousesEdition = 5, kFirstUtilityEdition = 11 };

// The casts to unsigned char matter: std::tolower is undefined for the negative values that
// accented characters can have as plain char.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Compared as unsigned, so bytes above 127 do not turn negative and count as control characters.
bool holdsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// The folder and the file part of a path, as SPLPTH splits it.
std::pair<std::string, std::string> split(std::string_view path) {
    PathField whole{}, folder{}, name{};
    whole.assign(path);
    SPLPTH(whole, folder, name);
    return {std::string(trimmed(folder.view())), std::string(trimmed(name.view()))};
}

std::string withoutLastThree(std::string_view path) { return std::string(path.substr(0, path.size() - 3)); }

std::string schemaPath(std::string_view table) { return split(table).first + std::string(kSchemaName); }

// Whether the files of case k's table may be written: each fits a path
// field and none is the case's house file.
bool tableFilesFit(const ResultsRun& run, int32_t k) {
    const std::string& house = run.cases[std::size_t(k - 1)];
    const std::string& table = run.tablePaths[std::size_t(k - 1)];
    // The supplementary table and SCHEMA.INI are checked along with the table itself, whatever the
    // edition. A single case from a house file A.TXT would get the table A.Txt, which equals it
    // without regard to case, and is refused.
    for (const std::string& file : {table, results::supplementaryPath(table), schemaPath(table)}) {
        if (file.size() > kPathField || sameIgnoringCase(file, house)) return false;
    }
    return true;
}

// The result is false in every case, so a caller can show the box and leave in one return
// statement.
bool refuse(int32_t message, int32_t k, std::string_view path) {
    COREMB(composeLine(messageText(message), {k, results::exportableText(path)}));
    return false;
}

}  // namespace

// The order of the tests decides the family. Menus below 3 are general whatever the edition, and
// edition 5 wins over the rating flag. Editions 11 and 12 reach the subtraction, since takeCommand
// clears their rating flag, and give 3 and 4.
int32_t reportFamily(const ResultsRun& run) {
    if (run.menu < 3) return kGeneral;
    if (run.edition == kNewHousesEdition) return kNewHousesEdition;
    if (run.rating) return kRatingFamily;
    if (run.edition >= kFirstUtilityEdition) return run.edition - 8;
    return kGeneral;
}

std::string tablePath(const ResultsRun& run, int32_t k) {
    const std::string& path = run.cases[std::size_t(k - 1)];
    // Four characters are cut here, the dot included, and three below, so a three-letter extension
    // is assumed. A.HSE used for both cases gives A-B.Txt and A-U.Txt, and used alone it gives
    // A.Txt.
    if (run.sameFile) return path.substr(0, path.size() - 4) + (k == 1 ? "-B.Txt" : "-U.Txt");
    return withoutLastThree(path) + "Txt";
}

bool takeCasePaths(ResultsRun& run) {
    for (int32_t k = 1; k <= run.tables; ++k) {
        const int32_t length = LENTRM(PFILE1.CASFIL(std::size_t(k)));
        if (length > int32_t(kLongestCasePath) || length < 2) {
            COREMB(composeLine("(a,2i5)", {"File #, Length problem", k, length}));
            return false;
        }
        run.cases[std::size_t(k - 1)] = std::string(PFILE1.CASFIL(std::size_t(k)).view().substr(0, std::size_t(length)));
        if (holdsControlCharacter(run.cases[std::size_t(k - 1)])) {
            return refuse(kCasePathWithControl, k, run.cases[std::size_t(k - 1)]);
        }
    }
    // The comparison needs both paths, and tablePath reads its result, so the table paths are
    // built in a second loop. Built earlier, two cases from one file would share the name of a
    // single table.
    run.sameFile = run.tables == 2 && run.cases[0] == run.cases[1];
    for (int32_t k = 1; k <= run.tables; ++k) {
        run.tablePaths[std::size_t(k - 1)] = tablePath(run, k);
        if (!tableFilesFit(run, k)) return refuse(kTablePathRefused, k, run.tablePaths[std::size_t(k - 1)]);
    }
    return true;
}

int32_t unitsOfHouse() {
    const char letter = RAWCHR.IUNITS(1);
    return letter == 'I' ? 2 : letter == 'U' ? 3 : 1;
}

bool writePassFile(ResultsRun& run) {
    PathField home = FILNAM.HOMDIR;
    // FIXPATH works on a local copy, so the home folder in FILNAM is not changed here.
    FIXPATH(home.c);
    const std::string path = std::string(trimmed(home.view())) + std::string(kPassFileName);
    if (diagnosticsOn()) ROUTSTR(composeLine("(2a,i4)", {" Pass File =", path, int32_t(path.size())}));
    int32_t io = openUnit(kTableUnit, path, {OpenStatus::New});
    if (io != kIoOk) {
        FILERR(path, io);
        return false;
    }
    const int32_t family = reportFamily(run);
    // Without tables no case was calculated to set the units, so they come from the house in
    // memory.
    if (run.tables == 0 || run.units < 1) run.units = unitsOfHouse();
    // The option counts from 0 and the pass file from 1: option 1 gives language 2, and a negative
    // option still gives 1.
    const int32_t language = std::max<int32_t>(DEVICE.IODFLT(6) + 1, 1);
    ROUTSTR(composeLine("(a,6i5,L4)", {"mnuIop, iApp, j, nFil, Lang, jUnit", run.menu, run.edition, family,
                                       run.tables, language, run.units, format::Value::logical(run.rating)}));
    // One table of the upgrade case (a basic or rating report asked for it)
    // is told apart from one of the base case, so that the report says which
    // case it shows.
    const int32_t tables = run.tables == 1 && AUDECM.CASFLG(1) == 1 ? kUpgradeCaseAlone : run.tables;
    io = writeFormatted(kTableUnit, "(4i2)", {family, tables, language, run.units});
    if (io != kIoOk) FILERR(path, io);
    for (int32_t k = 1; k <= run.tables && io == kIoOk; ++k) {
        // The two parts join into the full table path again, one line for each table. The loop
        // ends at the first failed write, but the unit is closed below either way.
        io = writeFormatted(kTableUnit, "(a,a)", {withoutLastThree(run.tablePaths[std::size_t(k - 1)]), "Txt"});
    }
    const int32_t closed = closeUnit(kTableUnit);
    return io == kIoOk && closed == kIoOk;
}

// Each table's folder gets a SCHEMA.INI that lists all tables of the run, not just the one beside
// it.
bool writeSchemaFiles(const ResultsRun& run) {
    for (int32_t u = 1; u <= run.tables; ++u) {
        const std::string path = schemaPath(run.tablePaths[std::size_t(u - 1)]);
        int32_t io = openUnit(kTableUnit, path, {OpenStatus::New});
        if (io != kIoOk) {
            FILERR(path, io);
            return false;
        }
        for (int32_t k = 1; k <= run.tables && io == kIoOk; ++k) {
            // The name keeps its dot, so A-B. followed by Txt makes the section [A-B.Txt], and Sup
            // makes the matching section for the supplementary table.
            const std::string name = withoutLastThree(split(run.tablePaths[std::size_t(k - 1)]).second);
            io = writeFormatted(kTableUnit, kSchemaSection, {name, "Txt"});
            if (io == kIoOk) io = writeFormatted(kTableUnit, kSchemaSection, {name, "Sup"});
        }
        const int32_t closed = closeUnit(kTableUnit);
        if (io != kIoOk) FILERR(path, io);
        if (io != kIoOk || closed != kIoOk) return false;
    }
    return true;
}

}  // namespace ovt::results_run
