/*
 * Builds a small house in the shared records, runs BATCHSAVE on it and compares the files, the
 * message boxes and the records afterwards with what is expected. QemInfo5 selects the kind of
 * save and QemInfo6 gives the stem of the file names: BatchV80 produces a .V71 house description
 * and a .V80 foundation file, BatchV90 only a message, and a blank value leads to a .Hdf file
 * named after the client. The fixture's constructor fills the records first, each test then
 * changes what it is about, and BATCHSAVE runs last. Because the records are global, several tests
 * also check that the save leaves the open house as it was.
 */
#include "core/house/batch_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "batch_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/filnam.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"

namespace ovt {
namespace {

// The values set here reappear digit by digit in the expected lines below, so changing one means
// changing those lines too. Tests override single fields after the constructor has run.
class BatchSave : public testing::BatchHouseTest {
protected:
    BatchSave() {
        QEM005.QemInfo5.assign("BatchV80");
        QEM005.QemInfo6.assign("TEST1");
        auto& c = RAWCHR;
        auto& r = RAWDAT;
        c.HSEREF.assign("REF1");
        c.HseId0(1).assign("Client");
        c.OUTUNT.assign("M");
        c.WTHCTY.assign("Ottawa");
        // Fourteen letters on purpose: the identification line has room for ten, so the file must
        // show ABCDEFGHIJ.
        c.FileID.assign("ABCDEFGHIJKLMN");
        c.HSETYP.assign("A");
        r.WTHRF = int16_t{5};
        r.WTHREG = int16_t{3};
        // One ceiling, two main walls, no doors or exposed floors, one
        // south window.
        r.NCOMP(1) = int16_t{1};
        c.CmpCod(1, 1).assign("1221000000");
        CALDAT.CmpA(1, 1) = 100.0f;
        CALDAT.ELANET(1, 1) = 7.5f;
        r.NCOMP(2) = int16_t{2};
        // The two walls differ only in CmpRel(2, 2, j), 10 for the first and 20 for the second,
        // which is how the expected lines tell their order.
        for (int j = 1; j <= 2; ++j) {
            c.CmpCod(2, j).assign("2123400000");
            c.LinCod(1, j).assign("N/A");
            r.CmpRel(2, 1, j) = 2.44f;
            r.CmpRel(2, 2, j) = 10.0f * static_cast<float>(j);
            CALDAT.ELANET(2, j) = 3.1f;
        }
        r.NCOMP(18) = int16_t{1};
        c.LocCod(1, 1).assign("M");
        c.WndCod(1, 1).assign("200004");
        r.WndInt(1, 1) = int16_t{2};
        // The file prints element 6 before element 3, so this window reads 0.900 and then 1.200.
        // Different values make a swap visible.
        r.WndRel(1, 3, 1) = 1.2f;
        r.WndRel(1, 6, 1) = 0.9f;
    }

    std::vector<std::string> houseLines() const { return lines("TEST1.V71"); }
};

TEST_F(BatchSave, WritesBothFilesInTheHomeFolder) {
    ASSERT_TRUE(texts.loaded());
    BATCHSAVE();
    EXPECT_EQ(home.listing(), "TEST1.V71\nTEST1.V80\n");
}

TEST_F(BatchSave, HouseDescriptionStartsWithIdentification) {
    BATCHSAVE();
    const auto out = houseLines();
    // ASSERT rather than EXPECT, because indexing a shorter vector below would read past its end.
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], "   REF1         5  3  0     0MOttawa              ABCDEFGHIJ  612 1");
    EXPECT_EQ(out[1], "Client                        ~~                            z");
}

// With no user codes and no lintels, seven lines come before the components, so the ceiling is at
// index 7. When a group has several entries the label stands on the last one: the first wall line
// starts with four blanks and the second with "Mw". Groups without entries still get a line, as
// "Do" and "Ef" do.
TEST_F(BatchSave, ComponentsCarryTheirLabelOnTheLastEntry) {
    BATCHSAVE();
    const std::vector<std::string> expected = {
        "Ce  0  0  1221000000     0.000   100.000   0.00000     0.000     7.500",
        "    2123400000 N/A 0 0 0     2.440    10.000     3.100",
        "Mw  2123400000 N/A 0 0 0     2.440    20.000     3.100",
        "Do",
        "Ef",
        "Mf                 0.000     0.000     0.000",
        "S  M   200004  2     0.900     1.200     0.000     0.000     0.000     0.000",
        "AN N   0000     0.0    0.0    0.0  0.000  0.000  0.000  0.000   0.0 0   0.0",
    };
    const auto out = houseLines();
    ASSERT_GE(out.size(), 7 + expected.size());
    EXPECT_EQ(std::vector<std::string>(out.begin() + 7, out.begin() + 7 + static_cast<long>(expected.size())),
              expected);
}

// The window record takes the same place as the window line it replaces: index 7 for the ceiling,
// 8 and 9 for the walls, 10 to 12 for Do, Ef and Mf, hence 13.
TEST_F(BatchSave, HouseWithoutWindowsGetsTheNoWindowRecord) {
    RAWDAT.NCOMP(18) = int16_t{0};
    BATCHSAVE();
    const auto out = houseLines();
    ASSERT_GE(out.size(), 14u);
    EXPECT_EQ(out[12], "Mf                 0.000     0.000     0.000");
    EXPECT_EQ(out[13], "Wn    ");
}

// The first and third layer or lintel reals are multiplied by 144.228 and the second is divided by
// 25.4. So 0.5 becomes 72.114, 12.7 becomes 0.50, 50.8 becomes 2.00 and 0.1 becomes 14.4228. The
// conversion may touch only what goes to the file, so the metric values are read back at the end.
TEST_F(BatchSave, ImperialHouseGetsConvertedLayerValuesAndKeepsItsOwn) {
    RAWCHR.IUNITS.assign("I");
    CODAT1.nUsrCod = 1;
    CODAT2.uStrCd(1).assign("U1");
    CODAT2.uCodStr(1).assign("User wall");
    CODAT1.uCodNL(1) = int16_t{1};
    CODAT1.uCodInt(1, 1, 1) = int16_t{5};
    CODAT2.uCodID(1, 1, 1).assign("GYPSUM");
    CODAT1.uCodRel(1, 1, 1) = 0.5f;
    CODAT1.uCodRel(1, 1, 2) = 12.7f;
    CODAT1.nUsrLin = 1;
    // Only the first three characters reach the file, where the lintel line starts with "L01".
    CODAT2.uLinID(1, 1).assign("L01xx");
    CODAT2.uLinStr(1).assign("Lintel");
    CODAT1.uLinInt(1, 1) = int16_t{2};
    CODAT1.uLinRel(1, 1) = 1.0f;
    CODAT1.uLinRel(1, 2) = 50.8f;
    CODAT1.uLinRel(1, 3) = 0.1f;
    BATCHSAVE();
    const auto out = houseLines();
    ASSERT_GE(out.size(), 10u);
    EXPECT_EQ(out[6], "  0  0  1  1 0.000 0.000 0.000   0.0   0.0     0.0     0.0     0.0     0.0");
    EXPECT_EQ(out[7], "U1          User wall                       1  5  0  0  0  0  0  0  0  0  0");
    EXPECT_EQ(out[8], "  1  GYPSUM   72.11400    0.50");
    EXPECT_EQ(out[9], "L01 Lintel                          2  0                 144.22800    2.00 14.42280");
    EXPECT_FLOAT_EQ(CODAT1.uCodRel(1, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(CODAT1.uLinRel(1, 2), 50.8f);
    // The user code was entered through nUsrCod alone, and the save must not leave a count behind
    // in GenDes(46).
    EXPECT_EQ(RAWDAT.GenDes(46), 0);
}

// The fields set first hold values that the preparation for the file may replace, such as the type
// "Z" that is written as "X". Whole records are compared byte by byte, so a change to a field not
// named here is caught as well.
TEST_F(BatchSave, OpenHouseIsUnchangedAfterTheSave) {
    RAWCHR.foundationLetters.assign("  B ");
    RAWDAT.settings47390(3) = int16_t{2};
    RAWDAT.GenDes(85) = int16_t{0};
    RAWDAT.programMode() = int16_t{9};
    RAWCHR.HSETYP.assign("Z");
    const RawchrRecord chr = RAWCHR;
    const RawdatRecord dat = RAWDAT;
    const CaldatRecord cal = CALDAT;
    const FilnamRecord fil = FILNAM;
    BATCHSAVE();
    EXPECT_EQ(0, std::memcmp(&chr, &RAWCHR, sizeof chr));
    EXPECT_EQ(0, std::memcmp(&dat, &RAWDAT, sizeof dat));
    EXPECT_EQ(0, std::memcmp(&cal, &CALDAT, sizeof cal));
    EXPECT_EQ(0, std::memcmp(&fil, &FILNAM, sizeof fil));
    // The file saw the prepared copy: "~~" texts, GenDes(87) 1, type "X".
    const auto out = houseLines();
    EXPECT_EQ(out[0].substr(out[0].size() - 2), " 1");
    EXPECT_EQ(out[14].substr(0, 1), "X");
}

// Nothing is written, yet the user is told: one box names the .v90 file with status 0, the status
// that also stands for a file left alone in house file mode.
TEST_F(BatchSave, BatchV90WritesNothing) {
    QEM005.QemInfo5.assign("BatchV90");
    BATCHSAVE();
    EXPECT_EQ(home.listing(), "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Batch save: " + homePrefix() + "TEST1.v90  Status=     0"),
              std::string::npos);
}

// Two refusals in one test. A blank client name gives no file name, so the folder stays empty;
// with the name "Client" the target exists already, and its content must survive.
TEST_F(BatchSave, HouseFileModeNeverSavesUnderAnEmptyNameNorOverAnExistingFile) {
    QEM005.QemInfo5.blank();
    RAWDAT.GenDes(134) = int16_t{1};
    RAWCHR.HseId0(1).blank();
    BATCHSAVE();
    EXPECT_EQ(home.listing(), "");

    RAWCHR.HseId0(1).assign("Client");
    home.write("Client.Hdf", "kept");
    BATCHSAVE();
    EXPECT_EQ(home.read("Client.Hdf"), "kept");
}

TEST_F(BatchSave, HouseFileModeSavesTheHouseUnderTheClientsName) {
    QEM005.QemInfo5.blank();
    RAWCHR.CLTPC.assign("SAVEAS");
    // A path outside the home folder, so that a save which used or kept this name instead of the
    // client's would show up.
    FILNAM.HFILE1.assign("/elsewhere/OPEN.HDF");
    BATCHSAVE();
    EXPECT_EQ(home.listing(), "Client.Hdf\n");
    const std::string saved = home.read("Client.Hdf");
    // A lower bound on the size is enough to tell a full house file from one that was merely
    // created or broken off early.
    EXPECT_GT(saved.size(), 44000u);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(homePrefix() + "Client.Hdf  Status=     1"), std::string::npos)
        << boxes.shown()[0].text;
    // The open house keeps its own file name.
    EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), "/elsewhere/OPEN.HDF");

    // A second run finds the file there and leaves it as it is.
    BATCHSAVE();
    EXPECT_EQ(home.read("Client.Hdf"), saved);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[1].text.find("Client.Hdf  Status=     0"), std::string::npos);
}

class BatchFoundationFile : public BatchSave {
protected:
    // Fills foundation f with a type, a first real of 2.0 and codes of different lengths, so that
    // each code can be recognised in its column of the code line. Both indices count from 1.
    void foundation(int f, int type) {
        BSMT96.iFndatn(f, 1) = type;
        BSMT96.rFndatn(f, 1) = 2.0f;
        BSMT96C.cFnd2(f, 2).assign("AB");
        BSMT96C.cFnd3(f).assign("C3C");
        BSMT96C.cFnd5(f).assign("D5D5D");
        BSMT96C.cFnd7(f).assign("E7E7E7E");
        BSMT96C.cFnd10(f, 1).assign("F10F10F10F");
        BSMT96C.cFnd10(f, 2).assign("G10G10G10G");
    }
};

// The wall entry in group 15 refers to foundation 1 through LinRef. That foundation is written
// with 2.30 instead of 2.00 and gets the wall's code and an extra line with 1.500. Foundation 2
// keeps 2.00, has a code of zeros and no extra line. The record itself must still hold 2.0.
TEST_F(BatchFoundationFile, PonyWallRaisesTheBasementOnlyInTheFile) {
    RAWDAT.GenDes(79) = int16_t{2};
    RAWDAT.GenDes(80) = int16_t{1};
    foundation(1, 2);
    foundation(2, 3);
    RAWDAT.NCOMP(15) = int16_t{1};
    RAWDAT.LinRef(1) = int16_t{1};
    RAWCHR.CmpCod(15, 1).assign("PONY000001");
    CALDAT.ELANET(15, 1) = 1.5f;
    BATCHSAVE();
    const std::vector<std::string> expected = {
        "21        2310",
        "   2   0   0   0   0   0   0   0   0   0   0   0",
        "      2.30      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "AB        C3C       D5D5D     E7E7E7E   F10F10F10F G10G10G10G PONY000001",
        "   1.500",
        "   3   0   0   0   0   0   0   0   0   0   0   0",
        "      2.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "      0.00      0.00      0.00      0.00      0.00      0.00      0.00      0.00",
        "AB        C3C       D5D5D     E7E7E7E   F10F10F10F G10G10G10G 0000000000",
    };
    EXPECT_EQ(lines("TEST1.V80"), expected);
    EXPECT_FLOAT_EQ(BSMT96.rFndatn(1, 1), 2.0f);
}

// Eight foundations are entered and six are written, after a box that states the number found.
// Without a pony wall a foundation takes six lines (one of integers, four of reals, one of codes),
// so the file has 1 + 6 * 6 = 37 lines.
TEST_F(BatchFoundationFile, KeepsSixFoundationsOfEight) {
    for (int f = 1; f <= 8; ++f) foundation(f, 2);
    BATCHSAVE();
    const auto out = lines("TEST1.V80");
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0], "00        222222    000000");
    EXPECT_EQ(out.size(), 1u + 6u * 6u);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxes.shown()[0].text.find("The house has  8 foundations"), std::string::npos);
    EXPECT_NE(boxes.shown()[1].text.find("TEST1.V71  Status=     1"), std::string::npos);
}

}  // namespace
}  // namespace ovt
