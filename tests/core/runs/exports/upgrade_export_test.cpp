// The upgrade database export on houses the tests save: the file and its
// name, the other case's values by load, the checks before the file, the
// names written in English, the markers, the working house put back, and
// the files it refuses or keeps.
#include "core/runs/exports/upgrade_export.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "core/file_contents.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/exports/tsv_row.h"
#include "core/services/alerts/compose.h"
#include "core/services/config/language_file.h"
#include "core/services/startup/per_startup.h"
#include "core/services/texts/text_store.h"
#include "support/reference_house.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

// Cuts at CR LF pairs only. A rest without a line end gets a visible mark, so "a\r\nb" gives "a"
// and "b<no line end>", and a comparison cannot pass by accident. An empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at) + "<no line end>");
            break;
        }
        lines.push_back(text.substr(at, end - at));
        // Steps over both characters of the line end. After the last one the place equals the size
        // and the loop stops, so no empty line is added.
        at = end + 2;
    }
    return lines;
}

std::size_t fields(const std::string& line, char separator) {
    return std::size_t(std::count(line.begin(), line.end(), separator)) + 1;
}

// Saves a reference house with a known identifier and starts without an open house, so a test that
// wants one sets NOHSE to 0 itself. exportCases runs the export for two case files, and the tests
// then look at the file, the arrays, the boxes and the records.
class UpgradeExportTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        DEVICE.IODFLT(23) = kPlainHost;
        DEVICE.IODFLT(6) = 0;
        DEVICE.IODFLT(45) = 0;
        DEVICE.IODFLT(17) = 10;  // an edition that rates houses
        fs::create_directory(folder());
        buildReferenceHouse();
        RAWCHR.FileID.assign("REF-HOUSE");
        ASSERT_TRUE(saveHouse(path("REFHOUSE.HDF")));
        // No house is open from here on, which decides what a blank other case means: there is
        // then no house in memory to stand for it.
        DEVICE.NOHSE = 1;
        for (int k = 1; k <= 2; ++k) {
            PFILE1.CASFIL(std::size_t(k)).blank();
            AUDECM.CASFLG(std::size_t(k)) = 0;
        }
        // Needed before each test, as the result of an earlier look for the markers would
        // otherwise still hold.
        countStartup();  // the markers are looked for again
    }

    fs::path folder() const { return fs::path(homeFolder()) / "Houses"; }
    std::string path(const std::string& name) const { return (folder() / name).string(); }

    // The first case is the house exported and gives the file its name; the second is the one it
    // is compared with. The case flags are left alone, so a test can ask for an upgrade case
    // before calling.
    int32_t exportCases(const std::string& thisCase, const std::string& otherCase) {
        PFILE1.CASFIL(1).assign(thisCase);
        PFILE1.CASFIL(2).assign(otherCase);
        boxes.clear();
        // Neither 1 for written nor 0 for refused, so a status that is never set does not pass for
        // either.
        int32_t status = -1;
        ::UPGRPT(&status);
        return status;
    }
};

TEST_F(UpgradeExportTest, TheFileHoldsTheHeaderOfTheSelectionAndADataLineWithEitherSeparator) {
    for (const bool tabs : {false, true}) {
        DEVICE.IODFLT(45) = tabs ? 1 : 0;
        const char separator = tabs ? '\t' : '|';
        ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
        const std::vector<std::string> lines = linesOf(fileContents(folder() / "REFHOUSE.TSV"));
        ASSERT_EQ(lines.size(), 2u);
        // A name over each value, each ending with the separator and two
        // blanks, the last with one; HouseDescr's nine values named by place.
        EXPECT_GT(fields(lines[1], separator), std::size_t(PFILE1.NumSel));
        // The header ends with a separator and a blank, which count as one more field; the data
        // line ends with its last value.
        EXPECT_EQ(fields(lines[0], separator), fields(lines[1], separator) + 1);
        EXPECT_EQ(lines[0].substr(lines[0].size() - 2), std::string(1, separator) + " ");
        const std::string s(1, separator);
        // The separators on both sides make this a match on whole names. In the next line the
        // ninth name is followed at once by the next variable, so there is no tenth.
        EXPECT_NE(lines[0].find(s + "  HouseDescr1" + s + "  HouseDescr2" + s), std::string::npos);
        EXPECT_NE(lines[0].find(s + "  HouseDescr9" + s + "  TempMain" + s), std::string::npos);
        // The other separator must not turn up, which also shows that the second pass did replace
        // the first file.
        EXPECT_EQ(lines[0].find(tabs ? '|' : '\t'), std::string::npos);
        EXPECT_NE(lines[1].find("REF-HOUSE"), std::string::npos);
    }
}

// The export read back by its header, as a spreadsheet reads it: a house
// with a basement whose rooms are counted for its required ventilation
// (five kinds and the basement's, as the house report lists them, none
// raised by the calculation's least counts) and an energy credit the user
// named, the sixth, with the wind credit before it off.
TEST_F(UpgradeExportTest, ReadByItsHeaderTheRoomCountsAndCreditsAreWhatTheirNamesSay) {
    RawdatRecord& r = RAWDAT;
    const int16_t rooms[] = {4, 3, 3, 3, 5};  // living and dining, kitchen and baths, bedrooms, utility, other
    // Five counts in the record's order. Living and utility rooms are added, 4 + 3 = 7, and the
    // three bedrooms are split into one main and two others.
    for (std::size_t k = 1; k <= 5; ++k) r.ROOMCT(k) = rooms[k - 1];
    // Four basement rooms, the first of which does not count for the flow: 3 times 5 L/s gives the
    // 15 expected below.
    r.BSMRM() = 4;
    r.GenDes(144) = 2;
    r.GenDes(145) = 1;
    r.GenDes(148) = 2;  // kWh
    // The amount of the named credit; it must arrive under OtherCredits as 1234.00 and leave
    // ElecCredit at zero.
    r.GenDat(133) = 1234.0f;
    ASSERT_TRUE(saveHouse(path("ROOMS.HDF")));
    ASSERT_EQ(exportCases(path("ROOMS.HDF"), path("ROOMS.HDF")), 1);
    const std::vector<std::string> lines = linesOf(fileContents(folder() / "ROOMS.TSV"));
    ASSERT_EQ(lines.size(), 2u);
    // Splits at "|" and strips the blanks around each cell. The single blank after the header's
    // last separator is still read as a cell and becomes empty, which is why the header has one
    // cell more than the data line.
    const auto cells = [](const std::string& line) {
        std::vector<std::string> trimmedCells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, '|');) {
            const std::size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
            trimmedCells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
        }
        return trimmedCells;
    };
    const std::vector<std::string> names = cells(lines[0]), values = cells(lines[1]);
    ASSERT_EQ(names.size(), values.size() + 1);  // the header ends with a blank
    std::map<std::string, std::string> byName;
    // Pairs names and values by position, going by the number of values, so the empty last header
    // cell is left out.
    for (std::size_t k = 0; k < values.size(); ++k) byName[names[k]] = values[k];
    const std::pair<const char*, const char*> expected[] = {
        {"HasMainBedroom", "1"},   // the first bedroom counts at 10 L/s
        {"OtherBedrooms", "2"},    {"LivingUtilRooms", "7"},  // living and dining, and utility rooms
        {"OtherRooms", "5"},       {"KitchenBathRms", "3"},
        {"HasBasement", "1"},      {"BsmtRoomFlowLps", "15"},  // 5 L/s for each basement room after the first
        {"OtherCredits", "1234.00"}, {"ElecCredit", "0.00"},
    };
    // Looking up a name the header lacks gives an empty text, so a missing column fails here as a
    // wrong value does.
    for (const auto& [name, value] : expected) EXPECT_EQ(byName[name], value) << name;
}

TEST_F(UpgradeExportTest, TheExportNameReplacesTheLastThreeCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"/h/House.HDF", "/h/House.TSV"},
        {"/h/House.hd", "/h/HouseTSV"},  // a two-letter extension loses its dot
        {"/h/House.HDF   ", "/h/House.TSV"},
        {"/h/a.b", "/h/TSV"},
    };
    // Blanks after the name are not counted among the three characters. "/h/a.b" keeps just "/h/",
    // since the three characters dropped are the whole file name.
    for (const auto& [house, tsv] : cases) EXPECT_EQ(upgradeExportPath(house), tsv) << house;
}

TEST_F(UpgradeExportTest, TheOtherCaseValuesComeFromTheirLoads) {
    // Both cases the same house: the first load (the other case) and the
    // second (this case, also in the rating mode) give equal values.
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    // A reference to the export's own arrays, which hold what the last export left in them.
    const UpgradeExportArrays& a = upgradeExportArrays();
    // The elements are numbered from 1 in the tables below, the arrays from 0.
    auto i = [&](int k) { return a.iExtra[std::size_t(k - 1)]; };
    auto r = [&](int k) { return a.rExtra[std::size_t(k - 1)]; };
    const std::pair<int, int> sameValue[] = {
        {9, 15},  {10, 16}, {11, 17}, {12, 18}, {13, 19}, {20, 25}, {21, 26}, {22, 27}, {23, 28}, {24, 29},
        {31, 51}, {32, 52}, {33, 38}, {35, 40}, {36, 41}, {53, 54}, {37, 42}, {43, 44}, {45, 46}, {48, 49},
        {50, 47}, {55, 56}, {57, 59}, {58, 60}, {68, 70}, {69, 71}, {72, 74}, {73, 75},
    };
    // Each pair holds the element filled by this case's load and then its counterpart from the
    // other case's load.
    for (const auto& [second, first] : sameValue) {
        // The tolerance grows with the value but does not shrink to nothing: at 0 it is 0.0001, at
        // 1,000 about 0.1.
        EXPECT_NEAR(r(second), r(first), 1e-4f * (1.0f + std::abs(r(first)))) << second << " " << first;
    }
    // Equal pairs would also come out if nothing had been calculated and everything were zero, so
    // some results must be positive.
    EXPECT_GT(r(38), 0.0f) << "the loads are calculated";
    EXPECT_GT(r(42), 0.0f);
    EXPECT_LE(r(34), r(39)) << "the second load sums the component types present";

    // The records now hold this case as the last load calculated it, in
    // the plain mode and in metric units.
    RawdatRecord& d = RAWDAT;
    // Adds up value 5 of the foundations whose first entry is 2, which is what element 64 must
    // hold.
    float basements = 0.0f;
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        if (BSMT96.iFndatn(f, 1) == 2) basements += BSMT96.rFndatn(f, 5);
    }
    struct Element {
        const char* name;
        float value;
        float expected;
    };
    // Integers are turned into floats so that one table and one tolerance serve both arrays. For
    // an expected 2 the tolerance is 0.003, so a wrong integer still fails.
    const Element elements[] = {
        {"iExtra(21), second load", float(i(21)), 2.0f},
        {"iExtra(22), second load", float(i(22)), float(d.GenDes(166))},
        {"iExtra(20), last load", float(i(20)), float(d.NumComp(15) >= 1 ? 1 : 0)},
        {"iExtra(1), first load", float(i(1)), float(d.HTTYPE())},
        {"iExtra(2), first load", float(i(2)), float(d.HTFUEL())},
        {"iExtra(6), first load", float(i(6)), float(RAWCHR.HTPUMP.view() == "Y" ? 1 : 2)},
        {"iExtra(8), first load", float(i(8)), float(d.VNTTYP)},
        {"rExtra(64), last load", r(64), basements},
        {"rExtra(68), last load", r(68), d.GenDes(91) == 2 ? HRVDAT.HRVV17() + d.GenDat(63) : float(HRVDAT.HRVV17())},
        {"rExtra(30), first load", r(30), float(d.AIR50P)},
    };
    for (const Element& e : elements) EXPECT_NEAR(e.value, e.expected, 1e-3f * (1.0f + std::abs(e.expected))) << e.name;
    EXPECT_EQ(d.GenDes(87), 1);
    EXPECT_EQ(RAWCHR.IUNITS(1), 'M');
}

TEST_F(UpgradeExportTest, AFailedLoadStillTakesTheValuesOfEveryLoadWhateverTheStatus) {
    buildReferenceHouse();
    // The other house gets ventilation values of its own, so that elements taken from it can be
    // told from those of the reference house.
    RAWDAT.GenDes(91) = 2;
    HRVDAT.HRVV17() = 11.0f;
    HRVDAT.HRVV18() = 7.0f;
    ASSERT_TRUE(saveHouse(path("OTHER.HDF")));
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    // A copy, because the next export writes into the same arrays.
    const UpgradeExportArrays before = upgradeExportArrays();
    // The other case asked as the upgrade case of a file that has none.
    AUDECM.CASFLG(2) = 1;
    EXPECT_EQ(exportCases(path("REFHOUSE.HDF"), path("OTHER.HDF")), 0);
    EXPECT_TRUE(shownBox(" Program error: Upgrade case needed, but NOT AVAILABLE"));
    const UpgradeExportArrays& a = upgradeExportArrays();
    auto r = [&](int k) { return a.rExtra[std::size_t(k - 1)]; };
    // The first load's own elements keep the values of the last export...
    for (const int k : {15, 19, 38, 39, 42, 47}) EXPECT_EQ(r(k), before.rExtra[std::size_t(k - 1)]) << k;
    // ...while those taken whatever the status follow the other case, the
    // last house loaded.
    ASSERT_EQ(RAWDAT.GenDes(91), 2);
    const float supply = HRVDAT.HRVV17() + RAWDAT.GenDat(63), exhaust = HRVDAT.HRVV18() + HRVDAT.HRVQ54();
    // If the two houses gave the same value, the checks below could not tell a new value from an
    // old one.
    EXPECT_NE(supply, before.rExtra[70 - 1]);
    // Elements 70 and 71 belong to the first load, 68 and 69 to the last. All four come out as the
    // other case's values, since that is the house in the records each time they are taken.
    const std::pair<int, float> followed[] = {{70, supply}, {71, exhaust}, {68, supply}, {69, exhaust}};
    for (const auto& [k, value] : followed) EXPECT_FLOAT_EQ(r(k), value) << k;
}

TEST_F(UpgradeExportTest, TheWorkingHouseIsPutBackByteForByte) {
    buildReferenceHouse();
    RAWCHR.FileID.assign("WORKING");
    // Nothing is saved under this name, so the house has to come back from somewhere other than
    // this file.
    FILNAM.LSTHSE.assign(path("WORKING.HDF"));
    DEVICE.NOHSE = 0;
    const RawdatRecord rawdat = RAWDAT;
    const RawchrRecord rawchr = RAWCHR;
    // The calculated results are compared too: both loads calculate, and the results of the
    // working house must not be replaced by theirs.
    const CaldatRecord caldat = CALDAT;
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    EXPECT_EQ(std::memcmp(&rawdat, &RAWDAT, sizeof rawdat), 0);
    EXPECT_EQ(std::memcmp(&rawchr, &RAWCHR, sizeof rawchr), 0);
    EXPECT_EQ(std::memcmp(&caldat, &CALDAT, sizeof caldat), 0);
    EXPECT_FALSE(fs::exists(fs::path(homeFolder()) / "LocalTmp.HDF"));
}

TEST_F(UpgradeExportTest, WithAnOpenHouseABlankOtherCaseIsTheHouseInMemory) {
    buildReferenceHouse();
    // Marks the house just built as open, so that the blank second case can stand for it.
    DEVICE.NOHSE = 0;
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), ""), 1);
    // The case entry itself shows the substitution: it names the temporary file in the home folder
    // in place of the blank.
    EXPECT_EQ(trimmed(PFILE1.CASFIL(2).view()), homeFolder() + "LocalTmp.HDF");
}

TEST_F(UpgradeExportTest, RefusedCaseFilesWriteNothing) {
    struct Case {
        std::string thisCase, otherCase;
        std::string box;
    };
    const Case cases[] = {
        // Without an open house nothing stands for a blank other case.
        {path("REFHOUSE.HDF"), "", composeLine(messageText(3030), {std::string_view(""), 0})},
        {path("REFHOUSE.HDF"), "x", composeLine(messageText(3030), {std::string_view("x"), 1})},
        {path("MISSING.HDF"), path("REFHOUSE.HDF"), composeLine(messageText(3031), {path("MISSING.HDF")})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exportCases(c.thisCase, c.otherCase), 0) << c.box;
        // The expected box is built from the same stored text as the export's, filled with the
        // refused name and, for a name that is too short, its length.
        EXPECT_TRUE(shownBox(c.box)) << c.box;
        // Neither house may leave an export behind, whichever of the two cases was refused.
        EXPECT_FALSE(fs::exists(folder() / "REFHOUSE.TSV")) << c.box;
        EXPECT_FALSE(fs::exists(folder() / "MISSING.TSV")) << c.box;
    }
}

TEST_F(UpgradeExportTest, AnExportThatWouldReplaceTheHouseFileIsRefused) {
    // "SAME.TSV" less three characters plus "TSV" is the same name again, so writing the export
    // would destroy the house it was read from.
    fs::copy_file(path("REFHOUSE.HDF"), path("SAME.TSV"));
    const std::string before = fileContents(folder() / "SAME.TSV");
    EXPECT_EQ(exportCases(path("SAME.TSV"), path("REFHOUSE.HDF")), 0);
    EXPECT_EQ(fileContents(folder() / "SAME.TSV"), before);
    EXPECT_TRUE(shownBox("would replace a house file"));
}

TEST_F(UpgradeExportTest, AnUnknownVermiculiteAnswerOfTheUpgradeStopsTheExport) {
    buildReferenceHouse();
    // 7 is not an answer the export knows. The house can still be saved with it, so it is the
    // export that stops, before the file is written.
    RAWDAT.GenDes(165) = 7;
    RAWDAT.GenDes(166) = 0;
    ASSERT_TRUE(saveHouse(path("VERMICULITE.HDF")));
    EXPECT_EQ(exportCases(path("VERMICULITE.HDF"), path("REFHOUSE.HDF")), 0);
    EXPECT_TRUE(shownBox(messageText(1636)));
    EXPECT_FALSE(fs::exists(folder() / "VERMICULITE.TSV"));
}

TEST_F(UpgradeExportTest, NamesAreWrittenInEnglishAndTheLanguageIsRestored) {
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    // Taken with a checked access, so an export without lines fails the test instead of reading
    // past the end.
    const std::string english = linesOf(fileContents(folder() / "REFHOUSE.TSV")).at(0);
    DEVICE.IODFLT(6) = 1;
    ::PREFER();
    const std::string french = messageText(3031);
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    EXPECT_EQ(linesOf(fileContents(folder() / "REFHOUSE.TSV")).at(0), english);
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    EXPECT_EQ(messageText(3031), french) << "the French texts are loaded again";
    // Puts the setting and the loaded texts back to English together, as either alone would leave
    // them at odds.
    DEVICE.IODFLT(6) = 0;
    ::PREFER();
}

TEST_F(UpgradeExportTest, TheChecksMarkerIsAnnouncedOnTheFirstExportAfterStartUp) {
    std::ofstream(fs::path(homeFolder()) / "NoTSV_Check.Ovt") << "";
    // Counted after the marker is written, so the look made by the next export finds it.
    countStartup();
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    EXPECT_TRUE(shownBox(" TSV Checking has been turned OFF"));
    ASSERT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 1);
    // exportCases clears the boxes first, so this is about the second export alone: the marker is
    // still there but is not announced again.
    EXPECT_FALSE(shownBox(" TSV Checking has been turned OFF"));
}

TEST_F(UpgradeExportTest, ALineTooLongLeavesThePreviousFile) {
    std::ofstream(folder() / "REFHOUSE.TSV") << "previous";
    for (int32_t f = 1; f <= PFILE1.NumFmp; ++f) {
        // Widens the formats of type 2 to 9,300 places. A single such value is then longer than
        // the limit of 9,206, so the line fails with an ordinary house.
        if (PFILE1.FmtTyp(f) == 2) PFILE1.FmtStr(f).assign("(F9300.1)");
    }
    EXPECT_EQ(exportCases(path("REFHOUSE.HDF"), path("REFHOUSE.HDF")), 0);
    EXPECT_TRUE(shownBox(" TSval2 String length exceeded  9206"));
    // The old content shows that the file is not opened for writing until the line is known to
    // fit.
    EXPECT_EQ(fileContents(folder() / "REFHOUSE.TSV"), "previous");
}

// This entry takes the extra values from its caller and the house from the records. The first case
// gives it just the name of the file to write.
TEST_F(UpgradeExportTest, TheMultiUnitEntryWritesTheHouseInMemoryAndLoadsNothing) {
    buildReferenceHouse();
    RAWCHR.FileID.assign("IN MEMORY");
    const RawdatRecord rawdat = RAWDAT;
    const RawchrRecord rawchr = RAWCHR;
    PFILE1.CASFIL(1).assign(path("REFHOUSE.HDF"));
    // The caller supplies both arrays at full size, 23 integers and 75 reals, filled here with
    // zeros.
    std::vector<int32_t> iExtra(23, 0);
    std::vector<float> rExtra(75, 0.0f);
    char text[512];
    // The text is passed at a fixed length, padded with blanks and without a closing zero; the
    // code below is blank in the same way.
    std::memset(text, ' ', sizeof text);
    char code[6] = {' ', ' ', ' ', ' ', ' ', ' '};
    int32_t status = -1;
    ::UPGRPT_MURB(iExtra.data(), rExtra.data(), text, code, &status);
    ASSERT_EQ(status, 1);
    const std::vector<std::string> lines = linesOf(fileContents(folder() / "REFHOUSE.TSV"));
    ASSERT_EQ(lines.size(), 2u);
    // The saved REFHOUSE.HDF carries the identifier "REF-HOUSE", so this one can only come from
    // the records.
    EXPECT_NE(lines[1].find("IN MEMORY"), std::string::npos);
    // No house is loaded, so the records must be the same bytes after the call as before it.
    EXPECT_EQ(std::memcmp(&rawdat, &RAWDAT, sizeof rawdat), 0);
    EXPECT_EQ(std::memcmp(&rawchr, &RAWCHR, sizeof rawchr), 0);
}

}  // namespace
}  // namespace ovt::testing
