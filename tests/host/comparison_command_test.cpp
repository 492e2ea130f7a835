// ovthost's comparison end to end: two houses, one priced, compared in the
// listing the interactive program shows; at most four houses.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class ComparisonCommandTest : public ::testing::Test {
protected:
    ComparisonCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(ComparisonCommandTest, APricedAndAnUnpricedHouseSideBySide) {
    const testing::HostRun r =
        run({"new", "build", "save", output("plain.hdf"), "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save",
             output("priced.hdf"), "compare", output("priced.hdf"), "compare", output("plain.hdf"), "comparison",
             output("compare.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string listing = testing::readWhole(output("compare.txt"));
    EXPECT_NE(listing.find("File # 1 --> priced.hse\r\nFile # 2 --> plain.hse\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("priced    plain"), std::string::npos) << "the column tags";
    EXPECT_NE(listing.find("Electricity                      1398.17   no rate\r\n"), std::string::npos) << listing;
}

// The cells of the listing's row that starts with `label` (the values from
// the 31st character on, 10 characters each); none when there is no row.
std::vector<std::string> cellsOf(const std::string& listing, const std::string& label, std::size_t houses) {
    const std::size_t at = listing.find("\r\n" + label + " ");
    if (at == std::string::npos) return {};
    const std::string line = listing.substr(at + 2, listing.find("\r\n", at + 2) - at - 2);
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < houses && 30 + 10 * k < line.size(); ++k) cells.push_back(line.substr(30 + 10 * k, 10));
    return cells;
}

// The generated house has no rates: beside the priced sample, its column
// says so for each fuel it uses and for the total, where calc says "no
// rate", and 0.00 for a fuel it does not use, within the column and in
// both languages.
TEST_F(ComparisonCommandTest, AHouseWithoutRatesIsListedWithoutARateWhereCalcSaysSo) {
    const std::string sample = output("SAMPLE.HDF"), unpriced = output("NR.HDF");
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const testing::HostRun calc = run({"--type", "2001", "new", "build", "save", unpriced, "calc"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    // calc's cost of each fuel, in the listing's order, then the total's.
    std::vector<bool> withoutRate;
    for (const char* fuel : {"Electricity ", "Natural gas ", "Oil ", "Propane ", "Wood ", "Total "}) {
        const std::size_t at = calc.out.find(std::string("\n") + fuel);
        ASSERT_NE(at, std::string::npos) << fuel << calc.out;
        const std::string line = calc.out.substr(at + 1, calc.out.find('\n', at + 1) - at - 1);
        withoutRate.push_back(line.ends_with("no rate"));
        if (!withoutRate.back()) { EXPECT_TRUE(line.ends_with(" 0.00")) << line; }
    }
    ASSERT_TRUE(withoutRate.front() && withoutRate.back()) << calc.out;

    struct Language {
        const char* name;
        const char* heading;
        std::vector<std::string> labels;
        const char* noRate;
    };
    const std::vector<Language> languages{
        {"en", "ANNUAL FUEL COSTS", {"Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"}, "   no rate"},
        {"fr",
         "CO\xdbTS ANNUELS DE L'\xc9NERGIE",
         {"\xc9lectricit\xe9", "Gaz naturel", "Mazout", "Propane", "Bois", "Total"},
         " sans tar."}};
    for (const Language& language : languages) {
        const testing::HostRun r = run({"--type", "2001", "language", language.name, "compare", sample, "compare",
                                        unpriced, "comparison", output("c.txt")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string listing = testing::readWhole(output("c.txt"));
        const std::size_t costs = listing.find(language.heading);
        ASSERT_NE(costs, std::string::npos) << listing;
        for (std::size_t f = 0; f < language.labels.size(); ++f) {
            const std::vector<std::string> cells = cellsOf(listing.substr(costs), language.labels[f], 2);
            ASSERT_EQ(cells.size(), 2u) << language.labels[f] << listing;
            EXPECT_NE(cells[0].find('.'), std::string::npos) << "the sample is priced: " << cells[0];
            EXPECT_EQ(cells[1], withoutRate[f] ? language.noRate : "      0.00") << language.labels[f] << listing;
        }
        EXPECT_NE(listing.find("Total                            2886.79" + std::string(language.noRate) + "\r\n"),
                  std::string::npos)
            << listing;
    }
}

// Side by side, each house's column says what the calculation does not
// give, and the gain shares, fractions of one, read to the thousandth.
TEST_F(ComparisonCommandTest, EachColumnShowsItsHousesRowsToBeRead) {
    for (const char* language : {"en", "fr"}) {
        const testing::HostRun r = run({"language", language, "new", "build", "save", output("a.hdf"), "compare",
                                        output("a.hdf"), "compare", output("a.hdf"), "comparison", output("c.txt")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string listing = testing::readWhole(output("c.txt"));
        const bool english = language == std::string("en");
        const std::string label = english ? "Comparison item 50" : "\xc9l\xe9ment de comparaison 50";
        const std::string notCalculated = english ? " not calc." : " non calc.";
        EXPECT_NE(listing.find(label + std::string(30 - label.size(), ' ') + notCalculated + notCalculated + "\r\n"),
                  std::string::npos)
            << listing;
        for (const char* share : {english ? "Internal gain share" : "Part des gains internes",
                                  english ? "Solar gain share" : "Part des gains solaires"}) {
            const std::size_t at = listing.find(share);
            ASSERT_NE(at, std::string::npos) << share << listing;
            std::istringstream values(listing.substr(at + 30, 20));
            std::string first, second;
            values >> first >> second;
            EXPECT_EQ(first, second) << share;
            ASSERT_GE(first.size(), 5u) << share;
            EXPECT_EQ(first.substr(first.size() - 4, 1), ".") << share << ": " << first;
            EXPECT_GT(std::stod(first), 0.0) << share;
            EXPECT_LT(std::stod(first), 1.0) << share;
        }
    }
}

// The shipped gas-heated house: each fuel's row under "ENERGY BY FUEL" is
// its annual consumption as calc prints it, the heating rows name what a
// furnace has, and a result the calculation does not compute says so. In
// French the heading and the labels are French.
TEST_F(ComparisonCommandTest, EachRowShowsWhatItsLabelNames) {
    const std::string sample = output("SAMPLE.HDF");
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const testing::HostRun english =
        run({"open", sample, "calc", "compare", sample, "comparison", output("compare.txt")});
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_NE(english.out.find("Electricity      8914.29 kWh"), std::string::npos) << english.out;
    EXPECT_NE(english.out.find("Natural gas      3393.28 m3"), std::string::npos) << english.out;
    const std::string listing = testing::readWhole(output("compare.txt"));
    const std::size_t fuels = listing.find("ENERGY BY FUEL");
    ASSERT_NE(fuels, std::string::npos) << listing;
    for (const char* row : {"Electricity kWh                   8914.3\r\n", "Natural gas m3                    3393.3\r\n",
                            "Comparison item 50             not calc.\r\n",
                            "Comparison item 82             not calc.\r\n",
                            "Supply ventilation, ach             0.00\r\n", "Design cooling load   W "}) {
        EXPECT_NE(listing.find(row), std::string::npos) << row << listing;
    }
    for (const char* misleading : {"Value of item", "Heat pump, series", "Infiltration flow"}) {
        EXPECT_EQ(listing.find(misleading), std::string::npos) << misleading;
    }
    EXPECT_NE(listing.find("Furnace/backup energy"), std::string::npos) << listing;

    const testing::HostRun french =
        run({"language", "fr", "compare", sample, "comparison", output("comparaison.txt")});
    ASSERT_EQ(french.status, 0) << french.err;
    const std::string liste = testing::readWhole(output("comparaison.txt"));
    EXPECT_NE(liste.find("Fichier n\xb0 1 --> SAMPLE.hse\r\n"), std::string::npos) << liste;
    EXPECT_NE(liste.find("non calc."), std::string::npos) << liste;
    for (const char* english : {"File #", "Valeur de l'", "not calc"}) {
        EXPECT_EQ(liste.find(english), std::string::npos) << english;
    }
}

// The shipped sample, priced from the data folder's FUELRATE.CST, compared
// with the default application type: each house keeps the rates of its own
// fuel-cost file, the costs calc prints for it.
TEST_F(ComparisonCommandTest, EachHouseIsPricedFromItsOwnCostFile) {
    const std::string sample = (home.path() / "SAMPLE.HDF").string();
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const testing::HostRun calc = run({"--type", "2001", "open", sample, "calc"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    ASSERT_NE(calc.out.find("Total             158.52 GJ        2886.79"), std::string::npos) << calc.out;

    const testing::HostRun r = run({"compare", sample, "compare", sample, "comparison", output("compare.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ((r.out + r.err).find("not used"), std::string::npos) << r.out << r.err;
    const std::string listing = testing::readWhole(output("compare.txt"));
    EXPECT_NE(listing.find("Electricity                       961.12    961.12\r\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Total                            2886.79   2886.79\r\n"), std::string::npos) << listing;
}

TEST_F(ComparisonCommandTest, AtMostFourHouses) {
    std::vector<std::string> commands{"new", "build", "save", output("h.hdf")};
    for (int k = 0; k < 5; ++k) commands.insert(commands.end(), {"compare", output("h.hdf")});
    const testing::HostRun r = run(commands);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("at most four houses"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace ovt
