// The house file the writer produces: a new house's file byte for byte at
// its check points, the bytes each conditional statement adds, the markers
// stamped into the records, and a failed save that keeps the previous file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <iterator>
#include <functional>
#include <string>

#include "core/house/house_file_format.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/qem005.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "house_file_support.h"

namespace ovt::testing {
namespace {

namespace layout = new_house_file;
using house::kCountOutOfRange;

// The number after the tag is a 16-bit word with its low byte first: 0x20 + 0x03 * 256 = 32 + 768
// = 800. A check point is therefore 5 + 2 = 7 bytes, which is why the header statement begins at
// byte 7.
const std::string kCheckPoint = std::string("9.33 ") + '\x20' + '\x03';  // the tag and 800

// Copies the bytes out instead of casting a pointer, because statements begin at odd positions
// such as 7, where a float or an int16_t is not aligned. Nothing checks the range: the caller must
// know that `at` plus the size of T lies within the file.
template <typename T>
T fileValueAt(const std::string& file, std::size_t at) {
    T value;
    std::memcpy(&value, file.data() + at, sizeof value);
    return value;
}

using HouseFileWriterTest = HouseFileTest;

TEST_F(HouseFileWriterTest, NewHouseFileHoldsTheAlwaysWrittenStatementsAndTheVentilator) {
    ASSERT_EQ(save("new.hdf"), 0);
    const std::string file = fileBytes("new.hdf");
    // An ASSERT, since the positions below hold only for a file of this exact size, and substr
    // throws when its start lies past the end.
    ASSERT_EQ(file.size(), layout::kSize);
    EXPECT_EQ(file.substr(0, 7), kCheckPoint);
    EXPECT_EQ(file.substr(layout::kMiddleCheckPoint, 7), kCheckPoint);
    EXPECT_EQ(file.substr(layout::kTrailer, 7), kCheckPoint);
    // The trailer statement is the check point (7 bytes), 12 blanks and the 32 bytes of FileID.
    // That makes 51 bytes, so it ends at 43095 + 51 = 43146, where the company statement starts.
    EXPECT_EQ(file.substr(layout::kTrailer + 7, 12), std::string(12, ' '));
    EXPECT_EQ(file.substr(layout::kTrailer + 19, 32), RAWCHR.FileID.view());
    EXPECT_EQ(file.substr(layout::kCompany, 32), RAWCHR.Company.view());
    // Reads 480 bytes onward from the first element, so the comparison relies on the HseId0
    // elements lying next to each other in the record, in the order the file has them.
    EXPECT_EQ(file.substr(layout::kHeader, 480), std::string(RAWCHR.HseId0(1).data(), 480));
    EXPECT_EQ(fileValueAt<int16_t>(file, layout::kHeader + 600 + 2 * 62), house::kFormatLevel);  // GenDes(63)
    // This statement starts with GenDes(65), two bytes a word, so GenDes(124) lies 2 * 59 = 118
    // bytes into it, at 1991 + 118 = 2109.
    EXPECT_EQ(fileValueAt<int16_t>(file, layout::kDesignWords65 + 2 * (124 - 65)), 256);         // GenDes(124)
    EXPECT_EQ(file.substr(file.size() - 90, 30), QEM005.HtgModel.view());
}

TEST_F(HouseFileWriterTest, TagFollowsTheProgramVersionText) {
    FILNAM.VERNUM.assign("2.74");
    ASSERT_EQ(save("lumiva.hdf"), 0);
    const std::string file = fileBytes("lumiva.hdf");
    EXPECT_EQ(file.substr(0, 5), "2.74 ");
    EXPECT_EQ(file.substr(layout::kMiddleCheckPoint, 5), "2.74 ");
}

// A save also writes into the records in memory, so the expectations read RAWDAT, RAWCHR and
// QEM001 after the save and not the file. The foundation slots are filled with gaps on purpose:
// types 2 and 7 count and 8 does not, which gives a count of 2 and not 3.
TEST_F(HouseFileWriterTest, SaveStampsTheFormatMarkersAndDerivedCounts) {
    CODAT1.nUsrLin = 2;
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.iFndatn(5, 1) = 7;
    BSMT96.iFndatn(6, 1) = 8;  // not a foundation type
    ROOMDAT.NROOM = 0;
    RETSCR.PVCNT = 0;
    ASSERT_EQ(save("house.hdf"), 0);
    const std::pair<int, int16_t> expected[] = {
        {26, 0},    {46, 0},    {47, 2},    {60, 0},    {63, 4},    {64, 256},  {72, 73},
        {73, 73},   {78, 2},    {86, 0},    {89, 256},  {107, 107}, {112, 112}, {115, 115},
        {116, 116}, {124, 256}, {130, 0},   {131, 2},   {137, 1},   {138, 1},   {153, 1},
        {164, 0},   {170, 1},   {171, 1}};
    for (const auto& [k, value] : expected) EXPECT_EQ(RAWDAT.GenDes(k), value) << "GenDes(" << k << ")";
    EXPECT_EQ(RAWCHR.FUELCI(1), 'N');
    EXPECT_EQ(QEM001.QemOpt(164), 3);
    EXPECT_EQ(QEM001.QemOpt(137), 0);  // the test library holds 80 locations, not the current one
    EXPECT_EQ(ECODAT.CaseOpt(2, 137), 0);
}

// The host kind in IODFLT(23) decides what the save makes of GenDes(86). Here 2 is kept while 0
// and -1 both become 3; without this setting the stamping test above expects 0. Each turn sets the
// word again because the save before it changed the record.
TEST_F(HouseFileWriterTest, InteractiveHostKeepsAQuickEntryModelOrMakesOne) {
    DEVICE.IODFLT(23) = kInteractiveProgram;
    for (const auto& [before, after] : {std::pair<int16_t, int16_t>{0, 3}, {2, 2}, {-1, 3}}) {
        RAWDAT.GenDes(86) = before;
        ASSERT_EQ(save("house.hdf"), 0);
        EXPECT_EQ(RAWDAT.GenDes(86), after) << "from " << before;
    }
}

// The cut shows in two places: the record itself is lowered from 15 to 12, and the file grows by
// 12 rows of 40 bytes, 480, where 15 rows would have added 600. The router has to be on before the
// save for the diagnostic to be caught.
TEST_F(HouseFileWriterTest, FuelRateRowsBeyondTwelveAreCutWithADiagnostic) {
    switchRouterOn();
    RAWDAT.GenDes(21) = 15;
    ASSERT_EQ(save("house.hdf"), 0);
    EXPECT_EQ(RAWDAT.GenDes(21), 12);
    EXPECT_EQ(fileBytes("house.hdf").size(), layout::kSize + 12 * 40);
    EXPECT_NE(routedLines().find("Gendes(21) bigger than 12; =       15"), std::string::npos);
}

// One case of the table below: a change to a new house and the number of bytes by which its file
// must then exceed layout::kSize. `what` only labels a failure.
struct AddedStatement {
    const char* what;
    std::function<void()> setUp;
    std::size_t bytes;
};

// Each size is written as a sum with a term for each statement or part. Component values take 16
// bytes for the type plus 8 for each component, so two doors add 6 + (16 + 16) + 48 = 86 bytes.
// Each of the three foundations adds 257 + 48 + 16 + 12 + 4 = 337, or 1011 together. When a
// statement's layout changes, its term here has to change with it.
TEST_F(HouseFileWriterTest, EachConditionalStatementAddsItsBytes) {
    const AddedStatement cases[] = {
        {"a user weather file", [] { RAWDAT.WTHRF = -2; }, 296},
        {"two doors: locations, values, codes",
         [] { RAWDAT.NCOMP(3) = 2; }, 2 * 3 + (16 + 2 * 8) + 2 * 24},
        {"a main wall: values, codes, wall codes",
         [] { RAWDAT.NCOMP(2) = 1; }, (16 + 8) + 24 + 384},
        {"a ceiling: values, codes, section rows, ceiling values",
         [] { RAWDAT.NCOMP(1) = 1; }, (16 + 8) + 24 + 12 + 568},
        {"two components of type 26, 44 bytes each", [] { RAWDAT.NCOMP(26) = 2; }, 16 + 2 * 44},
        {"a window of group 3", [] { RAWDAT.NCOMP(20) = 1; }, (16 + 8) + 4 + 43},
        {"two window code entries", [] { CALDAT.UWNUM = 2; }, 2 * 58},
        {"an air conditioner", [] { RAWCHR.AIRCON.assign("Y"); }, 70},
        {"results, with the ventilator's months and the placement table",
         [] { RAWDAT.resultsFlag() = 1; }, 156 + 380 + 592 + 3780},
        {"the system tables and check word", [] { RAWDAT.GenDes(84) = 1; }, 2066},
        {"a user code", [] { CODAT1.nUsrCod = 1; }, 722},
        {"a user lintel", [] { CODAT1.nUsrLin = 1; }, 70},
        {"three foundations, attached each to each",
         [] { for (int f = 1; f <= 3; ++f) BSMT96.iFndatn(f, 1) = 3; }, 3 * (257 + 3 * 16 + 16 + 3 * 4 + 4)},
        {"a room with a ceiling",
         [] {
             // One room with one component of type 1, a ceiling. The terms below come to 172 + 8 +
             // 62 + 8 + 512 = 762 bytes.
             ROOMDAT.NROOM = 1;
             ROOMDAT.NROOMC(1, 1) = 1;
         },
         172 + 8 + (10 + 12 + 32 + 8) + 8 + 512},
        {"the justifications", [] { RAWDAT.GenDes(162) = 1; }, 1344},
        {"the photovoltaic array", [] { RETSCR.PVCNT = 1; }, 124},
    };
    for (const AddedStatement& added : cases) {
        // Starts each case from a new house again; otherwise the statements of earlier cases would
        // stay in the file and their bytes would add up.
        NEWHSE();
        added.setUp();
        ASSERT_EQ(save("house.hdf"), 0) << added.what;
        EXPECT_EQ(fileBytes("house.hdf").size(), layout::kSize + added.bytes) << added.what;
    }
}

// Type 4 is set before type 2, so that the order in the file can only come from the type numbers.
// With one component, the type 2 values take 16 + 8 = 24 bytes, and the type 4 values begin right
// after them.
TEST_F(HouseFileWriterTest, ComponentTypesFollowEachOtherInIncreasingOrder) {
    RAWDAT.NCOMP(4) = 1;
    RAWDAT.NCOMP(2) = 1;
    CALDAT.ARGROS(2) = 2.5f;
    CALDAT.ARNET(2) = 2.25f;
    CALDAT.ARGROS(4) = 4.5f;
    ASSERT_EQ(save("house.hdf"), 0);
    const std::string file = fileBytes("house.hdf");
    const std::size_t values = layout::kHeader + house::kHeaderStatementBytes;
    EXPECT_EQ(fileValueAt<float>(file, values), 2.5f);
    EXPECT_EQ(fileValueAt<float>(file, values + 4), 2.25f);
    EXPECT_EQ(fileValueAt<float>(file, values + 16 + 8), 4.5f);
}

// The tables add 2066 bytes, so the check word fills the last two, at 2064. The second expectation
// spells out the bytes, low byte first, and so also catches a change of the constant itself, which
// the first would follow.
TEST_F(HouseFileWriterTest, SystemTablesEndWithTheCheckWord) {
    RAWDAT.GenDes(84) = 1;
    ASSERT_EQ(save("house.hdf"), 0);
    const std::string file = fileBytes("house.hdf");
    EXPECT_EQ(fileValueAt<int16_t>(file, layout::kAfterHeaters + 2064), house::kCheckWord);
    EXPECT_EQ(file.substr(layout::kAfterHeaters + 2064, 2), "\x77\x2E");
}

// The interactive host gives the house a quick-entry model, which the file of a core-only new
// house lacks. QemRel(1) lies 512 bytes into the statement, so QemRel(128) is at 512 + 4 * 127 =
// 1020. The second half, at 2560, begins with QemRel(128) again, which puts QemRel(129) at 2564
// and not at 2560. The three neighbours get different values so that a shift by one element shows.
TEST_F(HouseFileWriterTest, QuickEntryValuesCarryTheLastOfTheFirstHalfTwice) {
    DEVICE.IODFLT(23) = kInteractiveProgram;
    QEM001.QemRel(127) = 127.5f;
    QEM001.QemRel(128) = 128.25f;
    QEM001.QemRel(129) = 129.75f;
    ASSERT_EQ(save("house.hdf"), 0);
    const std::string file = fileBytes("house.hdf");
    const std::size_t quickEntry = layout::kAfterEnergyCode;
    EXPECT_EQ(fileValueAt<float>(file, quickEntry + 512 + 4 * 127), 128.25f);
    EXPECT_EQ(fileValueAt<float>(file, quickEntry + 2560), 128.25f);
    EXPECT_EQ(fileValueAt<float>(file, quickEntry + 2560 + 4), 129.75f);
    EXPECT_EQ(QEM001.QemOpt(64), 256);
    EXPECT_EQ(QEM001.QemOpt(109), 256);
    EXPECT_EQ(QEM001.QemOpt(134), 120997);
}

TEST_F(HouseFileWriterTest, FailedSaveKeepsThePreviousFileAndReportsTheError) {
    ASSERT_EQ(save("house.hdf"), 0);
    const std::string previous = fileBytes("house.hdf");
    // The router and the boxes are made ready only after the good save, so that what they hold
    // below comes from the failed one.
    switchRouterOn();
    boxes.clear();
    RAWDAT.NCOMP(3) = 65;  // more doors than the table holds
    EXPECT_EQ(save("house.hdf"), kCountOutOfRange);
    EXPECT_EQ(fileBytes("house.hdf"), previous);
    // Counts the entries of the folder: only house.hdf may be there, so a partly written file left
    // behind by the failed save would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home / "Houses"),
                            std::filesystem::directory_iterator()),
              1);

    // The expected texts are built with the program's own composeLine and message text, so column
    // widths and wording are not repeated here. The box shows this line after a carriage return,
    // while the routed line is searched for without one.
    const std::string where = composeLine("(a,2i10,2x,2a)", {"error @ErrLoc=", 14082003, kHouseFileUnit,
                                                             " Write to File=", pathOf("Houses/house.hdf")});
    const std::string line =
        composeLine(messageText(house::kFileErrorMessage), {"9.33 ", 800, int32_t{kCountOutOfRange}});
    EXPECT_TRUE(shown("\r" + where));
    EXPECT_TRUE(shown(line));  // the extra text of alert 263
    EXPECT_NE(routedLines().find(where), std::string::npos);
    EXPECT_NE(routedLines().find(line), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing
