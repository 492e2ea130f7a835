// The results tables of the report program end to end: houses described
// for the quick-entry model, built, priced and saved by ovthost run as
// Lumiva, given upgrade cases as Energy Upgrade gives them, and their
// tables written by results-upgrade and read back as the report program
// imports them. Every energy of a table is kWh whatever the house's units,
// so a wood-heated house and its imperial and US twins have one another's
// tables; and the end uses (AnHeatEn to AnExteriorEn) add to the fuels'
// energies, in the general edition and in a rating edition, before and
// after an upgrade that adds a heat-recovery ventilator, whose fans the
// house report's fuel table counts in space heating in the heating hours.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/cases/results_columns.h"
#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "support/imported_table.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

const char* const kEndUses[] = {"AnHeatEn", "AnCoolEn", "AnDHWEn", "AnLiteEn", "AnApplEn", "AnOtherEn", "AnExteriorEn"};
const char* const kFuels[] = {"ElectricEn", "NatGasEn", "OilEn", "PropaneEn", "WoodEn"};

// Sudbury 1980, one storey of the standard library's record, a wood stove;
// the imperial and US twins give the metric footprint, 12 x 9 m, in feet.
std::string sudbury(int units) {
    std::string lines = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 61\nQemOpt(2) = 1980\nQemOpt(3) = 1\n"
                        "QemOpt(10) = 5\nQemOpt(161) = 0\n";
    if (units == 1) return lines + "QemRel(1) = 12\nQemRel(2) = 9\n";
    return lines + "QemRel(1) = 39.3701\nQemRel(2) = 29.5276\nQemOpt(6) = " + std::to_string(units) + "\n";
}

// Regina 1975, one storey 11 x 8.5 m, a gas furnace of 80 %.
const char* const kRegina = "QemOpt(36) = 34\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 11\nQemRel(2) = 8.5\n"
                            "QemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 80\nQemOpt(161) = 0\n";

class ResultsEnergiesTest : public testing::CoreStateTest {
protected:
    ResultsEnergiesTest() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(kInteractiveProgram));
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, files.path());
    }

    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    // The house the description makes, priced with ON-EL23 (and ON-WD23 for
    // wood) and saved as NAME.HDF.
    void build(const std::string& name, const std::string& description) {
        std::ofstream(file(name + ".plan")) << description;
        const testing::HostRun r = host({"quick", file(name + ".plan"), "build", "rates", "ON-EL23", "0", "0", "0",
                                         "ON-WD23", "save", file(name + ".HDF")});
        ASSERT_EQ(r.status, 0) << r.err << r.out;
    }

    // A results table by column name.
    std::map<std::string, std::string> table(const std::string& name) const {
        const testing::ImportedTable read = testing::readImportedTable(files.path() / name);
        EXPECT_EQ(read.problem, "") << name;
        std::map<std::string, std::string> columns;
        for (const std::string& column : read.names) columns[column] = read.value(column).value_or("");
        return columns;
    }

    // The base and upgrade tables of NAME-U.HDF.
    std::vector<std::map<std::string, std::string>> tables(const std::string& name) {
        const testing::HostRun r = host({"results-upgrade", file(name + "-U.HDF")});
        EXPECT_EQ(r.status, 0) << r.err << r.out;
        return {table(name + "-U-B.Txt"), table(name + "-U-U.Txt")};
    }

    template <std::size_t N>
    static double sum(const std::map<std::string, std::string>& table, const char* const (&columns)[N]) {
        double total = 0;
        for (const char* c : columns) total += std::stod(table.at(c));
        return total;
    }

    testing::TemporaryFolder files;
};

// The upgrade raises the flat ceiling from the record's, typed
// in the house's own units. An imperial house's wood was 1/1055 of the
// metric twin's, which the report program prices its heating rows with.
TEST_F(ResultsEnergiesTest, AWoodHousesTablesAreItsMetricTwinsInEveryUnitSystem) {
    const char* const names[] = {"SUDM", "SUDI", "SUDU"};
    std::vector<std::vector<std::map<std::string, std::string>>> twins;
    for (int units = 1; units <= 3; ++units) {
        const std::string name = names[units - 1];
        ASSERT_NO_FATAL_FAILURE(build(name, sudbury(units)));
        ASSERT_NO_FATAL_FAILURE(testing::saveWithUpgrade(file(name + ".HDF"), file(name + "-U.HDF"), [units] {
            QEM001.QemOpt(16) = 2;  // the value typed
            QEM001.QemRel(104) = units == 1 ? 51.0f / 5.678263f : 51.0f;
            int32_t status = 16;
            QEMFUN(16, status);
            ASSERT_EQ(status, 0);
        }));
        twins.push_back(tables(name));
    }
    const std::map<std::string, std::string>& metric = twins[0][0];
    EXPECT_NEAR(std::stod(metric.at("WoodEn")), 27445.6, 0.15) << "the stove's wood, kWh";
    EXPECT_EQ(std::stod(metric.at("WoodCst")), 1358.67);
    EXPECT_LT(std::stod(twins[0][1].at("WoodEn")), std::stod(metric.at("WoodEn")) - 1000) << "the upgrade saves wood";
    // Column by column, within the rounding of a unit conversion, but the
    // file names.
    for (std::size_t twin = 1; twin < twins.size(); ++twin) {
        for (std::size_t c = 0; c < 2; ++c) {
            for (const results::Column& column : results::kResultsColumns) {
                const std::string name(column.name);
                if (name == "AuditID" || name == "HouseFile") continue;
                const std::string &value = twins[0][c].at(name), &other = twins[twin][c].at(name);
                if (column.descriptor.front() == 'A') {
                    EXPECT_EQ(other, value) << names[twin] << " case " << c << " " << name;
                    continue;
                }
                const double a = std::stod(value), b = std::stod(other);
                EXPECT_NEAR(b, a, 0.15 + 2e-5 * std::abs(a)) << names[twin] << " case " << c << " " << name;
            }
        }
    }
}

// Without the ventilator and with it, as the general edition and a rating
// edition (data/examples/CUSTMDES.DAT, edition 10) calculate the house, the
// latter with the rating's standard base loads: each table's end uses add
// to its fuels, and the database export's space heating and hot water make
// the house's energy it gives (SpaceDhwMJ), the table's space heating and
// hot water in the general edition.
TEST_F(ResultsEnergiesTest, TheEndUsesAddToTheFuelsBeforeAndAfterAVentilatorIsAdded) {
    std::vector<std::map<std::string, std::string>> general;
    for (const bool rating : {false, true}) {
        SCOPED_TRACE(rating ? "edition 10" : "general edition");
        // The edition makes the house: a new house of edition 10 is a rating.
        const std::string name = rating ? "RATED" : "REGINA";
        if (rating) {
            fs::copy_file(fs::path(OVT_SOURCE_DIR) / "data/examples/CUSTMDES.DAT", home.path() / "CUSTMDES.DAT");
            fs::remove(home.path() / "CONFIG.OVT");
        }
        ASSERT_NO_FATAL_FAILURE(build(name, kRegina));
        ASSERT_NO_FATAL_FAILURE(testing::saveWithUpgrade(file(name + ".HDF"), file(name + "-U.HDF"), [] {
            QEM001.QemOpt(14) = 2;  // a heat-recovery ventilator, 40 L/s each way
            QEM001.QemRel(102) = 40.0f;
            QEM001.QemRel(103) = 40.0f;
        }));
        const std::vector<std::map<std::string, std::string>> cases = tables(name);
        ASSERT_EQ(cases.size(), 2u);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            EXPECT_EQ(std::stoi(cases[c].at("PgmMode")), rating ? 2 : 1);
            EXPECT_NEAR(sum(cases[c], kEndUses), sum(cases[c], kFuels), 0.35) << "case " << c;
        }
        if (rating) {
            // The rating's base loads, 3, 14, 3 and 4 kWh a day, not the house's own.
            EXPECT_EQ(std::stod(cases[0].at("AnLiteEn")), 1095.0);
            EXPECT_EQ(std::stod(cases[0].at("AnExteriorEn")), 1460.0);
            EXPECT_NE(cases[0].at("AnApplEn"), general[0].at("AnApplEn"));
            continue;
        }
        general = cases;
        const testing::HostRun exported = host({"export", file(name + "-U.HDF")});
        ASSERT_EQ(exported.status, 0) << exported.err << exported.out;
        const std::string text = testing::readWhole(file("REGINA-U.TSV"));
        const std::size_t first = text.find("\r\n");
        std::map<std::string, double> values;
        std::istringstream names(text.substr(0, first)), fields(text.substr(first + 2));
        for (std::string name, field; std::getline(names, name, '|') && std::getline(fields, field, '|');)
            values[name.substr(name.find_first_not_of(' '))] = std::atof(field.c_str());
        // The export carries the file's base case, calculated under general conditions.
        EXPECT_NEAR(values.at("SpaceHeatCons") + values.at("DhwEnergy"), values.at("SpaceDhwMJ"), 0.2);
        EXPECT_NEAR(values.at("SpaceHeatCons") / 3.6, std::stod(cases[0].at("AnHeatEn")), 0.1);
        EXPECT_NEAR(values.at("DhwEnergy") / 3.6, std::stod(cases[0].at("AnDHWEn")), 0.1);
    }
}

// Photovoltaic modules supply the base loads, each its share: the end uses
// are what the house draws, so they still add to the fuels.
TEST_F(ResultsEnergiesTest, PhotovoltaicModulesSupplyTheBaseLoadsTheirShare) {
    ASSERT_NO_FATAL_FAILURE(build("SUNNY", "Library = \"LVSTD.SLB\"\n" + std::string(kRegina) + "QemInfo6 = \"PV\"\n"));
    const testing::HostRun r = host({"open", file("SUNNY.HDF"), "calc", "pv", "results", file("SUNNY.HDF")});
    ASSERT_EQ(r.status, 0) << r.err << r.out;
    ASSERT_NE(r.out.find("Photovoltaic array"), std::string::npos) << r.out;
    const std::map<std::string, std::string> sunny = table("SUNNY.Txt");
    EXPECT_NEAR(sum(sunny, kEndUses), sum(sunny, kFuels), 0.35);
    const double lighting = std::stod(sunny.at("AnLiteEn")), exterior = std::stod(sunny.at("AnExteriorEn"));
    EXPECT_LT(lighting, 1056.0) << "2.90 kWh a day, less the modules' share";
    EXPECT_NEAR(lighting / exterior, 2.90 / 4.00, 0.003) << "share and share alike of 2.90 and 4.00 kWh a day";
}

}  // namespace
}  // namespace ovt
