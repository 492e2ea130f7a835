// The supplementary end-use table: the energy of each device in its fuel
// and end-use cell, in kWh, the identifier of the results table, and the
// devices whose codes have no cell.
#include "core/cases/supplementary_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/calc/calc_fixture.h"
#include "core/house/house_snapshot.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostic_router.h"
#include "support/imported_table.h"
#include "support/text_file_lines.h"

namespace ovt::testing {
namespace {

class SupplementaryTableTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        RAWCHR.IUNITS.assign("M");
        RAWCHR.FileID.assign("ABC");
        FILNAM.HFILN.assign("HOUSE.HSE");
        // The records are global, so the 22 device slots are zeroed first; a value left in one
        // would be added to a cell.
        for (int d = 1; d <= 22; ++d) {
            SUMMR1.ENDUSE(d) = 0.0f;
            SUMMR1.ENDFUL(d) = 0;
            SUMMR1.ENDCAT(d) = 0;
        }
    }

    // The energy is in MJ while IUNITS is "M". Fuels 1 to 5 and uses 1 to 4 have a cell.
    static void device(int d, float megajoules, int fuel, int use) {
        SUMMR1.ENDUSE(d) = megajoules;
        SUMMR1.ENDFUL(d) = fuel;
        SUMMR1.ENDCAT(d) = use;
    }

    // The writer gets the path of the results table, and its output is read back under the same
    // name with the extension .Sup. The format string stands for one text column, the identifier,
    // and 20 numbers, 5 fuels by 4 uses.
    ImportedTable written() {
        const std::string table = homeFolder() + "HOUSE-B.Txt";
        EXPECT_EQ(results::writeSupplementaryTable(table), 0);
        return readImportedTable(homeFolder() + "HOUSE-B.Sup", "A" + std::string(20, 'F'));
    }

    HouseRestoredOnExit house_;
};

TEST_F(SupplementaryTableTest, EachDeviceLandsInItsFuelAndEndUseInKilowattHours) {
    device(1, 3600.0f, 1, 1);  // electric space heating: 1000.0 kWh
    device(2, 36.0f, 2, 3);    // gas hot water
    device(3, 36.0f, 2, 3);    // a second one adds to it
    device(4, 0.000001f, 5, 4);
    const ImportedTable table = written();
    ASSERT_EQ(table.problem, "");
    ASSERT_EQ(table.names.size(), 21u);
    EXPECT_EQ(table.names.back(), "WoodApplEn");
    EXPECT_EQ(table.value("AuditID"), "ABC");
    EXPECT_EQ(table.value("ElecHeatEn"), "    1000.0");
    // 36 + 36 = 72 MJ, and 72 / 3.6 = 20.0 kWh.
    EXPECT_EQ(table.value("NGasDHWEn"), "      20.0");
    EXPECT_EQ(table.value("WoodApplEn"), "       0.0") << "below 0.00001 MJ a device counts for nothing";
    const std::vector<std::string> lines = crlfLines(home.read("HOUSE-B.Sup"), "HOUSE-B.Sup");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), 5u + 20u * 11u) << "the quoted identifier, then a TAB and 10 characters a value";
}

TEST_F(SupplementaryTableTest, TheIdentifierIsTheResultsTables) {
    struct Case { const char* fileId; const char* expected; };
    // The first case falls back to the house file name from SetUp. The second is cut to 14
    // characters. In the third a quote becomes an apostrophe and a TAB a space, since either would
    // break a quoted, TAB-separated record.
    for (const Case& c : {Case{"", "HOUSE.HSE"}, Case{"ID-0123456789ABCDEF", "ID-0123456789A"},
                          Case{"A\"B\tC", "A'B C"}}) {
        RAWCHR.FileID.assign(c.fileId);
        EXPECT_EQ(written().value("AuditID"), c.expected) << c.fileId;
    }
}

TEST_F(SupplementaryTableTest, ADeviceWithoutACellIsLeftOutWithADiagnostic) {
    home.write("ROutStr.Ovt", "      \r\n");
    // The router is reset once ROutStr.Ovt is in place and again after its removal, so that no
    // routing state outlives the change.
    resetDiagnosticRouter();
    device(1, 3600.0f, 6, 1);
    device(2, 3600.0f, 1, 5);
    device(3, 360.0f, 4, 2);
    const ImportedTable table = written();
    ASSERT_EQ(table.problem, "");
    EXPECT_EQ(table.value("PropCoolEn"), "     100.0");
    // Column 0 is the identifier, which is no number, so the sum starts at 1. A total of 100 shows
    // that the two rejected devices reached no other cell.
    double sum = 0.0;
    for (std::size_t c = 1; c < table.names.size(); ++c) sum += std::stod(table.rows[0][c]);
    EXPECT_DOUBLE_EQ(sum, 100.0);
    const std::string routed = home.read("ROutStr.Txt");
    EXPECT_NE(routed.find("outside the table   1   6   1"), std::string::npos) << routed;
    EXPECT_NE(routed.find("outside the table   2   1   5"), std::string::npos) << routed;
    std::filesystem::remove(home / "ROutStr.Ovt");
    resetDiagnosticRouter();
}

TEST_F(SupplementaryTableTest, OtherUnitsTakeTheFactorOfTheResultsTable) {
    RAWCHR.IUNITS.assign("I");
    // One unit here is a million Btu, about 293.07 kWh.
    device(1, 1.0f, 3, 1);
    EXPECT_EQ(written().value("OilHeatEn"), "     293.1");
}

}  // namespace
}  // namespace ovt::testing
