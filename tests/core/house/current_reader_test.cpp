// The reader of current-edition files on files the tests write and then
// damage, cut or alter: refused counts and check words that leave the open
// house as it was, the check points, the trailing statements that may be
// missing, the format markers of earlier revisions, and the repairs.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/io_status.h"
#include "core/services/texts/text_store.h"
#include "house_file_support.h"

namespace ovt::testing {
namespace {

namespace layout = new_house_file;

// Positions in the file of the words a test alters.
constexpr std::size_t genDes65(int k) { return layout::kDesignWords65 + 2 * (k - 65); }
// Takes the design word's own number, from 129 up, and counts two bytes a word: genDes129(131) is
// kDesignWords129 + 4. Words below 129 belong to genDes65.
constexpr std::size_t genDes129(int k) { return layout::kDesignWords129 + 2 * (k - 129); }
constexpr std::size_t kDevicesInHeader = layout::kHeader + 795;
constexpr std::size_t kMeters = layout::kAfterEnergyCode + 2560 + 516 + 1536 + 1520;  // 43, interactive host
constexpr std::size_t kRoomBlock = layout::kSize - 90;  // the room block comes before 61

// The tests share one pattern: fill the records, save, damage the bytes, open a different house,
// load, and compare. Damaging bytes instead of records matters, since it gives the reader a file
// that the save itself would not produce.
class CurrentReaderTest : public HouseFileTest {
protected:
    // Saves the house as it is, lets `alter` change the file's bytes and
    // writes them back as house.hdf.
    void saveAltered(const std::function<void(std::string&)>& alter) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on and may report further failures caused by the first.
        ASSERT_EQ(save("house.hdf"), 0);
        std::string file = fileBytes("house.hdf");
        alter(file);
        writeFile("house.hdf", file);
    }

    // An open house that differs from a new house.
    static void openAnotherHouse() {
        // NEWHSE comes first to clear what the saved house left in the records. The values after
        // it differ from a new house, so a reader that reset the records before refusing the file
        // would be noticed.
        NEWHSE();
        RAWCHR.HseId0(1).assign("The house that was open");
        RAWDAT.NCOMP(2) = 4;
        ROOMDAT.NROOM = 1;
    }

    // Builds the error line through the same message text and composer as the program, so the
    // tests depend on location and status but not on the wording.
    std::string errorLine(int32_t location, int32_t status) const {
        return composeLine(messageText(house::kFileErrorMessage), {"9.33 ", location, status});
    }
};

// One damaged count. The function house runs after NEWHSE and before the save, to set up what must
// be in the file; alter then raises the count in the bytes; location is the number the error line
// must carry.
struct CurrentRefusedCount {
    const char* what;
    std::function<void()> house;  // the house saved
    std::function<void(std::string&)> alter;
    int32_t location;
};

TEST_F(CurrentReaderTest, CountBeyondItsTableRefusesTheFileAndKeepsTheOpenHouse) {
    // Only the count is raised, and the file keeps the length of the smaller house. The expected
    // status is kCountOutOfRange, so the reader has to reject the count itself instead of reading
    // on until the file ends.
    const CurrentRefusedCount cases[] = {
        {"13 fuel-rate rows", [] {}, [](std::string& f) { patch<int16_t>(f, genDesInHeader(21), 13); }, 101},
        {"65 doors", [] {}, [](std::string& f) { patch<int16_t>(f, componentsInHeader(3), 65); }, 102},
        {"65 ceilings", [] {}, [](std::string& f) { patch<int16_t>(f, componentsInHeader(1), 65); }, 2},
        {"33 window code entries", [] {},
         [](std::string& f) { patch<int16_t>(f, kWindowCodeEntriesInHeader, 33); }, 3},
        {"32 user codes", [] {}, [](std::string& f) { patch<int16_t>(f, genDesInHeader(46), 32); }, 9},
        {"9 lintels", [] {}, [](std::string& f) { patch<int16_t>(f, genDesInHeader(47), 9); }, 9},
        {"25 foundations", [] {},
         [](std::string& f) {
             // The number of foundations stands in the file twice, as design words 78 and 131.
             // Both are patched so that they agree on 25.
             patch<int16_t>(f, genDes65(78), 25);
             patch<int16_t>(f, genDes129(131), 25);
         },
         9100},
        {"33 rooms", [] {}, [](std::string& f) { patch<int16_t>(f, genDes129(130), 33); }, 107},
        {"17 fuel-cost devices",
         [] {
             // The case needs a house with results and one fuel-cost device before the count can
             // be raised from 1 to 17 in the header.
             RAWDAT.resultsFlag() = 1;
             FUELC01.FCVALID = 1;
             FUELC01.NDEV = 1;
         },
         [](std::string& f) { patch<int16_t>(f, kDevicesInHeader, 17); }, 8},
        {"129 readings of meter 2",
         [] {
             // kMeters is the position in a file saved on the interactive host, so the host word
             // must be set before the save. The counts are four-byte words, which puts meter 2 at
             // kMeters + 4.
             DEVICE.IODFLT(23) = kInteractiveProgram;
             METER01.MTRNRD(2) = 1;
         },
         [](std::string& f) { patch<int32_t>(f, kMeters + 4, 129); }, 1102},
        {"65 ceilings in a room",
         [] {
             ROOMDAT.NROOM = 1;
             ROOMDAT.NROOMC(1, 1) = 1;
         },
         [](std::string& f) { patch<int32_t>(f, kRoomBlock + 16, 65); }, 9002},
    };
    switchRouterOn();
    for (const CurrentRefusedCount& refused : cases) {
        NEWHSE();
        refused.house();
        saveAltered(refused.alter);
        openAnotherHouse();
        // The snapshot is taken after the other house is opened and right before the load, so that
        // any difference found later comes from the load.
        const CarriedRecords open = CarriedRecords::now();
        EXPECT_EQ(load("house.hdf"), house::kCountOutOfRange) << refused.what;
        EXPECT_EQ(differences(open, CarriedRecords::now()), std::vector<std::string>{}) << refused.what;
        EXPECT_TRUE(routed(errorLine(refused.location, house::kCountOutOfRange))) << refused.what;
        // The meter case switches to the interactive host. Without this reset the next cases would
        // be saved in the other layout and their patches could hit the wrong bytes.
        DEVICE.IODFLT(23) = kPlainHost;
    }
}

// One real of the file. The function house puts the given value there and also sets the count or
// flag that goes with it, such as NCOMP(1) = 1 for a ceiling's area.
struct RefusedReal {
    const char* what;
    std::function<void(float)> house;  // the house saved, holding the marker in the real
    int32_t location;
};

// A real the house file carries, set to a value found once in the file and
// then replaced there by a NaN or an infinity: the file is refused as one
// with a damaged count is, and the open house stays as it was. The value is
// one every form takes for these reals (a basement heated to 57 C), so the
// file as saved opens.
TEST_F(CurrentReaderTest, ARealThatIsNotFiniteRefusesTheFileAndKeepsTheOpenHouse) {
    // Static, so that the lambda below can take its address without capturing it. The search
    // relies on the exact four bytes of this value.
    static constexpr float kMarker = 57.3291f;
    const RefusedReal cases[] = {
        {"the main-floor temperature", [](float v) { RAWDAT.TMAIN = v; }, 1},
        {"a design real", [](float v) { RAWDAT.GenDat(97) = v; }, 11},
        {"a ceiling's area",
         [](float v) {
             RAWDAT.NCOMP(1) = 1;
             CALDAT.ARENT(1, 1) = v;
         },
         2},
        {"a window's tilt",
         [](float v) {
             RAWDAT.NCOMP(18) = 1;
             RAWDAT.WndRel(1, 1, 1) = v;
         },
         3},
        {"a month's heating load of the results",
         [](float v) {
             RAWDAT.resultsFlag() = 1;
             HEATPM.HTLODM(1) = v;
         },
         6},
        {"a foundation real",
         [](float v) {
             RAWDAT.GenDes(78) = 1;
             BSMT96.iFndatn(1, 1) = 2;
             BSMT96.rFndatn(1, 5) = v;
         },
         9100},
        {"a quick-entry value",
         [](float v) {
             // The quick-entry model is left out of the file on a core-only host, so this case has
             // to be saved as the interactive program.
             DEVICE.IODFLT(23) = kInteractiveProgram;
             QEM001.QemRel(69) = v;  // a heating capacity in kW, in the form's range when finite
         },
         16},
        {"a room's floor area",
         [](float v) {
             ROOMDAT.NROOM = 1;
             ROOMDAT.ROOMFA(1) = v;
         },
         9001},
    };
    // All three are tried because they slip through different checks: a NaN compares false with
    // every bound, while an infinity passes a test that has a limit on one side only.
    const float notFinite[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    switchRouterOn();
    for (const RefusedReal& refused : cases) {
        for (const float value : notFinite) {
            NEWHSE();
            refused.house(kMarker);
            ASSERT_EQ(save("house.hdf"), 0);
            // Shows that the house is accepted with the finite marker. Otherwise a refusal further
            // down could have some other cause than the replaced real.
            ASSERT_EQ(load("house.hdf"), 0) << refused.what << ": the file as saved";
            // The load just done has replaced the records and may have repaired some, so the house
            // is built again before the second save.
            NEWHSE();
            refused.house(kMarker);
            saveAltered([value](std::string& f) {
                const std::string marker(reinterpret_cast<const char*>(&kMarker), sizeof kMarker);
                const std::size_t at = f.find(marker);
                ASSERT_NE(at, std::string::npos);
                // The marker must occur exactly once. With a second match it would be unclear
                // which real was replaced, and the expected location would prove nothing. A failed
                // ASSERT here leaves only the lambda, and the file is then written back unpatched.
                ASSERT_EQ(f.find(marker, at + 1), std::string::npos);
                patch<float>(f, at, value);
            });
            // The damaged file is loaded on the plain host in every case, so the quick-entry real
            // must be refused there too.
            DEVICE.IODFLT(23) = kPlainHost;
            openAnotherHouse();
            const CarriedRecords open = CarriedRecords::now();
            EXPECT_EQ(load("house.hdf"), house::kRealNotFinite) << refused.what << " " << value;
            EXPECT_EQ(differences(open, CarriedRecords::now()), std::vector<std::string>{}) << refused.what;
            // Two lines are expected for one refusal: the message that a real was refused, with
            // its location, and the general error line with location and status.
            EXPECT_TRUE(routed(composeLine(messageText(house::kRealRefusedMessage), {refused.location})))
                << refused.what;
            EXPECT_TRUE(routed(errorLine(refused.location, house::kRealNotFinite))) << refused.what;
        }
    }
}

TEST_F(CurrentReaderTest, WrongCheckWordRefusesTheFileAndKeepsTheOpenHouse) {
    switchRouterOn();
    RAWDAT.GenDes(84) = 1;
    constexpr std::size_t kCheckWordAt = layout::kAfterHeaters + 2064;
    // One less than the right word, the smallest error possible. The braces make the compiler
    // reject a check word that does not fit in 16 bits.
    saveAltered([](std::string& f) { patch<int16_t>(f, kCheckWordAt, int16_t{house::kCheckWord - 1}); });
    openAnotherHouse();
    const CarriedRecords open = CarriedRecords::now();
    EXPECT_EQ(load("house.hdf"), house::kCheckWordWrong);
    EXPECT_EQ(differences(open, CarriedRecords::now()), std::vector<std::string>{});
    EXPECT_TRUE(routed(errorLine(13, house::kCheckWordWrong)));
    EXPECT_TRUE(routed(
        composeLine(messageText(house::kFileNotReadMessage), {"9.33 ", int32_t{house::kCheckWordWrong}})));
}

// Every field set here is non-blank in the saved house. After the cut only FileID, which lies
// before it, may come back; the company gets its placeholder text and the others are blank. A
// missing tail is thus no error, as long as the file ends exactly after the trailer.
TEST_F(CurrentReaderTest, FileEndingAfterTheTrailerLoadsWithDefaults) {
    RAWCHR.Company.assign("Builders Inc.");
    RAWCHR.FileID.assign("FILE-0001");
    QEM002.QemInfo(1).assign("first project line");
    QEM005.BldrName.assign("A builder");
    RAWCHR.JSTTXT.assign("Because.");
    RAWCHR.HseId0(8).assign("SPHModel 3");
    QEM005.HtgModel.assign("Furnace 2000");
    // An earlier revision: no heating model statement, and the file ends
    // after the trailing check point.
    saveAltered([](std::string& f) {
        // Design word 171 announces the heating model statement. It is cleared so that the file
        // does not promise a statement that the cut removes.
        patch<int16_t>(f, genDes129(171), 0);
        f.resize(layout::kCompany);
    });
    openAnotherHouse();
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(text(RAWCHR.FileID), "FILE-0001");
    EXPECT_EQ(text(RAWCHR.Company), "Company NOT defined~");
    EXPECT_EQ(text(QEM002.QemInfo(1)), "");
    EXPECT_EQ(text(QEM005.BldrName), "");
    EXPECT_EQ(text(RAWCHR.JSTTXT), "");
    EXPECT_EQ(text(RAWCHR.HseId0(8)), "");
    EXPECT_EQ(text(QEM005.HtgModel), "");
}

// The counterpart of the test above: twenty bytes into the trailer the file is broken off, not
// merely older, so the load fails with the end-of-file status and changes nothing.
TEST_F(CurrentReaderTest, FileEndingInsideTheTrailerFailsAndKeepsTheOpenHouse) {
    saveAltered([](std::string& f) { f.resize(layout::kTrailer + 20); });
    openAnotherHouse();
    const CarriedRecords open = CarriedRecords::now();
    EXPECT_EQ(load("house.hdf"), kIoEndOfFile);
    EXPECT_EQ(differences(open, CarriedRecords::now()), std::vector<std::string>{});
}

// The version word lies five bytes into a check point. The same wrong value is put into the middle
// one and the trailing one in turn, and the reported location, 3264 or 107, tells which of them
// was met.
TEST_F(CurrentReaderTest, VersionOtherThan800AtACheckPointIsReported) {
    const std::pair<std::size_t, int32_t> checkPoints[] = {{layout::kMiddleCheckPoint, 3264},
                                                           {layout::kTrailer, 107}};
    for (const auto& [at, location] : checkPoints) {
        NEWHSE();
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding by name.
        saveAltered([at = at](std::string& f) { patch<int16_t>(f, at + 5, 799); });
        switchRouterOn();
        EXPECT_EQ(load("house.hdf"), house::kVersionMismatch);
        const std::vector<std::string> expected{
            composeLine(messageText(house::kFileNotReadMessage), {"9.33 ", 799, 0}),
            composeLine(messageText(house::kVersionExpectedMessage), {800}),
            composeLine("(a,i5)", {" ErrLoc@5 =", location}),
            " Reading File =" + pathOf("Houses/house.hdf"),
        };
        for (const std::string& line : expected) EXPECT_TRUE(routed(line)) << line;
    }
}

TEST_F(CurrentReaderTest, FileOfAnEarlierFormatLevelGoesToThe87xReader) {
    switchRouterOn();
    // Only the header statement of the earlier revision: the 8.7x reader
    // reads it again and meets the end of the file at the next statement.
    saveAltered([](std::string& f) {
        patch<int16_t>(f, genDesInHeader(63), 3);
        f.resize(house::kCheckPointBytes + house::kHeaderStatementBytes);
    });
    EXPECT_EQ(load("house.hdf"), kIoEndOfFile);
    // The status alone would not show which reader ran, since a file cut in the trailer gives the
    // same one. The location is the distinguishing part.
    EXPECT_TRUE(routed(errorLine(3261, kIoEndOfFile)));
}

TEST_F(CurrentReaderTest, FileWithoutTheLaterStatementsKeepsNewHouseValues) {
    // These values differ from those of a new house, so the checks at the end fail if anything of
    // the removed statements is still picked up.
    RAWDAT.GenDes(200) = 77;
    BSMT96C.cFnd10(3, 2).assign("1234567890");
    QEM005.HtgModel.assign("Boiler");
    // Cut out what an earlier revision did not write: the design words
    // 129-256 (30), the foundation codes and header foundations (49, 50)
    // and the heating model (61), with the markers that announce 30 and 49;
    // the markers of 50 and 61 are among the design words 129-256.
    saveAltered([](std::string& f) {
        patch<int16_t>(f, genDes65(124), 0);
        patch<int16_t>(f, genDes65(116), 0);
        const std::size_t afterDesignWords = layout::kDesignWords129 + 896;
        const std::size_t foundationCodes = layout::kAfterEnergyCode + 9536;
        const std::size_t trailingGroup = 51 + 1162;  // 51 to 58
        // Joins three pieces: everything before design word 129, the part from after those words
        // to the foundation codes, and the group from the trailer on, 51 + 1162 = 1213 bytes long.
        // All positions refer to the uncut file, which holds because the right side is complete
        // before f is assigned.
        f = f.substr(0, layout::kDesignWords129) +
            f.substr(afterDesignWords, foundationCodes - afterDesignWords) +
            f.substr(layout::kTrailer, trailingGroup);
    });
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(RAWDAT.GenDes(200), 0);
    EXPECT_EQ(text(BSMT96C.cFnd10(3, 2)), "0000000000");
    EXPECT_EQ(text(QEM005.HtgModel), "");
    EXPECT_EQ(QEM001.QemOpt(161), -1);
}

// Reference 0 together with a city the library does not know leaves nothing to look up. The first
// entry is taken with its name and region, and the message names both cities, padded to 20
// characters.
TEST_F(CurrentReaderTest, HouseWithoutWeatherLocationGetsTheLibrarysFirst) {
    switchRouterOn();
    RAWDAT.WTHRF = 0;
    RAWCHR.WTHCTY.assign("NOWHERE");
    ASSERT_EQ(save("house.hdf"), 0);
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(RAWDAT.WTHRF, 1);
    EXPECT_EQ(text(RAWCHR.WTHCTY), "CITY 1");
    EXPECT_EQ(RAWDAT.WTHREG, DIRWTH.LOCREG(1));
    EXPECT_TRUE(routed(composeLine(messageText(1553), {chars<20>("NOWHERE"), chars<20>("CITY 1")})));
}

// Entries with a zero layer count or lintel kind are removed and the rest move up in order. Codes
// 1, 3 and 5 become 1, 2 and 3, so uCodNL(3) is the 1 of the fifth; lintel 3 moves to place 2.
// GenDes(46) must follow the new count, and the places after the last entry are zero again.
TEST_F(CurrentReaderTest, UserCodesAndLintelsWithoutContentAreDropped) {
    CODAT1.nUsrCod = 5;
    const int16_t layers[] = {2, 0, 3, 0, 1};
    for (int u = 1; u <= 5; ++u) {
        CODAT1.uCodNL(u) = layers[u - 1];
        CODAT2.uStrCd(u).assign("U1CODE" + std::to_string(u));
    }
    CODAT1.nUsrLin = 3;
    const int16_t kinds[] = {1, 0, 2};
    for (int i = 1; i <= 3; ++i) {
        CODAT1.uLinInt(i, 1) = kinds[i - 1];
        CODAT2.uLinCod(i).assign("LIN" + std::to_string(i) + "-LONGER-NAME");
    }
    ASSERT_EQ(save("house.hdf"), 0);
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(CODAT1.nUsrCod, 3);
    EXPECT_EQ(RAWDAT.GenDes(46), 3);
    EXPECT_EQ(text(CODAT2.uStrCd(1)), "U1CODE1");
    EXPECT_EQ(text(CODAT2.uStrCd(2)), "U1CODE3");
    EXPECT_EQ(text(CODAT2.uStrCd(3)), "U1CODE5");
    EXPECT_EQ(CODAT1.uCodNL(3), 1);
    EXPECT_EQ(CODAT1.uCodNL(4), 0);
    EXPECT_EQ(CODAT1.nUsrLin, 2);
    EXPECT_EQ(CODAT1.uLinInt(2, 1), 2);
    EXPECT_EQ(CODAT1.uLinInt(3, 1), 0);
    EXPECT_EQ(text(CODAT2.uLinCod(2)), "LIN3-LON");  // the lintel's own identifier, 8 characters
}

// None of these values makes the load fail; each is replaced by a fixed one, as 9 in GenDes(4)
// becomes 4 and 5.0 in ABSVL1 becomes 0.4. MASSTB has to match the repaired class 4, so it depends
// on GenDes(4) being corrected first.
TEST_F(CurrentReaderTest, ValuesOutOfRangeAreRepaired) {
    RAWDAT.GenDes(4) = 9;
    RAWDAT.GenDes(14) = 0;
    RAWDAT.GenDes(15) = 0;
    RAWDAT.GenDes(16) = -1;
    RAWDAT.GenDes(85) = 0;
    RAWDAT.values47310(4) = 87.5f;
    RAWDAT.ABSVL1 = 5.0f;
    CALDAT.EffMF = 0.0f;
    ASSERT_EQ(save("house.hdf"), 0);
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(RAWDAT.GenDes(4), 4);
    EXPECT_EQ(CALDAT.MASSTB, CONDAT.wallClassValues(4));
    EXPECT_EQ(RAWDAT.GenDes(14), 10);
    EXPECT_EQ(RAWDAT.GenDes(15), 2);
    EXPECT_EQ(RAWDAT.GenDes(16), 2);
    EXPECT_EQ(RAWDAT.GenDes(85), 1);
    // Not a repair: the 87.5 set through values47310(4) must be found in GenDat(67) after the
    // load.
    EXPECT_EQ(RAWDAT.GenDat(67), 87.5f);
    EXPECT_EQ(RAWDAT.ABSVL1, 0.4f);
    EXPECT_EQ(CALDAT.EffMF, 1.0f);
}

// With 72 in the marker word the stored tilts are not used at all. Each of the 8 by 64 places
// becomes 181.1, including the one set to 45.0 and those without a window. The marker is raised to
// 73 in the records, so the next save no longer announces the old form.
TEST_F(CurrentReaderTest, WindowTiltsOfFilesBeforeMarker73BecomeVertical) {
    RAWDAT.WndRel(3, 1, 5) = 45.0f;
    saveAltered([](std::string& f) { patch<int16_t>(f, genDes65(73), 72); });
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(RAWDAT.GenDes(73), 73);
    for (std::size_t m = 1; m <= 8; ++m) {
        for (std::size_t j = 1; j <= 64; ++j) EXPECT_EQ(RAWDAT.WndRel(m, 1, j), 181.1f);
    }
}

// Runs the same helpers as the interactive program. The host word is set after the base class's
// SetUp so that nothing done there can undo it.
class InteractiveReaderTest : public CurrentReaderTest {
protected:
    void SetUp() override {
        CurrentReaderTest::SetUp();
        DEVICE.IODFLT(23) = kInteractiveProgram;
    }
};

TEST_F(InteractiveReaderTest, FileWithoutQuickEntryModelTakesTheHouseDate) {
    // The host is switched twice: plain for the save, so that the model is missing from the file,
    // and interactive for the load, which then has to fill the model's date words 95 to 97 from
    // design words 65 to 67.
    DEVICE.IODFLT(23) = kPlainHost;  // a core-only host writes no model
    RAWDAT.GenDes(65) = 2024;
    RAWDAT.GenDes(66) = 5;
    RAWDAT.GenDes(67) = 17;
    ASSERT_EQ(save("house.hdf"), 0);
    DEVICE.IODFLT(23) = kInteractiveProgram;
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(QEM001.QemOpt(95), 2024);
    EXPECT_EQ(QEM001.QemOpt(96), 5);
    EXPECT_EQ(QEM001.QemOpt(97), 17);
}

TEST_F(InteractiveReaderTest, RowHouseWithoutSharedWallLengthTakesTheDepth) {
    QEM001.QemOpt(4) = 4;
    QEM001.QemRel(2) = 7.5f;
    QEM001.QemRel(240) = 0.0f;
    ASSERT_EQ(save("house.hdf"), 0);
    // Clears boxes the save may have shown, so the one checked at the end comes from the load. The
    // length filled in, 15.0, is twice the 7.5 in QemRel(2).
    boxes.clear();
    ASSERT_EQ(load("house.hdf"), 0);
    EXPECT_EQ(QEM001.QemRel(240), 15.0f);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("row house"), std::string::npos);
}

// The same choice means different things under different numberings: 4 stays 4 under numbering 3
// but becomes 8 under numbering 1. The choices 13 under numbering 0 and 16 under numbering 1 end
// up as 1. In every case QemOpt(154), saved as 0, is 3 after the load.
TEST_F(InteractiveReaderTest, VentilationChoiceFollowsTheNumberingTheFileStates) {
    struct Case {
        int32_t numbering, before, after;
    };
    const Case cases[] = {{3, 4, 4}, {0, 2, 2}, {2, 12, 9}, {0, 13, 1}, {1, 4, 8}, {1, 16, 1}};
    // The model's options are four-byte words and this run of them starts at number 129, so word
    // 164 lies 4 * 35 = 140 bytes in.
    const std::size_t numbering = layout::kAfterEnergyCode + 2560 + 516 + 4 * (164 - 129);
    for (const Case& c : cases) {
        NEWHSE();
        QEM001.QemOpt(153) = c.before;
        QEM001.QemOpt(154) = 0;
        saveAltered([&](std::string& f) { patch<int32_t>(f, numbering, c.numbering); });
        ASSERT_EQ(load("house.hdf"), 0);
        EXPECT_EQ(QEM001.QemOpt(153), c.after) << "numbering " << c.numbering << ", choice " << c.before;
        EXPECT_EQ(QEM001.QemOpt(154), 3);
    }
}

// Choices 0 and 1 both become 1, and 2 becomes 3. The choice is set again in each round because
// the load before it has left the renumbered value in the record.
TEST_F(InteractiveReaderTest, FilesOfVersionsBefore249RenumberTheVentilationChoice) {
    FILNAM.VERNUM.assign("2.40");
    const std::pair<int32_t, int32_t> choices[] = {{0, 1}, {1, 1}, {2, 3}};
    for (const auto& [before, after] : choices) {
        QEM001.QemOpt(153) = before;
        ASSERT_EQ(save("house.hdf"), 0);
        ASSERT_EQ(load("house.hdf"), 0);
        EXPECT_EQ(QEM001.QemOpt(153), after) << before;
    }
}

}  // namespace
}  // namespace ovt::testing
