// A house reconciled over a year saved from its own station calculates that
// year as `calc` calculates the house: the reconciliation's year of the fuel
// it compares (the monthly consumption of its report) is the fuel's figure
// of `calc`, to the report's rounding. Houses heated by electricity (whose
// base loads, fans and air conditioner the annual summary keeps in kWh, the
// rest in MJ, an electric supplementary heater among them) and by gas, at
// stations with their own diffuse radiation and at stations whose diffuse
// radiation the weather library derives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/house/house_file_handler.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawdat.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Megajoules in the units `calc` prints natural gas in (cubic metres).
constexpr double kMegajoulesPerCubicMetre = 1.0 / 0.0268391;

// Monthly register readings of 2022, the last on 1 January 2023, using
// `scale` times a winter-heavy share each month.
std::string monthlyReadings(const char* meterLine, double scale) {
    static constexpr int kShare[12] = {17, 15, 13, 9, 5, 3, 2, 2, 4, 8, 11, 14};
    std::string text = std::string(meterLine) + "\n";
    double reading = 1000.0;
    for (int month = 1; month <= 13; ++month) {
        char line[48];
        std::snprintf(line, sizeof line, "%04d-%02d-01 %.0f\n", month == 13 ? 2023 : 2022, month == 13 ? 1 : month,
                      reading);
        text += line;
        if (month <= 12) reading += scale * kShare[month - 1];
    }
    return text;
}

// The figure `calc` prints for a fuel ("Electricity    43164.19 kWh ...").
double calculatedFuel(const std::string& out, const std::string& fuel) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(fuel + " ", 0) == 0) return std::stod(line.substr(fuel.size()));
    }
    ADD_FAILURE() << "no line for " << fuel << " in\n" << out;
    return 0.0;
}

// The sum of the calculated months of the report's first section (two
// months a line: number, label, the month's value, the value per day).
double reconciledYear(const std::string& report) {
    const std::size_t from = report.find("Calculated monthly consumption");
    if (from == std::string::npos) {
        ADD_FAILURE() << report;
        return 0.0;
    }
    std::istringstream lines(report.substr(from));
    double year = 0.0;
    int months = 0;
    for (std::string line; std::getline(lines, line) && months < 12;) {
        std::istringstream words(line);
        int number = 0;
        std::string label;
        double value = 0.0, perDay = 0.0;
        while (words >> number >> label >> value >> perDay) {
            if (label.find('/') == std::string::npos) break;
            year += value;
            ++months;
        }
    }
    EXPECT_EQ(months, 12) << report;
    return year;
}

// A house file holding an electric supplementary heater on the main
// floors, of half the baseboards' efficiency, as house files of the detailed editions hold one (no page of this
// program enters it; the reconciliation and `calc` calculate the house as
// its file has it), written by the core started in-process.
class ReconciledYears : public testing::CoreStateTest {
protected:
    ReconciledYears() { testing::copyShippedData(home.path()); }

    static void addSupplementaryHeater(const std::string& file) {
        ASSERT_TRUE(startCore(kInteractiveProgram));
        int32_t success = 0;
        FILNAM.HFILE1.assign(file);
        HSEHND(HSEHND_LOAD, success);
        ASSERT_EQ(success, 1);
        RAWDAT.GenDes(24) = 1;
        RAWDAT.SUPFUL(1) = 1;
        RAWDAT.SUPEFF(1) = 50.0f;
        RAWDAT.SUPTYP(1) = 6;
        RAWDAT.SUPLOC(1) = 1;
        RAWDAT.SUPUNT(1) = 1;
        RAWDAT.SUPCAP(1) = 1.5f;
        RAWDAT.SUPARE(1) = 60.0f;
        for (std::size_t m = 1; m <= 12; ++m) RAWDAT.SUPPCT(1, m) = 50.0f;
        int32_t op = 3;
        CALRPT(op);
        ASSERT_EQ(FUELC01.DEVFUL(8), 1);
        ASSERT_GT(FUELC01.DEVANN(8), 1000.0f) << "the heater's MJ";
        FILNAM.HFILE1.assign(file);
        HSEHND(HSEHND_SAVE, success);
        ASSERT_EQ(success, 1);
    }

    testing::TemporaryFolder outputs;
};

TEST_F(ReconciledYears, EachHouseReconcilesItsOwnStationsYearAsCalcCalculatesIt) {
    struct Case {
        const char* what;
        const char* plan;
        const char* station;
        std::string meters;  // the compared fuel's meter first
        const char* fuel;    // as `calc` names it
        double toReportUnits;
        bool supplementaryHeater;
    };
    const std::string hydro = monthlyReadings("meter \"Hydro\" 1 1 1", 2500.0);
    const std::string gas = monthlyReadings("meter \"Gas\" 2 5 1", 30.0);
    const char* electricHeatOilWater = "QemOpt(36) = 56\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemRel(11) = 100\n"
                                       "QemOpt(12) = 3\nQemOpt(13) = 2\nQemRel(12) = 0.53\n";
    const std::vector<Case> cases = {
        {"electric heat and hot water at St. John's, which has its diffuse radiation",
         "QemOpt(36) = 67\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemRel(11) = 100\nQemOpt(12) = 1\nQemOpt(13) = 2\n"
         "QemRel(12) = 0.82\n",
         "St. John's 2022", hydro, "Electricity", 1.0, false},
        {"electric heat and oil hot water at Ottawa CDA, whose diffuse radiation is derived", electricHeatOilWater,
         "Ottawa CDA 2022", hydro, "Electricity", 1.0, false},
        {"the same with an electric supplementary heater", electricHeatOilWater, "Ottawa CDA 2022", hydro,
         "Electricity", 1.0, true},
        {"gas heat and hot water at Ottawa CDA, with an electricity meter left out",
         "QemOpt(36) = 56\nQemOpt(10) = 2\nQemRel(11) = 92\nQemOpt(12) = 2\nQemOpt(13) = 7\nQemRel(12) = 0.57\n",
         "Ottawa CDA 2022", gas + hydro, "Natural gas", kMegajoulesPerCubicMetre, false},
        {"gas heat and hot water at Ottawa Airport, which has its diffuse radiation",
         "QemOpt(36) = 55\nQemOpt(10) = 2\nQemRel(11) = 92\nQemOpt(12) = 2\nQemOpt(13) = 7\nQemRel(12) = 0.57\n",
         "Ottawa 2022", gas, "Natural gas", kMegajoulesPerCubicMetre, false},
    };
    const auto path = [this](const char* name) { return (outputs.path() / name).string(); };
    const auto host = [this](std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    };
    double withoutHeater = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path("d.txt")) << c.plan;
        std::ofstream(path("m.txt")) << c.meters;
        const testing::HostRun built = host({"quick", path("d.txt"), "build", "station-save", c.station,
                                             path("YEAR2022.WTH"), "meters", path("m.txt"), "save", path("h.hdf")});
        ASSERT_EQ(built.status, 0) << built.err;
        if (c.supplementaryHeater) addSupplementaryHeater(path("h.hdf"));
        const testing::HostRun run = host({"open", path("h.hdf"), "calc", "save", path("h.hdf"), "reconcile",
                                           path("YEAR2022.WTH"), "1", "reconcile-report", path("r.txt")});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        const double calculated = calculatedFuel(run.out, c.fuel) * c.toReportUnits;
        if (c.supplementaryHeater) {
            EXPECT_GT(calculated, withoutHeater + 100.0) << "the house opened holds its heater";
        } else {
            withoutHeater = calculated;
        }
        const double reconciled = reconciledYear(testing::readWhole(path("r.txt")));
        // Twelve months of the report, each rounded to a whole unit.
        EXPECT_NEAR(reconciled, calculated, 6.0 + 1e-5 * calculated) << run.out;
        EXPECT_NE(run.out.find(std::string("Fuel compared: ") + c.fuel), std::string::npos) << run.out;
        const bool hydroLeftOut = c.fuel != std::string("Electricity") && c.meters.find("Hydro") != std::string::npos;
        EXPECT_EQ(run.out.find("Meters left out (a reconciliation compares the fuel that heats the house): Hydro "
                               "(Electricity)") != std::string::npos,
                  hydroLeftOut)
            << run.out;
    }
}

}  // namespace
}  // namespace ovt
