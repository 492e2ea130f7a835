/*
 * Turns words of the command line into calls on the calculation core, driven by a constant table
 * in which each row holds a command's name, parameters, help and a function to run. runCommand
 * finds the row, takes the words that belong to it, refuses a wrong mode, count or kind, and only
 * then calls the row's function with an Arguments view of those words. A failure travels back as a
 * message and an empty string means success, with the number of words used beside it so that a
 * caller can step to the next command. The usage text and the list of commands refused in code
 * mode are built from the same table, so a change to a row reaches the parsing, the checks and the
 * help together.
 */
#include "host/commands.h"

#include <algorithm>
#include <array>
#include <optional>

#include "host/argument_kinds.h"
#include "host/batch_export_command.h"
#include "host/build_commands.h"
#include "host/calculation_command.h"
#include "host/case_commands.h"
#include "host/comment_commands.h"
#include "host/comparison_commands.h"
#include "host/construction_commands.h"
#include "host/economics_commands.h"
#include "host/energy_code_commands.h"
#include "host/foundation_commands.h"
#include "host/garage_command.h"
#include "host/geometry_command.h"
#include "host/graph_pages.h"
#include "host/plot_command.h"
#include "host/house_check_commands.h"
#include "host/house_data_check_command.h"
#include "host/house_kept_as_found.h"
#include "host/house_commands.h"
#include "host/fuel_library_commands.h"
#include "host/library_commands.h"
#include "host/library_edit_commands.h"
#include "host/pv_command.h"
#include "host/quick_entry_commands.h"
#include "host/rate_commands.h"
#include "host/rating_command.h"
#include "host/reconciliation_commands.h"
#include "host/report_commands.h"
#include "host/results_commands.h"
#include "host/weather_commands.h"
#include "host/window_foundation_commands.h"
#include "platform/paths.h"

namespace ovt::host {
namespace {

using enum ArgumentKind;
using enum HouseEffect;
using enum CodeModeUse;

// Runs a command that works on the quick-entry model, refused by name when
// the house has none.
std::string withQuickEntryModel(std::string_view command, std::string (*run)()) {
    // quickEntryModelMissing answers with the refusal itself, made with the command's name, or
    // with an empty string when the model is there. The same string serves as both the test and
    // the result.
    std::string missing = quickEntryModelMissing(command);
    // run is reached only when the model exists, and its own message is passed on unchanged, so a
    // caller sees one failure string whichever step produced it.
    return missing.empty() ? run() : missing;
}

// Shared by the rows of layers and rsi, so both check and refuse a code in the same words. It has
// to be constexpr and stand before the table, whose constant initializer copies it.
constexpr Parameter kConstructionCode{
    "CODE", ConstructionCode,
    "a construction code (10 characters of 0-9 and A-V, the first 1 to 4; a user code of the house has 1 second)"};

// Names must be unique, because the lookup returns the first match and a later row of the same
// name would never run. A name also acts as a stop word while arguments are collected: "save
// report" gives save no file, whereas "save ./report" does, since "./report" names no command. The
// row order is the order of the usage. A row that leaves out the last two fields may change the
// house and runs in code mode; to set the code mode use, the effect must be written before it.
constexpr std::array kCommands{
    Command{"stations", {}, 0, "lists the locations of the weather library in use",
            [](const Arguments&) { return listStations(); }},
    Command{"new", {}, 0, "resets the house to a new house with the default quick-entry house",
            [](const Arguments&) { return newQuickEntryHouse(); }, MayChange, RefusedInCodeMode},
    Command{"quick", {{{"FILE", FileToRead, "cannot read the quick-entry description"}}}, 1,
            "makes a new house and sets its quick-entry model from the description FILE (Name(index) = value)",
            [](const Arguments& a) { return quickEntryHouse(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"library",
            {{{"FILE", FileToRead, "cannot read the structure library"},
              {"LOCATION", Word, "a weather location's English name"},
              {"YEAR", WholeNumber, "the year built"}}},
            1,
            "opens the structure library FILE as a house's defaults lookup and lists its zones; with LOCATION and "
            "YEAR, transfers that house's record into the library record and shows it",
            [](const Arguments& a) {
                // runCommand lets through only one word or all three here, so a count other than 1
                // means that words 1 and 2 are both there to be read.
                return a.count() == 1 ? showLibrary(a.file(0))
                                      : showLibraryRecord(a.file(0), std::string(a.word(1)), a.wholeNumber(2));
            }},
    Command{"build", {}, 0, "generates the detailed house from the quick-entry model and prints its geometry",
            [](const Arguments&) { return withQuickEntryModel("build", buildHouse); }, MayChange, RefusedInCodeMode},
    Command{"wizard", {{{"FILE", FileToRead, "cannot read the wizard answers"}}}, 1,
            "generates a house from the wizard answers of FILE (iWizard, rWizard, optionally a library record)",
            [](const Arguments& a) { return runWizard(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"open", {{{"FILE", FileToRead, "cannot open the house file"}}}, 1, "loads the house file FILE",
            [](const Arguments& a) { return openHouse(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"save", {{{"FILE", FileToWrite, "a file name"}}}, 1, "saves the house into FILE",
            [](const Arguments& a) { return saveHouseWithItsBaseCase(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"import", {{{"FILE", FileToRead, "cannot import the house file"}}}, 1,
            "imports the house file FILE of an older product, writing its import log",
            [](const Arguments& a) { return importHouse(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"foundation-loss", {}, 0,
            "calculates the house as calc does and prints each foundation's kind, conductances (and those of a "
            "walkout's slab part), exposed shares and areas, and design loss and gain",
            [](const Arguments&) { return foundationLoss(); },
            ReportsOnly},
    Command{"pv", {}, 0, "runs the photovoltaic model on the house and prints its months and year",
            [](const Arguments&) { return photovoltaics(); },
            ReportsOnly},
    Command{"layers", {{kConstructionCode}}, 1,
            "lists the layers of a library code, or of a user code of the open house",
            [](const Arguments& a) { return listLayers(a); },
            ReportsOnly},
    Command{"rsi",
            {{kConstructionCode,
              {"AREA", Area, "an area in m2 above 0 and at most 1000000"},
              {"HEIGHT", Length, "a wall height in m above 0 and at most 1000"},
              {"PERIMETER", Length, "a wall perimeter in m above 0 and at most 1000"}}},
            2, "gives the nominal and effective RSI of a component of that code and area (m2)",
            [](const Arguments& a) { return componentResistance(a); },
            ReportsOnly},
    Command{"window",
            {{{"CODE", WindowCode, "a window code of 6 characters"},
              {"WIDTH", Millimetres, "a width in mm above 0 and at most 1000000"},
              {"HEIGHT", Millimetres, "a height in mm above 0 and at most 1000000"},
              {"TILT", Number, "a tilt in degrees"}}},
            3, "gives the RSI, SHGC and energy rating of a window (mm, tilt in degrees) and its pass test",
            [](const Arguments& a) { return windowValues(a); },
            ReportsOnly},
    Command{"foundation", {{{"F", WholeNumber, "a foundation number from 1 to 24"}}}, 1,
            "lists the layers and RSI of the wall and floor of foundation F",
            [](const Arguments& a) { return foundationLayers(a); },
            ReportsOnly},
    Command{"check", {}, 0,
            "runs the house data check on the house and prints its status and each component type's areas and RSI",
            [](const Arguments&) { return houseDataCheck(); },
            ReportsOnly},
    Command{"code-mode", {}, 0,
            "switches to the energy-code library WTHECOD.DIR and the house to its code city: code mode, which "
            "refuses the commands listed below until house-mode (a house on that library already is left as it is)",
            [](const Arguments&) { return codeMode(); }},
    Command{"house-mode", {}, 0,
            "switches back to the library WTH910.DIR and the house to its location, and ends code mode (a house "
            "not on WTHECOD.DIR is left where it is)",
            [](const Arguments&) { return houseMode(); }},
    Command{"code-open", {{{"FILE", FileToRead, "cannot open the house file"}}}, 1,
            "loads the house file FILE through the energy-code application's handler",
            [](const Arguments& a) { return openCodeHouse(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"code-save", {{{"FILE", FileToWrite, "a file name"}}}, 1,
            "saves the house into FILE through the energy-code application's handler, as its energy-code house",
            [](const Arguments& a) { return saveCodeHouseWithItsBaseCase(a.file(0)); }, MayChange, RefusedInCodeMode},
    Command{"code-check", {}, 0,
            "runs the house data check and the energy-code check and prints the status and its detail",
            [](const Arguments&) { return codeCheck(); },
            ReportsOnly},
    Command{"energy-code", {{{"FILE", FileToWrite, "a file name"}}}, 0,
            "runs the energy-code comparison of the house at its code city and prints the reference and design "
            "weighted energies, their difference and the verdict; with FILE the energy-code report goes into FILE",
            [](const Arguments& a) { return energyCodeRun(a); },
            ReportsOnly},
    Command{"rate", {{{"FILE", FileToWrite, "a file name"}}}, 0,
            "rates the house against its reference house under the rating's standard conditions and prints the "
            "HERS rating (100 - 20 x design energy / reference energy), its stars and both energies; with FILE "
            "the report of the rated house goes into FILE",
            [](const Arguments& a) { return rate(a); },
            ReportsOnly},
    Command{"calc", {}, 0,
            "calculates the house and prints its annual summary, each fuel's consumption and cost, and its Verdamark "
            "rating (in a rating edition the rating run's, under the rating's conditions, as Lumiva's Alt+C shows "
            "it; not the HERS rating of rate)",
            [](const Arguments&) { return calculate(); }},
    Command{"rates",
            {{{"E", Word, "a block id or position of electricity, 0 for no pick"},
              {"G", Word, "a block id or position of natural gas, 0 for no pick"},
              {"O", Word, "a block id or position of oil, 0 for no pick"},
              {"P", Word, "a block id or position of propane, 0 for no pick"},
              {"W", Word, "a block id or position of wood, 0 for no pick"}}},
            5,
            "prices the house with these fuel-cost blocks (an id such as ON-EL23, or the position among the "
            "fuel's blocks; 0 for no pick, which prices the fuel at its first block when another fuel has a pick) "
            "from the house's fuel-cost file or the active library, and prints them",
            [](const Arguments& a) { return setRates(a); }},
    Command{"fuel-library", {{{"FILE", FileToRead, "cannot read the fuel cost library"}}}, 1,
            "makes FILE (a text fuel-cost file, else an .FLC or archive .CST library) the fuel cost library in use "
            "(the house's rate picks cleared when it changes), loads it and prints its blocks per fuel, * marking "
            "each fuel's default",
            [](const Arguments& a) { return selectFuelLibrary(a.file(0)); }},
    Command{"fuel-convert",
            {{{"IN", FileToRead, "cannot read the fuel-cost file"}, {"OUT", FileToWrite, "a file name"}}}, 2,
            "converts the text fuel-cost file IN into a new library OUT (.FLC, or the archive form of .CST), or "
            "the library IN into the text fuel-cost file OUT",
            [](const Arguments& a) { return convertFuelCosts(a.file(0), a.file(1)); }},
    Command{"report", {{{"FILE", FileToWrite, "a file name"}}}, 1,
            "calculates the house as calc does and writes its house text report into FILE (and Browse.Rpt of the "
            "home folder)",
            [](const Arguments& a) { return writeReport(a.file(0)); },
            ReportsOnly},
    Command{"page", {{{"FILE", FileToWrite, "a file name"}}}, 1,
            "draws an empty framed page with the date and writes it into FILE (an SVG picture for a name ending in "
            "\".svg\", else the list of its primitives)",
            [](const Arguments& a) { return writeFramedPage(a.file(0)); }},
    Command{"plot", {{{"DATA", FileToRead, "cannot read the plot data"}, {"FILE", FileToWrite, "a file name"}}}, 2,
            "draws a graph of the points of DATA (one a line, \"x y\" or \"YYYY-MM-DD y\", at most 1000) with "
            "axes, markers and a line, and writes it into FILE as page does",
            [](const Arguments& a) { return drawPlot(a.file(0), a.file(1)); }},
    Command{"meters", {{{"FILE", FileToRead, "cannot read the meter file"}}}, 1,
            "replaces the house's meters with those of FILE (meter \"NAME\" FUEL UNITS TYPE, then YYYY-MM-DD VALUE "
            "lines, each VALUE above 0)",
            [](const Arguments& a) { return loadMeters(a.file(0)); }},
    Command{"station-save", {{{"NAME", Word, "a station name"}, {"FILE", FileToWrite, "a file name"}}}, 2,
            "saves the weather station of the house generated or opened (build, wizard, open or import) with its "
            "region as the user weather file FILE under the station name NAME",
            [](const Arguments& a) { return saveStation(a.word(0), a.file(1)); }, MayChange, RefusedInCodeMode},
    Command{"reconcile",
            {{{"WEATHER", FileToRead, "cannot read the weather file"}, {"YEARS", WholeNumber, "a number from 1 to 4"}}},
            1,
            "reconciles the saved current house with its meters over YEARS (1..4, default 1) years of weather "
            "files named after WEATHER (NAME2019.WTH, NAME2020.WTH, ...) and prints the comparison",
            [](const Arguments& a) { return reconcile(a.file(0), a.count() > 1 ? a.wholeNumber(1) : 1); },
            MayChange, RefusedInCodeMode},
    Command{"reconcile-report", {{{"FILE", FileToWrite, "a file name"}}}, 1,
            "writes the report of the last reconciliation into FILE",
            [](const Arguments& a) { return writeReconciliationReport(a.file(0)); },
            ReportsOnly},
    Command{"graph", {{{"FILE", FileToWrite, "a file name"}}}, 1,
            "draws the chart of the last reconciliation into FILE as page does",
            [](const Arguments& a) { return drawReconciliationChart(a.file(0)); },
            ReportsOnly},
    Command{"results", {{{"FILE", FileToRead, "cannot read the house file"}}}, 1,
            "writes the results table of the house file FILE beside it for the report program (its name ending in "
            "Txt; it replaces a file of that name in any letter case, such as a description h.txt beside h.hdf), "
            "and the pass file, and prints the pass file's lines",
            [](const Arguments& a) { return writeResults(a.file(0)); },
            ReportsOnly},
    Command{"results-upgrade", {{{"FILE", FileToRead, "cannot read the house file"}}}, 1,
            "writes the results tables of the base and the upgrade case of FILE beside it, and the pass file",
            [](const Arguments& a) { return writeUpgradeResults(a.file(0)); },
            ReportsOnly},
    Command{"export-row", {{{"OUT", FileToWrite, "a file name"}}}, 1,
            "calculates the house in memory as calc does, writes its selected-variable export's comma-separated row "
            "into OUT and prints its status",
            [](const Arguments& a) { return writeExportRow(a.file(0)); },
            ReportsOnly},
    Command{"export", {{{"FILE", FileToRead, "cannot read the house file"}}}, 1,
            "writes the upgrade database export of the house file FILE (against its upgrade case when it has one) "
            "beside it with the extension TSV, and prints its status and path",
            [](const Arguments& a) { return writeUpgradeExport(a.file(0)); },
            ReportsOnly},
    Command{"compare", {{{"FILE", FileToRead, "cannot read the house file"}}}, 1,
            "adds the house file FILE to the houses to compare (at most four)",
            [](const Arguments& a) { return addToComparison(a.file(0), false); }},
    Command{"compare-upgrade", {{{"FILE", FileToRead, "cannot read the house file"}}}, 1,
            "adds the upgrade case of the house file FILE to the houses to compare",
            [](const Arguments& a) { return addToComparison(a.file(0), true); }},
    Command{"comparison", {{{"OUT", FileToWrite, "a file name"}}}, 1,
            "compares the houses added and writes the comparison listing into OUT (in the units chosen by units)",
            [](const Arguments& a) { return writeComparison(a.file(0)); },
            ReportsOnly, RefusedInCodeMode},
    Command{"economics", {{{"FILE", FileToRead, "cannot read the economics file"}, {"OUT", FileToWrite, "a file name"}}},
            2,
            "loads the economic analysis from FILE (an economics file, or EcoAmt(1,3) = 1234.5 ... over the "
            "defaults), calculates it, writes its report into OUT and prints the comparison's figures",
            [](const Arguments& a) { return economicsAnalysis(a.file(0), a.file(1)); }},
    Command{"economics-save", {{{"FILE", FileToWrite, "a file name"}}}, 1,
            "saves the economic analysis into the economics file FILE",
            [](const Arguments& a) { return saveEconomics(a.file(0)); }},
    Command{"export-batch", {{{"FILE", FileToRead, "cannot read the house file"}}}, 1,
            "writes the batch export for the high-efficiency house standard of the house file FILE beside it "
            "(its name ending in Tsv) and prints its status",
            [](const Arguments& a) { return exportForHouseStandard(a.file(0)); },
            ReportsOnly},
    Command{"report-option", {{{"N", WholeNumber, "a number from 1 to 7"}}}, 1,
            "chooses the report: 1 full, 2 no component listing, 3 consumption summary, 4 full with monthly "
            "tables, 5 brief, 6 selective with a check, 7 selective",
            [](const Arguments& a) { return setReportOption(a.word(0)); }},
    Command{"units", {{{"M|I|U|house", Word, "M, I, U or house"}}}, 1,
            "writes the report in metric, imperial, US or the house's own units",
            [](const Arguments& a) { return setReportUnits(a.word(0)); }},
    Command{"language", {{{"en|fr", Word, "en or fr"}}}, 1, "switches the core's texts to English or French",
            [](const Arguments& a) { return setLanguage(a.word(0)); }},
    Command{"case", {{{"base|upgrade", Word, "base or upgrade"}}}, 1,
            "makes the base or the upgrade case of the quick-entry model the working one, checked and generated, "
            "until another case or house; save still writes the base case as the house",
            [](const Arguments& a) {
                // The same check as withQuickEntryModel makes, written out because that helper
                // takes a function without arguments and this command has to hand on the case
                // word.
                std::string missing = quickEntryModelMissing("case");
                return missing.empty() ? makeCaseWorking(a.word(0)) : missing;
            },
            MayChange, RefusedInCodeMode},
    Command{"savings", {}, 0,
            "runs the energy savings calculator of the house's upgrade case and prints each row's case and its seven "
            "columns; measures never chosen are first those in which the cases differ, as Lumiva's Setup marks them",
            [](const Arguments&) { return withQuickEntryModel("savings", runSavings); }, MayChange, RefusedInCodeMode},
    Command{"savings-reset", {}, 0, "makes the upgrade case a copy of the base case and clears the savings table",
            [](const Arguments&) { return withQuickEntryModel("savings-reset", resetSavings); }},
    Command{"garage", {}, 0,
            "runs the garage check on the house and prints its status and each garage component type's items, "
            "net area and RSI",
            [](const Arguments&) { return garageCheck(); },
            ReportsOnly},
    Command{"geometry", {}, 0,
            "runs the quick-entry geometry check on the model and prints its areas, perimeters and volumes",
            [](const Arguments&) { return withQuickEntryModel("geometry", geometryCheck); },
            ReportsOnly},
    Command{"configuration", {{{"N", WholeNumber, "a whole number"}}}, 1,
            "prints the description of foundation configuration N and its status",
            [](const Arguments& a) { return configurationDescription(a.wholeNumber(0)); }},
    Command{"library-units",
            {{{"FILE", FileToRead, "cannot read the structure library"},
              {"UNITS", Word, "metric, imperial or us"},
              {"OUT", FileToWrite, "a file name"}}},
            3, "changes the units of every record of the structure library FILE as its window does, saved to OUT",
            [](const Arguments& a) { return changeLibraryUnits(a.file(0), a.word(1), a.file(2)); }},
    Command{"library-fix",
            {{{"FILE", FileToRead, "cannot read the structure library"}, {"OUT", FileToWrite, "a file name"}}}, 2,
            "puts the foundation defaults of the version-2 structure library FILE in order, saved to OUT",
            [](const Arguments& a) { return fixLibrary(a.file(0), a.file(1)); }},
    Command{"comments", {{{"FILE", FileToRead, "cannot read the comment library"}}}, 1,
            "lists the comment library FILE: each record's level, title and, for a comment, its cost",
            [](const Arguments& a) { return showCommentLibrary(a.file(0)); }},
};

// Matches the whole name, letter case included, so "Calc" finds nothing and gives null. The
// pointer leads into the constant table and stays valid for the whole run. runCommand uses it both
// to find the command and to recognise where the next one begins.
const Command* commandNamed(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const Command& command) { return command.name == name; });
    // The end iterator must not be dereferenced, so it is turned into null first; otherwise
    // &*found makes a plain pointer of the iterator.
    return found == kCommands.end() ? nullptr : &*found;
}

// Each row carries an array of kMostArguments parameters, and those left out of its initializer
// have an empty name, which is what is counted here: rsi fills 4 of 5 and gives 4. Callers use the
// count as an end index, so the named parameters of a row must come first, without a gap.
std::size_t parameterCount(const Command& command) {
    return std::size_t(std::count_if(command.parameters.begin(), command.parameters.end(),
                                     [](const Parameter& p) { return !p.name.empty(); }));
}

// The names of parameters [first, last) joined by blanks.
std::string names(const Command& command, std::size_t first, std::size_t last) {
    // Callers pass either the required range or the optional one; an empty range gives an empty
    // string. The range must stay within the named parameters, as last is not checked against the
    // array.
    std::string joined;
    for (std::size_t k = first; k < last; ++k) {
        // The blank goes before each name but the first, which leaves none at either end for
        // callers to trim.
        if (!joined.empty()) joined += ' ';
        joined += command.parameters[k].name;
    }
    return joined;
}

// "rsi CODE AREA [HEIGHT PERIMETER]"
std::string shapeOf(const Command& command) {
    // Built from the name, the required count and the number of named parameters. For library,
    // with 1 required of 3, it gives "library FILE [LOCATION YEAR]"; for rate, with 0 of 1, "rate
    // [FILE]"; and build, which has none, stays "build".
    std::string shape(command.name);
    const std::size_t all = parameterCount(command);
    // Skipped when nothing is required, since the joined names would be empty and a stray blank
    // would be left after the command's name.
    if (command.required > 0) shape += ' ' + names(command, 0, command.required);
    // One pair of brackets encloses all the optional names, not one pair each, because runCommand
    // accepts them only as a group.
    if (all > command.required) shape += " [" + names(command, command.required, all) + ']';
    return shape;
}

// Code mode has moved the house to its code city on the code cities'
// library, where the command would read or write it as if it stood at a
// location of the main library, or the other way round.
std::string refusedInCodeMode(std::string_view name) {
    // Copied into a string because the message is put together with +, which needs a std::string
    // beside the literals. The name appears twice: as what was refused and as what to run at
    // another time.
    const std::string command(name);
    return command + " is refused in code mode, which moved the house to its code city (run " + command +
           " before code-mode, or after house-mode)";
}

// The commands code mode refuses, from the table.
std::string namesRefusedInCodeMode() {
    // Reads the same codeMode field that runCommand tests, so the list in the usage cannot differ
    // from what is refused. The names come in table order, separated by a comma and a blank.
    std::string joined;
    for (const Command& command : kCommands) {
        if (command.codeMode != RefusedInCodeMode) continue;
        if (!joined.empty()) joined += ", ";
        joined += command.name;
    }
    return joined;
}

}  // namespace

// Works for any kind of word, not just file names, because runCommand asks for the path of every
// word before it checks the word. It must therefore give some path for a number or a code too, and
// k must be below count().
std::filesystem::path Arguments::file(std::size_t k) const {
    // Joining with / keeps the caller's folder only for a relative word; an absolute one replaces
    // it. The normalising works on the text alone, without looking at the disk: with the caller in
    // /work/a, "../h.hdf" becomes /work/h.hdf.
    const std::filesystem::path asked = (context_.callerFolder / words_[k]).lexically_normal();
    // The kind is looked up at the same index as the word, which holds because runCommand cuts
    // both spans to the same length.
    switch (parameters_[k].kind) {
        // When no existing file matches, the path as asked is kept, so the result is never
        // empty-handed and a message about the file can still name what the user wrote.
        case FileToRead: return platform::resolveExistingNative(asked).value_or(asked);
        case FileToWrite: return platform::resolveNativeForWriting(asked);
        // Reached by plain words, codes and numbers, whose path is formed but not looked up on the
        // disk.
        default: return asked;
    }
}

// A word that is no finite number gives 0, which the command cannot tell from a typed 0. Telling
// them apart is left to the kind check made before the command runs, so this should be read only
// for parameters declared with a numeric kind.
float Arguments::number(std::size_t k) const { return finiteNumber(words_[k]).value_or(0.0f); }

// The host:: is needed: inside this member the bare name would find the member itself, which takes
// an index, and not the free function that parses text. As with number, a word that does not parse
// gives 0.
int32_t Arguments::wholeNumber(std::size_t k) const { return host::wholeNumber(words_[k]).value_or(0); }

// The order of the checks decides which message the user gets: unknown name, code mode, too few
// words, an incomplete optional group, then the kind of each word. The house is not touched by a
// command's function until all have passed. Each return after the words are collected reports 1 +
// taken, so the count is right for a refused command as well.
CommandOutcome runCommand(std::span<const std::string_view> words, const CommandContext& context) {
    // words must hold at least the command's name, since front() of an empty span is undefined.
    const std::string_view name = words.front();
    const Command* command = commandNamed(name);
    // Only the name counts as used, because without a row there is no telling how many of the
    // following words belong to it.
    if (command == nullptr) return {1, "unknown command " + std::string(name) + " (ovthost --help lists them)"};
    const std::span<const std::string_view> rest = words.subspan(1);
    const std::size_t all = parameterCount(*command);
    // Collecting ends at the last declared parameter, at the end of the words or at a word that
    // names a command. For "rsi CODE 20 calc" it stops at calc with taken = 2, so 3 words are used
    // and calc comes next.
    std::size_t taken = 0;
    while (taken < all && taken < rest.size() && commandNamed(rest[taken]) == nullptr) ++taken;
    // Tested before the number of words, so a command refused in code mode says so even when its
    // arguments are incomplete, and before any path is resolved.
    if (command->codeMode == RefusedInCodeMode && inCodeMode()) return {1 + taken, refusedInCodeMode(name)};
    // Too few words also arise when an argument happens to be a command's name, as the collecting
    // stopped in front of it. The message lists all the required names, not just those that are
    // lacking.
    if (taken < command->required) {
        return {1 + taken, std::string(name) + " needs " + names(*command, 0, command->required)};
    }
    // Here taken is at least required and at most all, so this catches a partly given optional
    // group. Only library and rsi have two optional parameters and can come here: rsi with 3
    // words, between its 2 and 4, is told that HEIGHT PERIMETER go together.
    if (taken != command->required && taken != all) {
        return {1 + taken, std::string(name) + " takes " + names(*command, command->required, all) +
                               " together or not at all"};
    }
    // Only views are kept: of the caller's words, of the table's parameters and of the context.
    // The object is good for this call and must not be stored by a command. Cutting both spans to
    // taken is what lets a command read count() to learn whether the optional words were given.
    const Arguments arguments(rest.first(taken), std::span(command->parameters).first(taken), context);
    // Words are checked from left to right and the first refusal ends the command, so a later bad
    // word is reported only once the earlier ones are right.
    for (std::size_t k = 0; k < taken; ++k) {
        // Both the raw word and its resolved path are handed over, so that a file is judged under
        // the very path the command will later open.
        const std::string refused = refusal(name, command->parameters[k], arguments.word(k), arguments.file(k));
        if (!refused.empty()) return {1 + taken, refused};
    }
    // Declared outside the if so that it lives until the function returns. An object made inside
    // the if would be gone before the command ran, and the house would not be kept across it.
    std::optional<HouseKeptAsFound> kept;
    // Filled just before the run, so it holds the house as the command finds it. For a command
    // that may change the house it stays empty and the changes remain for the next command.
    if (command->effect == ReportsOnly) kept.emplace();
    // The result is built before the local objects are destroyed, so a reporting command finishes
    // its work and its message first, and the house is put back afterwards.
    return {1 + taken, command->run(arguments)};
}

void printUsage(std::FILE* out) {
    // This text is itself the format string, so a percent sign added to it would have to be
    // doubled.
    std::fprintf(out,
                 "Usage: ovthost [--home FOLDER] [--type 2000|2001|2002] [COMMAND [ARGS]]...\n"
                 "\n"
                 "Starts the calculation core in FOLDER (by default the program's folder, where\n"
                 "its data files lie) and runs the commands in order; the first that fails ends\n"
                 "the program with status 1. Without a command it shows what start-up loaded.\n"
                 "\n"
                 "--type gives the application type the core is started for:\n"
                 "  2000  the plain core host (the default): house files are saved without\n"
                 "        the quick-entry model\n"
                 "  2001  as the interactive program Lumiva: house files carry the quick-entry\n"
                 "        model and open in Lumiva, opening one restores its model, and\n"
                 "        start-up reads the configuration file of the home folder\n"
                 "  2002  as the energy-code application: the core uses its weather library\n"
                 "        WTHECOD.DIR of the 34 code cities and the energy-code tables\n"
                 "        NECH8004.bin\n"
                 "\n"
                 "Commands:\n");
    // A first pass finds the widest shape so that the help texts of the second pass start in one
    // column. The widest is rsi's with 32 characters; "calc", with 4, is padded by 28 blanks.
    std::size_t width = 0;
    for (const Command& command : kCommands) width = std::max(width, shapeOf(command).size());
    for (const Command& command : kCommands) {
        // The * takes its width from an int argument, hence the cast from size_t. The help is
        // copied into a string because a string_view does not promise the closing null that %s
        // needs; both temporaries last until the call is over.
        std::fprintf(out, "  %-*s  %s\n", int(width), shapeOf(command).c_str(), std::string(command.help).c_str());
    }
    // Printed after the table, whose rows do not themselves show which commands are refused. The
    // joined names go in as one unbroken line, however long the list grows.
    std::fprintf(out,
                 "\n"
                 "Code mode, from code-mode until house-mode, refuses these commands, which are\n"
                 "run before code-mode or after house-mode: %s\n",
                 namesRefusedInCodeMode().c_str());
}

}  // namespace ovt::host
