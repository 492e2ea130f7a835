/*
 * Checks the import of older houses from the naming of the log to the converted records. IMPORTDHF
 * is run only on files that cannot be loaded, where it has to report failure and leave no log. The
 * conversion steps, convertOlderHouse, convertFoundations and repairHotWater, are called directly
 * on records the test fills, so no real house file is needed. They change the global records in
 * place, and convertOlderHouse also writes the listing beside the house file named in HFILE1.
 */
#include "core/house/import.h"

#include <gtest/gtest.h>

#include <string>

#include "batch_fixture.h"
#include "core/house/import_log.h"
#include "core/house/older_house_conversion.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"

namespace ovt {
namespace {

// A three-letter extension is replaced by Txt. With no extension, or one as short as ".H", the log
// gets the fixed name ImportHF.Txt in the same folder. A name without a folder gives a log without
// one.
TEST(ImportLog, NamedAfterTheHouseFileWithTheExtensionTxt) {
    struct Case {
        std::string_view houseFile;
        std::string_view log;
    };
    const Case cases[] = {
        {"/old/HOUSE.HSE", "/old/HOUSE.Txt"},
        {"/old/house.hdf", "/old/house.Txt"},
        {"/old/HOUSE", "/old/ImportHF.Txt"},
        {"/old/HOUSE.H", "/old/ImportHF.Txt"},
        {"HOUSE.HSE", "HOUSE.Txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(importLogPath(c.houseFile), c.log) << c.houseFile;
}

// Names a house file in the test's home folder without creating it; a test that needs the file
// writes it first.
class OlderHouseImport : public testing::BatchHouseTest {
protected:
    OlderHouseImport() : savedUnits_(ECODEA.UNTSYS) {
        ECODEA.UNTSYS = 1;
        DEVICE.LUNTAB(4) = 41;
        DEVICE.IODFLT(23) = 2000;
        FILNAM.HFILE1.assign(homePrefix() + "OLD.HSE");
    }
    // The unit system is shared by the whole program, so it must go back to what it was before the
    // constructor set it.
    ~OlderHouseImport() override { ECODEA.UNTSYS = savedUnits_; }

private:
    int32_t savedUnits_;
};

TEST_F(OlderHouseImport, FileTheHandlerCannotLoadIsNotImported) {
    // Neither success nor failure, so the 0 checked below must have been stored by the call.
    int32_t ok = -1;
    IMPORTDHF(ok);  // no such file
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(home.listing(), "");
    EXPECT_EQ(DEVICE.IODFLT(25), 0);

    // The file now exists but its content is not a house. It must still be the only file in the
    // folder afterwards, which shows that the log is not started before the house has loaded.
    home.write("OLD.HSE", "not a house file");
    ok = -1;
    IMPORTDHF(ok);  // read and refused by the house file reader
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(home.listing(), "OLD.HSE\n") << "no log";
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("not a house file of a version"), std::string::npos)
        << boxes.shown().back().text;
}

// The letters stand in positions 1 and 3 and become kinds 2 and 4, but the numbering runs the
// other way: the third position gives foundation 1 and the first gives foundation 2. Locations
// must follow that numbering, so B turns into B2 and V into V1. Window names count on by
// direction, with the first window of the second direction being number 11.
TEST_F(OlderHouseImport, FoundationKindsBecomeNumberedFoundations) {
    RAWCHR.foundationLetters.assign("B B ");
    RAWDAT.NCOMP(18) = int16_t{1};
    RAWCHR.LocCod(1, 1).assign("B");
    RAWDAT.NCOMP(19) = int16_t{1};
    RAWCHR.LocCod(2, 1).assign("V");
    RAWDAT.NCOMP(3) = int16_t{1};
    RAWCHR.LocCod(9, 1).assign("B");
    RAWDAT.GenDes(86) = int16_t{3};
    ASSERT_TRUE(convertOlderHouse(false));
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 4);
    EXPECT_EQ(BSMT96.iFndatn(1, 11), 28);
    EXPECT_EQ(BSMT96.iFndatn(2, 1), 2);
    EXPECT_EQ(BSMT96.iFndatn(1, 12), 2);
    EXPECT_EQ(BSMT96C.FndNam(1, 1).view(), "Foundation - 1  ");
    EXPECT_EQ(BSMT96C.FndNam(2, 1).view(), "Foundation - 2  ");
    EXPECT_EQ(RAWCHR.LocCod(1, 1).view(), "B2 ");
    EXPECT_EQ(RAWCHR.LocCod(2, 1).view(), "V1 ");
    EXPECT_EQ(RAWCHR.LocCod(9, 1).view(), "B2 ");
    EXPECT_EQ(RAWCHR.windowTexts(1, 1, 1).view(), "Window - 1      ");
    EXPECT_EQ(RAWCHR.windowTexts(2, 1, 1).view(), "Window - 11     ");
    EXPECT_FLOAT_EQ(RAWDAT.WndRel(1, 1, 1), 181.1f);
    // Without the import switch no dimensions are made up.
    EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 4), 0.0f);
    // The setting was 3 before the conversion, so this shows that it is cleared.
    EXPECT_EQ(RAWDAT.GenDes(86), 0);
    // The comparison ends after "20", so the rest of the stamp is left unchecked.
    EXPECT_EQ(RAWCHR.Company.view().substr(0, 17), "Lumiva --> v8  20");
    // The listing went to the log beside the house file.
    EXPECT_NE(home.read("OLD.Txt").find(" Imported house file: " + homePrefix() + "OLD.HSE"), std::string::npos);
    // The path is stored for later use and must match the file the listing was just read from.
    EXPECT_EQ(trimmed(FILNAM.IMPPTH.view()), homePrefix() + "OLD.Txt");
}

// The wall value is weighted by area: 36 / (30 / 2 + 6 / 1) = 36 / 21 = 1.714. The letter in the
// second position becomes kind 3. With the switch off, as in the test above, field 4 stays 0.
TEST_F(OlderHouseImport, ImportSwitchGivesTheCrawlSpaceItsDimensions) {
    RAWCHR.foundationLetters.assign(" C  ");
    CALDAT.ARGROS(8) = 30.0f;
    CALDAT.ARGROS(9) = 6.0f;
    CALDAT.RSITYP(8) = 2.0f;
    CALDAT.RSITYP(9) = 1.0f;
    EXPECT_EQ(convertFoundations(true), 1);
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 3);
    EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 4), 6.0f);
    EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 18), 6.0f);
    EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 14), 36.0f / (30.0f / 2.0f + 6.0f / 1.0f));
    EXPECT_EQ(BSMT96C.cFnd5(1).view(), "00000");
}

// Equipment 0 is below the valid range for fuel 3, so the primary system is wrong: both systems go
// to fuel 7 with equipment 1 and the count drops to 0. If only the secondary is wrong, the primary
// is kept and the count becomes 1.
TEST_F(OlderHouseImport, HotWaterChoicesTheEditionLacksBecomeElectric) {
    struct Case {
        int fuel, equipment, fuel2, equipment2, count;
        int wantFuel, wantEquipment, wantFuel2, wantEquipment2, wantCount;
    };
    // Read from the table so that the last case sits exactly on the highest equipment number fuel
    // 1 accepts.
    const int electricTypes = CONDAT.DHWNTY(1);
    const Case cases[] = {
        {3, 0, 1, 1, 2, 7, 1, 7, 1, 0},                             // primary wrong: both reset
        {8, 1, 1, 1, 2, 7, 1, 7, 1, 0},                             // fuel outside the table
        {1, 1, 9, 1, 2, 1, 1, 7, 1, 1},                             // secondary wrong only
        {1, electricTypes, 7, 0, 2, 1, electricTypes, 7, 0, 2},     // fuel 7 takes any equipment
    };
    // Each case writes all five fields before the call, so nothing repaired in one case carries
    // over to the next.
    for (const Case& c : cases) {
        RAWDAT.nDHWtyp(3) = static_cast<int16_t>(c.fuel);
        RAWDAT.nDHWtyp(1) = static_cast<int16_t>(c.equipment);
        RAWDAT.nDHWtyp(4) = static_cast<int16_t>(c.fuel2);
        RAWDAT.nDHWtyp(2) = static_cast<int16_t>(c.equipment2);
        RAWDAT.heatingSettings(2) = static_cast<int16_t>(c.count);
        repairHotWater();
        SCOPED_TRACE(::testing::Message() << c.fuel << "/" << c.equipment << " " << c.fuel2 << "/" << c.equipment2);
        EXPECT_EQ(RAWDAT.nDHWtyp(3), c.wantFuel);
        EXPECT_EQ(RAWDAT.nDHWtyp(1), c.wantEquipment);
        EXPECT_EQ(RAWDAT.nDHWtyp(4), c.wantFuel2);
        EXPECT_EQ(RAWDAT.nDHWtyp(2), c.wantEquipment2);
        EXPECT_EQ(RAWDAT.heatingSettings(2), c.wantCount);
    }
}

}  // namespace
}  // namespace ovt
