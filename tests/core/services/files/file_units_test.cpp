/*
 * Exercises the layer that connects numbered units to files, through its four ways of transfer:
 * lines, plain bytes, numbered records of fixed length, and the requests that do not suit the
 * unit. A test opens a unit with a status, form and access, transfers data, closes the unit and
 * then compares the bytes or the listing of a temporary folder. Closing matters because a file
 * being rewritten takes the place of the previous one at that moment, unless it is closed with
 * Delete or a write has failed. The base fixture frees both units around each test.
 */
#include "core/services/files/file_units.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>

#include "core/records/fields.h"
#include "file_test_support.h"

namespace ovt {
namespace {

using testing::kReadLines;
using testing::textBytes;
using testing::textOf;

// Unknown accepts a file whether or not it exists. With ReadWrite the lines or bytes form a new
// content that replaces the old one on closing.
constexpr FileOpen kWriteLines{OpenStatus::Unknown, FileForm::Formatted, FileAccess::ReadWrite};
constexpr FileOpen kReadStream{OpenStatus::Old, FileForm::Binary, FileAccess::Read};
constexpr FileOpen kWriteStream{OpenStatus::Unknown, FileForm::Binary, FileAccess::ReadWrite};

class FileUnits : public testing::FileUnitTest {};

TEST_F(FileUnits, OldRefusesAMissingFileAndLeavesTheUnitFree) {
    EXPECT_EQ(openUnit(kUnit, pathOf("missing.txt"), kReadLines), kIoFileNotFound);
    // The failed opening leaves nothing connected, so the read below reports an unconnected unit
    // and not the end of a file.
    EXPECT_FALSE(isUnitOpen(kUnit));
    std::string line;
    EXPECT_EQ(readLine(kUnit, line), kIoNotConnected);
}

TEST_F(FileUnits, OldFindsAFileWhateverTheCaseOfItsNameAndKeepsTheNameGiven) {
    folder.write("Dat/House.hdf", "x");
    // The name differs in case from the file on disk and ends in blanks, as a fixed-width text
    // field would. The blanks are dropped, but the case given is the one reported back.
    const std::string given = pathOf("DAT/HOUSE.HDF") + "    ";
    ASSERT_EQ(openUnit(kUnit, given, kReadStream), kIoOk);
    EXPECT_EQ(unitFileName(kUnit), pathOf("DAT/HOUSE.HDF"));
    EXPECT_EQ(unitFileName(kOtherUnit), "");
}

TEST_F(FileUnits, FormattedReadingAcceptsCrLfAndLfAndAnUnendedLastLine) {
    // Mixes both line endings, an empty line and a last line without an ending. The last one still
    // counts as a line, and only the read after it meets the end of the file.
    folder.write("lines.txt", "one\r\ntwo\n\r\nlast");
    ASSERT_EQ(openUnit(kUnit, pathOf("lines.txt"), kReadLines), kIoOk);
    std::string line;
    for (const char* expected : {"one", "two", "", "last"}) {
        ASSERT_EQ(readLine(kUnit, line), kIoOk);
        EXPECT_EQ(line, expected);
    }
    EXPECT_EQ(readLine(kUnit, line), kIoEndOfFile);
}

TEST_F(FileUnits, FormattedWritingEndsLinesWithCrLf) {
    ASSERT_EQ(openUnit(kUnit, pathOf("out.txt"), kWriteLines), kIoOk);
    ASSERT_EQ(writeLine(kUnit, "first"), kIoOk);
    // Passing false leaves the line open, so the next text continues it and no line ending comes
    // between.
    ASSERT_EQ(writeLine(kUnit, "open ", false), kIoOk);
    ASSERT_EQ(writeLine(kUnit, "continued"), kIoOk);
    ASSERT_EQ(closeUnit(kUnit), kIoOk);
    EXPECT_EQ(folder.read("out.txt"), "first\r\nopen continued\r\n");
}

TEST_F(FileUnits, AnOverlongLineIsRefused) {
    // One byte over the limit. The refused read still passes over the whole line, so the following
    // read starts at "next" and not in the middle of the x's.
    folder.write("long.txt", std::string(kMaxLineBytes + 1, 'x') + "\nnext\n");
    ASSERT_EQ(openUnit(kUnit, pathOf("long.txt"), kReadLines), kIoOk);
    std::string line;
    EXPECT_EQ(readLine(kUnit, line), kIoRecordTooLong);
    ASSERT_EQ(readLine(kUnit, line), kIoOk);
    EXPECT_EQ(line, "next");
}

TEST_F(FileUnits, BinaryIsAPlainByteStream) {
    const Chars<5> tag = chars<5>("9.33");
    const I2 version = 800;
    ASSERT_EQ(openUnit(kUnit, pathOf("house.hdf"), kWriteStream), kIoOk);
    ASSERT_EQ(writeItems(kUnit, tag, version), kIoOk);
    ASSERT_EQ(writeBytes(kUnit, textBytes("end")), kIoOk);
    ASSERT_EQ(closeUnit(kUnit), kIoOk);
    // The text is padded with a blank to its five characters, and 800 is 0x0320, stored low byte
    // first as 20 03. There are no lengths or marks between the items. The size 7 counts the five
    // characters and two bytes.
    EXPECT_EQ(folder.read("house.hdf"), std::string("9.33 \x20\x03", 7) + "end");

    ASSERT_EQ(openUnit(kUnit, pathOf("house.hdf"), kReadStream), kIoOk);
    Chars<5> tagBack = chars<5>("");
    I2 versionBack = 0;
    ASSERT_EQ(readItems(kUnit, tagBack, versionBack), kIoOk);
    EXPECT_EQ(tagBack.view(), "9.33 ");
    EXPECT_EQ(versionBack, 800);
    // The stream holds 10 bytes and 7 have been read, so a request for 4 cannot be met in full.
    std::array<std::byte, 4> past{};
    EXPECT_EQ(readBytes(kUnit, past), kIoEndOfFile) << "three bytes left, four asked";
    EXPECT_EQ(past, (std::array<std::byte, 4>{})) << "a failed read leaves its bytes alone";
}

TEST_F(FileUnits, DirectRecordsAreReadAndWrittenByNumber) {
    const FileOpen direct{OpenStatus::New, FileForm::Direct, FileAccess::ReadWrite, 8};
    ASSERT_EQ(openUnit(kUnit, pathOf("weather.dat"), direct), kIoOk);
    // Record 3 is written before record 1 to show that the number alone sets the place: with 8
    // bytes a record, record 3 starts at byte 16.
    ASSERT_EQ(writeDirect(kUnit, 3, textBytes("third")), kIoOk);
    ASSERT_EQ(writeDirect(kUnit, 1, textBytes("first...")), kIoOk);
    // Nine bytes do not fit a record of eight, and numbering starts at 1, so record 0 does not
    // exist.
    EXPECT_EQ(writeDirect(kUnit, 2, textBytes("too long!")), kIoRecordTooLong);
    EXPECT_EQ(writeDirect(kUnit, 0, textBytes("x")), kIoNoSuchRecord);
    ASSERT_EQ(closeUnit(kUnit), kIoOk);
    // Record 2 was never written and reads as eight NULs, and the five bytes of "third" are filled
    // up with three more.
    EXPECT_EQ(folder.read("weather.dat"),
              "first..." + std::string(8, '\0') + "third" + std::string(3, '\0'));

    ASSERT_EQ(openUnit(kUnit, pathOf("weather.dat"),
                       {OpenStatus::Old, FileForm::Direct, FileAccess::Read, 8}),
              kIoOk);
    // Asking for fewer bytes than the record holds gives its beginning, while asking for nine of
    // eight fails.
    std::array<std::byte, 5> five{};
    ASSERT_EQ(readDirect(kUnit, 3, five), kIoOk);
    EXPECT_EQ(textOf(five), "third");
    ASSERT_EQ(readDirect(kUnit, 1, five), kIoOk);
    EXPECT_EQ(textOf(five), "first");
    std::array<std::byte, 9> nine{};
    EXPECT_EQ(readDirect(kUnit, 1, nine), kIoRecordTooShort);
    // The file has 24 bytes, which makes three records, so there is no record 4.
    EXPECT_EQ(readDirect(kUnit, 4, five), kIoNoSuchRecord);
    EXPECT_EQ(readDirect(kUnit, 0, five), kIoNoSuchRecord);
    EXPECT_EQ(writeDirect(kUnit, 1, textBytes("x")), kIoReadOnly);
}

TEST_F(FileUnits, DirectFilesOpenedOldOrUnknownAreUpdatedInPlace) {
    folder.write("table.dat", "aaaabbbb");
    ASSERT_EQ(openUnit(kUnit, pathOf("table.dat"),
                       {OpenStatus::Old, FileForm::Direct, FileAccess::ReadWrite, 4}),
              kIoOk);
    // Record 2 covers bytes 4 to 7. Record 1 can still be read and keeps its content, which shows
    // that opening did not empty the file.
    ASSERT_EQ(writeDirect(kUnit, 2, textBytes("cccc")), kIoOk);
    std::array<std::byte, 4> first{};
    ASSERT_EQ(readDirect(kUnit, 1, first), kIoOk);
    EXPECT_EQ(textOf(first), "aaaa");
    ASSERT_EQ(closeUnit(kUnit), kIoOk);
    EXPECT_EQ(folder.read("table.dat"), "aaaacccc");
}

TEST_F(FileUnits, OpenRequestsTheLayerCannotHonourAreRefused) {
    struct Case {
        const char* what;
        std::string name;
        FileOpen how;
        int32_t status;
    };
    // Each request has one fault, and the expected status depends on its kind: a bad combination
    // or record length, an unusable name, or a place where no file can be opened. A folder given
    // as an existing file counts as not found.
    const std::vector<Case> cases = {
        {"record length 0", pathOf("d.dat"), {OpenStatus::Unknown, FileForm::Direct, FileAccess::ReadWrite, 0}, kIoBadRequest},
        {"record length too large", pathOf("d.dat"), {OpenStatus::Unknown, FileForm::Direct, FileAccess::ReadWrite, kMaxDirectRecordBytes + 1}, kIoBadRequest},
        {"new for reading only", pathOf("d.dat"), {OpenStatus::New, FileForm::Binary, FileAccess::Read}, kIoBadRequest},
        {"blank name", "    ", kWriteLines, kIoBadFileName},
        {"name holding a NUL", std::string("a\0b", 3), kWriteLines, kIoBadFileName},
        {"folder that does not exist", pathOf("nowhere/out.txt"), kWriteLines, kIoCannotOpen},
        {"a folder for a file", folder.path().string(), kReadLines, kIoFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(openUnit(kUnit, c.name, c.how), c.status);
        // A refused opening must not leave the unit half connected.
        EXPECT_FALSE(isUnitOpen(kUnit));
    }
    EXPECT_EQ(openUnit(-1, pathOf("d.dat"), kWriteLines), kIoBadRequest);
}

TEST_F(FileUnits, TransfersMustFitTheUnitsFormAndAccess) {
    folder.write("lines.txt", "one\n");
    ASSERT_EQ(openUnit(kUnit, pathOf("lines.txt"), kReadLines), kIoOk);
    std::array<std::byte, 1> byte{};
    std::vector<std::byte> record;
    // The unit is open for lines, so transfers of bytes, records and numbered records are bad
    // requests. Writing a line suits the form but not the access, so it gets a status of its own.
    EXPECT_EQ(readBytes(kUnit, byte), kIoBadRequest);
    EXPECT_EQ(readRecord(kUnit, record), kIoBadRequest);
    EXPECT_EQ(readDirect(kUnit, 1, byte), kIoBadRequest);
    EXPECT_EQ(readStatement(kUnit, byte), kIoBadRequest);
    EXPECT_EQ(writeLine(kUnit, "x"), kIoReadOnly);
    EXPECT_EQ(closeUnit(kUnit), kIoOk);
    EXPECT_EQ(closeUnit(kUnit), kIoOk) << "closing a free unit does nothing";
    EXPECT_EQ(folder.read("lines.txt"), "one\n");
}

TEST_F(FileUnits, CloseWithDeleteRemovesAFileOpenedInPlace) {
    folder.write("scratch.hdf", "x");
    // The deletion has to find the file under its real spelling, since the name given here differs
    // in case.
    ASSERT_EQ(openUnit(kUnit, pathOf("SCRATCH.HDF"),
                       {OpenStatus::Old, FileForm::Unformatted, FileAccess::Read}),
              kIoOk);
    ASSERT_EQ(closeUnit(kUnit, CloseStatus::Delete), kIoOk);
    EXPECT_EQ(folder.listing(), "");
}

TEST_F(FileUnits, AWrittenFileReplacesThePreviousOneOnlyWhenClosedAndKept) {
    folder.write("Config.ovt", "old\r\n");
    ASSERT_EQ(openUnit(kUnit, pathOf("CONFIG.OVT"), kWriteLines), kIoOk);
    ASSERT_EQ(writeLine(kUnit, "new"), kIoOk);
    EXPECT_EQ(folder.read("Config.ovt"), "old\r\n") << "untouched while written";
    ASSERT_EQ(closeUnit(kUnit), kIoOk);
    EXPECT_EQ(folder.listing(), "Config.ovt\n") << "the existing spelling is the one replaced";
    EXPECT_EQ(folder.read("Config.ovt"), "new\r\n");

    // This time the new content is given up: closing with Delete discards what was written and
    // keeps the existing file, unlike a file opened for reading, which is removed.
    ASSERT_EQ(openUnit(kUnit, pathOf("Config.ovt"), kWriteLines), kIoOk);
    ASSERT_EQ(writeLine(kUnit, "abandoned"), kIoOk);
    ASSERT_EQ(closeUnit(kUnit, CloseStatus::Delete), kIoOk);
    EXPECT_EQ(folder.read("Config.ovt"), "new\r\n");
    EXPECT_EQ(folder.listing(), "Config.ovt\n") << "no temporary left behind";
}

TEST_F(FileUnits, ANewFileAbandonedWithDeleteLeavesNothing) {
    ASSERT_EQ(openUnit(kUnit, pathOf("Untitled.Hdf"),
                       {OpenStatus::New, FileForm::Binary, FileAccess::ReadWrite}),
              kIoOk);
    // With no previous file to keep, discarding the new content leaves an empty folder.
    ASSERT_EQ(writeBytes(kUnit, textBytes("partial")), kIoOk);
    ASSERT_EQ(closeUnit(kUnit, CloseStatus::Delete), kIoOk);
    EXPECT_EQ(folder.listing(), "");
}

// The system refuses to let the file grow past a small size, as a full disk
// would: the save fails and the previous file stays as it was.
TEST_F(FileUnits, ASaveThatFailsKeepsThePreviousFile) {
    folder.write("house.hdf", "previous house");
    // By default this signal ends the process when a file passes its size limit. Ignored, it lets
    // the write fail with an error that the layer can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previousLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
    rlimit small = previousLimit;
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // soft limit again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    // 64 KiB is sixteen times the limit of 4096 bytes, so the write cannot be completed.
    const std::string big(64 * 1024, 'h');
    int32_t writeStatus = kIoOk;
    int32_t closeStatus = kIoOk;
    // No ASSERT is used while the limit is in force: it would return from the test at once and
    // leave the limit and the ignored signal to the tests that follow. The statuses are kept and
    // compared after both are restored.
    if (openUnit(kUnit, pathOf("house.hdf"), kWriteStream) == kIoOk) {
        writeStatus = writeBytes(kUnit, textBytes(big));
        closeStatus = closeUnit(kUnit);
    }
    setrlimit(RLIMIT_FSIZE, &previousLimit);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(writeStatus, kIoWriteError);
    EXPECT_EQ(closeStatus, kIoWriteError) << "closing after a failed write does not save";
    EXPECT_EQ(folder.read("house.hdf"), "previous house");
    EXPECT_EQ(folder.listing(), "house.hdf\n");
}

TEST_F(FileUnits, OpeningAnOpenUnitClosesAndKeepsItsFileFirst) {
    ASSERT_EQ(openUnit(kUnit, pathOf("first.txt"), kWriteLines), kIoOk);
    ASSERT_EQ(writeLine(kUnit, "kept"), kIoOk);
    folder.write("second.txt", "2\n");
    // Reopening the unit without closing it first saves the line written to first.txt, as an
    // ordinary closing would.
    ASSERT_EQ(openUnit(kUnit, pathOf("second.txt"), kReadLines), kIoOk);
    EXPECT_EQ(folder.read("first.txt"), "kept\r\n");
    EXPECT_EQ(unitFileName(kUnit), pathOf("second.txt"));
}

TEST_F(FileUnits, UnknownCreatesAMissingFileForReading) {
    // Unknown with Read creates the missing file, where Old would refuse it. The new file is
    // empty, so the first read meets its end.
    ASSERT_EQ(openUnit(kUnit, pathOf("fresh.txt"),
                       {OpenStatus::Unknown, FileForm::Formatted, FileAccess::Read}),
              kIoOk);
    std::string line;
    EXPECT_EQ(readLine(kUnit, line), kIoEndOfFile);
    EXPECT_EQ(folder.listing(), "fresh.txt\n");
}

TEST_F(FileUnits, RewindStartsAReadingUnitAgainButNotAWritingOne) {
    folder.write("lines.txt", "one\ntwo\n");
    ASSERT_EQ(openUnit(kUnit, pathOf("lines.txt"), kReadLines), kIoOk);
    std::string line;
    ASSERT_EQ(readLine(kUnit, line), kIoOk);
    ASSERT_EQ(readLine(kUnit, line), kIoOk);
    // Two lines have been read, so getting "one" again shows that reading restarted from the
    // beginning.
    ASSERT_EQ(rewindUnit(kUnit), kIoOk);
    ASSERT_EQ(readLine(kUnit, line), kIoOk);
    EXPECT_EQ(line, "one");

    ASSERT_EQ(openUnit(kOtherUnit, pathOf("out.txt"), kWriteLines), kIoOk);
    // A unit being written refuses to rewind, and a unit that was never opened is reported as not
    // connected.
    EXPECT_EQ(rewindUnit(kOtherUnit), kIoBadRequest);
    EXPECT_EQ(rewindUnit(99), kIoNotConnected);
}

TEST_F(FileUnits, InquiryFindsFilesWhateverTheirCaseButNotFolders) {
    folder.write("Dat/Param8.dat", "x");
    struct Case {
        std::string name;
        bool exists;
    };
    for (const Case& c : {Case{pathOf("DAT/PARAM8.DAT   "), true}, Case{pathOf("dat/param8.dat"), true},
                          Case{pathOf("Dat/other.dat"), false}, Case{pathOf("Dat"), false}}) {
        // Starts as the opposite of the expected answer, so an inquiry that does not set it fails
        // the comparison.
        bool exists = !c.exists;
        EXPECT_EQ(inquireFileExists(c.name, exists), kIoOk) << c.name;
        EXPECT_EQ(exists, c.exists) << c.name;
    }
    // Starts as true to show that a refused name also sets the answer to false.
    bool exists = true;
    EXPECT_EQ(inquireFileExists("   ", exists), kIoBadFileName);
    EXPECT_FALSE(exists);
}

}  // namespace
}  // namespace ovt
