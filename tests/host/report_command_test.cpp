// ovthost's report commands end to end: the report of a generated house in
// both languages, as the report file of the home folder and as the text the
// interactive program shows; the refusals; and a report that leaves the
// house as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/cp1252.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class ReportCommandTest : public ::testing::Test {
protected:
    ReportCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    // The lines of a CRLF file (false when a line ends otherwise).
    static bool crlfLines(const std::string& text, std::vector<std::string>& lines) {
        lines.clear();
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            if (end == std::string::npos || end == at || text[end - 1] != '\r') return false;
            lines.push_back(text.substr(at, end - 1 - at));
            at = end + 1;
        }
        return true;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(ReportCommandTest, TheFullReportOfAGeneratedHouseInBothLanguages) {
    struct Case {
        const char* language;
        const char* heading;   // as shown, and in the report file with its section mark
        const char* marked;
        const char* accented;  // a Windows-1252 byte the language's texts use
    };
    const Case cases[] = {{"en", "BUILDING ENVELOPE COMPONENTS", "sBUILDING ENVELOPE COMPONENTS", ""},
                          {"fr", "COMPOSANTES DE L'ENVELOPPE", "sCOMPOSANTES DE L'ENVELOPPE", "\xE9"}};
    for (const Case& c : cases) {
        const testing::HostRun result = run({"language", c.language, "new", "build", "save", output("h.hdf"), "calc",
                                             "report-option", "4", "report", output("h.txt")});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err.find("GetStr"), std::string::npos) << result.err;
        EXPECT_NE(result.out.find("Report " + output("h.txt")), std::string::npos) << result.out;

        std::vector<std::string> text;
        const std::string bytes = testing::readWhole(outputs.path() / "h.txt");
        ASSERT_TRUE(crlfLines(bytes, text)) << c.language;
        EXPECT_EQ(bytes.find("\xC3"), std::string::npos) << "no UTF-8 in " << c.language;
        if (*c.accented) {
            EXPECT_NE(bytes.find(c.accented), std::string::npos) << c.language;
        }
        EXPECT_NE(std::find(text.begin(), text.end(), c.heading), text.end()) << c.language;

        // The report file keeps its marks; a page holds at most 58 lines
        // under its heading, the title made of the house file's name (its
        // "." before position 5 keeps the extension in it).
        std::vector<std::string> report;
        ASSERT_TRUE(crlfLines(testing::readWhole(home.path() / "Browse.Rpt"), report));
        ASSERT_EQ(report.size(), text.size());
        EXPECT_EQ(report.front(), " H.HDF");
        std::size_t sinceHeading = 0, headings = 0;
        for (const std::string& line : report) {
            if (line == " H.HDF") {
                ++headings;
                sinceHeading = 0;
            } else {
                EXPECT_LE(++sinceHeading, 58u) << c.language;
            }
        }
        EXPECT_GT(headings, 2u) << c.language;
        EXPECT_NE(std::find(report.begin(), report.end(), c.marked), report.end()) << c.language;
        EXPECT_EQ(report.back().substr(1), text.back());
    }
}

// A priced house's whole report, in each language: every section of the
// energy results is there (a line opens with its heading), with the blocks the costs used, and no text is
// missing (an unknown number leaves a blank format, an unknown list item
// its fatal label).
TEST_F(ReportCommandTest, ThePricedReportHasEveryEnergySectionInBothLanguages) {
    struct Case {
        const char* language;
        std::vector<std::string> headings;
    };
    const Case cases[] = {
        {"en",
         {"HOT WATER SYSTEMS", "ANNUAL ENERGY SUMMARY", "HOT WATER", "BASE LOADS", "ANNUAL FUEL CONSUMPTION",
          "MONTHLY ENERGY PROFILE", "FOUNDATION HEAT LOSS (MJ)",
          "ZONE TEMPERATURES (deg. C), AIR CHANGES AND AIR-LEAKAGE LOSS (MJ)", "SPACE HEATING BY MONTH", "ENERGY CONSUMPTION BY DEVICE (MJ)", "MONTHLY FUEL COSTS"}},
        {"fr",
         {"SYSTÈMES D'EAU CHAUDE", "SOMMAIRE ÉNERGÉTIQUE ANNUEL", "EAU CHAUDE", "CHARGES DE BASE",
          "CONSOMMATION ANNUELLE PAR COMBUSTIBLE", "PROFIL ÉNERGÉTIQUE MENSUEL", "DÉPERDITION DES FONDATIONS (MJ)",
          "TEMPÉRATURES (deg. C), RENOUVELLEMENTS ET FUITES D'AIR (MJ)", "CHAUFFAGE PAR MOIS",
          "CONSOMMATION PAR APPAREIL (MJ)", "COÛTS MENSUELS D'ÉNERGIE"}},
    };
    for (const Case& c : cases) {
        const testing::HostRun result =
            run({"language", c.language, "new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save",
                 output("h.hdf"), "calc", "report-option", "4", "report", output("h.txt")});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err.find("GetStr"), std::string::npos) << result.err;
        std::vector<std::string> text;
        const std::string bytes = testing::readWhole(outputs.path() / "h.txt");
        ASSERT_TRUE(crlfLines(bytes, text)) << c.language;
        for (const std::string& heading : c.headings) {
            // The file is Windows-1252: the heading's accented letters (two
            // UTF-8 bytes from 0xC3) become their single bytes.
            std::string cp1252;
            for (std::size_t k = 0; k < heading.size(); ++k) {
                if (static_cast<unsigned char>(heading[k]) == 0xC3 && k + 1 < heading.size()) {
                    cp1252 += char(static_cast<unsigned char>(heading[++k]) + 0x40);
                } else {
                    cp1252 += heading[k];
                }
            }
            const auto opens = [&](const std::string& line) { return line.rfind(cp1252, 0) == 0; };
            EXPECT_NE(std::find_if(text.begin(), text.end(), opens), text.end()) << c.language << ": " << heading;
        }
        EXPECT_NE(bytes.find("ON-EL23"), std::string::npos) << c.language;
        EXPECT_NE(bytes.find("ON-NG23"), std::string::npos) << c.language;
        for (const char* missing : {"????", "FATAL ERROR"}) {
            EXPECT_EQ(bytes.find(missing), std::string::npos) << c.language << ": " << missing;
        }
    }
}

// The basement's floor header bears its name in the house description
// whichever kind of basement the house was generated with, and no text of
// the report is the blank a new house's names start from ("~...~").
TEST_F(ReportCommandTest, TheBasementFloorHeaderIsNamedWhateverTheBasement) {
    struct Case {
        const char* basement;
        const char* description;
    };
    const Case cases[] = {
        {"full", "QemOpt(7) = 1\n"},
        {"walkout",
         "QemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 2\nQemRel(230) = 12\nQemRel(231) = 9\nQemRel(232) = 4\n"
         "QemRel(233) = 4\nQemRel(234) = 2.6\nQemRel(235) = 1.3\nQemRel(238) = 1.3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basement);
        const std::filesystem::path plan = outputs.path() / "plan.txt";
        std::ofstream(plan, std::ios::binary) << c.description;
        const testing::HostRun result = run({"quick", plan.string(), "build", "save", output("h.hdf"), "calc",
                                             "report-option", "4", "report", output("h.txt")});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string bytes = testing::readWhole(outputs.path() / "h.txt");
        EXPECT_NE(bytes.find("BWhdr01"), std::string::npos);
        const std::size_t blank = bytes.find('~');
        EXPECT_EQ(blank, std::string::npos) << bytes.substr(blank < 40 ? 0 : blank - 40, 80);
    }
}

// The air-leakage lines name the reference pressure of the leakage area
// (GenDes(58)), where they read "(Tested)" for a test at 4 Pa and "(Guess)"
// for one at 10 Pa, and a preset air tightness by the envelope page's name
// of it, where "Tight" read "Present".
TEST_F(ReportCommandTest, TheAirLeakageLinesNameTheAreasPressureAndThePresetsName) {
    struct Case {
        const char* language;
        const char* description;
        std::vector<std::string> lines;  // Windows-1252
    };
    const char* const tested = "QemOpt(23) = 1\nQemRel(5) = 4.5\nQemOpt(28) = ";
    const Case cases[] = {
        {"en", "1\n", {"Equivalent leakage area (10 Pa) ", "Leakage area per envelope area (10 Pa) "}},
        {"en", "2\n", {"Equivalent leakage area (4 Pa) ", "Leakage area per envelope area (4 Pa) "}},
        {"fr", "2\n", {"Surface de fuite \xE9quivalente (4 Pa) ", "Fuite par surface d'enveloppe (4 Pa) "}},
        {"en", nullptr, {"Air tightness: Tight (3.57 ACH @50 Pa.)\r\n", "Equivalent leakage area (10 Pa) "}},
        {"fr", nullptr, {"\xC9tanch\xE9it\xE9 \xE0 l'air : \xC9tanche (3,57 RAH \xE0 50 Pa)\r\n"}},
    };
    for (const Case& c : cases) {
        const std::string description = c.description ? tested + std::string(c.description) : "QemOpt(23) = 6\n";
        SCOPED_TRACE(std::string(c.language) + " " + description);
        const std::filesystem::path plan = outputs.path() / "plan.txt";
        std::ofstream(plan, std::ios::binary) << description;
        const testing::HostRun result =
            run({"language", c.language, "quick", plan.string(), "build", "calc", "report", output("h.txt")});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string bytes = testing::readWhole(outputs.path() / "h.txt");
        for (const std::string& line : c.lines) EXPECT_NE(bytes.find(line), std::string::npos) << line;
        for (const char* old : {"(Tested", "(Guess", "(Mesur", "(Estim", "Present", "Actuelle"})
            EXPECT_EQ(bytes.find(old), std::string::npos) << old;
    }
}

TEST_F(ReportCommandTest, AReportNeedsTheResultsOfACalculation) {
    const testing::HostRun result = run({"new", "report", output("h.txt")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("there are no results to report"), std::string::npos) << result.err;
}

TEST_F(ReportCommandTest, ChoicesOutsideTheirRangeAreRefused) {
    struct Case {
        std::vector<std::string> words;
        const char* message;
    };
    const Case cases[] = {
        {{"report-option", "0"}, "report-option needs a number from 1 to 7, not 0"},
        {{"report-option", "8"}, "report-option needs a number from 1 to 7, not 8"},
        {{"report-option", "4x"}, "report-option needs a number from 1 to 7, not 4x"},
        {{"units", "SI"}, "units needs M, I, U or house, not SI"},
        {{"language", "de"}, "language needs en or fr, not de"},
    };
    for (const Case& c : cases) {
        const testing::HostRun result = run(c.words);
        EXPECT_EQ(result.status, 1) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

// The report, in the house's own units, changes nothing of the house: its
// pony walls and floor headers keep their codes, the calculation its
// resistances, the house its document path.
TEST_F(ReportCommandTest, AReportLeavesTheHouseAsTheCalculationLeftIt) {
    const testing::HostRun result = run({"new", "build", "calc", "save", output("a.hdf"), "report", output("h.txt"),
                                         "save", output("b.hdf")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(testing::readWhole(outputs.path() / "a.hdf") == testing::readWhole(outputs.path() / "b.hdf"));
}

// A calculation's figures do not depend on what an earlier calculation of the
// process left behind: the same house calculated twice reports the same.
TEST_F(ReportCommandTest, ASecondCalculationReportsTheSameFigures) {
    const testing::HostRun result = run({"new", "build", "save", output("h.hdf"), "calc", "report-option", "4",
                                         "report", output("once.txt"), "calc", "report", output("twice.txt")});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto figures = [](const std::string& text) {
        std::istringstream lines(text);
        std::string line, out;
        while (std::getline(lines, line)) {
            if (line.find("Page ") == std::string::npos) out += line + "\n";
        }
        return out;
    };
    const std::string once = figures(testing::readWhole(outputs.path() / "once.txt"));
    EXPECT_NE(once.find("SPACE HEATING BY MONTH"), std::string::npos);
    EXPECT_EQ(once, figures(testing::readWhole(outputs.path() / "twice.txt")));
}

// A Sudbury 1980 one-storey house, 12 x 9 m, gas furnace at 80 %, over a
// full basement.
constexpr const char* kSudburyBasement =
    "QemOpt(36) = 61\nQemOpt(2) = 1980\nQemOpt(3) = 1\nQemRel(1) = 12\nQemRel(2) = 9\nQemOpt(10) = 2\n"
    "QemOpt(11) = 1\nQemRel(11) = 80\nQemOpt(7) = 1\n";

// The loss printed on the heat-loss summary's line of `label`, or -1.
float lossOfLine(const std::string& report, const std::string& label) {
    const std::size_t at = report.find("\n" + label);
    if (at == std::string::npos) return -1.0f;
    std::istringstream words(report.substr(at + 1 + label.size(), report.find('\n', at + 1) - at - 1 - label.size()));
    std::vector<float> figures;
    for (float f = 0; words >> f;) figures.push_back(f);
    return figures.size() >= 2 ? figures[figures.size() - 2] : -1.0f;
}

// The basement's loss above grade is shared among its walls and its floor
// headers by the conductances the calculation gave them: the same header
// loses about as much whether the wall's exterior insulation goes full
// height or below grade only (the wall above grade is then bare, though
// its code's resistance counts the insulation), and the shares add to the
// loss they share.
TEST_F(ReportCommandTest, TheFloorHeadersShareOfTheLossAboveGradeFollowsTheConductances) {
    std::vector<float> headers, sums;
    for (const char* exterior : {"2", "4"}) {
        SCOPED_TRACE(exterior);
        const std::filesystem::path plan = outputs.path() / "plan.txt";
        std::ofstream(plan, std::ios::binary) << kSudburyBasement
                                              << "QemOpt(21) = 1\nQemOpt(22) = 3\nQemOpt(74) = 8\nQemOpt(73) = "
                                              << exterior << "\n";
        const testing::HostRun result = run({"quick", plan.string(), "build", "report", output("h.txt")});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::string report = testing::readWhole(outputs.path() / "h.txt");
        headers.push_back(lossOfLine(report, "Floor headers"));
        sums.push_back(headers.back() + lossOfLine(report, "Basement walls above grade"));
    }
    ASSERT_GT(headers[0], 0.0f);
    EXPECT_NEAR(headers[1] / headers[0], 1.0f, 0.1f) << headers[0] << " and " << headers[1] << " MJ";
    EXPECT_GT(sums[1], sums[0]) << "the bare wall above grade loses more";
}

// The energy rating of the poorest windows fills its field: a single-glazed
// aluminium slider rates -124.4, in both languages.
TEST_F(ReportCommandTest, ThePoorestWindowsEnergyRatingIsPrinted) {
    const std::filesystem::path plan = outputs.path() / "plan.txt";
    std::ofstream(plan, std::ios::binary) << kSudburyBasement << "QemOpt(19) = 6\nQemOpt(20) = 2\n";
    const testing::HostRun result = run({"quick", plan.string(), "build", "report", output("en.txt"), "language",
                                         "fr", "report", output("fr.txt"), "language", "en"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string english = testing::readWhole(outputs.path() / "en.txt");
    EXPECT_NE(english.find("ER-124.4, RSI 0.128"), std::string::npos);
    EXPECT_EQ(english.find("ER*"), std::string::npos);
    const std::string french = testing::readWhole(outputs.path() / "fr.txt");
    EXPECT_NE(french.find("\xC9-124.4, RSI 0.128"), std::string::npos) << "CÉ in Windows-1252";
    EXPECT_EQ(french.find("\xC9*"), std::string::npos);
}

// The words of `text`, split at blanks.
std::vector<std::string> wordsOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The words of the first line of `text` that begins with `start`, past it.
std::vector<std::string> wordsAfter(const std::string& text, const std::string& start) {
    const std::size_t at = text.find("\n" + start + " ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + 1 + start.size();
    return wordsOf(text.substr(from, text.find('\n', from) - from));
}

// An oil-heated Fredericton house with an oil water heater of 151.4 L,
// reported in each unit system in both languages: the trailer names the
// report's units, and a report in US units names its gallons, of the tank,
// of the daily hot water and of the oil used, as US gallons (it said "gal",
// as the imperial report does, and ended "Values in imperial units."). The
// US figures are the imperial ones in US gallons, the metric ones in litres.
TEST_F(ReportCommandTest, AReportNamesItsUnitsAndItsGallonsInEachUnitSystem) {
    struct Case {
        const char* language;
        const char* units;
        const char* gallon;
        const char* tank;       // the tank volume, and the daily use, in the report's units
        const char* dailyUse;
        const char* trailer;
    };
    const Case cases[] = {
        {"en", "M", "L", "151.4", "225.0", "Values in metric units."},
        {"en", "I", "gal", "33.3", "49.5", "Values in imperial units."},
        {"en", "U", "US gal", "40.0", "59.4", "Values in US units."},
        {"fr", "M", "L", "151.4", "225.0", "Valeurs en unités métriques."},
        {"fr", "I", "gal", "33.3", "49.5", "Valeurs en unités impériales."},
        {"fr", "U", "gal US", "40.0", "59.4", "Valeurs en unités américaines."},
    };
    const std::filesystem::path plan = outputs.path() / "plan.txt";
    std::ofstream(plan, std::ios::binary) << "QemOpt(36) = 94\nQemOpt(10) = 3\nQemOpt(12) = 3\n";
    std::vector<std::string> commands{"quick", plan.string(), "build"};
    for (const Case& c : cases) {
        for (const char* word : {"language", c.language, "units", c.units, "report"}) commands.emplace_back(word);
        commands.push_back(output(c.language) + c.units + ".txt");
    }
    commands.insert(commands.end(), {"language", "en"});
    const testing::HostRun result = run(commands);
    ASSERT_EQ(result.status, 0) << result.err;

    float oil[2][3] = {};  // litres, imperial and US gallons, by language
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.units);
        const bool french = std::string(c.language) == "fr";
        std::string text = platform::cp1252ToUtf8(testing::readWhole(output(c.language) + c.units + ".txt"));
        std::erase(text, '\r');
        EXPECT_NE(text.find("\n" + std::string(c.trailer) + "\n"), std::string::npos) << text;
        const std::string gallon = c.gallon;
        const std::vector<std::string> tankVolume = wordsOf(c.tank + (" " + gallon));
        const std::vector<std::string> tank = wordsAfter(text, french ? "Réservoir" : "Tank volume");
        ASSERT_GT(tank.size(), tankVolume.size()) << text;
        EXPECT_EQ(std::vector<std::string>(tank.begin(), tank.begin() + std::ptrdiff_t(tankVolume.size())), tankVolume);
        EXPECT_EQ(wordsAfter(text, french ? "Consommation quotidienne" : "Daily use"),
                  wordsOf(c.dailyUse + (" " + gallon)));
        const std::vector<std::string> oilUse = wordsAfter(text, french ? "Mazout" : "Oil");
        ASSERT_GE(oilUse.size(), 6u) << text;
        EXPECT_EQ(std::vector<std::string>(oilUse.begin(), oilUse.end() - 5), wordsOf(gallon)) << text;
        oil[french ? 1 : 0][std::string("MIU").find(c.units)] = std::stof(oilUse.back());
    }
    const float usGallonsPerImperialGallon = 4.54609f / 3.785411784f, litresPerUsGallon = 3.785411784f;
    for (const auto& totals : oil) {
        ASSERT_GT(totals[1], 0.0f);
        EXPECT_NEAR(totals[2], totals[1] * usGallonsPerImperialGallon, totals[2] * 0.001f);
        EXPECT_NEAR(totals[0], totals[2] * litresPerUsGallon, totals[0] * 0.001f);
    }
}

}  // namespace
}  // namespace ovt
