// The fuel library and the default fuel-cost file that the build writes
// into the program folder: found where the core looks for them, loaded
// whole, a block per fuel for every province and territory (natural gas
// where it is sold), and no fuel left to a default block.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

// The program folder: the tests run from it, beside the core library.
std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

class GeneratedLibraryTest : public FuelTest {
protected:
    void SetUp() override {
        FuelTest::SetUp();
        FILNAM.AltPath(1).assign((programFolder() / "Dat/").string());
    }

    // Province codes of the loaded blocks, by fuel type.
    static std::map<int32_t, std::set<std::string>> provincesByFuel() {
        std::map<int32_t, std::set<std::string>> provinces;
        for (int32_t g = 1; g <= FUELC01.NUMFUEL; ++g) {
            provinces[FUELC01.FUELTYP(g)].insert(std::string(FUELC02.FuelID(g).view().substr(0, 2)));
        }
        return provinces;
    }
};

const std::set<std::string> kEverywhere{"BC", "AB", "SK", "MB", "ON", "QC", "NB",
                                        "NS", "PE", "NL", "YT", "NT", "NU"};
const std::set<std::string> kWithNaturalGas{"BC", "AB", "SK", "MB", "ON", "QC", "NB", "NS"};

TEST_F(GeneratedLibraryTest, TheFuelLibraryIsFoundByItsNameAndHoldsEveryProvincesBlocks) {
    Chars<256> name;
    name.assign(trimmed(FILNAM.OVTFIL(3).view()));
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), (programFolder() / "Dat/FuelLib.FLC").string());
    EXPECT_EQ(FUELC01.NUMFUEL, 60);
    const auto provinces = provincesByFuel();
    EXPECT_EQ(provinces.at(1), kEverywhere);
    EXPECT_EQ(provinces.at(2), kWithNaturalGas);
    EXPECT_EQ(provinces.at(3), kEverywhere);
    EXPECT_EQ(provinces.at(4), kEverywhere);
    EXPECT_EQ(provinces.at(5), kEverywhere);
    for (int32_t g = 1; g <= FUELC01.NUMFUEL; ++g) {
        EXPECT_NE(tableBlock(g).name.find("2023 example"), std::string::npos) << g;
    }
    EXPECT_EQ(tableBlock(26), (Block{"QC-EL23", "QC electricity 2023 example", 1, 1,
                                     {0, 13.22f, 1216.0f, 0.065f, 99999.0f, 0.1f}}));
    EXPECT_EQ(tableBlock(22), (Block{"ON-NG23", "ON natural gas 2023 example", 2, 4,
                                     {0, 25.25f, 30.0f, 0.42f, 85.0f, 0.41f, 99999.0f, 0.4f}}));
    EXPECT_EQ(tableBlock(60), (Block{"NU-WD23", "NU firewood 2023 example", 5, 4,
                                     {0, 0, 99999.0f, 800.0f}}));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(GeneratedLibraryTest, TheDefaultFuelCostFileHoldsTheSameBlocks) {
    Chars<256> name;
    name.assign("FuelLib.FLC");
    ASSERT_EQ(loadFuelCosts(name), 1);
    std::vector<Block> library;
    for (int32_t g = 1; g <= FUELC01.NUMFUEL; ++g) library.push_back(tableBlock(g));

    name.assign((programFolder() / "DAT/FUELRATE.CST").string());
    ASSERT_EQ(loadFuelCosts(name), 1);
    ASSERT_EQ(FUELC01.NUMFUEL, int32_t(library.size()));
    for (int32_t g = 1; g <= FUELC01.NUMFUEL; ++g) EXPECT_EQ(tableBlock(g), library[g - 1]) << g;
}

// Every block line of both files holds all the columns of its block, ended
// by CR LF: none is read short.
TEST_F(GeneratedLibraryTest, EveryBlockLineIsFullWidth) {
    for (const char* file : {"Dat/FuelLib.FLC", "Dat/FUELRATE.CST"}) {
        std::ifstream in(programFolder() / file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::string line;
        int32_t number = 0;
        while (std::getline(in, line)) {
            ++number;
            ASSERT_TRUE(!line.empty() && line.back() == '\r') << file << " line " << number;
            if (number > 2) { EXPECT_EQ(line.size() - 1, kBlockLineColumns) << file << " line " << number; }
        }
        EXPECT_EQ(number, 62) << file;
    }
}

}  // namespace
}  // namespace ovt::testing
