/*
 * Boots the core against a small set of data files in a temporary home and checks the records,
 * files and message boxes it leaves. The usual path is to write the files, damage or replace one,
 * set the records a host would set, call boot and compare. Start-up runs once in a process, so
 * tests that boot repeatedly call resetStartup in between, except where the repeated call or an
 * earlier failure is the subject. Values are often changed just before a boot or a CONFIG read, so
 * that a stale record cannot pass for a loaded one.
 */
#include "core/services/startup/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <string>

#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/librec.h"
#include "core/records/meters.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/services/alerts/compose.h"
#include "core/services/config/configuration_file.h"
#include "core/services/config/favourites.h"
#include "core/services/startup/startup_fixture.h"

namespace ovt {
namespace {

using testing::StartupTest;

// Tells the two kinds of failure apart: this box appears when start-up blames the configuration
// and tries again without it, and is absent when a data file is at fault.
constexpr std::string_view kRestartBox = "Ovt-Core start-up Failed, ATTEMPT TO RESTART IGNORING CONFIG.ovt";

// Record fields come back padded to their full length, so they are trimmed before a comparison.
// Tests that care about the padding compare view() itself.
std::string text(std::string_view field) { return std::string(trimmed(field)); }

// The first item of the configuration file: the path it was written for.
std::string storedPath(const std::string& bytes) { return text(std::string_view(bytes).substr(2, 128)); }

TEST_F(StartupTest, AFreshHomeGetsAConfigurationFileAndEnglish) {
    writeDataFiles();
    // Cleared first, so that the 1 expected below can only come from the feature codes.
    PARM.PRMFLG(1, 5) = 0;
    EXPECT_EQ(boot(2001), 1);
    EXPECT_TRUE(boxes.shown().empty());

    EXPECT_EQ(storedPath(configurationBytes()), homeFolder() + "CONFIG.OVT");
    EXPECT_EQ(text(FILNAM.CFGPTH.view()), homeFolder() + "CONFIG.OVT");
    EXPECT_EQ(DEVICE.IODFLT(6), 0);
    EXPECT_EQ(DEVICE.IODFLT(8), 0);
    EXPECT_EQ(DEVICE.IODFLT(15), 0) << "no energy-code tables";
    EXPECT_EQ(DEVICE.IODFLT(23), 2001);
    EXPECT_EQ(text(FILNAM.HOMPTH.view()), homeFolder());
    // Start-up adds its subfolders with a backslash even where the home folder ends in "/", so the
    // expected paths mix both separators.
    EXPECT_EQ(text(FILNAM.AltPath(1).view()), homeFolder() + "Dat\\");
    EXPECT_EQ(text(FILNAM.AltPath(2).view()), homeFolder() + "User\\");
    // The file start-up uses to try out the home folder must be gone afterwards; its name appears
    // in the box shown when that trial fails.
    EXPECT_FALSE(std::filesystem::exists(home / "HOMEexist.Ovt"));

    EXPECT_EQ(DIRWTH.NPARM, 3);
    EXPECT_EQ(PARM.PRMFLG(1, 5), 1) << "flags derived from the feature codes";
    EXPECT_EQ(PARM.PRMFLG(2, 5), 0);
    EXPECT_EQ(METER01.MAXMTR, 5);
    EXPECT_EQ(METER01.MAXRDG, 128);
    EXPECT_EQ(text(LIBREC2.LibTtl.view()), "UNDEFINED");
    EXPECT_EQ(text(CONDATC.FAVCOD(6, 10).view()), "N/A");
    EXPECT_EQ(DEVICE.RptFlag(32), 1);
    // 1005 * 1.177 / 3600, about 0.3286.
    EXPECT_FLOAT_EQ(CONDAT.RHOCP, 1005.0f * 1.177f / 3600.0f);
}

TEST_F(StartupTest, AHomeFolderWithoutItsSeparatorGetsOne) {
    writeDataFiles();
    FILNAM.HOMDIR.assign(home.path().string());
    EXPECT_EQ(boot(), 1);
    // The separator added is a backslash, and HOMPTH takes the completed path too.
    EXPECT_EQ(text(FILNAM.HOMDIR.view()), home.path().string() + "\\");
    EXPECT_EQ(text(FILNAM.HOMPTH.view()), text(FILNAM.HOMDIR.view()));
}

TEST_F(StartupTest, AConfigurationOfAnotherFolderIsIgnoredAndReplaced) {
    writeDataFiles();
    // The file is written while PAGLEN is 77 and the record then goes to 66, so a 77 after the
    // boot would prove that the file had been read.
    DEVICE.PAGLEN = 77;
    writeConfiguration((home / "elsewhere").string() + "/");
    DEVICE.PAGLEN = 66;
    EXPECT_EQ(boot(2001), 1);
    EXPECT_EQ(DEVICE.PAGLEN, 66);
    EXPECT_EQ(storedPath(configurationBytes()), homeFolder() + "CONFIG.OVT");
    // A configuration for another folder is passed over without a failed attempt, so no restart is
    // announced.
    EXPECT_FALSE(shownBox(kRestartBox));
}

// The other hosts leave the interactive program's settings as they are.
TEST_F(StartupTest, OnlyTheInteractiveProgramReadsTheConfigurationOfItsHome) {
    writeDataFiles();
    // Type 2001 comes last, as its boot is the one allowed to read the configuration. The two
    // resets make each pass a first start-up again.
    for (const int32_t applicationType : {2000, 2002, 2001}) {
        resetStartup();
        resetConfigurationFile();
        DEVICE.PAGLEN = 77;
        const std::string before = writeConfiguration();
        DEVICE.PAGLEN = 66;
        EXPECT_EQ(boot(applicationType), 1);
        EXPECT_EQ(DEVICE.PAGLEN, applicationType == 2001 ? 77 : 66) << applicationType;
        if (applicationType != 2001) {
            EXPECT_EQ(configurationBytes(), before) << applicationType;
            int32_t status = -1;
            // CONFIG(1, ...) writes and CONFIG(0, ...) reads. For these program types the write
            // reports success yet leaves the file's bytes alone.
            CONFIG(1, status);
            EXPECT_EQ(status, 0);
            EXPECT_EQ(configurationBytes(), before) << "a later write leaves it too";
        }
    }
    EXPECT_EQ(text(FILNAM.AltPath(3).view()), homeFolder());
}

TEST_F(StartupTest, AConfigurationThatBreaksStartUpIsReplacedByARestart) {
    writeDataFiles();
    DEVICE.IODFLT(6) = 1;  // French, and there are no French texts
    DEVICE.PAGLEN = 77;
    const std::string before = writeConfiguration();
    // Back to English in memory, so only the configuration asks for French. The first attempt then
    // fails on the missing texts, and the restart without the file succeeds.
    DEVICE.IODFLT(6) = 0;

    EXPECT_EQ(boot(2001), 1);
    EXPECT_TRUE(shownBox(kRestartBox));
    EXPECT_EQ(DEVICE.IODFLT(6), 0);
    const std::string after = configurationBytes();
    EXPECT_NE(after, before);
    int32_t status = -1;
    // Set to the wrong language on purpose: the 0 expected after the read has to come from the
    // rewritten file.
    DEVICE.IODFLT(6) = 1;
    CONFIG(0, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(DEVICE.IODFLT(6), 0) << "the fresh configuration holds the language start-up decided";
}

// The counterpart of the restart test: without the range table start-up returns 0 at once, since
// starting again without the configuration could not help, and the configuration keeps its bytes.
TEST_F(StartupTest, AMissingDataFileDoesNotCostTheConfiguration) {
    writeDataFiles();
    std::filesystem::remove(home / "Dat/EFTRange.Dat");
    const std::string before = writeConfiguration();
    EXPECT_EQ(boot(2001), 0);
    EXPECT_FALSE(shownBox(kRestartBox));
    EXPECT_EQ(configurationBytes(), before);
}

TEST_F(StartupTest, ARestartThatFailsTooPutsTheConfigurationBack) {
    testing::TextPairSource texts = testing::startupTexts(kFeatureCodes);
    // A feature-code list that cannot be read breaks the first attempt and the restart alike,
    // because it does not depend on the configuration. The file set aside for the restart must
    // then return byte for byte.
    texts.lists[1060] = testing::listEntry({"broken"});
    writeDataFiles();
    writeTexts(texts);
    const std::string before = writeConfiguration();
    EXPECT_EQ(boot(2001), 0);
    EXPECT_TRUE(shownBox(kRestartBox));
    EXPECT_EQ(configurationBytes(), before);
}

TEST_F(StartupTest, LaterCallsOnlyCountThemselves) {
    writeDataFiles();
    ASSERT_EQ(boot(), 1);
    // Changed after the real start-up; finding 12 again at the end shows that the later calls ran
    // none of it. They still return 1, and each shows its own number, starting with 2.
    DEVICE.PAGLEN = 12;
    EXPECT_EQ(boot(), 1);
    EXPECT_EQ(boot(), 1);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"WINBOOT has been called    2 times.",
                                                    "WINBOOT has been called    3 times."}));
    EXPECT_EQ(DEVICE.PAGLEN, 12);
}

// A host that puts the records back as the process found them and resets the
// core, as one test program does between its tests, gets the start-up of a
// fresh process: the metric display factors are set again. On the shipped
// data, whose metric letter is the one start-up passes to METSET.
TEST_F(StartupTest, AStartUpAfterAResetSetsTheDisplayFactorsAgain) {
    const std::filesystem::path program = OVT_PROGRAM_DIR;
    std::filesystem::copy(program / "Dat", home / "Dat", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(program / "LANGUAGE.OVT", home / "LANGUAGE.OVT");
    ASSERT_EQ(boot(), 1);
    const int32_t labelLength = ECODEA.unitLabelLength(1);
    // Blanked so that factors left from the first start-up cannot satisfy the checks below.
    ECODEA = EcodeaRecord{};
    resetStartup();
    ASSERT_EQ(boot(), 1);
    EXPECT_FLOAT_EQ(ECODEA.RSIMIN, 0.1f);
    EXPECT_FLOAT_EQ(ECODEA.FLOWCF, 1.0f);
    EXPECT_FLOAT_EQ(ECODEA.HPRTMP, 8.3f);
    // Keeps the next comparison from passing on two lengths of zero.
    EXPECT_GT(labelLength, 0);
    EXPECT_EQ(ECODEA.unitLabelLength(1), labelLength);
}

TEST_F(StartupTest, AFailedStartUpLeavesTheCoreNotStarted) {
    writeDataFiles();
    std::filesystem::remove(home / "Dat/EFTRange.Dat");
    EXPECT_EQ(boot(), 0);
    // The missing file is supplied and boot is called with no resetStartup in between. A failed
    // attempt must not count as a call, so this one does the full start-up and shows no counting
    // box.
    home.write("Dat/EFTRange.Dat", testing::rangeFile());
    boxes.clear();
    EXPECT_EQ(boot(), 1);
    EXPECT_FALSE(shownBox("WINBOOT has been called"));
}

TEST_F(StartupTest, TheProgramNameIsMadeAName) {
    writeDataFiles();
    struct Case {
        std::string given;
        std::string_view expected;
    };
    // A NUL ends the name, and a name of one character or none gives way to the default: "X" and
    // "A" followed by NUL are both replaced, while "ABC" followed by NUL becomes "ABC". The
    // explicit lengths are needed, because a plain literal would stop at its first NUL.
    for (const Case& c : {Case{std::string("ABC\0", 4), "ABC"}, Case{"", "Orvanta for Windows"},
                          Case{std::string(32, '\0'), "Orvanta for Windows"}, Case{"X", "Orvanta for Windows"},
                          Case{std::string("A\0", 2), "Orvanta for Windows"}, Case{"Lumiva", "Lumiva"}}) {
        resetStartup();
        FILNAM.PRGNAM.assign(c.given);
        ASSERT_EQ(boot(), 1);
        // Compared over all 32 characters, because the rest of the field must be blanks and not
        // NULs.
        EXPECT_EQ(std::string(FILNAM.PRGNAM.view()), std::string(c.expected) + std::string(32 - c.expected.size(), ' '))
            << c.expected;
    }
}

TEST_F(StartupTest, WeatherDirectoryNames) {
    writeDataFiles();
    struct Case {
        int32_t applicationType;
        std::string_view given, current, kept;
    };
    // For type 2000 the older names WTH860 and WTH720 give way to WTH910.Dir in both records,
    // whatever their case. The present name is looked up in capitals but kept as the host spelled
    // it, and a name of the user's own stays. Type 2002 uses WTHECOD.DIR whatever it was given.
    for (const Case& c : {Case{2000, "WTH860.DIR", "WTH910.Dir", "WTH910.Dir"},
                          Case{2000, "wth720.dir", "WTH910.Dir", "WTH910.Dir"},
                          Case{2000, "wth910.dir", "WTH910.DIR", "wth910.dir"},
                          Case{2000, "MYLIB.DIR", "MYLIB.DIR", "MYLIB.DIR"},
                          Case{2002, "WTH910.DIR", "WTHECOD.DIR", "WTHECOD.DIR"},
                          Case{2002, "WthECod.dir", "WTHECOD.DIR", "WTHECOD.DIR"}}) {
        resetStartup();
        // The directory is stored under the name start-up should choose, so that it can be read
        // there.
        home.write("Dat/" + std::string(c.current), testing::weatherDirectory());
        FILNAM.OVTFIL(2).assign(c.given);
        ASSERT_EQ(boot(c.applicationType), 1) << c.given;
        EXPECT_FALSE(shownBox("could not be read")) << c.given;
        EXPECT_EQ(text(FILNAM.CURFIL(2).view()), c.current) << c.given;
        EXPECT_EQ(text(FILNAM.OVTFIL(2).view()), c.kept) << c.given;
    }
}

TEST_F(StartupTest, TheEnergyCodeTablesAreOptional) {
    writeDataFiles();
    home.write("Dat/WTHECOD.DIR", testing::weatherDirectory());
    // Type 2002 gets a box about the missing tables, whereas the fresh home of type 2001 starts
    // without one. Neither is stopped.
    EXPECT_EQ(boot(2002), 1);
    EXPECT_EQ(DEVICE.IODFLT(15), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{"The energy code tables were not found."});

    resetStartup();
    boxes.clear();
    // One byte short is enough for the whole file to be refused; IODFLT(15) stays 0, and no box is
    // shown.
    home.write("Dat/NECH8004.bin", testing::energyCodeTableFile(testing::kEnergyCodeTableBytes - 1));
    EXPECT_EQ(boot(2000), 1);
    EXPECT_EQ(DEVICE.IODFLT(15), 0) << "a short file";
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StartupTest, TheEnergyCodeTablesFillTheirRecordsInOrder) {
    writeDataFiles();
    home.write("Dat/NECH8004.bin", testing::energyCodeTableFile(testing::kEnergyCodeTableBytes));
    EXPECT_EQ(boot(), 1);
    EXPECT_EQ(DEVICE.IODFLT(15), 1);
    // Word i of the file holds i.
    const auto word = [](const auto& field) {
        // Copies the first four bytes whatever the field's type, so number and text fields alike
        // give back their word index.
        int32_t value;
        std::memcpy(&value, &field, 4);
        return value;
    };
    EXPECT_EQ(word(ECODEA.ecRSI(1, 1, 1)), 0);
    // The sums add up the byte sizes of the tables stored before the field, and dividing by 4
    // gives the word index. ecFuelCol follows 7072 bytes, so its first word is 1768; ecHRV follows
    // 9792 bytes, so its first is 2448. Resizing or reordering a table in the record shifts every
    // index after it.
    EXPECT_EQ(word(ECODEA.ecFuelCol(1, 1)), 7072 / 4);
    EXPECT_EQ(word(ECODEA.ecHRV(1, 1)), (7072 + 2720) / 4);
    EXPECT_EQ(word(ECODEA.ecRegion(1)), (7072 + 2720 + 544 + 816) / 4);
    EXPECT_EQ(word(ECODEA.ecFnd3(1, 1, 1, 1, 1)), (7072 + 2720 + 544 + 816 + 48 + 960 + 2 * 15232) / 4);
    EXPECT_EQ(word(ECODEA.ecAltFnd1(1, 1, 1, 1)), (7072 + 2720 + 544 + 816 + 48 + 960 + 3 * 15232 + 45696) / 4);
    // The final 1792 bytes are the names, 8 * 7 * 2 * 2 entries of 8 bytes. This is the word just
    // before them, 57247, and the last name starts two words before the end, at 57694.
    EXPECT_EQ(word(ECODEA.ecTabB2(8, 7, 2, 2)), (230784 - 1792 - 4) / 4);
    EXPECT_EQ(word(ECODEC.ecTabBName(8, 7, 2, 2)), 230784 / 4 - 2);
    EXPECT_EQ(ECODEA.word145692, 48);
}

TEST_F(StartupTest, WithoutTheParameterFileStartUpGoesOnWithoutTheTables) {
    writeDataFiles();
    std::filesystem::remove(home / "Dat/PARAM8.DAT");
    home.write("Dat/NECH8004.bin", testing::energyCodeTableFile(testing::kEnergyCodeTableBytes));
    // Another file name and a marked code table, so that the checks can tell what start-up
    // replaced from what it never reached.
    FILNAM.OVTFIL(1).assign("OTHER.DAT");
    QEM002.QemCodTbA(1, 1).assign("untouched");
    // A missing parameter file brings up an alert but not a failure, unlike a missing range table.
    // The energy-code file is complete here, and IODFLT(15) still stays 0.
    EXPECT_EQ(boot(), 1);
    EXPECT_TRUE(shownBox("The parameter file or the weather directory could not be read."));
    // The names are those of message 10018, three of 12 characters each with their padding, and
    // not the OTHER.DAT given above.
    EXPECT_EQ(std::string(FILNAM.CURFIL(1).view().substr(0, 12)), "PARAM8.DAT  ");
    EXPECT_EQ(std::string(FILNAM.CURFIL(2).view().substr(0, 12)), "WTH910.DIR  ");
    EXPECT_EQ(std::string(FILNAM.CURFIL(4).view().substr(0, 12)), "WTH910.DAT  ");
    EXPECT_EQ(text(QEM002.QemCodTbA(1, 1).view()), "untouched");
    EXPECT_EQ(DEVICE.IODFLT(15), 0);
}

TEST_F(StartupTest, TheQuickEntryCodeTablesComeFromTheirLists) {
    writeDataFiles();
    EXPECT_EQ(boot(), 1);
    EXPECT_EQ(text(QEM002.QemCodTbA(1, 1).view()), "1201001120");
    EXPECT_EQ(text(QEM002.QemCodTbA(1, 2).view()), "1211321120");
    // List 1020 offers two choices for its one wall type, so the third place and the second type
    // hold the zero code.
    EXPECT_EQ(text(QEM002.QemCodTbA(1, 3).view()), "0000000000");
    EXPECT_EQ(text(QEM002.QemCodTbA(2, 1).view()), "0000000000");
    EXPECT_EQ(text(QEM002.QemCodTbC(1, 1).view()), "1610000000");
    EXPECT_EQ(text(QEM002.QemCodTbB(1, 1).view()), "1201001120");
    EXPECT_EQ(text(QEM002.QemCodTbD(1, 1).view()), "2401001000");
    EXPECT_EQ(text(QEM002.QemCodTbD(2, 15).view()), "2401015000");
    // The ceiling lists have 15 entries, and the next place is filled with zeros as well.
    EXPECT_EQ(text(QEM002.QemCodTbD(2, 16).view()), "0000000000");
    EXPECT_EQ(QEM001.QemLst(1, 1), 1);
    EXPECT_EQ(QEM001.QemLst(1, 2), 2);
    EXPECT_EQ(QEM001.QemLst(4, 2), 1102);
    EXPECT_EQ(QEM001.QemLst(3, 2), 1);
    // 1118 occurs only in list 1055, so this shows that its four-character numbers are split
    // correctly.
    EXPECT_EQ(QEM001.QemLst(6, 1), 1118);
}

TEST_F(StartupTest, AWallListLargerThanItsCodeTableIsRefused) {
    writeDataFiles();
    testing::TextPairSource texts = testing::startupTexts(kFeatureCodes);
    // This list announces nine wall types, and the next one thirteen choices for a single type;
    // both are more than their tables take.
    texts.lists[1021] = testing::listEntry({"    9    1    1    1    1    1    1    1    1    1", " 1108", "1610000000"});
    texts.lists[1020] = testing::listEntry({"    1   13", " 1100", "1201001120"});
    writeTexts(texts);
    // A marker: a refused list must store nothing, not even the counts it starts with.
    QEM001.QemLst(2, 1) = -5;
    // A list that does not fit costs only its own table: start-up still succeeds and shows one box
    // for each, in list order.
    EXPECT_EQ(boot(), 1);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{" Wall list 1020 does not fit its code table",
                                                    " Wall list 1021 does not fit its code table"}));
    EXPECT_EQ(text(QEM002.QemCodTbC(1, 1).view()), "0000000000");
    EXPECT_EQ(text(QEM002.QemCodTbA(1, 1).view()), "0000000000");
    EXPECT_EQ(QEM001.QemLst(2, 1), -5);
    EXPECT_EQ(text(QEM002.QemCodTbB(1, 1).view()), "1201001120") << "the other lists are read";
}

TEST_F(StartupTest, TheLanguageFileOfTheCurrentFolderComesFirst) {
    writeDataFiles(true);
    struct Case {
        std::string_view currentFolderFile, homeFile;
        int32_t language;
    };
    std::filesystem::create_directories(home / "current");
    std::filesystem::current_path(home / "current");
    // An empty string means no file and "-" an empty file. The file of the current folder wins, so
    // "english" there beats "French" in the home folder, and case does not matter. Without a
    // usable name the language is 0. The literal with \xE7 is split because the following "a"
    // would be read as another hexadecimal digit.
    for (const Case& c : {Case{"", "", 0}, Case{"-", "", 0}, Case{"english\r\n", "French", 0},
                          Case{"ENGLISHMAN", "", 0}, Case{"Fran\xE7" "ais\r\n", "English", 1},
                          Case{"", "Francais", 1}, Case{"", "-", 0}}) {
        resetStartup();
        // Files of the previous case would otherwise decide this one.
        std::filesystem::remove(home / "current/LANGUAGE.OVT");
        std::filesystem::remove(home / "LANGUAGE.OVT");
        if (!c.currentFolderFile.empty()) home.write("current/LANGUAGE.OVT", c.currentFolderFile == "-" ? "" : c.currentFolderFile);
        if (!c.homeFile.empty()) home.write("LANGUAGE.OVT", c.homeFile == "-" ? "" : c.homeFile);
        ASSERT_EQ(boot(), 1) << c.currentFolderFile << "|" << c.homeFile;
        EXPECT_EQ(DEVICE.IODFLT(6), c.language) << c.currentFolderFile << "|" << c.homeFile;
    }
}

TEST_F(StartupTest, AConfigurationReadDecidesTheLanguage) {
    writeDataFiles(true);
    DEVICE.IODFLT(6) = 1;
    writeConfiguration();
    // Names the other language, to show that the configuration wins over LANGUAGE.OVT. Type 2001
    // is needed here, as the other types do not read the configuration.
    home.write("LANGUAGE.OVT", "English\r\n");
    EXPECT_EQ(boot(2001), 1);
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
}

TEST_F(StartupTest, FavouritesOfAnOlderConfigurationMoveToTheirFile) {
    writeDataFiles();
    CONDAT.FAVNUM(1) = 1;
    CONDAT.FAVVAL(1, 1) = 4;
    CONDATC.FAVCOD(1, 1).assign("1211321120");
    CONDATC.FAVDSC(1, 1).assign("Wall");
    int32_t status = -1;
    FILNAM.AltPath(1).assign(homeFolder() + "Dat/");
    // Writes the favourites to their own file just to learn the expected bytes. The file is then
    // removed, so that start-up has to make it again from the older configuration.
    FAVFIL(1, status);
    ASSERT_EQ(status, 0);
    const std::string favourites = home.read("Dat/FAVOURIT.DAT");
    std::filesystem::remove(home / "Dat/FAVOURIT.DAT");

    writeOlderConfigurationWithAFavourite();

    EXPECT_EQ(boot(2001), 1);
    EXPECT_EQ(home.read("Dat/FAVOURIT.DAT"), favourites);
    EXPECT_EQ(DEVICE.IODFLT(8), 23440);
    // Cleared so that the value checked next comes from the file, which start-up must have
    // rewritten.
    DEVICE.IODFLT(8) = 0;
    CONFIG(0, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(DEVICE.IODFLT(8), 23440) << "the configuration was rewritten without them";
}

// A folder path of the configuration that names no folder would have the
// favourites written under a garbage name: the home's folders serve.
TEST_F(StartupTest, FolderPathsOfTheConfigurationMustNameFolders) {
    writeDataFiles();
    // Three ways to name no folder: unprintable characters, a path that treats LANGUAGE.OVT as a
    // folder, and nothing at all.
    for (const std::string& damaged : {homeFolder() + "D\x01t\xff\x7f\\", homeFolder() + "LANGUAGE.OVT\\", std::string()}) {
        resetStartup();
        FILNAM.AltPath(1).assign(damaged);
        FILNAM.AltPath(2).assign(damaged);
        // The home folder is damaged only while the configuration is written. It is set right
        // before the boot, as a host would supply it, so the check on HOMDIR fails if start-up
        // takes the stored value over.
        FILNAM.HOMDIR.assign(damaged);
        CONDAT.FAVNUM(1) = 1;
        CONDAT.FAVVAL(1, 1) = 4;
        writeOlderConfigurationWithAFavourite();
        std::filesystem::remove(home / "Dat/FAVOURIT.DAT");
        // Taken before the boot, so that an entry created under the damaged name would make the
        // two listings differ.
        const std::string listing = home.listing();
        FILNAM.HOMDIR.assign(homeFolder());

        EXPECT_EQ(boot(2001), 1) << damaged;
        EXPECT_EQ(text(FILNAM.AltPath(1).view()), homeFolder() + "Dat\\");
        EXPECT_EQ(text(FILNAM.AltPath(2).view()), homeFolder() + "User\\");
        EXPECT_EQ(text(FILNAM.HOMDIR.view()), homeFolder());
        EXPECT_TRUE(std::filesystem::exists(home / "Dat/FAVOURIT.DAT")) << damaged;
        EXPECT_EQ(home.listing(), listing) << "nothing written under the damaged path";
        DEVICE.IODFLT(8) = 0;
        int32_t status = -1;
        // Reads the file back, so that AltPath(1) is checked after the stored configuration has
        // been loaded again.
        CONFIG(0, status);
        EXPECT_EQ(text(FILNAM.AltPath(1).view()), homeFolder() + "Dat\\") << "written back mended";
    }
}

TEST_F(StartupTest, AHomeFolderThatCannotBeWrittenStopsStartUp) {
    // With a blank home, the trial file fails under its bare name and gets a box of its own before
    // the general one. The missing folder below brings only the general box. No data files are
    // written, as start-up stops before it needs them.
    FILNAM.HOMDIR.blank();
    EXPECT_EQ(boot(), 0);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                              "failed @HOMEexist.Ovt",
                              "Ovt-Core start-up Failed, HOME PATH NOT FOUND//////////////////"}));
    boxes.clear();
    FILNAM.HOMDIR.assign(homeFolder() + "missing/");
    EXPECT_EQ(boot(), 0);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{
                              "Ovt-Core start-up Failed, HOME PATH NOT FOUND//////////////////"});
}

TEST_F(StartupTest, AHomePathOver250CharactersIsTooDeep) {
    std::filesystem::path deep = home.path() / std::string(200, 'd');
    // With L characters so far, a separator and 250 - L letters bring the path to 251: if L is
    // 241, nine letters are added. The "/" appended to HOMDIR makes 252, the number the box
    // reports. L must stay below 250, so the temporary folder's own path has to be shorter than 49
    // characters, or the unsigned count runs out.
    deep /= std::string(252 - deep.string().size() - 2, 'e');  // 251 with its separator
    std::filesystem::create_directories(deep);
    FILNAM.HOMDIR.assign(deep.string() + "/");
    EXPECT_EQ(boot(), 0);
    EXPECT_TRUE(shownBox(composeLine("(a,i4)", {" Path too Deep, I Quit  =", int32_t(deep.string().size() + 1)})));
}

}  // namespace
}  // namespace ovt
