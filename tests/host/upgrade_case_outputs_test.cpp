// A house with an upgrade case, through the outputs that show both cases:
// the default quick-entry house at Fredericton priced from the New Brunswick
// blocks, whose electricity and gas costs rounded to the cent add to a cent
// more than their exact sum rounded, and whose upgrade case has a more
// efficient furnace.
//
// One house, one total: every output that prints a total beside the fuels'
// costs prints the sum of those costs as shown, the total calc prints, and
// the savings are the difference of the totals shown. The comparison takes
// the upgrade case only where it is calculated, and names each column's case.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/house_file_handler.h"
#include "core/include/ovtcore.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

constexpr float kUpgradedFurnaceEfficiency = 95.0f;  // QemRel(11), %

// The words of `text` after the first line holding `marker`, split at blanks
// (and at `separator` where it is not a blank).
std::vector<std::string> wordsAfter(const std::string& text, const std::string& marker, char separator = ' ') {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at + marker.size());
        for (char& c : rest) {
            if (c == separator || c == '\r') c = ' ';
        }
        std::istringstream in(rest);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        return words;
    }
    return {};
}

std::string last(const std::vector<std::string>& words) { return words.empty() ? std::string() : words.back(); }

class UpgradedHouse : public testing::CoreStateTest {
protected:
    UpgradedHouse() {
        testing::copyShippedData(home.path());
        const std::string fredericton = files.write("fredericton.txt", "QemOpt(36) = 94\nQemOpt(161) = 0\n").string();
        const testing::HostRun built =
            host({"quick", fredericton, "build", "rates", "NB-EL23", "NB-NG23", "0", "0", "0", "save", base_});
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_TRUE(startCore(kInteractiveProgram));
        saveWithUpgrade();
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path());
    }

    // The house with an upgrade case, saved as the interactive program saves it.
    void saveWithUpgrade() { testing::saveWithUpgradeCase(base_, upgraded_, kUpgradedFurnaceEfficiency); }

    // calc's total cost of a case of the upgraded house, and the costs above it.
    std::vector<std::string> calc(const char* which) const {
        const testing::HostRun run = host({"open", upgraded_, "case", which, "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<std::string> costs;
        for (const char* fuel : {"Electricity ", "Natural gas ", "Total "}) costs.push_back(last(wordsAfter(run.out, fuel)));
        return costs;
    }

    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
    const std::string base_ = (files.path() / "base.hdf").string();
    const std::string upgraded_ = (files.path() / "FRED.HDF").string();
};

double cents(const std::string& amount) { return std::round(std::stod(amount) * 100.0); }

TEST_F(UpgradedHouse, EveryTotalBesideTheFuelsCostsIsTheSumOfTheCentsShown) {
    const std::vector<std::string> base = calc("base"), upgrade = calc("upgrade");
    ASSERT_EQ(base.size(), 3u);
    ASSERT_FALSE(base[2].empty() || upgrade[2].empty());
    EXPECT_EQ(cents(base[2]), cents(base[0]) + cents(base[1]));
    EXPECT_EQ(cents(upgrade[2]), cents(upgrade[0]) + cents(upgrade[1]));
    EXPECT_NE(base[2], upgrade[2]) << "the upgrade changes the gas used";

    // The fixture shows the fault: the exact costs add to a cent less.
    int32_t status = 0;
    FILNAM.HFILE1.assign(upgraded_);
    LV8IMPORT(LV8IMPORT_LOAD, status);
    LV8IMPORT(LV8IMPORT_BASECALC, status);
    ASSERT_EQ(status, 0);
    const double exact = double(FUELC01.FCTOT(1)) + double(FUELC01.FCTOT(2));
    EXPECT_NE(std::round(exact * 100.0), cents(base[2])) << exact;

    const testing::HostRun compared = host({"compare", upgraded_, "compare-upgrade", upgraded_, "comparison",
                                            output("compare.txt"), "open", upgraded_, "calc", "report", output("report.txt"),
                                            "savings", "export", upgraded_});
    ASSERT_EQ(compared.status, 0) << compared.err;
    const std::string listing = testing::readWhole(output("compare.txt"));
    const std::vector<std::string> listed = wordsAfter(listing.substr(listing.find("ANNUAL FUEL COSTS")), "Total");
    const std::vector<std::string> exported =
        wordsAfter(testing::readWhole((files.path() / "FRED.TSV").string()), "FUELLIB.FLC", '|');

    struct Output {
        const char* name;
        std::string total;  // as printed
        std::string calcs;  // calc's total of the same case
    };
    const Output outputs[] = {
        {"the comparison listing, base case", listed.size() == 2 ? listed[0] : "", base[2]},
        {"the comparison listing, upgrade case", listed.size() == 2 ? listed[1] : "", upgrade[2]},
        {"the text report's fuel costs",
         last(wordsAfter(testing::readWhole(output("report.txt")), "Annual cost ")), base[2]},
        {"the savings calculator, base case", wordsAfter(compared.out, "base case").at(1), base[2]},
        {"the savings calculator, all measures", wordsAfter(compared.out, "all measures").at(1), upgrade[2]},
        {"the database export's FuelCosts", exported.size() >= 6 ? exported[5] : "", base[2]},
    };
    for (const Output& o : outputs) {
        ASSERT_FALSE(o.total.empty()) << o.name;
        EXPECT_EQ(cents(o.total), cents(o.calcs)) << o.name << ": " << o.total << ", calc " << o.calcs;
    }
    const std::vector<std::string> saved = wordsAfter(compared.out, "all measures");
    EXPECT_EQ(cents(saved.at(3)), cents(base[2]) - cents(upgrade[2])) << "the cost saved, from the totals shown";
}

// The plain host calculates each file's house as the file holds it, so it
// refuses an upgrade case, naming the type that compares one; that type
// lists the upgrade case's figures under a column named for its case, in
// either language.
TEST_F(UpgradedHouse, TheUpgradeCaseIsComparedWhereItIsCalculatedAndNamed) {
    testing::HostRun plain = testing::runHost(
        {"--home", homeFolder(), "compare-upgrade", upgraded_, "comparison", output("plain.txt")}, outputs.path());
    EXPECT_EQ(plain.status, 1);
    EXPECT_NE(plain.err.find("compare-upgrade needs --type 2001"), std::string::npos) << plain.err;
    EXPECT_EQ(plain.out.find("Comparison of"), std::string::npos) << plain.out;

    const std::string upgradeTotal = calc("upgrade").at(2);
    struct Language {
        const char* name;
        const char* caseLabels;
    };
    for (const Language& l : {Language{"en", "Base      Upgrade"}, Language{"fr", "Base      Am\xe9lior\xe9"}}) {
        const testing::HostRun run = host({"language", l.name, "compare", upgraded_, "compare-upgrade", upgraded_,
                                           "comparison", output("compare.txt")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Comparison of 2 houses"), std::string::npos) << run.out;
        const std::string listing = testing::readWhole(output("compare.txt"));
        EXPECT_NE(listing.find(std::string("FRED      FRED\r\n")), std::string::npos) << listing;
        EXPECT_NE(listing.find(std::string(l.caseLabels) + "\r\n"), std::string::npos) << l.name << listing;
        const std::size_t costs = listing.find(l.name == std::string("en") ? "ANNUAL FUEL COSTS" : "CO\xdbTS ANNUELS");
        ASSERT_NE(costs, std::string::npos) << listing;
        EXPECT_EQ(last(wordsAfter(listing.substr(costs), "Total")), upgradeTotal) << listing;
    }
}

}  // namespace
}  // namespace ovt
