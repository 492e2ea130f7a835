// The listing of the table on the report: a heading, then by fuel each
// block with its units, minimum charge and steps, or a line for a fuel
// without blocks; section marks when the report goes to the printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/fuel_listing.h"
#include "core/services/fuel/fuelhand.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

// The lines of a report, without the trailing blanks its fixed fields leave.
std::vector<std::string> trimmedReportLines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    // getline takes off the line feed but leaves the carriage return, which is trimmed below with
    // the blanks. On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // line is kept as an empty string and the indexes of later lines hold.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.substr(0, line.find_last_not_of(" \r") + 1));
    }
    return lines;
}

// Three blocks for five fuels: natural gas and propane have none, so one listing shows both the
// full block and the line for a fuel without one.
class FuelListingTest : public FuelTest {
protected:
    void SetUp() override {
        FuelTest::SetUp();
        // After the name come the fuel type and the unit, then the units the minimum covers, its
        // charge, and pairs of upper limit and price. Electricity's 0, 40 prints as 0.0 units for
        // $40.00, and 1000, 0.103 as its step 1.
        setTable({{"ON-EL23", "ON electricity 2023 example", 1, 1, {0, 40, 1000, 0.103f, 99999, 0.125f}},
                  {"ON-OI23", "ON heating oil 2023 example", 3, 2, {0, 0, 99999, 1.75f}},
                  {"ON-WD23", "ON firewood 2023 example", 5, 4, {0, 0, 99999, 330}}});
        FILNAM.HFILE1.assign("FuelLib.FLC");
        DEVICE.LO = kReportUnit;
        DEVICE.LINCNT = 0;
        DEVICE.PAGCUR = 58;
    }

    // The lines the listing writes on the report channel.
    std::vector<std::string> listing() {
        // The unit opened here has to be the one DEVICE.LO names, since writeListing is given no
        // channel. It is closed before the file is read back, so the text is complete.
        EXPECT_EQ(openUnit(kReportUnit, pathOf("report.rpt"), {}), 0);
        writeListing();
        EXPECT_EQ(closeUnit(kReportUnit), 0);
        return trimmedReportLines(home.read("report.rpt"));
    }

    static constexpr int32_t kReportUnit = 31;
};

TEST_F(FuelListingTest, ListsEachFuelsBlocksWithUnitsMinimumAndSteps) {
    // With 5 here the first column stays blank; the printer's 3 puts a mark in it.
    DEVICE.LISTUN = 5;
    EXPECT_EQ(listing(), (std::vector<std::string>{
                             " *** Fuel-cost library ***  FuelLib.FLC",
                             "",
                             "",
                             " Rate block  1: Electricity  ON-EL23   ON electricity 2023 example",
                             " Price unit: kWh                 Minimum charge unit: kWh",
                             " Minimum charge covers       0.0 units for $     40.00",
                             " Step 1: up to    1000.0 units at $   0.1030 per unit",
                             " Step 2: up to   99999.0 units at $   0.1250 per unit",
                             " No rate block for Natural gas",
                             "",
                             " Rate block  2: Oil          ON-OI23   ON heating oil 2023 example",
                             " Price unit: L                   Minimum charge unit: L",
                             " Minimum charge covers       0.0 units for $      0.00",
                             " Step 1: up to   99999.0 units at $   1.7500 per unit",
                             " No rate block for Propane",
                             "",
                             " Rate block  3: Wood         ON-WD23   ON firewood 2023 example",
                             " Price unit: cord                Minimum charge unit: cord",
                             " Minimum charge covers       0.0 units for $      0.00",
                             " Step 1: up to   99999.0 units at $ 330.0000 per unit",
                         }));
}

TEST_F(FuelListingTest, OnThePrinterThePageAndEachFuelsFirstLineAreMarked) {
    DEVICE.LISTUN = 3;
    // The length 12 is given because the text has a NUL after "Fuel", where a plain C string would
    // end. The heading must show that NUL as "|".
    FILNAM.HFILE1.assign(std::string("Fuel\0Lib.FLC", 12));
    const std::vector<std::string> lines = listing();
    // A mark takes the place of the leading blank, so the rest of the line keeps its columns: "p"
    // on the page heading, "s" on the first line of each fuel.
    EXPECT_EQ(lines.at(0), "p*** Fuel-cost library ***  Fuel|Lib.FLC");
    EXPECT_EQ(lines.at(3).substr(0, 14), "sRate block  1");
    EXPECT_EQ(lines.at(8), "sNo rate block for Natural gas");
    EXPECT_EQ(lines.at(10).substr(0, 14), "sRate block  2");
}

TEST_F(FuelListingTest, WithDiagnosticsOnAWoodBlockShowsItsUnitWords) {
    DEVICE.LISTUN = 5;
    DEVICE.IODFLT(42) = 1;
    // The three numbers are the block's place in the table, its unit and its fuel type: 3, 4 and 5
    // for the firewood. Wood is listed last, so its diagnostic line ends the report.
    EXPECT_EQ(listing().back(), " Wood k, FUELUNT,FUELTYP FuelID    3    4    5  cord");
}

TEST_F(FuelListingTest, BlocksReserveTheirLinesOnThePage) {
    DEVICE.LISTUN = 5;
    // Only the line count matters here. It grows by what a block reserves, not by what it prints:
    // electricity prints 5 lines but takes 12. The total of 41 stays below 58, so no page break
    // disturbs it.
    listing();
    // Heading 3, electricity 10 + 2 steps, gas none 2, oil 10 + 1, propane 2, wood 10 + 1.
    EXPECT_EQ(DEVICE.LINCNT, 3 + 12 + 2 + 11 + 2 + 11);
}

TEST_F(FuelListingTest, TheListCommandWritesTheReportFileTitledByTheFileName) {
    DEVICE.LISTUN = 5;
    int32_t status = -1;
    FUELHAND(FUELHAND_LIST, status);
    EXPECT_EQ(status, 1);
    // The command opens its own file, Browse.Rpt, so the listing() helper is not used. A title
    // line, the file name in capitals without its extension, now stands above the heading.
    const std::vector<std::string> lines = trimmedReportLines(home.read("Browse.Rpt"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], " FUELLIB");
    EXPECT_EQ(lines[1], " *** Fuel-cost library ***  FuelLib.FLC");
    EXPECT_EQ(lines.back(), " Step 1: up to   99999.0 units at $ 330.0000 per unit");
}

TEST_F(FuelListingTest, ABlockThatOverrunsThePageStartsANewOneUnderARepeatedHeading) {
    DEVICE.LISTUN = 5;
    std::vector<Block> blocks;
    // Five blocks fill the page exactly, 3 + 5 * 11 = 58, and still fit; a sixth would reach 69
    // and has to move to the next page.
    for (int32_t g = 1; g <= 6; ++g) blocks.push_back({"E" + std::to_string(g), "", 1, 1, {0, 0, 99999, 0.1f}});
    setTable(blocks);
    int32_t status = -1;
    FUELHAND(FUELHAND_LIST, status);
    const std::vector<std::string> lines = trimmedReportLines(home.read("Browse.Rpt"));
    // 3 heading lines, then 11 for each block: the sixth passes line 58.
    const auto second = std::find(lines.begin() + 1, lines.end(), " FUELLIB");
    ASSERT_NE(second, lines.end());
    // The repeated heading has blanks where the first has asterisks, with the words in the same
    // columns. The block follows at + 4, after the title, the heading and two empty lines.
    EXPECT_EQ(*(second + 1), "     Fuel-cost library      FuelLib.FLC");
    EXPECT_EQ((second + 4)->substr(0, 14), " Rate block  6");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " FUELLIB"), 2);
}

}  // namespace
}  // namespace ovt::testing
