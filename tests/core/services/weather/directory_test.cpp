/*
 * Writes small weather directories and data files into a test home folder, reads them with
 * readDirectory and checks the lists left in DIRWTH and DIRWTHC, the names in FILNAM and the two
 * file units. The files and the names in FILNAM have to be in place before the call, because the
 * first directory line gives the counts and the data file to open next. A good read closes the
 * directory unit and leaves the data unit open for the station records. A directory that cannot be
 * found leaves the earlier library alone, while a failure further on ends with NUMCTY at 0.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/services/files/file_units.h"
#include "core/services/format/format.h"
#include "core/services/path_helpers.h"
#include "core/services/weather/weather.h"
#include "weather_test_support.h"

namespace ovt::testing {
namespace {

// Two regions and three locations; the French names carry accented letters
// in code page 850 (130 for e acute, 138 for e grave).
const std::vector<std::string> kDirectory = {
    "    3    2     WTH910.DAT",
    pad("Ontario") + pad("Quebec"),
    "    1    2    2",
    pad("Ottawa") + pad("Montreal") + pad("Trois-Rivieres"),
    pad("Ontario") + pad("Qu\x82" "bec"),
    pad("Ottawa") + pad("Montr\x82" "al") + pad("Trois-Rivi\x8a" "res"),
};

// Keeps the trailing blanks of the field, so expected values have to go through pad.
std::string name(const Chars<20>& field) { return std::string(field.view()); }

class DirectoryTest : public WeatherTest {};

TEST_F(DirectoryTest, ReadsBothLanguagesAndOpensTheDataFile) {
    writeLibrary("Dat", kDirectory, {ottawa(), ottawa(), ottawa()});
    ASSERT_EQ(readDirectory(), 0);
    EXPECT_EQ(DIRWTH.NUMCTY, 3);
    EXPECT_EQ(DIRWTH.NUMREG, 2);
    EXPECT_EQ(DIRWTH.LOCREG(1), 1);
    // The third line of the directory gives one region number for each location: 1, 2, 2.
    EXPECT_EQ(DIRWTH.LOCREG(3), 2);
    EXPECT_EQ(name(DIRWTHC.REGNAM(2)), pad("Quebec"));
    EXPECT_EQ(name(DIRWTHC.CTYNAM(3)), pad("Trois-Rivieres"));
    // The file holds byte 0x82 here; the list gets 0xe9, the same letter in the Windows code page.
    EXPECT_EQ(name(DIRWTHC.REGNMF(2)), pad("Qu\xe9" "bec"));
    EXPECT_EQ(name(DIRWTHC.CTYNMF(2)), pad("Montr\xe9" "al"));
    EXPECT_EQ(name(DIRWTHC.CTYNMF(3)), pad("Trois-Rivi\xe8" "res"));

    // Found in the Dat folder, the second place searched.
    const std::string dat = (home.path() / "Dat/").native();
    EXPECT_EQ(std::string(FILNAM.WDRPTH.view()), pad(dat + "WTH910.DIR", 256));
    // Only the leading characters are compared, since the buffer is longer than the path; the 10
    // below is the length of WTH910.DAT.
    EXPECT_EQ(std::string(folder.data(), dat.size()), dat);
    EXPECT_EQ(std::string(fullName.data(), dat.size() + 10), dat + "WTH910.DAT");
    EXPECT_EQ(std::string(FILNAM.CURFIL(4).view()), pad("WTH910.DAT", 32));
    EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
    EXPECT_TRUE(isUnitOpen(kDataUnit));
}

TEST_F(DirectoryTest, AccentedLettersOfTheDosCodePageBecomeWindowsLetters) {
    // e acute, a grave, E acute, e grave, e circumflex, u circumflex, a
    // circumflex, o circumflex, e diaeresis, c cedilla, i circumflex, i
    // diaeresis, u grave, u diaeresis.
    const std::string dos = "\x82\x85\x90\x8a\x88\x96\x83\x93\x89\x87\x8c\x8b\x97\x81";
    const std::string windows = "\xe9\xe0\xc9\xe8\xea\xfb\xe2\xf4\xeb\xe7\xee\xef\xf9\xfc";
    // The tail holds bytes that have to pass unchanged: 0x80, a Windows e acute, a blank and a
    // plain letter.
    std::string text = dos + "\x80\xe9 A";
    ACCFIX(text);
    EXPECT_EQ(text, windows + "\x80\xe9 A");
}

TEST_F(DirectoryTest, WithoutAFrenchPartTheFrenchListsAreTheEnglishOnes) {
    // With five lines the file does give the French region names, but without the location names
    // the French part is dropped whole: REGNMF(2) has to be the English "Quebec".
    for (const std::size_t lines : {4u, 5u}) {  // no French part; regions only
        writeLibrary(".", std::vector<std::string>(kDirectory.begin(), kDirectory.begin() + lines),
                     {ottawa(), ottawa(), ottawa()});
        // Cleared so that names left by an earlier read cannot satisfy the checks.
        DIRWTHC = DirwthcRecord{};
        ASSERT_EQ(readDirectory(), 0) << lines;
        for (int i = 1; i <= 2; ++i) EXPECT_EQ(name(DIRWTHC.REGNMF(i)), name(DIRWTHC.REGNAM(i)));
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(name(DIRWTHC.CTYNMF(i)), name(DIRWTHC.CTYNAM(i)));
    }
}

TEST_F(DirectoryTest, ABlankDataFileNameKeepsTheCurrentOne) {
    std::vector<std::string> lines = kDirectory;
    // The counts stand alone, so the data file has to come from CURFIL(4).
    lines[0] = "    3    2";
    writeLibrary(".", lines, {});
    FILNAM.CURFIL(4).assign("OTHER.DAT");
    // Three records for the three locations of the directory; with fewer the read would fail.
    home.write("OTHER.DAT", dataRecord(ottawa()) + dataRecord(ottawa()) + dataRecord(ottawa()));
    ASSERT_EQ(readDirectory(), 0);
    EXPECT_EQ(std::string(FILNAM.CURFIL(4).view()), pad("OTHER.DAT", 32));
}

TEST_F(DirectoryTest, TheDataFileNameIsSearchedWithoutItsFolder) {
    std::vector<std::string> lines = kDirectory;
    // The folder part is dropped and LIB.DAT alone is looked for, which finds it in Dat; CURFIL(4)
    // then holds the bare name.
    lines[0] = "    3    2     ../LIB.DAT";
    writeLibrary(".", lines, {});
    home.write("Dat/LIB.DAT", dataRecord(ottawa()) + dataRecord(ottawa()) + dataRecord(ottawa()));
    ASSERT_EQ(readDirectory(), 0);
    EXPECT_EQ(std::string(FILNAM.CURFIL(4).view()), pad("LIB.DAT", 32));
}

TEST_F(DirectoryTest, AMissingDirectoryKeepsThePreviousLibrary) {
    writeLibrary(".", kDirectory, {ottawa(), ottawa(), ottawa()});
    ASSERT_EQ(readDirectory(), 0);
    FILNAM.CURFIL(2).assign("NONE.DIR");
    // The failure comes before any list is touched, so the counts, the names and the open data
    // unit of the first read all stay usable.
    EXPECT_EQ(readDirectory(), kFileNotFound);
    EXPECT_EQ(DIRWTH.NUMCTY, 3);
    EXPECT_EQ(name(DIRWTHC.CTYNAM(1)), pad("Ottawa"));
    EXPECT_TRUE(isUnitOpen(kDataUnit));
}

TEST_F(DirectoryTest, CountsAndRegionNumbersTheListsCannotHoldAreRefused) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  257    2     WTH910.DAT", "    1    2    2"},  // more locations than the list holds
        {"    3   64     WTH910.DAT", "    1    2    2"},  // a region beyond MAXREG
        {"   -1    2     WTH910.DAT", "    1    2    2"},
        {"    3    2     WTH910.DAT", "    1    3    2"},  // region 3 of 2
        {"    3    2     WTH910.DAT", "    1    0    2"},
    };
    for (const auto& [header, regions] : cases) {
        std::vector<std::string> lines = kDirectory;
        lines[0] = header;
        lines[2] = regions;
        writeLibrary(".", lines, {ottawa(), ottawa(), ottawa()});
        // The data unit is opened beforehand so that finding it closed afterwards shows that the
        // refusal closed it.
        ASSERT_EQ(openUnit(kDataUnit, (home / "WTH910.DAT").native(),
                           {.status = OpenStatus::Old, .form = FileForm::Binary,
                            .access = FileAccess::Read}),
                  0);
        // A value none of the headers holds, so the 0 expected below has to come from the call.
        DIRWTH.NUMCTY = 7;
        EXPECT_EQ(readDirectory(), format::kBadNumber) << header << " / " << regions;
        EXPECT_EQ(DIRWTH.NUMCTY, 0);
        // In the second case the refused count of 64 must not stay behind in NUMREG, where later
        // loops over the regions would trust it.
        EXPECT_NE(DIRWTH.NUMREG, 64);
        EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
        EXPECT_FALSE(isUnitOpen(kDataUnit));
    }
}

TEST_F(DirectoryTest, ADirectoryCutShortLeavesNoLibrary) {
    // Keeps the counts, the region names and the region numbers; the file ends where the location
    // names should follow.
    writeLibrary(".", std::vector<std::string>(kDirectory.begin(), kDirectory.begin() + 3), {});
    EXPECT_EQ(readDirectory(), kIoEndOfFile);
    EXPECT_EQ(DIRWTH.NUMCTY, 0);
}

TEST_F(DirectoryTest, ADataFileMissingOrTooShortLeavesNoLibrary) {
    writeLibrary(".", kDirectory, {ottawa(), ottawa()});  // three locations, two records
    // The data file is opened but has no third record, so the read fails and the unit is closed
    // again.
    EXPECT_EQ(readDirectory(), kIoNoSuchRecord);
    EXPECT_EQ(DIRWTH.NUMCTY, 0);
    EXPECT_FALSE(isUnitOpen(kDataUnit));

    // With the file gone the same directory gives another status, that of a file not found.
    std::filesystem::remove(home / "WTH910.DAT");
    EXPECT_EQ(readDirectory(), kFileNotFound);
    EXPECT_EQ(DIRWTH.NUMCTY, 0);
}

TEST_F(DirectoryTest, DiagnosticLinesGoToTheRouterWhileTheSwitchIsSet) {
    switchRouterOn();
    // This switch turns on the diagnostic lines; the router alone is not enough to get them.
    DEVICE.IODFLT(42) = 1;
    writeLibrary(".", kDirectory, {ottawa(), ottawa(), ottawa()});
    ASSERT_EQ(readDirectory(), 0);
    const std::string log = routedLines();
    EXPECT_NE(log.find("    3    2  WFDIR, NewDat--> WTH910.DAT"), std::string::npos) << log;
    EXPECT_NE(log.find("WTH910.DIR  Loaded with   3 City Files   2  Regions"), std::string::npos);
    EXPECT_NE(log.find("WTH910.DAT  Opened on Unit #  3"), std::string::npos);
}

// Houses opened one after another read the same directory: its lists are
// kept, and read again whenever the file changed or another file is the one
// asked for. A kept list serves only a file whose last change lies some
// seconds back, so the test waits that long once.
TEST_F(DirectoryTest, KeptListsServeOnlyWhileTheSameFileIsUnchanged) {
    writeLibrary("Dat", kDirectory, {ottawa(), ottawa(), ottawa()});
    // Lets the file grow old enough for its lists to be kept; read at once, it would be read
    // afresh on the next call too.
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    ASSERT_EQ(readDirectory(), 0);
    // Wipes what the first read left, so the values checked next can only come from the second
    // call.
    DIRWTH.NUMCTY = 0;
    DIRWTHC = DirwthcRecord{};
    FILNAM.WDRPTH.blank();
    ASSERT_EQ(readDirectory(), 0);  // from the kept lists
    EXPECT_EQ(DIRWTH.NUMCTY, 3);
    EXPECT_EQ(DIRWTH.LOCREG(3), 2);
    EXPECT_EQ(name(DIRWTHC.CTYNAM(1)), pad("Ottawa"));
    EXPECT_EQ(name(DIRWTHC.CTYNMF(3)), pad("Trois-Rivi\xe8" "res"));
    EXPECT_EQ(name(DIRWTHC.REGNMF(2)), pad("Qu\xe9" "bec"));
    EXPECT_EQ(std::string(FILNAM.WDRPTH.view()), pad((home.path() / "Dat/WTH910.DIR").native(), 256));
    EXPECT_FALSE(isUnitOpen(kDirectoryUnit));
    EXPECT_TRUE(isUnitOpen(kDataUnit));

    // The same size and modification time, other names: the change time tells.
    const std::filesystem::path file = home.path() / "Dat/WTH910.DIR";
    const auto modified = std::filesystem::last_write_time(file);
    std::vector<std::string> renamed = kDirectory;
    // Nepean is as long as Ottawa and both are padded, so the size of the file does not change.
    renamed[3] = pad("Nepean") + pad("Montreal") + pad("Trois-Rivieres");
    writeLibrary("Dat", renamed, {ottawa(), ottawa(), ottawa()});
    // Has to follow the write, which sets a new modification time; putting the old one back leaves
    // size and time equal to those of the kept lists.
    std::filesystem::last_write_time(file, modified);
    ASSERT_EQ(readDirectory(), 0);
    EXPECT_EQ(name(DIRWTHC.CTYNAM(1)), pad("Nepean"));

    // Another directory file chosen, beside the first.
    const std::vector<std::string> other = {"    2    2     WTH910.DAT", kDirectory[1], "    2    1",
                                            pad("Kingston") + pad("Gatineau")};
    std::string lines;
    for (const std::string& line : other) lines += line + "\r\n";
    home.write("Dat/OTHER.DIR", lines);
    // The kept lists belong to WTH910.DIR, so another name has to lead to a fresh read. LOCREG(2)
    // is 1 here where the first directory gave 2, and without a French part CTYNMF(2) is the
    // English name.
    FILNAM.CURFIL(2).assign("OTHER.DIR");
    ASSERT_EQ(readDirectory(), 0);
    EXPECT_EQ(DIRWTH.NUMCTY, 2);
    EXPECT_EQ(DIRWTH.LOCREG(2), 1);
    EXPECT_EQ(name(DIRWTHC.CTYNAM(1)), pad("Kingston"));
    EXPECT_EQ(name(DIRWTHC.CTYNMF(2)), pad("Gatineau"));
}

}  // namespace
}  // namespace ovt::testing
