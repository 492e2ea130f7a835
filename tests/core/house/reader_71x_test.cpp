/*
 * Builds 7.1x house files record by record, runs In71x on them and checks what lands in the global
 * records. A test changes general_, genDes_ or tag_ first, then asks for plainFile() or assembles
 * its own record list, because the records copy those values when they are built. read() writes
 * the list to a temporary file, opens it on a unit and leaves the outcome in status_ and version_.
 * The tests cover where values land, the repairs after a good read, the refusal of damaged or
 * out-of-range files, and the weather location lookup. The last one reaches the same reader
 * through InBufs.
 */
#include "core/house/reader_71x.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/house/version_dispatch.h"
#include "core/house/house_71x_file.h"
#include "core/house/kept_record.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/files/file_units.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/temporary_folder.h"
#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::Component71x;
using testing::General71x;
using testing::Items71x;
using testing::Kept;
using testing::Record71x;
using testing::valueAt;

constexpr int32_t kReaderUnit = 41;

class Reader71xTest : public ::testing::Test {
protected:
    void SetUp() override {
        RAWCHR.WTHCTY.assign("OTTAWA");
        DIRWTH.NUMCTY = 3;
        // All three locations share region 1, so a lookup by name is not held up by the region
        // unless a test changes it.
        for (std::size_t k = 1; k <= 3; ++k) DIRWTH.LOCREG(k) = 1;
        DIRWTHC.CTYNAM(1).assign("OTTAWA");
        DIRWTHC.CTYNAM(2).assign("TORONTO");
        DIRWTHC.CTYNAM(3).assign("MONTREAL");
        // Distinct values per wall class show which class a test ended up with: 400 can only be
        // class 4.
        for (std::size_t k = 1; k <= 4; ++k) CONDAT.wallClassValues(k) = 100.0F * static_cast<float>(k);
        // These four switches start with values the repairs leave alone. A test that wants a
        // repair writes a bad value over them.
        setGenDes(4, 2);
        setGenDes(14, 5);
        setGenDes(15, 3);
        setGenDes(16, 3);
    }

    // The records every file of these tests carries after the general data
    // and the components: ventilation, the middle marker, heating.
    std::vector<Record71x> middle() const {
        // The version header stands fourth, between ventilation and heating. The reader checks it
        // again there, so a file can pass the first header and still be refused.
        return {Items71x().zeros(68).done(), Items71x().zeros(40).done(), Items71x().zeros(64).done(),
                testing::header71x(tag_, house::kVersion71x), Items71x().zeros(50).done()};
    }
    // Switches 65..128 and GenDat(65..96), then the system tables.
    std::vector<Record71x> tail() const {
        Items71x switches;
        // 64 switches of two bytes fill the first 128 bytes, and the 128 zero bytes after them are
        // the 32 values of GenDat(65..96).
        for (std::size_t k = 65; k <= 128; ++k) switches.i2(genDes_[k - 1]);
        return {switches.zeros(128).done(), Items71x().zeros(732).done()};
    }
    // GenDes(k) as the file holds it: 1..64 in the general data, 65..128 in
    // the second half of the switches.
    void setGenDes(std::size_t k, int16_t value) {
        // k counts from 1 and must not exceed 128. Values above 64 reach the file through genDes_
        // alone.
        genDes_[k - 1] = value;
        if (k <= 64) general_.genDes[k - 1] = value;
    }
    Record71x closing() const { return Items71x().text(tag_, 5).i2(house::kVersion71x).zeros(8).done(); }

    std::vector<Record71x> plainFile() const { return testing::plainFile71x(tag_, general_, genDes_); }
    static void append(std::vector<Record71x>& to, const std::vector<Record71x>& more) {
        to.insert(to.end(), more.begin(), more.end());
    }

    // Can be called several times in one test, as the file is written anew each time. The
    // assertion on opening leaves just this function, so the calling test goes on with the old
    // status_. firstByte lets a test spoil the start of the file.
    void read(const std::vector<Record71x>& records, unsigned char firstByte = 75) {
        const auto path = folder_ / "HOUSE.HSE";
        testing::write71x(path, records, firstByte);
        ASSERT_EQ(openUnit(kReaderUnit, path.string(), {OpenStatus::Old, FileForm::Unformatted, FileAccess::Read}),
                  kIoOk);
        // Needed for the call, but these tests look at the global records instead.
        house::HouseRead unused;
        house::In71x(kReaderUnit, version_, status_, unused);
        closeUnit(kReaderUnit);
    }

    // The reader delivers its results in these records. The members exist before SetUp() runs, so
    // the values it writes fall within their lifetime too.
    Kept<RawdatRecord> rawdat_{RAWDAT};
    Kept<RawchrRecord> rawchr_{RAWCHR};
    Kept<CaldatRecord> caldat_{CALDAT};
    Kept<Codat1Record> codat1_{CODAT1};
    Kept<Codat2Record> codat2_{CODAT2};
    Kept<Qem001Record> qem001_{QEM001};
    Kept<Qem002Record> qem002_{QEM002};
    Kept<EcodatRecord> ecodat_{ECODAT};
    Kept<DeviceRecord> device_{DEVICE};
    Kept<DirwthRecord> dirwth_{DIRWTH};
    Kept<DirwthcRecord> dirwthc_{DIRWTHC};
    Kept<CondatRecord> condat_{CONDAT};
    Kept<Fuelc02Record> fuelc02_{FUELC02};
    Kept<Bsmt96Record> bsmt96_{BSMT96};
    Kept<FilnamRecord> filnam_{FILNAM};
    testing::ScriptedMessageBoxes boxes_;
    testing::TemporaryFolder folder_;
    std::string tag_ = "7.10 ";
    General71x general_;
    std::array<int16_t, 128> genDes_{};
    int32_t version_ = -1;
    // Starts at -1 so that a read that never took place cannot pass for success, which is 0.
    int32_t status_ = -1;
};

TEST_F(Reader71xTest, GeneralDataLandsAtItsBytePositions) {
    // The general data is one record read by position, so a wrong length in the builder would
    // shift the fields checked below.
    EXPECT_EQ(testing::general71x(general_).size(), 1747U);
    setGenDes(1, 4);
    general_.genDat[0] = 123.5F;            // GenDat(1)
    general_.mainTemperature = 20.5F;
    read(plainFile());
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(version_, house::kVersion71x);
    EXPECT_EQ(DEVICE.IVERRD, house::kVersion71x);
    EXPECT_EQ(RAWCHR.HseId0(1).view().substr(0, 6), "CLIENT");
    EXPECT_EQ(RAWDAT.GenDes(1), 4);
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(1), 123.5F);
    EXPECT_FLOAT_EQ(valueAt<float>(RAWDAT, 47242), 20.5F);
    EXPECT_EQ(RAWCHR.HRVFLG(1), 'N');
    EXPECT_EQ(FUELC02.FCFiln.view().substr(0, 10), "RATES.CST ");
    // The short closing record takes the file identifier from the postal code.
    EXPECT_EQ(RAWCHR.FileID.view().substr(0, 10), "K1A0B1    ");
    // The fixture leaves switch 107 at zero, so this value is set during the call and shows that
    // the steps after reading were reached.
    EXPECT_EQ(RAWDAT.GenDes(107), 107);
}

TEST_F(Reader71xTest, RepairsBringSwitchesToTheirDefaults) {
    setGenDes(4, 9);    // GenDes(4) above 4
    setGenDes(14, 0);
    setGenDes(15, 0);
    setGenDes(16, 0);
    general_.absorptivity = 1.5F;
    general_.effectiveMassFraction = 0.0F;
    read(plainFile());
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWDAT.GenDes(4), 4);
    // Follows from the repaired switch: GenDes(4) is cut from 9 to 4, and wall class 4 holds 100 *
    // 4 = 400. Using the raw 9 would look past the four classes set up.
    EXPECT_FLOAT_EQ(CALDAT.MASSTB, 400.0F);
    EXPECT_EQ(RAWDAT.GenDes(14), 10);
    EXPECT_EQ(RAWDAT.GenDes(15), 2);
    EXPECT_EQ(RAWDAT.GenDes(16), 2);
    EXPECT_FLOAT_EQ(RAWDAT.ABSVL1, 0.4F);
    EXPECT_FLOAT_EQ(CALDAT.EffMF, 1.0F);
    // Saved before window frame factors: every window gets the default.
    EXPECT_EQ(RAWDAT.GenDes(73), 73);
    // ASSERT stops at the first wrong window instead of reporting each one in the table.
    for (std::size_t j = 1; j <= maxEntries; ++j)
        for (std::size_t m = 1; m <= windowGroups; ++m) ASSERT_FLOAT_EQ(RAWDAT.WndRel(m, 1, j), 181.1F);
}

TEST_F(Reader71xTest, WrongFirstVersionStopsAfterTheHeaderButClosingStepsRun) {
    setGenDes(14, 0);
    auto records = plainFile();
    records[0] = testing::header71x("7.10 ", 611);
    // Set in the model directly, because reading stops at the header. The closing steps must still
    // carry the 7.5 from QemRel(2) to QemRel(240).
    QEM001.QemOpt(4) = 2;
    QEM001.QemRel(2) = 7.5F;
    read(records);
    EXPECT_EQ(status_, 612);
    EXPECT_EQ(version_, 611);
    EXPECT_EQ(DEVICE.IVERRD, 611);
    EXPECT_EQ(RAWDAT.GenDes(14), 0);  // general data not read, no repairs
    EXPECT_FLOAT_EQ(QEM001.QemRel(240), 7.5F);
    EXPECT_FALSE(boxes_.shown().empty());  // the row-house alert
}

// The status must differ from 612 as well, so that an unreadable file is not reported as one of
// the wrong version.
TEST_F(Reader71xTest, DamagedContainerFailsAtTheFirstRecord) {
    read(plainFile(), 74);
    EXPECT_NE(status_, 0);
    EXPECT_NE(status_, 612);
}

TEST_F(Reader71xTest, WrongMiddleVersionReturns612) {
    auto records = plainFile();
    // Without components the plain file holds the header, the general data and three ventilation
    // records, which puts the middle marker at index 5.
    records[5] = testing::header71x("7.10 ", 700);
    read(records);
    EXPECT_EQ(status_, 612);
}

TEST_F(Reader71xTest, TruncatedFileReportsTheInputStatus) {
    auto records = plainFile();
    // Leaves the header, the general data and two ventilation records, so the input ends before
    // the middle marker.
    records.resize(4);
    read(records);
    EXPECT_NE(status_, 0);
}

// Codes of ten characters of the code alphabet, as a reader takes them.
TEST_F(Reader71xTest, ComponentsFillTheirRowsAndSectionValues) {
    general_.counts[0] = 2;   // ceilings
    general_.counts[1] = 1;   // main walls: no section values
    general_.counts[2] = 1;   // doors
    general_.counts[8] = 1;   // type 9: section row 6 in this generation
    general_.counts[18] = 1;  // window group 2
    general_.counts[25] = 1;  // type 26
    // Assembled by hand because the component records belong between the general data and
    // middle(). The counts above tell the reader how many rows to expect, so the records must
    // follow in type order and agree with them.
    std::vector<Record71x> records = {testing::header71x(tag_, house::kVersion71x), testing::general71x(general_)};
    records.push_back(Items71x().text("B1", 3).done());  // door location
    Items71x perType;
    // Each type present takes 16 bytes and 8 more per component, so the two ceilings take 16 + 8 *
    // 2 = 32.
    for (const int n : {2, 1, 1, 1, 1})  // types 1, 2, 3, 9, 19
        perType.zeros(16).zeros(8 * static_cast<std::size_t>(n));
    records.push_back(perType.done());
    records.push_back(testing::components71x({{"CEIL100000", {1, 2, 3}, {1.5F, 2.5F}}, {"CEIL200000", {4, 5, 6}, {3.5F, 4.5F}}}));
    records.push_back(testing::sections71x({{10, 11, 12}, {13, 14, 15}}));
    records.push_back(testing::components71x({{"MAIN100000", {7, 8, 9}, {5.5F, 6.5F}}}));
    records.push_back(testing::components71x({{"DOOR100000", {1, 1, 1}, {0.5F, 0.5F}}}));
    records.push_back(testing::components71x({{"TAPE900000", {2, 2, 2}, {1.0F, 2.0F}}}));
    records.push_back(testing::sections71x({{91, 92, 93}}));
    Items71x extras;
    extras.zeros(40 + 16);
    // Running numbers make each ceiling value show its own origin: 11 is the first of the second
    // ten.
    for (int k = 1; k <= 20; ++k) extras.r4(static_cast<float>(k));
    records.push_back(extras.done());
    records.push_back(Items71x().text("W1", 3).text("W2", 3).zeros(54).done());
    // Type 26 has a layout of its own, with the three whole numbers 1, 2, 3 alternating with the
    // section values 31, 32, 33. The checks on codeSlots and section row 11 below confirm that the
    // two series are pulled apart.
    records.push_back(Items71x()
                          .zeros(16)
                          .r4(26.0F)
                          .r4(0)
                          .text("T26CODE000", 10)
                          .i2(1)
                          .r4(31)
                          .i2(2)
                          .r4(32)
                          .i2(3)
                          .r4(33)
                          .r4(1)
                          .r4(2)
                          .done());
    Items71x windows;
    windows.zeros(4);
    // Value k is 100 + k, so the eighth value of group 2 must come back as 108.
    for (int k = 1; k <= 8; ++k) windows.r4(static_cast<float>(100 + k));
    windows.text("M1", 3).text("WIN2", 6).i2(3);
    records.push_back(windows.done());
    append(records, middle());
    append(records, tail());
    records.push_back(closing());
    read(records);
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWCHR.LocCod(9, 1).view(), "B1 ");
    EXPECT_EQ(RAWCHR.CmpCod(1, 2).view(), "CEIL200000");
    // The indexes are type, value and component: the third whole number of the second ceiling is
    // 6.
    EXPECT_EQ(RAWDAT.CmpInt(1, 3, 2), 6);
    EXPECT_FLOAT_EQ(RAWDAT.CmpRel(1, 2, 2), 4.5F);
    EXPECT_FLOAT_EQ(RAWDAT.SectAD(1, 3, 2), 15.0F);
    EXPECT_EQ(RAWCHR.CmpCod(2, 1).view(), "MAIN100000");
    EXPECT_FLOAT_EQ(RAWDAT.SectAD(6, 1, 1), 91.0F);
    // The second ten ceiling values move to places 65..74.
    EXPECT_FLOAT_EQ(RAWDAT.RoofSlp(10), 10.0F);
    // Zero here shows that the second ten did not simply run on behind the first.
    EXPECT_FLOAT_EQ(RAWDAT.RoofSlp(11), 0.0F);
    EXPECT_FLOAT_EQ(RAWDAT.ceilingBlockB(1), 11.0F);
    EXPECT_FLOAT_EQ(RAWDAT.ceilingBlockB(10), 20.0F);
    EXPECT_EQ(RAWCHR.CmpCod(codeSlots, 1).view(), "T26CODE000");
    EXPECT_FLOAT_EQ(RAWDAT.SectAD(11, 3, 1), 33.0F);
    EXPECT_EQ(RAWDAT.CmpInt(codeSlots, 2, 1), 2);
    EXPECT_FLOAT_EQ(valueAt<float>(CALDAT, 412), 26.0F);
    EXPECT_FLOAT_EQ(RAWDAT.WndRel(2, 8, 1), 108.0F);
    EXPECT_EQ(RAWCHR.WndCod(2, 1).view(), "WIN2  ");
    EXPECT_EQ(RAWDAT.WndInt(2, 1), 3);
}

// Names one count to exceed. When genDes is not 0, the value goes to that switch and type is not
// used.
struct CountCase {
    const char* name;
    std::size_t genDes;  // 0: the component count of type `type`
    std::size_t type;
    int16_t value;
};

class CountLimitTest : public Reader71xTest, public ::testing::WithParamInterface<CountCase> {};

// Just the count is raised and no matching records are added, so the refusal has to come from the
// count itself.
TEST_P(CountLimitTest, ACountAboveItsTableRefusesTheFile) {
    const CountCase& c = GetParam();
    if (c.genDes == 0) {
        general_.counts[c.type - 1] = c.value;
    } else {
        setGenDes(c.genDes, c.value);
    }
    read(plainFile());
    EXPECT_EQ(status_, house::kCountOutOfRange);
    EXPECT_EQ(RAWDAT.GenDes(14), 5);  // no repairs after a refused file
}

INSTANTIATE_TEST_SUITE_P(Counts, CountLimitTest,
                         ::testing::Values(CountCase{"components", 0, 5, 65}, CountCase{"windows", 0, 25, 100},
                                           CountCase{"fuelRateRows", 21, 0, 13},
                                           CountCase{"userCodes", 46, 0, 32},
                                           CountCase{"userLintels", 47, 0, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Reader71xTest, ARealThatIsNotFiniteRefusesTheFile) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Tries each value in two places of the general data, a named field and GenDat(5). Each is set
    // back to a finite number before the next read, so a file holds one bad value at a time.
    for (const float value : {nan, infinity, -infinity}) {
        general_.mainTemperature = value;
        read(plainFile());
        EXPECT_EQ(status_, house::kRealNotFinite) << value;
        EXPECT_EQ(RAWDAT.GenDes(14), 5);  // no repairs after a refused file
        general_.mainTemperature = 21.0F;
        general_.genDat[4] = value;  // GenDat(5)
        read(plainFile());
        EXPECT_EQ(status_, house::kRealNotFinite) << value;
        general_.genDat[4] = 0.0F;
    }
    // With both fields finite again the same file is accepted, so nothing from the six refusals
    // carries over.
    read(plainFile());
    EXPECT_EQ(status_, 0);
}

TEST_F(Reader71xTest, WindowCodeEntriesAboveTheTableAreRefused) {
    general_.windowCodeEntries = 33;
    read(plainFile());
    EXPECT_EQ(status_, house::kCountOutOfRange);
}

TEST_F(Reader71xTest, WrongEndMarkIsReportedAndSkipsTheRepairs) {
    setGenDes(84, 1);  // GenDes(84): record 30 present
    setGenDes(14, 0);
    auto records = plainFile();
    // Switch 84 announces this record, which goes just before the closing one. Its last two bytes
    // are the check word, and 11894 is not house::kCheckWord. GenDes(14) then stays 0, where the
    // repairs would have made it 10.
    records.insert(records.end() - 1, Items71x().zeros(2064).i2(11894).done());
    read(records);
    EXPECT_EQ(status_, house::kCheckWordWrong);
    EXPECT_EQ(RAWDAT.GenDes(14), 0);
}

TEST_F(Reader71xTest, RightEndMarkReadsOn) {
    setGenDes(84, 1);
    auto records = plainFile();
    // The same record with the right check word: reading continues to the end and the later steps
    // set switch 107.
    records.insert(records.end() - 1, Items71x().zeros(2064).i2(house::kCheckWord).done());
    read(records);
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(RAWDAT.GenDes(107), 107);
}

// With location 0 and a name the library lacks, the first library entry is used. Its name and its
// region 4 replace the NOWHERE and region 5 of the file.
TEST_F(Reader71xTest, NoWeatherLocationGivesLocationOne) {
    general_.location = 0;
    general_.region = 5;
    general_.weatherCity = "NOWHERE";
    DIRWTH.LOCREG(1) = 4;
    read(plainFile());
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWDAT.GenDes(320), 1);
    EXPECT_EQ(RAWDAT.GenDes(321), 4);
    EXPECT_EQ(RAWCHR.WTHCTY.view().substr(0, 7), "OTTAWA ");
}

// Number 1 is OTTAWA in this library, so number and name disagree. The name wins and gives 3.
TEST_F(Reader71xTest, LocationFoundAgainByNameInItsRegion) {
    general_.location = 1;
    general_.weatherCity = "MONTREAL";
    read(plainFile());
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWDAT.GenDes(320), 3);
}

// At 72 the name in the file gives way to the library's IQALUIT. At 67 the two spellings also
// differ, but there the file's own spelling stays.
TEST_F(Reader71xTest, RenamedLocationTakesTheLibraryName) {
    DIRWTH.NUMCTY = 72;
    for (std::size_t k = 4; k <= 72; ++k) DIRWTHC.CTYNAM(k).assign("X" + std::to_string(k));
    DIRWTHC.CTYNAM(72).assign("IQALUIT");
    DIRWTHC.CTYNAM(67).assign("ST. JOHN'S");
    general_.location = 72;
    general_.weatherCity = "FROBISHER BAY";
    read(plainFile());
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWCHR.WTHCTY.view().substr(0, 8), "IQALUIT ");
    EXPECT_EQ(RAWDAT.GenDes(320), 72);

    general_.location = 67;
    general_.weatherCity = "SAINT JOHN'S";
    read(plainFile());
    EXPECT_EQ(RAWCHR.WTHCTY.view().substr(0, 13), "SAINT JOHN'S ");
}

TEST_F(Reader71xTest, UserCodesWithoutAKindAreDropped) {
    setGenDes(46, 3);
    auto records = plainFile();
    Items71x codes;
    // The middle code has kind 0 and is dropped, so the code of kind 7 moves from place 3 to place
    // 2. Its tenth layer value is 7 * 100 + 10 = 710, which shows that the layers moved with it.
    for (const int16_t kind : {5, 0, 7}) {
        codes.i2(kind).text("CODE" + std::to_string(kind), 30).text("U" + std::to_string(kind), 10);
        for (int layer = 1; layer <= 10; ++layer)
            codes.zeros(16).r4(static_cast<float>(kind * 100 + layer)).zeros(32).zeros(16);
    }
    // Index 7 is directly after the heating record and before the switches, where the reader
    // expects the user codes.
    records.insert(records.begin() + 7, codes.done());
    read(records);
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWDAT.GenDes(46), 2);
    EXPECT_EQ(CODAT1.nUsrCod, 2);
    EXPECT_EQ(CODAT1.uCodNL(2), 7);
    EXPECT_EQ(CODAT2.uCodStr(2).view().substr(0, 6), "CODE7 ");
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(2, 10, 1), 710.0F);
    EXPECT_EQ(CODAT1.uCodNL(3), 0);
}

TEST_F(Reader71xTest, OutsideTheInteractiveProgramReconciliationEndsTheFile) {
    setGenDes(90, 1);
    setGenDes(14, 0);
    auto records = plainFile();
    // Switch 90 announces reconciliation data, and this record takes the place of the closing one.
    // The read still counts as good: the identifier comes from the postal code and the repairs
    // turn GenDes(14) from 0 into 10.
    records.back() = Items71x().text("RECON.WTH", 256).done();
    read(records);
    EXPECT_EQ(status_, 0);
    EXPECT_EQ(RAWCHR.FileID.view().substr(0, 10), "K1A0B1    ");
    EXPECT_EQ(RAWDAT.GenDes(14), 10);
}

// In the interactive program a 7.1x location above 68 is found again by name
// when the library has 91 to 213 locations.
struct LibraryCase {
    int32_t locations;
    int16_t expected;
};

class RenumberTest : public Reader71xTest, public ::testing::WithParamInterface<LibraryCase> {};

// The file says location 75 and HALIFAX, but the library has OLD75 there and HALIFAX at 81.
// Location 81 lies in region 3 while the file says region 2, and it is found all the same.
TEST_P(RenumberTest, LocationsAboveSixtyEightAreRenumberedOnlyInMidSizedLibraries) {
    DEVICE.IODFLT(23) = 2001;
    DIRWTH.NUMCTY = GetParam().locations;
    // Fills the whole table, whatever NUMCTY says. Even numbers go to region 2 and odd ones to
    // region 3.
    for (std::size_t k = 1; k <= maxLocations; ++k) {
        DIRWTHC.CTYNAM(k).assign("C" + std::to_string(k));
        DIRWTH.LOCREG(k) = k % 2 == 0 ? 2 : 3;
    }
    DIRWTHC.CTYNAM(81).assign("HALIFAX");
    DIRWTHC.CTYNAM(75).assign("OLD75");
    general_.location = 75;
    general_.region = 2;
    general_.weatherCity = "HALIFAX";
    read(plainFile());
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(RAWDAT.GenDes(320), GetParam().expected);
    if (GetParam().expected == 81) {
        EXPECT_EQ(QEM001.QemOpt(26), 7);  // 69, 71, ..., 81 in region 3
        EXPECT_EQ(QEM001.QemOpt(36), 81);
        // The case image must carry the same position within the region. The term 8 * 25 steps
        // over the 25 entries before option 26.
        EXPECT_EQ(valueAt<int32_t>(ECODAT, 3488 + 4 + 8 * 25), 7);
    }
}

// 90 and 214 lie just outside the range on either side. HALIFAX at 81 is within all three
// libraries, so it is the size that keeps 75 there, not a missing name.
INSTANTIATE_TEST_SUITE_P(Libraries, RenumberTest,
                         ::testing::Values(LibraryCase{150, 81}, LibraryCase{90, 75}, LibraryCase{214, 75}));

TEST_F(Reader71xTest, TagWithoutCaseImagesSkipsThemWhateverTheSwitchesSay) {
    DEVICE.IODFLT(23) = 2001;
    setGenDes(86, 2);   // GenDes(86): quick-entry model
    setGenDes(78, 1);   // GenDes(78): foundations
    // Must be set before plainFile(), which writes the tag into the records.
    tag_ = "1.16 ";
    auto records = plainFile();
    Items71x model;
    // Options 66 and 67 are switched on, yet with this tag no case images follow in the file. If
    // the reader went by the options, it would take the foundation record for an image.
    for (int k = 1; k <= 128; ++k) model.i4(k == 66 || k == 67 ? 1 : 0);
    model.zeros(512 * 3 + 320 + 192);
    records.insert(records.end() - 1, model.done());
    // The foundation record starts with the type of foundation 1, so finding 3 there proves that
    // the reader was still in step with the records.
    records.insert(records.end() - 1, Items71x().i4(3).zeros(9236).done());
    read(records);
    ASSERT_EQ(status_, 0);
    EXPECT_EQ(BSMT96.iFndatn(1, 1), 3);
}

TEST_F(Reader71xTest, DispatchHandsARecordFileToThisReaderOutsideTheInteractiveProgram) {
    DEVICE.IODFLT(23) = 2000;
    setGenDes(1, 6);
    const auto path = folder_ / "OLD.HSE";
    testing::write71x(path, plainFile());
    FILNAM.HFILE1.assign(path.string());
    // Opened as a binary file, unlike in read(), because InBufs has to find out for itself which
    // kind of file it was given.
    ASSERT_EQ(openUnit(kReaderUnit, path.string(), {OpenStatus::Old, FileForm::Binary, FileAccess::Read}), kIoOk);
    int32_t status = -1;
    house::HouseRead read;
    house::InBufs(kReaderUnit, status, read);
    closeUnit(kReaderUnit);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(DEVICE.IVERRD, house::kVersion71x);
    EXPECT_EQ(RAWDAT.GenDes(1), 6);
    EXPECT_EQ(RAWDAT.GenDes(107), 107);
}

}  // namespace
}  // namespace ovt
