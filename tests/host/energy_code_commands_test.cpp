// ovthost code-mode, code-check, house-mode, code-open and code-save on a
// generated house, run as a user runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/sudbury_bungalow.h"
#include "platform/cp1252.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class EnergyCodeCommands : public ::testing::Test {
protected:
    EnergyCodeCommands() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

// The location `build` printed for the house it generated, as the mode
// switch prints a location: "2 Burnaby SFU".
std::string generatedLocation(const std::string& out) {
    const std::string label = "House generated: station ";
    const std::size_t at = out.find(label);
    if (at == std::string::npos) return "none";
    const std::size_t from = at + label.size();
    return out.substr(from, out.find('\n', from) - from);
}

// The generated house lies in the climate of the code city Kamloops; its
// walls fall short of the code's wall requirement. Back from the code
// cities the house is at its own location again.
TEST_F(EnergyCodeCommands, AHouseGoesToItsCodeCityIsCheckedAndComesBack) {
    const std::string house = file("h.hdf");
    const testing::HostRun built = run({"new", "build", "save", house});
    ASSERT_EQ(built.status, 0);

    const testing::HostRun checked = run({"open", house, "code-mode", "code-check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.out.find("WTHECOD.DIR: location 3 Kamloops"), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("energy-code check: status 213"), std::string::npos) << checked.out;
    EXPECT_NE(checked.out.find("Main wall  2: RSI"), std::string::npos) << checked.out;
    EXPECT_NE(checked.err.find("does not meet the energy code, status 213"), std::string::npos) << checked.err;

    const testing::HostRun back = run({"open", house, "code-mode", "house-mode", "save", file("back.hdf")});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_NE(back.out.find("WTH910.DIR: location " + generatedLocation(built.out) + "\n"), std::string::npos)
        << back.out << built.out;
    EXPECT_EQ(run({"open", file("back.hdf"), "calc"}).status, 0);
}

// The energy-code run stops where the house check or the energy-code check
// refuses the house: at its code city on the wall requirement, on the main
// library as outside the code cities. Either way it prints the core's
// message, writes no report and fails with the operation as its status.
TEST_F(EnergyCodeCommands, TheEnergyCodeRunStopsWhereTheChecksRefuseTheHouse) {
    const std::string house = file("h.hdf");
    ASSERT_EQ(run({"new", "build", "save", house}).status, 0);
    struct Case {
        std::vector<std::string> commands;
        const char* message;
    };
    const Case cases[] = {
        {{"open", house, "code-mode", "energy-code", file("ec.txt"), "house-mode"}, "Main wall  2: RSI"},
        {{"open", house, "energy-code", file("ec.txt")}, "is out of range 1..  0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const testing::HostRun stopped = run(c.commands);
        EXPECT_EQ(stopped.status, 1);
        EXPECT_NE((stopped.out + stopped.err).find(c.message), std::string::npos) << stopped.out << stopped.err;
        EXPECT_NE(stopped.err.find("the energy-code run did not complete, status 4"), std::string::npos)
            << stopped.err;
        EXPECT_FALSE(std::filesystem::exists(file("ec.txt")));
    }
}

// The number printed after `label` on the run's output, as printed; empty
// when the label is missing.
std::string printedNumber(const std::string& out, const std::string& label) {
    const std::size_t at = out.find(label + " ");
    if (at == std::string::npos) return {};
    const std::size_t from = at + label.size() + 1;
    return out.substr(from, out.find(' ', from) - from);
}

std::string exampleCodeHouse() {
    return testing::readWhole(std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt");
}

// The design heat loss and the envelope area of a report line, each with
// its unit: "Design heat loss   12967.5 W   Envelope area     731.9 m2".
struct DesignValues {
    float loss = 0.0f, area = 0.0f;
    std::string lossUnit, areaUnit;
};

DesignValues designValues(const std::string& text, const std::string& label) {
    const std::size_t at = text.find("\n" + label + " ");
    if (at == std::string::npos) return {};
    std::istringstream line(text.substr(at + label.size() + 2, text.find('\n', at + 1) - at - label.size() - 2));
    std::vector<std::string> words;
    for (std::string w; line >> w;) words.push_back(w);
    if (words.size() < 4) return {};
    return {std::stof(words[0]), std::stof(words[words.size() - 2]), words[1], words.back()};
}

// The example house meets the code's requirements at its code city: the
// run calculates both houses, prints their energies and the verdict, and
// its report states the same margin and verdict. Made in imperial or US
// units, the house is compared alike, its energies and margin in MJ and
// the verdict's tolerance in MJ; the report in French (here of the
// imperial house) names its rows in French. The report's thermal mass line
// gives the class of the house's wood-frame walls. Its heating line names
// the equipment built, as the house report does: the house's condensing
// gas furnace, or oil's combination system and its space heater (built as
// that system), which before were named an air-source heat pump with the
// burner's efficiency as the COP. The plan shape is the example's
// rectangle. The design heat loss is in the report's power unit (it was
// in watts whatever the units, with no unit named), the envelope area
// with its unit: the imperial and US figures are the metric ones through
// their factors. The trailer names the report's units, US units apart.
TEST_F(EnergyCodeCommands, TheExampleCodeHouseRunsEndToEnd) {
    struct Case {
        const char* units;  // QemOpt(6): 1 metric, 2 imperial, 3 US
        const char* language;
        const char* heating;  // oil's heating entry QemOpt(11); none: the example's condensing gas furnace
        const char* verdict;
        std::vector<std::string> rows;  // of the report: its thermal mass line, a foundation's rows, the heating line
        const char* designLabel;
        std::vector<std::string> designUnits;  // of the design heat loss and of the envelope area
    };
    const std::string oilCombination = "QemOpt(10) = 3\nQemOpt(11) = ";
    const char* const english = "Design heat loss";
    const char* const french = "Déperdition de calcul";
    const Case cases[] = {
        {"1", "en", "", "The house complies with the energy code.",
         {"\nThermal mass level: Light\r\n", "\n  Slab Floor  RSI", "\n  Walls  RSI", "End of report.",
          "\nPrimary Natural gas Condensing furnace or boiler\r\n", "\nPlan shape: Rectangular\r\n",
          "\nValues in metric units.\r\n"},
         english, {"W", "m2"}},
        {"2", "fr", "", "La maison est conforme au code",
         {"\nNiveau de masse thermique : L", "\n  Dalle  R", "\n  Murs   R",
          "\nPrimaire Gaz naturel Fournaise ou chaudière à condensation\r\n",
          "\nForme du plan : Rectangulaire\r\n", "\nValeurs en unités impériales.\r\n"},
         french, {"Btu/h", "pi2"}},
        {"3", "en", "", "The house complies with the energy code.",
         {"\nThermal mass level: Light\r\n", "\nValues in US units.\r\n"}, english, {"Btu/h", "ft2"}},
        {"1", "en", "11", "The house complies with the energy code.",
         {"\nPrimary Oil         Combination system\r\n", "\nSteady-state efficiency "}, english, {"W", "m2"}},
        {"1", "fr", "12", "La maison est conforme au code",
         {"\nPrimaire Mazout      Système combiné\r\n", "\nEfficacité en régime permanent "}, french,
         {"W", "m2"}},
    };
    float metricReference = 0.0f, metricDesign = 0.0f;
    DesignValues metricValues;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("units ") + c.units + " heating " + c.heating);
        const std::string heating = *c.heating ? oilCombination + c.heating + "\n" : "";
        const std::string description =
            files.write("u.txt", exampleCodeHouse() + "QemOpt(6) = " + c.units + "\n" + heating).string();
        const std::string house = file("h.hdf"), report = file("ec.txt");
        const testing::HostRun ran = run({"language", c.language, "quick", description, "build", "save", house, "open",
                                          house, "code-mode", "energy-code", report, "house-mode"});
        ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
        EXPECT_NE(ran.out.find("\n " + std::string(c.verdict)), std::string::npos) << ran.out;
        const std::string margin = printedNumber(ran.out, "GenDat(57)");
        ASSERT_FALSE(margin.empty()) << ran.out;
        const float reference = std::stof(printedNumber(ran.out, "EnergyReference"));
        const float design = std::stof(printedNumber(ran.out, "EnergyDesign"));
        EXPECT_GT(reference, 1000.0f) << "MJ" << ran.out;
        EXPECT_LT(design, reference) << ran.out;
        EXPECT_NEAR(std::stof(margin), design - reference, 0.11f) << ran.out;
        if (heating.empty()) {
            if (metricReference == 0.0f) {
                metricReference = reference;
                metricDesign = design;
            }
            EXPECT_NEAR(reference, metricReference, 0.2f) << "the metric house's figures" << ran.out;
            EXPECT_NEAR(design, metricDesign, 0.2f) << ran.out;
        }
        EXPECT_NE(ran.out.find("WTH910.DIR: location " + generatedLocation(ran.out) + "\n"), std::string::npos)
            << "back at the house's location" << ran.out;

        const std::string text = platform::cp1252ToUtf8(testing::readWhole(report));
        EXPECT_NE(text.find(" " + margin + " MJ"), std::string::npos) << "the run's margin" << text;
        EXPECT_NE(text.find(c.verdict), std::string::npos) << text;
        for (const std::string& row : c.rows) EXPECT_NE(text.find(row), std::string::npos) << row << text;
        EXPECT_EQ(text.find("COP "), std::string::npos) << "no heat pump" << text;

        const DesignValues values = designValues(text, c.designLabel);
        EXPECT_EQ((std::vector<std::string>{values.lossUnit, values.areaUnit}), c.designUnits) << text;
        if (!heating.empty()) continue;
        if (metricValues.loss == 0.0f) metricValues = values;
        const bool metric = c.designUnits[0] == "W";
        const float toBtuPerHour = 3.412142f, toSquareFeet = 10.76391f;
        EXPECT_NEAR(values.loss, metricValues.loss * (metric ? 1.0f : toBtuPerHour), values.loss * 0.001f) << text;
        EXPECT_NEAR(values.area, metricValues.area * (metric ? 1.0f : toSquareFeet), values.area * 0.001f) << text;
    }
}

// The line of `text` that begins with `start` (after blanks), and the
// line after it; empty when there is none.
std::string lineAndNext(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line.compare(first, start.size(), start) != 0) continue;
        std::string next;
        std::getline(lines, next);
        for (std::string* l : {&line, &next})
            if (!l->empty() && l->back() == '\r') l->pop_back();
        return line + "\n" + next;
    }
    return {};
}

// The example house with each kind of ventilation, saved by a host that
// keeps the quick-entry model: none, a heat-recovery ventilator or fans
// without recovery of 60 L/s each way, an exhaust fan of 20 L/s alone; the
// two ventilators also with the Ventilation Targets' F-326 result of 8
// habitable rooms over a basement (45 L/s). The house holds no room counts:
// both houses of the run are ventilated at the required flow the house
// gives by what it holds, the Targets' result or the rule's least counts
// (40 L/s with a basement), half each way, and the report says which it
// took and with what each house was ventilated. The reference house has the
// code's fans whatever the design house has: one reference figure a flow.
// A design house without a central ventilator is ventilated by the same
// fans, its own exhaust fan counted on top; a heat-recovery ventilator's
// recovery counts in the design house only.
TEST_F(EnergyCodeCommands, EachHouseIsVentilatedAtTheRequiredFlow) {
    const std::string targets = "QemOpt(98) = 2\nQemOpt(99) = 8\nQemOpt(100) = 1\nQemRel(113) = 45\n";
    const std::string flows = "QemRel(102) = 60\nQemRel(103) = 60\n";
    enum Kind { kNone, kRecovery, kBalanced, kExhaust, kRecoveryByTargets, kBalancedByTargets };
    struct Case {
        Kind kind;
        std::string lines;
        const char* design;  // the report's design house ventilation
    };
    const std::string codeFans = "balanced fans without heat recovery\n"
                                 "  in place of a central ventilator, which the house does not have";
    const Case cases[] = {
        {kNone, "QemOpt(14) = 1\n", codeFans.c_str()},
        {kRecovery, "QemOpt(14) = 2\n" + flows, "its own heat-recovery ventilator"},
        {kBalanced, "QemOpt(14) = 3\n" + flows, "its own central fans, without heat recovery"},
        {kExhaust, "QemOpt(14) = 4\nQemRel(103) = 20\n", codeFans.c_str()},
        {kRecoveryByTargets, "QemOpt(14) = 2\n" + flows + targets, "its own heat-recovery ventilator"},
        {kBalancedByTargets, "QemOpt(14) = 3\n" + flows + targets, "its own central fans, without heat recovery"},
    };
    struct Result {
        float reference = 0.0f, design = 0.0f;
    };
    Result results[6];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const bool byTargets = c.kind >= kRecoveryByTargets;
        const std::string description = files.write("v.txt", exampleCodeHouse() + c.lines).string();
        const std::string house = file("v.hdf"), report = file("ec.txt");
        ASSERT_EQ(run({"--type", "2001", "quick", description, "build", "save", house}).status, 0);
        const testing::HostRun ran =
            run({"--type", "2001", "open", house, "code-mode", "energy-code", report, "house-mode"});
        ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
        results[c.kind] = {std::stof(printedNumber(ran.out, "EnergyReference")),
                           std::stof(printedNumber(ran.out, "EnergyDesign"))};
        std::string text = testing::readWhole(report);
        std::erase(text, '\r');
        EXPECT_EQ(lineAndNext(text, "Required ventilation flow"),
                  byTargets ? "Required ventilation flow                       45.0 L/s\n"
                              "  from the Ventilation Targets (F-326)"
                            : "Required ventilation flow                       40.0 L/s\n"
                              "  from the least room counts: the house holds none")
            << text;
        EXPECT_NE(text.find(byTargets ? "\nBoth houses ventilated with   22.5 L/s supplied and   22.5 L/s exhausted\n"
                                      : "\nBoth houses ventilated with   20.0 L/s supplied and   20.0 L/s exhausted\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string("\nDesign house ventilated by\n  ") + c.design + "\n"), std::string::npos)
            << text;
        EXPECT_EQ(lineAndNext(text, "Reference house ventilated by"),
                  "Reference house ventilated by\n  balanced fans without heat recovery")
            << text;
        if (c.kind == kNone || c.kind == kExhaust) continue;
        EXPECT_NE(text.find(byTargets ? "Ventilation flow (Balanced)                     22.5 L/s"
                                      : "Ventilation flow (Balanced)                     20.0 L/s"),
                  std::string::npos)
            << text;
    }
    for (const Kind k : {kRecovery, kBalanced, kExhaust}) {
        EXPECT_FLOAT_EQ(results[k].reference, results[kNone].reference) << "one reference house, case " << k;
    }
    EXPECT_FLOAT_EQ(results[kRecoveryByTargets].reference, results[kBalancedByTargets].reference);
    EXPECT_FLOAT_EQ(results[kNone].design, results[kBalanced].design) << "the code's fans";
    EXPECT_GT(results[kExhaust].design, results[kNone].design) << "the exhaust fan counts as well";
    EXPECT_LT(results[kRecovery].design, results[kBalanced].design) << "the recovery counts";
    EXPECT_LT(results[kRecoveryByTargets].design, results[kBalancedByTargets].design);
    EXPECT_GT(results[kRecoveryByTargets].reference, results[kRecovery].reference) << "more air, more heat";
    EXPECT_GT(results[kRecoveryByTargets].design, results[kRecovery].design);

    // Saved without the quick-entry model, the house holds no Targets: the
    // least counts, as above.
    const std::string description =
        files.write("v.txt", exampleCodeHouse() + "QemOpt(14) = 2\n" + flows + targets).string();
    const testing::HostRun plain = run({"quick", description, "build", "save", file("p.hdf"), "open",
                                        file("p.hdf"), "code-mode", "energy-code", "house-mode"});
    ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
    EXPECT_FLOAT_EQ(std::stof(printedNumber(plain.out, "EnergyDesign")), results[kRecovery].design);
}

// Ceilings of trusses, the attic ceilings of the generated houses, are held
// to the code's requirement for ceilings below attics: at Kamloops (zone
// 5) the example's ceiling is compared with 8.67, and its reference house
// has that ceiling; at Yellowknife (zone 8) the example's ceiling falls
// short of the check's share of 10.43 and the run stops there, and with
// more insulation it runs, compared with 10.43.
TEST_F(EnergyCodeCommands, AnAtticCeilingIsHeldToTheAtticCeilingRequirement) {
    struct Case {
        const char* name;
        std::string lines;
        std::string ceiling;  // the report's line, or the check's refusal
    };
    const Case cases[] = {
        {"Kamloops", "", " C1  RSI                6.08     8.67"},
        {"Yellowknife", "QemOpt(36) = 117\n", "Ceiling  1: RSI   6.08 is below the required    6.26"},
        {"Yellowknife, better insulated", "QemOpt(36) = 117\nQemOpt(16) = 10\n", " C1  RSI                6.68    10.43"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string description = files.write("c.txt", exampleCodeHouse() + c.lines).string();
        const std::string house = file("c.hdf"), report = file("ec.txt");
        std::filesystem::remove(report);
        ASSERT_EQ(run({"quick", description, "build", "save", house}).status, 0);
        const testing::HostRun ran = run({"open", house, "code-mode", "energy-code", report, "house-mode"});
        if (c.ceiling.find("is below") != std::string::npos) {
            EXPECT_EQ(ran.status, 1);
            EXPECT_NE((ran.out + ran.err).find(c.ceiling), std::string::npos) << ran.out << ran.err;
            continue;
        }
        ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
        EXPECT_NE(testing::readWhole(report).find(c.ceiling), std::string::npos) << testing::readWhole(report);
    }
}

// The "Total" line of the calculation a run printed.
std::string totalLine(const std::string& out) {
    const std::size_t at = out.find("\nTotal ");
    return at == std::string::npos ? std::string() : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

// The mode switch maps a location of the library the house stands on, and
// no other: on the main library house-mode leaves the house where it is, as
// code-mode leaves a house at its code city, each saying so in one line; a
// switch there and back, with the energy-code run between, brings it back.
// Saved after any of these, in a run of Lumiva's type as of the plain
// host's, the house reopens at its own figures, at a location whose number
// is also a code city's (Burnaby SFU, 2) as at one beyond them (Sudbury,
// 61). Before, house-mode took the location for a code city's: the Burnaby
// house was saved at Victoria Airport, after two house-modes at Ottawa,
// after two code-modes at Comox, and the Sudbury house after two code-modes
// at Victoria Gonzales. A house made in a run of the energy-code
// application stands at a code city already: code-mode leaves it there, and
// house-mode takes it to its location of the main library, as before.
TEST_F(EnergyCodeCommands, TheModeSwitchMovesAHouseOnlyFromTheLibraryItStandsOn) {
    struct House {
        std::string name, description;
        std::string location, codeCity;  // as the switch prints them: "2 Burnaby SFU"
        bool meetsTheCode;               // the energy-code run goes through
    };
    const House houses[] = {
        {"burnaby", exampleCodeHouse(), "2 Burnaby SFU", "3 Kamloops", true},
        {"sudbury", std::string("Library = \"LVSTD.SLB\"\n") + testing::kSudbury, "61 Sudbury", "19 Sudbury", false},
    };
    using Line = std::string (*)(const House&);
    const Line stays = [](const House& h) {
        return "house-mode: the house is not at a code city; it stays at location " + h.location + "\n";
    };
    const Line toCodeCity = [](const House& h) { return "WTHECOD.DIR: location " + h.codeCity + "\n"; };
    const Line staysAtCodeCity = [](const House& h) {
        return "code-mode: the house is at a code city already; it stays at location " + h.codeCity + "\n";
    };
    const Line back = [](const House& h) { return "WTH910.DIR: location " + h.location + "\n"; };
    const struct {
        std::vector<std::string> commands;
        std::vector<Line> printed;
    } switches[] = {
        {{"house-mode"}, {stays}},
        {{"house-mode", "house-mode"}, {stays, stays}},
        {{"code-mode", "code-mode", "house-mode"}, {toCodeCity, staysAtCodeCity, back}},
        {{"code-mode", "energy-code", file("ec.txt"), "house-mode"}, {toCodeCity, back}},
    };
    for (const char* type : {"2001", "2000"}) {
        for (const House& house : houses) {
            const std::string made = file(house.name + type + ".hdf"), saved = file("saved.hdf");
            const std::string description = files.write(house.name + ".txt", house.description).string();
            ASSERT_EQ(run({"--type", type, "quick", description, "build", "save", made}).status, 0);
            const std::string own = totalLine(run({"--type", type, "open", made, "calc"}).out);
            ASSERT_FALSE(own.empty());
            for (const auto& s : switches) {
                const bool compared = std::ranges::find(s.commands, "energy-code") != s.commands.end();
                if (compared && !house.meetsTheCode) continue;
                std::vector<std::string> commands{"--type", type, "open", made};
                commands.insert(commands.end(), s.commands.begin(), s.commands.end());
                commands.insert(commands.end(), {"save", saved});
                std::string shown;
                for (std::size_t k = 2; k < commands.size(); ++k) shown += commands[k] + ' ';
                SCOPED_TRACE(shown);
                std::filesystem::remove(saved);
                const testing::HostRun switched = run(commands);
                ASSERT_EQ(switched.status, 0) << switched.out << switched.err;
                std::size_t at = 0;
                for (const Line line : s.printed) {
                    at = switched.out.find(line(house), at);
                    ASSERT_NE(at, std::string::npos) << line(house) << switched.out;
                }
                EXPECT_EQ(totalLine(run({"--type", type, "open", saved, "calc"}).out), own);
            }
        }
    }

    const testing::HostRun codeApplication =
        run({"--type", "2002", "new", "build", "code-mode", "house-mode", "save", file("v.hdf")});
    ASSERT_EQ(codeApplication.status, 0) << codeApplication.err;
    EXPECT_NE(codeApplication.out.find("\ncode-mode: the house is at a code city already; it stays at location 2 "
                                       "Victoria Airport\nWTH910.DIR: location 18 Victoria Airport\n"),
              std::string::npos)
        << codeApplication.out;
    const testing::HostRun reopened = run({"open", file("v.hdf"), "house-mode"});
    EXPECT_NE(reopened.out.find("it stays at location 18 Victoria Airport\n"), std::string::npos) << reopened.out;
}

TEST_F(EnergyCodeCommands, TheEnergyCodeHouseFileSavesAndOpens) {
    const std::string house = file("h.ECD");
    const testing::HostRun saved = run({"new", "build", "code-save", house});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.out.find("Saved " + house), std::string::npos);
    const testing::HostRun opened = run({"code-open", house, "calc"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_NE(opened.out.find("Opened " + house), std::string::npos);
    const testing::HostRun missing = run({"code-open", file("none.ECD")});
    EXPECT_EQ(missing.status, 1);
}

// Each plan shape of the quick-entry model (QemOpt(5) 2 to 8) is named by
// the energy-code report as the house report names it, here in English and
// French by turns; the energy-code report once named it from the
// supplementary ventilation list ("Exhaust fans" for an L-shaped plan).
TEST_F(EnergyCodeCommands, TheEnergyCodeReportNamesThePlanShapeAsTheHouseReportDoes) {
    const struct {
        const char* english;
        const char* french;
    } shapes[] = {
        {"Rectangular", "Rectangulaire"},
        {"L-shaped, 6 corners", "En L, 6 coins"},
        {"T- or U-shaped, 8 corners", "En T ou en U, 8 coins"},
        {"Other, 6 corners", "Autre, 6 coins"},
        {"Other, 8 corners", "Autre, 8 coins"},
        {"Other, 10 corners", "Autre, 10 coins"},
        {"Other, 12 or more corners", "Autre, 12 coins ou plus"},
    };
    for (int shape = 2; shape <= 8; ++shape) {
        const bool inFrench = shape % 2 == 1;
        SCOPED_TRACE(shape);
        const std::string description =
            files.write("s.txt", exampleCodeHouse() + "QemOpt(5) = " + std::to_string(shape) + "\n").string();
        const std::string house = file("s.hdf"), codeReport = file("ec.txt"), houseReport = file("house.txt");
        const testing::HostRun ran =
            run({"language", inFrench ? "fr" : "en", "quick", description, "build", "save", house, "open", house,
                 "code-mode", "energy-code", codeReport, "house-mode", "report", houseReport});
        ASSERT_EQ(ran.status, 0) << ran.out << ran.err;
        std::string code = platform::cp1252ToUtf8(testing::readWhole(codeReport));
        std::string described = platform::cp1252ToUtf8(testing::readWhole(houseReport));
        std::erase(code, '\r');
        std::erase(described, '\r');
        const std::string label = inFrench ? "Forme du plan :" : "Plan shape:";
        const std::string plan = lineAndNext(code, label);
        const auto& named = shapes[shape - 2];
        EXPECT_EQ(plan.substr(0, plan.find('\n')), label + " " + (inFrench ? named.french : named.english));
        EXPECT_EQ(plan, lineAndNext(described, label)) << "the plan and the front as the house report has them";
    }
}

}  // namespace
}  // namespace ovt
