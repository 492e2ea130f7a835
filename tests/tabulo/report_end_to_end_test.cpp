// The report of a house end to end: ovthost prices, calculates and writes
// the results tables and pass file of the default generated house, then
// `tabulo 1 --pdf FILE` imports them and prints the shown report into FILE,
// in English and, from a French pass file, in French; a refused import
// prints nothing and ends with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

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

    // The value of the results table's column `name`, without its quotes
    // and its blanks.
    std::string tableValue(const std::string& name) const {
        std::istringstream table(testing::readWhole(home.path() / "h.Txt"));
        std::string header, values;
        std::getline(table, header);
        std::getline(table, values);
        std::istringstream names(header), fields(values);
        for (std::string column, field; std::getline(names, column, '\t') && std::getline(fields, field, '\t');) {
            if (column != '"' + name + '"') continue;
            field.erase(std::remove(field.begin(), field.end(), '"'), field.end());
            const std::size_t first = field.find_first_not_of(' ');
            return first == std::string::npos ? "" : field.substr(first, field.find_last_not_of(' ') - first + 1);
        }
        return "no column " + name;
    }

    // The File ID the results table gives.
    std::string fileId() const { return tableValue("AuditID"); }

    // The pass file of the last results with the French language.
    void passFileInFrench() {
        std::string pass = testing::readWhole(home.path() / "TolvarTabulo.OVT");
        ASSERT_GE(pass.size(), 6u);
        pass[5] = '2';
        std::ofstream(home.path() / "TolvarTabulo.OVT", std::ios::binary) << pass;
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

// An imperial house at Halifax Airport, built in 1962: the results table
// holds the station's Celsius degree days and the house's leakage area in
// square inches, and the basic report prints them in Fahrenheit degree days
// and square inches, the units it labels them with, in English and in
// French.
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
    const std::string squareInches = tableValue("LEAKAR");
    ASSERT_GT(std::stod(squareInches), 10.0);

    ASSERT_EQ(tabulo({"1", "--pdf", "report.pdf"}).status, 0);
    testing::pdfPagesAsPng(home.path() / "report.pdf", "end-to-end-imperial-en");
    const std::string text = testing::flat(testing::pdfText(home.path() / "report.pdf"));
    EXPECT_NE(text.find("Heating degree days"), std::string::npos);
    EXPECT_NE(text.find(std::string(fahrenheit) + " °F·d"), std::string::npos) << fahrenheit << "\n" << text;
    EXPECT_NE(text.find(" ft³"), std::string::npos) << "an imperial report";
    EXPECT_NE(text.find("Equivalent leakage area"), std::string::npos);
    EXPECT_NE(text.find(squareInches + " in²"), std::string::npos) << squareInches << "\n" << text;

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

}  // namespace
}  // namespace ovt
