/*
 * Checks the container for records of any length: a file mark, then blocks of at most 128 data
 * bytes with the same length byte before and after them, then an end mark. The length byte 129
 * says that a full block continues in the next one. The tests write records and compare the whole
 * file, or hand made files to the reader and check its records and statuses. The reader works by
 * whole records, so what one call leaves unread is not seen by the next.
 */
#include "core/services/files/record_container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/services/files/file_units.h"
#include "file_test_support.h"

namespace ovt {
namespace {

using testing::textBytes;
using testing::textOf;
using namespace record_container;

// The alphabet repeats every 26 bytes, which does not divide 128, so a block taken from the wrong
// place would show different letters.
std::string pattern(std::size_t size) {
    std::string data(size, '\0');
    for (std::size_t k = 0; k < size; ++k) data[k] = static_cast<char>('a' + k % 26);
    return data;
}

// Builds the expected bytes independently of the code under test. The length is passed separately
// from the data because a continued block of 128 bytes is marked 129.
std::string block(unsigned char length, std::string_view data) {
    const char mark = static_cast<char>(length);
    return mark + std::string(data) + mark;
}

class RecordContainerTest : public testing::FileUnitTest {
protected:
    void writeRecords(const std::vector<std::string>& records) {
        ASSERT_EQ(openUnit(kUnit, pathOf("records.dat"),
                           {OpenStatus::New, FileForm::Unformatted, FileAccess::ReadWrite}),
                  kIoOk);
        // An ASSERT in a helper ends only the helper. The failure is still recorded, and the
        // calling test goes on.
        for (const std::string& record : records) ASSERT_EQ(writeRecord(kUnit, textBytes(record)), kIoOk);
        ASSERT_EQ(closeUnit(kUnit), kIoOk);
    }

    int32_t openToRead(std::string_view bytes) {
        folder.write("records.dat", bytes);
        return openUnit(kUnit, pathOf("records.dat"),
                        {OpenStatus::Old, FileForm::Unformatted, FileAccess::Read});
    }

    // Replaces the text with whatever the read left in its buffer, so callers check the status
    // before they rely on the record.
    int32_t read(std::string& record) {
        std::vector<std::byte> bytes;
        const int32_t status = readRecord(kUnit, bytes);
        record = textOf(bytes);
        return status;
    }
};

TEST_F(RecordContainerTest, A300ByteRecordIsTwoFullBlocksAndA44ByteBlock) {
    const std::string data = pattern(300);
    writeRecords({data});
    const std::string file = folder.read("records.dat");
    // One file mark, two blocks of 128 + 2 bytes, one of 44 + 2 and one end mark make 308 bytes.
    ASSERT_EQ(file.size(), 1 + 130 + 130 + 46 + 1u);
    // In these bytes 0x4B is 75, the file mark; 0x81 is 129, a block that continues; 0x2C is 44,
    // the length of the last block; and 0x82 is 130, the end mark.
    EXPECT_EQ(file, "\x4B" + block(0x81, data.substr(0, 128)) + block(0x81, data.substr(128, 128)) +
                        block(0x2C, data.substr(256)) + "\x82");
}

TEST_F(RecordContainerTest, RecordsAreFramedByTheirSize) {
    struct Case {
        std::size_t size;
        std::vector<unsigned char> blocks;  // the length byte of each block
    };
    // The sizes lie on both sides of the block limits. A last block that is exactly full is marked
    // 128 and needs no empty block after it: 256 bytes give 129 and 128, while 257 give 129, 129
    // and 1. An empty record still has one block, of length 0.
    const std::vector<Case> cases = {
        {0, {0}}, {1, {1}}, {128, {128}}, {129, {129, 1}}, {256, {129, 128}}, {257, {129, 129, 1}},
    };
    std::vector<std::string> records;
    std::string expected(1, static_cast<char>(kFileMark));
    for (const Case& c : cases) {
        records.push_back(pattern(c.size));
        std::size_t at = 0;
        for (const unsigned char length : c.blocks) {
            // The mark 129 stands for 128 data bytes; the other lengths are the count itself.
            const std::size_t count = length == kContinuedBlock ? kBlockBytes : length;
            expected += block(length, records.back().substr(at, count));
            at += count;
        }
    }
    expected += static_cast<char>(kEndMark);
    writeRecords(records);
    EXPECT_EQ(folder.read("records.dat"), expected);
}

TEST_F(RecordContainerTest, EachReadReturnsOneWholeRecordThenTheEndOfTheFile) {
    const std::vector<std::string> records = {pattern(300), "", pattern(128), pattern(129)};
    writeRecords(records);
    ASSERT_EQ(openUnit(kUnit, pathOf("records.dat"),
                       {OpenStatus::Old, FileForm::Unformatted, FileAccess::Read}),
              kIoOk);
    std::string record;
    for (const std::string& expected : records) {
        ASSERT_EQ(read(record), kIoOk);
        EXPECT_EQ(record, expected);
    }
    EXPECT_EQ(read(record), kIoEndOfFile);
    // The end is reported again on a repeated read, so a caller may ask more than once.
    EXPECT_EQ(read(record), kIoEndOfFile);
}

TEST_F(RecordContainerTest, AnEmptyFileHoldsOnlyItsMarks) {
    writeRecords({});
    EXPECT_EQ(folder.read("records.dat"), "\x4B\x82");
}

TEST_F(RecordContainerTest, AShortReadSkipsTheRestOfTheRecord) {
    writeRecords({pattern(300), "next"});
    ASSERT_EQ(openToRead(folder.read("records.dat")), kIoOk);
    Chars<3> head;
    // Takes 3 of 300 bytes. The remaining bytes, including two further blocks, are passed over
    // before the next read.
    ASSERT_EQ(readItems(kUnit, head), kIoOk);
    EXPECT_EQ(head.view(), "abc");
    Chars<4> next;
    ASSERT_EQ(readItems(kUnit, next), kIoOk);
    EXPECT_EQ(next.view(), "next");
}

TEST_F(RecordContainerTest, AReadAskingMoreThanTheRecordHoldsFails) {
    writeRecords({"abc", "next"});
    ASSERT_EQ(openToRead(folder.read("records.dat")), kIoOk);
    I4 value = 7;
    // The value needs four bytes and the record has three. Nothing is borrowed from the following
    // record, and the variable keeps its 7.
    EXPECT_EQ(readItems(kUnit, value), kIoRecordTooShort);
    EXPECT_EQ(value, 7);
    Chars<4> next;
    ASSERT_EQ(readItems(kUnit, next), kIoOk);  // the failed read still consumed its record
    EXPECT_EQ(next.view(), "next");
}

TEST_F(RecordContainerTest, DamagedFilesAreRefused) {
    // A full block marked as continued. Nothing may follow it but another block of the same
    // record, so an end mark or the end of the file there counts as damage.
    const std::string full = block(0x81, pattern(128));
    struct Case {
        const char* what;
        std::string bytes;
        int32_t status;
    };
    // A file that stops between records simply ends, even without blocks or marks. One that stops
    // within a record, or whose length bytes do not agree, is refused as a bad record file.
    const std::vector<Case> cases = {
        {"first byte not 75", "\x4C" + block(1, "x") + "\x82", kIoBadRecordFile},
        {"trailer differs from leader", std::string("\x4B\x02xy\x03\x82", 6), kIoBadRecordFile},
        {"length byte above 130", std::string("\x4B\x83xy", 4), kIoBadRecordFile},
        {"end mark inside a record", "\x4B" + full + "\x82", kIoBadRecordFile},
        {"cut inside the data", std::string("\x4B\x05xy", 4), kIoBadRecordFile},
        {"cut before the trailer", std::string("\x4B\x02xy", 4), kIoBadRecordFile},
        {"cut after a continued block", "\x4B" + full, kIoBadRecordFile},
        {"empty file", "", kIoEndOfFile},
        {"only the file mark", "\x4B", kIoEndOfFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(openToRead(c.bytes), kIoOk);
        std::string record;
        EXPECT_EQ(read(record), c.status);
        EXPECT_EQ(read(record), c.status) << "a second read meets the same fault";
        closeUnit(kUnit);
    }
}

TEST_F(RecordContainerTest, AFileWithoutItsEndMarkEndsAfterItsLastRecord) {
    // The end mark is not needed for reading: the file stops after a complete record, so the next
    // read reports the end.
    ASSERT_EQ(openToRead("\x4B" + block(2, "ab")), kIoOk);
    std::string record;
    ASSERT_EQ(read(record), kIoOk);
    EXPECT_EQ(record, "ab");
    EXPECT_EQ(read(record), kIoEndOfFile);
}

TEST_F(RecordContainerTest, RewindReadsFromTheFirstRecordAgain) {
    writeRecords({"one", "two"});
    ASSERT_EQ(openToRead(folder.read("records.dat")), kIoOk);
    std::string record;
    ASSERT_EQ(read(record), kIoOk);
    ASSERT_EQ(read(record), kIoOk);
    // Rewinding has to return to a place from which the first record can be read, with the file
    // mark handled again.
    ASSERT_EQ(rewindUnit(kUnit), kIoOk);
    ASSERT_EQ(read(record), kIoOk);
    EXPECT_EQ(record, "one");
}

}  // namespace
}  // namespace ovt
