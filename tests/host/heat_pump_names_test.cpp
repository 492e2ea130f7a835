// A heat pump's figures under their own names, in the house report and the
// results table the report program reads, in English and French: the HSPF
// entered is printed as the HSPF, at no temperature (it was "Capacity ratio
// at 8.3 C", "at 47.0 F" in US units); the seasonal ratio of the heat
// delivered over the energy of the heat pump, its backup, fans and
// auxiliaries is the heating system's, not the heat pump's; and the
// heating equipment of a heat-pump house is its heat pump, as the report's
// primary heating line names it, where it was the backup ("Baseboards",
// "Furnace or boiler, spark ignition").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/report_lines.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/cp1252.h"
#include "platform/temporary_folder.h"
#include "support/imported_table.h"

namespace ovt {
namespace {

using testing::lineValue;

// A middle row unit of the standard library at Ottawa, 1985, heated by the
// electric list's heat pump QemOpt(11).
std::string rowUnit(int heatPump) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(4) = 4\nQemOpt(10) = 1\n"
           "QemOpt(11) = " +
           std::to_string(heatPump) + "\n";
}

struct HeatPump {
    int entry;           // QemOpt(11)
    const char* rating;  // the efficiency lines the description adds
    const char *english, *french;
    const char* backup;  // the results table named it so
};
const HeatPump kHeatPumps[] = {
    {5, "QemOpt(44) = 2\nQemRel(11) = 8.5\n", "Air-source heat pump", "Thermopompe à air", "Baseboards"},
    {6, "", "Air-source heat pump", "Thermopompe à air", "Furnace or boiler, spark ignition"},
    {7, "", "Ground-source heat pump", "Thermopompe géothermique", "Baseboards"},
};

std::string withoutBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text.substr(std::min(text.size(), text.find_first_not_of(' ')));
}

class HeatPumpNames : public ::testing::Test {
protected:
    HeatPumpNames() { testing::copyShippedData(home.path()); }

    std::string output(const std::string& name) const { return (outputs.path() / name).string(); }
    std::string text(const std::string& name) const {
        return platform::cp1252ToUtf8(testing::readWhole(output(name)));
    }
    std::string tableValue(const std::string& name, const char* column) const {
        const testing::ImportedTable table = testing::readImportedTable(output(name));
        EXPECT_EQ(table.problem, "") << name;
        return withoutBlanks(table.value(column).value_or("no " + std::string(column)));
    }

    testing::TemporaryFolder home, files, outputs;
};

TEST_F(HeatPumpNames, TheReportAndTheResultsTableNameEachFigure) {
    std::vector<std::string> commands{"--home", home.path().string(), "--type", "2001"};
    for (const HeatPump& h : kHeatPumps) {
        const std::string n = std::to_string(h.entry);
        const std::string plan = files.write("hp" + n + ".txt", rowUnit(h.entry) + h.rating).string();
        for (const std::string& c :
             {std::string("language"), std::string("en"), std::string("quick"), plan, std::string("build"),
              std::string("rates"), std::string("ON-EL23"), std::string("ON-NG23"), std::string("0"), std::string("0"),
              std::string("0"), std::string("calc"), std::string("units"), std::string("M"), std::string("report"),
              output("hp" + n + ".rpt"), std::string("units"), std::string("U"), std::string("report"),
              output("hp" + n + "-us.rpt"), std::string("save"), output("hp" + n + ".hdf"), std::string("results"),
              output("hp" + n + ".hdf"), std::string("language"), std::string("fr"), std::string("units"),
              std::string("M"), std::string("report"), output("hp" + n + "-fr.rpt"), std::string("save"),
              output("hp" + n + "f.hdf"), std::string("results"), output("hp" + n + "f.hdf")})
            commands.push_back(c);
    }
    const testing::HostRun run = testing::runHost(commands, outputs.path());
    ASSERT_EQ(run.status, 0) << run.err;

    for (const HeatPump& h : kHeatPumps) {
        const std::string n = std::to_string(h.entry);
        SCOPED_TRACE(n);
        const std::string report = text("hp" + n + ".rpt"), us = text("hp" + n + "-us.rpt"),
                          french = text("hp" + n + "-fr.rpt");
        EXPECT_EQ(lineValue(report, "Primary Electricity"), h.english);
        EXPECT_EQ(tableValue("hp" + n + ".Txt", "pHeatEqp"), h.english);
        EXPECT_EQ(tableValue("hp" + n + "f.Txt", "pHeatEqp"), h.french);
        EXPECT_NE(tableValue("hp" + n + ".Txt", "pHeatEqp"), h.backup);

        // The ratio the table gives as the heating efficiency, to its two decimals.
        const std::string ratio = lineValue(report, "Heating system seasonal performance");
        EXPECT_EQ(ratio, lineValue(french, "Performance saisonnière du chauffage"));
        EXPECT_NEAR(std::stod(ratio), std::stod(tableValue("hp" + n + ".Txt", "SHeff")), 0.005) << ratio;
        for (const std::string* t : {&report, &us, &french}) {
            EXPECT_EQ(t->find("Heat pump seasonal"), std::string::npos);
            EXPECT_EQ(t->find("Capacity ratio"), std::string::npos);
            EXPECT_EQ(t->find("Rapport de puissance"), std::string::npos);
        }
        const bool hspf = *h.rating != 0;
        EXPECT_EQ(lineValue(report, "HSPF entered"), hspf ? "8.50" : "none");
        EXPECT_EQ(lineValue(us, "HSPF entered"), hspf ? "8.50" : "none");
        EXPECT_EQ(lineValue(french, "HSPF saisi"), hspf ? "8.50" : "none");
        EXPECT_NE(lineValue(report, "COP at   8.3 C"), "none");
        EXPECT_NE(lineValue(us, "COP at  47.0 F"), "none");
    }
}

}  // namespace
}  // namespace ovt
