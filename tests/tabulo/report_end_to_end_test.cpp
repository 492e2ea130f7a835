// The report of a house end to end: ovthost prices, calculates and writes
// the results tables and pass file of the default generated house, then
// `tabulo 1 --pdf FILE` imports them and prints the shown report into FILE,
// in English and, from a French pass file, in French; a refused import
// prints nothing and ends with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "pdf_pages.h"
#include "platform/temporary_folder.h"
#include "tabulo_fixture.h"

namespace ovt {
namespace {

class ReportEndToEndTest : public ::testing::Test {
protected:
    ReportEndToEndTest() { testing::copyShippedData(home.path()); }

    // tabulo with `arguments`, run in the home folder (the tests run it
    // without a display).
    testing::HostRun tabulo(const std::vector<std::string>& arguments) {
        return testing::runProgram((testing::kProgramFolder / "tabulo").string(), arguments, home.path(),
                                   testing::Streams::Apart, true);
    }

    // The cost calc printed on the last line of a fuel ("Electricity  8914.29 kWh  1398.17").
    static std::string printedCost(const std::string& out, const std::string& fuel) {
        std::istringstream lines(out);
        std::string cost = "none";
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(fuel, 0) == 0) cost = line.substr(line.find_last_of(' ') + 1);
        return cost;
    }

    // The value of column `name` of a results table, without its quotes
    // and its blanks.
    std::string tableValueOf(const std::string& table, const std::string& name) const {
        std::istringstream lines(testing::readWhole(home.path() / table));
        std::string header, values;
        std::getline(lines, header);
        std::getline(lines, values);
        std::istringstream names(header), fields(values);
        for (std::string column, field; std::getline(names, column, '\t') && std::getline(fields, field, '\t');) {
            if (column != '"' + name + '"') continue;
            field.erase(std::remove(field.begin(), field.end(), '"'), field.end());
            const std::size_t first = field.find_first_not_of(" \r");
            return first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(" \r") - first + 1);
        }
        return "no column " + name;
    }

    std::string tableValue(const std::string& name) const { return tableValueOf("h.Txt", name); }

    // The File ID the results table gives.
    std::string fileId() const { return tableValue("AuditID"); }

    // The pass file of the last results with the French language.
    void passFileInFrench() {
        std::string pass = testing::readWhole(home.path() / "TolvarTabulo.OVT");
        ASSERT_GE(pass.size(), 6u);
        pass[5] = '2';
        std::ofstream(home.path() / "TolvarTabulo.OVT", std::ios::binary) << pass;
    }

    // The houses the descriptions make, priced with ON-EL23 and ON-WD23,
    // each saved as NAME.HDF and its results table written as NAME.Txt.
    void buildAndTable(const std::vector<std::pair<std::string, std::string>>& houses,
                       std::vector<std::string> before = {}) {
        std::vector<std::string> arguments{"--home", home.path().string()};
        arguments.insert(arguments.end(), before.begin(), before.end());
        for (const auto& [name, description] : houses) {
            const std::string plan = (home.path() / (name + ".plan")).string(), h = (home.path() / (name + ".HDF")).string();
            std::ofstream(plan) << description;
            for (const std::string& a : {std::string("quick"), plan, std::string("build"), std::string("rates"),
                                         std::string("ON-EL23"), std::string("0"), std::string("0"), std::string("0"),
                                         std::string("ON-WD23"), std::string("save"), h, std::string("results"), h})
                arguments.push_back(a);
        }
        const testing::HostRun host = testing::runHost(arguments, home.path());
        ASSERT_EQ(host.status, 0) << host.err << host.out;
    }

    // A pass file of the report family 1 for the tables of these houses, in
    // `language` (1 English, 2 French) and `units` (1 metric, 2 imperial, 3 US).
    void passFile(const std::vector<std::string>& houses, int language, int units) {
        std::ofstream pass(home.path() / "TolvarTabulo.OVT", std::ios::binary);
        pass << " 1 " << houses.size() << " " << language << " " << units << "\r\n";
        for (const std::string& house : houses) pass << (home.path() / (house + ".Txt")).string() << "\r\n";
    }

    // The printed report's text as laid out on its pages.
    std::string printed(const std::string& pdf, const std::vector<std::string>& more = {}) {
        std::vector<std::string> arguments{"1", "--pdf", pdf, "--answer", "yes"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        const testing::HostRun run = tabulo(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        testing::pdfPagesAsPng(home.path() / pdf, pdf.substr(0, pdf.find('.')));
        return testing::commandOutput("pdftotext -layout -enc UTF-8 " + testing::shellQuoted(home.path() / pdf) +
                                      " - 2>/dev/null");
    }

    // The amounts of the first line from `from` on that is the caption and
    // its amounts ("Wood   93.52 MBtu   87.71 MBtu   5.81 MBtu"), as numbers.
    static std::vector<double> amounts(const std::string& text, const std::string& caption, std::size_t from = 0) {
        std::istringstream lines(text.substr(std::min(from, text.size())));
        const std::regex line("^\\s*" + caption + "\\s{2,}(.*)$"), number("-?\\d+(?:[.,]\\d+)?");
        std::smatch found;
        for (std::string l; std::getline(lines, l);) {
            if (!std::regex_match(l, found, line)) continue;
            std::vector<double> values;
            const std::string rest = found[1];
            for (std::sregex_iterator n(rest.begin(), rest.end(), number), end; n != end; ++n) {
                std::string v = n->str();
                std::replace(v.begin(), v.end(), ',', '.');
                values.push_back(std::stod(v));
            }
            return values;
        }
        return {};
    }

    // The printed end uses' total and the sum of the fuels' energies, of
    // each case the report shows.
    static void expectTheEndUsesAddToTheFuels(const std::string& text, bool french) {
        const std::size_t endUses = text.find(french ? "Énergie annuelle par usage" : "Annual energy by end use");
        ASSERT_NE(endUses, std::string::npos) << text;
        const std::vector<double> total = amounts(text, "Total", endUses);
        const char* const fuels[2][5] = {{"Electricity", "Natural gas", "Oil", "Propane", "Wood"},
                                         {"Électricité", "Gaz naturel", "Mazout", "Propane", "Bois"}};
        std::vector<double> sums;
        for (const char* fuel : fuels[french ? 1 : 0]) {
            const std::vector<double> energies = amounts(text, fuel, endUses);
            sums.resize(energies.size());
            for (std::size_t c = 0; c < energies.size(); ++c) sums[c] += energies[c];
        }
        // A case's column, or base, upgrade and their difference.
        ASSERT_FALSE(sums.empty()) << text;
        ASSERT_GE(total.size(), sums.size()) << text;
        for (std::size_t c = 0; c < sums.size(); ++c)
            EXPECT_NEAR(sums[c], total[c], 0.02 + 1e-4 * std::abs(total[c])) << "column " << c << "\n" << text;
    }

    testing::TemporaryFolder home;
};

TEST_F(ReportEndToEndTest, ThePrintedReportHoldsTheFileIdAndTheCostsTheCalculationPrinted) {
    const std::string h = (home.path() / "h.hdf").string();
    const testing::HostRun host = testing::runHost(
        {"--home", home.path().string(), "new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", h, "calc",
         "results", h},
        home.path());
    ASSERT_EQ(host.status, 0) << host.err;
    const std::string electricity = printedCost(host.out, "Electricity"), gas = printedCost(host.out, "Natural gas");
    ASSERT_NE(electricity, "none");

    const testing::HostRun english = tabulo({"1", "--pdf", "report.pdf"});
    ASSERT_EQ(english.status, 0) << english.err;
    const std::string text = testing::flat(testing::pdfText(home.path() / "report.pdf"));
    testing::pdfPagesAsPng(home.path() / "report.pdf", "end-to-end-en");
    EXPECT_NE(text.find("Basic energy report"), std::string::npos);
    EXPECT_NE(text.find("File ID: " + fileId()), std::string::npos) << text;
    EXPECT_NE(text.find(electricity), std::string::npos) << electricity;
    EXPECT_NE(text.find(gas), std::string::npos) << gas;

    // The same pass file with the French language: Basicf5.
    passFileInFrench();
    const testing::HostRun french = tabulo({"1", "--pdf", "rapport.pdf", "--answer", "yes"});
    ASSERT_EQ(french.status, 0) << french.err;
    const std::string texte = testing::flat(testing::pdfText(home.path() / "rapport.pdf"));
    testing::pdfPagesAsPng(home.path() / "rapport.pdf", "end-to-end-fr");
    EXPECT_NE(texte.find("Rapport énergétique de base"), std::string::npos) << texte;
    EXPECT_NE(texte.find("Numéro de dossier: " + fileId()), std::string::npos);
    std::string frenchElectricity = electricity;
    std::replace(frenchElectricity.begin(), frenchElectricity.end(), '.', ',');
    EXPECT_NE(texte.find(frenchElectricity + " $"), std::string::npos) << frenchElectricity << "\n" << texte;

    // A file that cannot be written: its message and exit status 1.
    const testing::HostRun refused = tabulo({"1", "--pdf", "no-such-folder/report.pdf"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("no-such-folder/report.pdf: cannot be written."), std::string::npos) << refused.err;

    // A refused import prints nothing, though the database holds a report:
    // a full disk, then a results table that is gone.
    {
        const testing::FileSizeLimit fullDisk(1000);
        const testing::HostRun full = tabulo({"1", "--pdf", "full.pdf", "--answer", "yes"});
        EXPECT_EQ(full.status, 1) << full.err;
    }
    EXPECT_FALSE(std::filesystem::exists(home.path() / "full.pdf"));
    std::filesystem::remove(home.path() / "h.Txt");
    const testing::HostRun missing = tabulo({"1", "--pdf", "missing.pdf"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("h.Txt"), std::string::npos) << missing.err;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "missing.pdf"));
}

// The Windsor 2010 house with the standard photovoltaic array, calculated
// and saved as Lumiva saves it: its report prints the array's production,
// which the calculation credited, as its photovoltaic credit, in English
// and in French; it printed 0.0.
TEST_F(ReportEndToEndTest, TheReportPrintsTheArraysProductionAsItsPhotovoltaicCredit) {
    std::ofstream(home.path() / "pv.plan")
        << "Library = \"LVSTD.SLB\"\nQemOpt(36) = 69\nQemOpt(2) = 2010\nQemInfo6 = \"PV\"\n";
    const std::string h = (home.path() / "h.hdf").string();
    const testing::HostRun host =
        testing::runHost({"--home", home.path().string(), "--type", "2001", "quick", (home.path() / "pv.plan").string(),
                          "build", "rates", "1", "1", "0", "0", "0", "calc", "save", h, "results", h},
                         home.path());
    ASSERT_EQ(host.status, 0) << host.err;
    ASSERT_EQ(tableValue("PV_Credit"), "1623.2");

    const std::string text = printed("pv-en.pdf");
    EXPECT_EQ(amounts(text, "Photovoltaic credit"), std::vector<double>{1623.2}) << text;
    passFileInFrench();
    const std::string texte = printed("pv-fr.pdf");
    EXPECT_EQ(amounts(texte, "Crédit photovoltaïque"), std::vector<double>{1623.2}) << texte;
}

// An imperial house at Halifax Airport, built in 1962: the results table
// holds the station's Celsius degree days and the house's leakage area in
// square centimetres, as a metric house's, and the basic report prints them
// in Fahrenheit degree days and square inches, the units it labels them
// with, in English and in French.
TEST_F(ReportEndToEndTest, AnImperialHousesDegreeDaysAndLeakageAreaAgreeWithTheirUnits) {
    std::ofstream(home.path() / "halifax.txt")
        << "QemOpt(6) = 2\nQemOpt(36) = 99\nLibrary = \"LVSTD.SLB\"\nQemOpt(2) = 1962\n"
           "QemRel(1) = 34\nQemRel(2) = 26\n";
    const std::string h = (home.path() / "h.hdf").string();
    const testing::HostRun host = testing::runHost(
        {"--home", home.path().string(), "quick", (home.path() / "halifax.txt").string(), "build", "save", h, "calc",
         "results", h},
        home.path());
    ASSERT_EQ(host.status, 0) << host.err;
    const double stored = std::stod(tableValue("DegDay"));
    ASSERT_GT(stored, 3000.0) << "Halifax's Celsius degree days";
    char fahrenheit[32];
    std::snprintf(fahrenheit, sizeof fahrenheit, "%.0f", stored * 1.8);
    const double squareCentimetres = std::stod(tableValue("LEAKAR"));
    ASSERT_GT(squareCentimetres, 64.5);
    char squareInches[32];
    std::snprintf(squareInches, sizeof squareInches, "%.1f", squareCentimetres / 6.4516);

    ASSERT_EQ(tabulo({"1", "--pdf", "report.pdf"}).status, 0);
    testing::pdfPagesAsPng(home.path() / "report.pdf", "end-to-end-imperial-en");
    const std::string text = testing::flat(testing::pdfText(home.path() / "report.pdf"));
    EXPECT_NE(text.find("Heating degree days"), std::string::npos);
    EXPECT_NE(text.find(std::string(fahrenheit) + " °F·d"), std::string::npos) << fahrenheit << "\n" << text;
    EXPECT_NE(text.find(" ft³"), std::string::npos) << "an imperial report";
    EXPECT_NE(text.find("Equivalent leakage area"), std::string::npos);
    EXPECT_NE(text.find(std::string(squareInches) + " in²"), std::string::npos) << squareInches << "\n" << text;

    passFileInFrench();
    ASSERT_EQ(tabulo({"1", "--pdf", "rapport.pdf", "--answer", "yes"}).status, 0);
    testing::pdfPagesAsPng(home.path() / "rapport.pdf", "end-to-end-imperial-fr");
    const std::string texte = testing::flat(testing::pdfText(home.path() / "rapport.pdf"));
    EXPECT_NE(texte.find("Degrés-jours de chauffage"), std::string::npos);
    EXPECT_NE(texte.find(std::string(fahrenheit) + " °F·j"), std::string::npos) << fahrenheit << "\n" << texte;
    EXPECT_NE(texte.find(" pi3"), std::string::npos);
    std::string frenchSquareInches = squareInches;
    std::replace(frenchSquareInches.begin(), frenchSquareInches.end(), '.', ',');
    EXPECT_NE(texte.find(frenchSquareInches + " po2"), std::string::npos) << frenchSquareInches << "\n" << texte;
}

// The three heat pumps of the electric list at an Ottawa 1985 middle row
// unit: the basic report names each house's heating equipment as its heat
// pump, as the house report's primary heating line does, in English and in
// French; it named the backup ("Baseboards", "Furnace or boiler, spark
// ignition") beside the whole system's seasonal performance.
TEST_F(ReportEndToEndTest, AHeatPumpHousesHeatingEquipmentIsItsHeatPump) {
    const std::string row = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(4) = 4\n"
                            "QemOpt(10) = 1\nQemOpt(11) = ";
    struct Language {
        int number;
        std::vector<std::string> before;
        const char* label;
        const char *air, *ground;
    };
    const Language languages[] = {
        {1, {}, "Heating equipment", "Air-source heat pump", "Ground-source heat pump"},
        {2, {"language", "fr"}, "Équipement de chauffage", "Thermopompe à air", "Thermopompe géothermique"},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.label);
        ASSERT_NO_FATAL_FAILURE(buildAndTable({{"A", row + "5\n"}, {"G", row + "6\n"}, {"W", row + "7\n"}}, l.before));
        for (const auto& [house, named] : {std::pair{"A", l.air}, std::pair{"G", l.air}, std::pair{"W", l.ground}}) {
            passFile({house}, l.number, 1);
            const std::string pdf = std::string("heat-pump-") + house + "-" + std::to_string(l.number) + ".pdf";
            const std::string text = printed(pdf);
            EXPECT_TRUE(std::regex_search(text, std::regex(std::string(l.label) + "\\s+" + named + "\\s*\n")))
                << house << "\n" << text;
        }
    }
}

// A house heated by a wood stove and its water by wood, whose upgrade
// raises the flat ceiling from and the water heater's energy
// factor from 0.30 to 0.45, and its imperial and US twins: the upgrade
// report of each prints the wood the metric twin burns, in its own units,
// and prices the ceilings' and the hot water's rows at the metric twin's
// yearly savings, in English and in French; the end uses add to the
// fuels. The imperial wood was 1/1055 of the metric twin's, its rows priced
// 1,055 times too high.
TEST_F(ReportEndToEndTest, AWoodHousesUpgradeReportIsItsMetricTwinsInEveryUnitSystem) {
    const std::string sudbury = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 61\nQemOpt(2) = 1980\nQemOpt(3) = 1\n"
                                "QemOpt(10) = 5\nQemOpt(12) = 5\nQemOpt(161) = 0\n";
    const std::string metric = sudbury + "QemRel(1) = 12\nQemRel(2) = 9\n";
    const std::string feet = sudbury + "QemRel(1) = 39.3701\nQemRel(2) = 29.5276\n";
    const std::string r51 = "QemRel(12) = 0.45\nQemOpt(16) = 2\nQemRel(104) = ";
    ASSERT_NO_FATAL_FAILURE(buildAndTable({
        {"M", metric}, {"MR51", metric + r51 + "8.9815\n"},
        {"I", feet + "QemOpt(6) = 2\n"}, {"IR51", feet + "QemOpt(6) = 2\n" + r51 + "51\n"},
        {"U", feet + "QemOpt(6) = 3\n"}, {"UR51", feet + "QemOpt(6) = 3\n" + r51 + "51\n"},
    }));
    struct Twin {
        const char* name;
        int units;
        double kWhPerUnit;  // of the report's energy unit
    };
    const Twin twins[] = {{"M", 1, 1.0}, {"I", 2, 293.0711}, {"U", 3, 293.0711}};
    // The wood burnt, kWh, and the yearly savings of the two rows, of each twin.
    std::vector<double> wood;
    std::vector<std::pair<double, double>> savings;
    for (const Twin& t : twins) {
        SCOPED_TRACE(t.name);
        passFile({t.name, std::string(t.name) + "R51"}, 1, t.units);
        const std::string text = printed(std::string("wood-") + t.name + ".pdf");
        const std::vector<double> burnt = amounts(text, "Wood");
        ASSERT_EQ(burnt.size(), 3u) << text;
        wood.push_back(burnt[0] * t.kWhPerUnit);
        const std::size_t upgrades = text.find("\nUpgrades");
        const std::vector<double> ceilings = amounts(text, "Ceilings", upgrades), water = amounts(text, "Hot Water", upgrades);
        ASSERT_EQ(ceilings.size(), 2u) << text;
        ASSERT_EQ(water.size(), 2u) << text;
        savings.emplace_back(ceilings[1], water[1]);
        expectTheEndUsesAddToTheFuels(text, false);
    }
    EXPECT_GT(savings[0].first, 10.0);
    EXPECT_GT(savings[0].second, 100.0);
    for (std::size_t k = 1; k < wood.size(); ++k) {
        EXPECT_NEAR(wood[k], wood[0], 1.5) << twins[k].name << ": to the printed hundredth of an MBtu";
        EXPECT_NEAR(savings[k].first, savings[0].first, 0.02) << twins[k].name;
        EXPECT_NEAR(savings[k].second, savings[0].second, 0.02) << twins[k].name;
    }

    // French tables, as a program in French writes them, name the fuels as
    // the French report does.
    ASSERT_NO_FATAL_FAILURE(buildAndTable({{"I", feet + "QemOpt(6) = 2\n"}, {"IR51", feet + "QemOpt(6) = 2\n" + r51 + "51\n"}},
                                          {"language", "fr"}));
    passFile({"I", "IR51"}, 2, 2);
    const std::string texte = printed("bois-I.pdf");
    ASSERT_EQ(amounts(texte, "Bois").size(), 3u) << texte;
    EXPECT_NEAR(amounts(texte, "Bois")[0] * 293.0711, wood[0], 1.5);
    const std::size_t ameliorations = texte.find("\nAméliorations");
    const std::vector<double> plafonds = amounts(texte, "Plafonds", ameliorations),
                              eau = amounts(texte, "Eau chaude", ameliorations);
    ASSERT_EQ(plafonds.size(), 2u) << texte;
    ASSERT_EQ(eau.size(), 2u) << texte;
    EXPECT_NEAR(plafonds[1], savings[0].first, 0.02);
    EXPECT_NEAR(eau[1], savings[0].second, 0.02);
    expectTheEndUsesAddToTheFuels(texte, true);
}

// Regina 1975, a gas furnace, upgraded by a heat-recovery ventilator of
// 40 L/s each way: the upgrade report's end uses add to its fuels in both
// cases, the ventilator's fans counted, in English and French. So do those
// of the basic report of the upgraded house as a rating edition makes it
// (edition 10, whose base loads are the rating's), which prints the
// rating's answer on vermiculite as what it is, not as a company.
TEST_F(ReportEndToEndTest, TheEndUsesOfTheReportsAddToTheFuels) {
    const std::string regina = "QemOpt(36) = 34\nQemOpt(2) = 1975\nQemOpt(3) = 1\nQemRel(1) = 11\nQemRel(2) = 8.5\n"
                               "QemOpt(10) = 2\nQemOpt(11) = 1\nQemRel(11) = 80\nQemOpt(161) = 0\n";
    const std::string ventilated = regina + "QemOpt(14) = 2\nQemRel(102) = 40\nQemRel(103) = 40\n";
    ASSERT_NO_FATAL_FAILURE(buildAndTable({{"REGINA", regina}, {"HRV", ventilated}}));
    passFile({"REGINA", "HRV"}, 1, 1);
    expectTheEndUsesAddToTheFuels(printed("hrv-en.pdf"), false);
    ASSERT_NO_FATAL_FAILURE(buildAndTable({{"REGINA", regina}, {"HRV", ventilated}}, {"language", "fr"}));
    passFile({"REGINA", "HRV"}, 2, 1);
    expectTheEndUsesAddToTheFuels(printed("hrv-fr.pdf"), true);

    std::filesystem::copy_file(std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/CUSTMDES.DAT",
                               home.path() / "CUSTMDES.DAT");
    std::filesystem::remove(home.path() / "CONFIG.OVT");
    ASSERT_NO_FATAL_FAILURE(buildAndTable({{"RATED", ventilated}}, {"--type", "2001", "language", "en"}));
    passFile({"RATED"}, 1, 1);
    const std::string rated = printed("rated.pdf");
    EXPECT_EQ(tableValueOf("RATED.Txt", "PgmMode"), "2") << "a rating";
    expectTheEndUsesAddToTheFuels(rated, false);
    EXPECT_TRUE(std::regex_search(rated, std::regex("\\nVermiculite insulation +No vermiculite seen\\n"))) << rated;
    EXPECT_EQ(rated.find("Evaluating company"), std::string::npos);

    ASSERT_NO_FATAL_FAILURE(buildAndTable({{"RATED", ventilated}}, {"--type", "2001", "language", "fr"}));
    passFile({"RATED"}, 2, 1);
    const std::string evalue = printed("rated-fr.pdf");
    expectTheEndUsesAddToTheFuels(evalue, true);
    EXPECT_TRUE(std::regex_search(evalue, std::regex("\\nIsolant de vermiculite +Aucune vermiculite observée\\n")))
        << evalue;
}

}  // namespace
}  // namespace ovt
