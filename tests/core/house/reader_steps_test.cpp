// The steps the house readers share: the user weather record, the energy
// units, the provinces.
#include <gtest/gtest.h>

#include <string>

#include "core/house/reader_steps.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/files/file_units.h"
#include "core/services/weather/weather.h"
#include "house_fixture.h"

namespace ovt::testing {
namespace {

// The readers work on an already open unit, so the fixture opens, reads and closes this one number
// throughout.
constexpr int32_t kHouseUnit = 7;

// Record U: the path (256 or 80 characters), the city and province in use;
// a marker byte follows so that a test can see where the read stopped.
std::string userWeatherRecord(const std::string& path, std::size_t pathLength) {
    std::string record = path;
    // Fields have fixed widths and no terminators, so resize pads with blanks. With a
    // 256-character path the record is 256 + 20 + 20 = 296 bytes and the marker is byte 297; with
    // 80 characters the marker is byte 121.
    record.resize(pathLength, ' ');
    std::string city = "Mine", province = "Mine province";
    city.resize(20, ' ');
    province.resize(20, ' ');
    return record + city + province + "Z";
}

// Puts the weather globals into the state of a house that uses a user weather file, with the city
// blank, so that each test sees what RdUsrWth itself changed. GenDes(63) selects the path length:
// 4 goes with 256 characters, 1 with 80.
class UserWeatherRecordTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        RAWDAT.GenDes(63) = 4;
        RAWDAT.WTHRF = kUserWeatherLocation;
        RAWDAT.WTHREG = 0;
        RAWCHR.WTHCTY.blank();
    }
    void TearDown() override {
        // readRecord leaves the unit open for nextByte, so it has to be released here, before the
        // base fixture's own teardown.
        closeUnit(kHouseUnit);
        HouseTest::TearDown();
    }

    // Writes the house file Houses/house.hdf holding `bytes`, opens it and
    // runs RdUsrWth; the status.
    int32_t readRecord(const std::string& bytes) {
        // The house file's folder matters as well as its bytes, because the weather file is looked
        // for beside it.
        home.write("Houses/house.hdf", bytes);
        const FileOpen how{
            .status = OpenStatus::Old, .form = FileForm::Binary, .access = FileAccess::Read};
        EXPECT_EQ(openUnit(kHouseUnit, pathOf("Houses/house.hdf"), how), kIoOk);
        // Neither status the tests expect is -99, so a reader that never set it would be noticed.
        int32_t status = -99;
        RdUsrWth(kHouseUnit, status);
        return status;
    }

    // Reads on from where RdUsrWth left the unit, so it must follow readRecord with no close
    // between. Getting 'Z' proves that exactly the path, city and province were consumed; a wrong
    // path length would land on another byte.
    char nextByte() {
        std::byte next{};
        EXPECT_EQ(readBytes(kHouseUnit, std::span<std::byte>(&next, 1)), kIoOk);
        return char(next);
    }
};

// The stored folder, C:\Old Place, is dropped and only Mine.wth is searched for, so WTHPTH ends up
// naming the copy in Houses.
TEST_F(UserWeatherRecordTest, TheFileIsFoundByItsNameBesideTheHouseFileInEitherRecordLength) {
    home.write("Houses/Mine.wth", "station");
    for (const auto& [revision, pathLength] : {std::pair{4, 256}, std::pair{1, 80}}) {
        RAWDAT.GenDes(63) = int16_t(revision);
        // Blanked on each pass, otherwise the city read by the first pass could satisfy the check
        // in the second.
        FILNAM.USECTY.blank();
        ASSERT_EQ(readRecord(userWeatherRecord("C:\\Old Place\\Mine.wth", pathLength)), 0);
        EXPECT_EQ(nextByte(), 'Z') << "record of " << pathLength;
        EXPECT_EQ(text(FILNAM.WTHPTH), pathOf("Houses/Mine.wth"));
        EXPECT_EQ(text(FILNAM.USECTY), "Mine");
        EXPECT_EQ(text(FILNAM.USEPRV), "Mine province");
        EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
        // The next pass opens the same unit number again, on a rewritten file.
        closeUnit(kHouseUnit);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// Nothing lies beside the house file here, so the search goes on to the alternate folders. The
// resulting path is AltPath(2) plus the name as the record spells it, MINE.WTH, although the file
// was written as Mine.wth: letter case does not prevent a match.
TEST_F(UserWeatherRecordTest, TheFileIsFoundInTheAlternateFolders) {
    home.write("User/Mine.wth", "station");
    ASSERT_EQ(readRecord(userWeatherRecord("D:\\Weather\\MINE.WTH", 256)), 0);
    EXPECT_EQ(text(FILNAM.WTHPTH), text(FILNAM.AltPath(2)) + "MINE.WTH");
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
}

// The file does exist at the stored path, yet that path is not tried. The status is still 0, since
// the record itself was read; the loss shows in the switch to location 1, with its region and
// city, and in one message box.
TEST_F(UserWeatherRecordTest, TheStoredFolderIsNotFollowedAndTheHouseFallsBackToLocationOne) {
    home.write("Elsewhere/Mine.wth", "station");
    const std::string stored = pathOf("Elsewhere/Mine.wth");
    ASSERT_EQ(readRecord(userWeatherRecord(stored, 256)), 0);
    EXPECT_EQ(RAWDAT.WTHRF, 1);
    EXPECT_EQ(RAWDAT.WTHREG, DIRWTH.LOCREG(1));
    EXPECT_EQ(text(RAWCHR.WTHCTY), "CITY 1");
    // WTHPTH keeps the path from the record even though location 1 is now used.
    EXPECT_EQ(text(FILNAM.WTHPTH), stored);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("user weather file of this house was not found"),
              std::string::npos);
    EXPECT_NE(boxes.shown()[0].text.find(" = " + stored), std::string::npos);
}

// 100 bytes end inside the 256-character path. The old WTHPTH must survive, and WTHRF stays on the
// user location: the fallback to location 1 belongs to a missing weather file, not to a failed
// read.
TEST_F(UserWeatherRecordTest, AShortRecordReturnsTheReadStatusAndChangesNothing) {
    FILNAM.WTHPTH.assign("kept");
    EXPECT_EQ(readRecord(std::string(100, ' ')), kIoEndOfFile);
    EXPECT_EQ(text(FILNAM.WTHPTH), "kept");
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
    EXPECT_TRUE(boxes.shown().empty());
}

class EnergyUnitsTest : public HouseTest {};

// Word 1 belongs to house units 'M', word 2 to 'I' and 'U'. When they differ, the stored word
// picks the factor: 1 takes CNVFAC(22), other values CNVFAC(21), as the rows with 0 and 7 show.
// For 'I' with word 1, heater 2 goes from 20 to 20 * CNVFAC(22) and its word becomes 2.
TEST_F(EnergyUnitsTest, EachValueIsConvertedWhenItsWordDiffersFromTheHouseUnits) {
    struct Case {
        char units;
        int16_t word;
        float factor;
        int16_t wordAfter;
    };
    const float btuToKwh = CONDAT.CNVFAC(21);
    const float kwhToBtu = CONDAT.CNVFAC(22);
    for (const Case& c :
         {Case{'M', 1, 1.0f, 1}, Case{'M', 2, btuToKwh, 1}, Case{'I', 1, kwhToBtu, 2},
          Case{'U', 2, 1.0f, 2}, Case{'I', 0, btuToKwh, 2}, Case{'M', 7, btuToKwh, 1}}) {
        RAWCHR.IUNITS(1) = c.units;
        // FixEUnits rewrites both value and word, so each case sets them afresh. The heaters hold
        // 10 and 20, which would expose one being converted in place of the other.
        for (std::size_t heater = 1; heater <= 2; ++heater) {
            RAWDAT.supplementaryHeaterSettings(heater, 6) = c.word;
            RAWDAT.supplementaryHeaters(heater, 2) = 10.0f * float(heater);
        }
        FixEUnits();
        for (std::size_t heater = 1; heater <= 2; ++heater) {
            EXPECT_FLOAT_EQ(RAWDAT.supplementaryHeaters(heater, 2),
                            10.0f * float(heater) * c.factor)
                << c.units << " word " << c.word;
            EXPECT_EQ(RAWDAT.supplementaryHeaterSettings(heater, 6), c.wordAfter);
        }
    }
}

class ProvinceTest : public HouseTest {
protected:
    // Starting at -1 separates an index FndReg left alone from the 0 it gives for a name not
    // found.
    int32_t regionOf(std::string_view name) {
        int32_t index = -1;
        FndReg(name, index);
        return index;
    }
};

TEST_F(ProvinceTest, ARegionIsFoundByItsNameInEitherLanguageWhateverTheLetterCase) {
    DIRWTHC.REGNMF(4).assign("QUATRE");
    DIRWTHC.REGNAM(6).assign("British Columbia");  // as the weather library stores it
    // The name is present in the table but must not be found, because the search ends at NUMREG.
    DIRWTHC.REGNAM(15).assign("REGION 15");  // beyond NUMREG
    EXPECT_EQ(regionOf("region 3"), 3);
    EXPECT_EQ(regionOf("REGION 12"), 12);
    EXPECT_EQ(regionOf("quatre"), 4);
    EXPECT_EQ(regionOf("British Columbia"), 6);
    EXPECT_EQ(regionOf("BRITISH COLUMBIA"), 6);
    EXPECT_EQ(regionOf("REGION 15"), 0);
    EXPECT_EQ(regionOf(""), 0);
}

// Index 149 goes with the client's province, 150 with the mailing one. A valid index wins without
// its text being looked at: "anything" names no region, yet it is neither replaced nor reported.
// 14 is the last valid region.
TEST_F(ProvinceTest, AValidIndexKeepsItsIndexAndText) {
    QemOpt(149) = 3;
    QemOpt(150) = 14;
    RAWCHR.CLTPRV.assign("anything");
    RAWCHR.MALPRV.assign("");
    FixPrv(1);
    EXPECT_EQ(QemOpt(149), 3);
    EXPECT_EQ(QemOpt(150), 14);
    EXPECT_EQ(text(RAWCHR.CLTPRV), "anything");
    EXPECT_EQ(text(RAWCHR.MALPRV), "");
    EXPECT_TRUE(boxes.shown().empty());
}

// 0 and 15 lie just outside the range 1 to 14, so the texts decide. The mailing text matches the
// REGNMF name of region 9, but what is written back is the REGNAM spelling, "REGION 9".
TEST_F(ProvinceTest, AnInvalidIndexTakesTheRegionItsTextNames) {
    QemOpt(149) = 0;
    QemOpt(150) = 15;
    RAWCHR.CLTPRV.assign("region 5");
    RAWCHR.MALPRV.assign("Region 9 (fr)");
    DIRWTHC.REGNMF(9).assign("REGION 9 (FR)");
    FixPrv(1);
    EXPECT_EQ(QemOpt(149), 5);
    EXPECT_EQ(text(RAWCHR.CLTPRV), "REGION 5");
    EXPECT_EQ(QemOpt(150), 9);
    EXPECT_EQ(text(RAWCHR.MALPRV), "REGION 9");
    EXPECT_TRUE(boxes.shown().empty());
}

// A province kept as not picked (0) whose text names the house's region, as
// a new house writes it, stays not picked, so it follows a later move of the
// house; one naming another region was typed, and is taken as picked.
TEST_F(ProvinceTest, ANotPickedProvinceNamingTheHousesRegionStaysNotPicked) {
    // The region of the house, against which the region found from each text is compared.
    QemOpt(1) = 5;
    QemOpt(149) = 0;
    QemOpt(150) = 0;
    RAWCHR.CLTPRV.assign("region 5");
    RAWCHR.MALPRV.assign("Region 3");
    FixPrv(1);
    EXPECT_EQ(QemOpt(149), 0);
    // The text still takes the library's spelling although the index stays 0.
    EXPECT_EQ(text(RAWCHR.CLTPRV), "REGION 5");
    EXPECT_EQ(QemOpt(150), 3);
    EXPECT_EQ(text(RAWCHR.MALPRV), "REGION 3");
    EXPECT_TRUE(boxes.shown().empty());
}

// Neither index nor text gives a region, so both provinces take region 7 from QemOpt(1). The
// argument of FixPrv governs only the message boxes; the repair is the same with 1 and 0.
TEST_F(ProvinceTest, AnUnknownProvinceTakesTheWeatherRegionAndIsReportedWhenAsked) {
    for (const int32_t warn : {1, 0}) {
        // The pass with warnings leaves two boxes, which would fail the check for none in the next
        // pass.
        boxes.clear();
        QemOpt(1) = 7;
        QemOpt(149) = -1;
        QemOpt(150) = 99;
        RAWCHR.CLTPRV.assign("Atlantis");
        RAWCHR.MALPRV.assign("Lemuria");
        FixPrv(warn);
        EXPECT_EQ(QemOpt(149), 7);
        EXPECT_EQ(QemOpt(150), 7);
        EXPECT_EQ(text(RAWCHR.CLTPRV), "REGION 7");
        EXPECT_EQ(text(RAWCHR.MALPRV), "REGION 7");
        if (warn == 0) {
            EXPECT_TRUE(boxes.shown().empty());
            continue;
        }
        // One box for each province, the client's first, quoting the text that was replaced.
        ASSERT_EQ(boxes.shown().size(), 2u);
        const std::string& client = boxes.shown()[0].text;
        EXPECT_NE(client.find("client's province"), std::string::npos) << client;
        EXPECT_TRUE(client.ends_with("Atlantis\r\r\r Region used: REGION 7\r\r")) << client;
        EXPECT_FALSE(client.ends_with("\r\r\r"));
        EXPECT_NE(boxes.shown()[1].text.find("mailing province"), std::string::npos);
        EXPECT_NE(boxes.shown()[1].text.find("Lemuria"), std::string::npos);
    }
}

// QemOpt(1) is 40, above the last region, so the client's province becomes 14 rather than an index
// outside the library. IODFLT(6) = 1 selects French, whose message closes with three carriage
// returns where the English one has two.
TEST_F(ProvinceTest, TheWeatherRegionIsClampedIntoTheLibraryAndFrenchEndsWithThreeBreaks) {
    DEVICE.IODFLT(6) = 1;
    QemOpt(1) = 40;
    QemOpt(149) = 0;
    // Valid, so the mailing province raises no box and the count of one below concerns the client
    // alone.
    QemOpt(150) = 2;
    RAWCHR.CLTPRV.assign("Atlantis");
    FixPrv(1);
    EXPECT_EQ(QemOpt(149), 14);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& shown = boxes.shown()[0].text;
    EXPECT_TRUE(shown.ends_with(" Region used: REGION 14\r\r\r")) << shown;
}

}  // namespace
}  // namespace ovt::testing
