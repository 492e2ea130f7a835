/*
 * Writes and reads CONFIG.OVT through CONFIG and compares the outcome with the records in memory
 * and with the bytes on disk. Mode 1 writes and mode 0 reads, at the path the fixture's
 * constructor puts into CFGPTH. The usual course is to set records, write, change the records or
 * the file, read back, and see what was restored, kept or cleared. The file is taken apart by the
 * record container and damaged versions are put together again through a file unit, so that a test
 * can alter single records.
 */
#include "core/services/config/configuration_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/comparison.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/config/favourites.h"
#include "core/services/files/file_units.h"
#include "core/services/files/record_container.h"
#include "core/services/startup/core_state_fixture.h"
#include "support/record_bytes.h"

namespace ovt {
namespace {

using testing::valueAt;

class ConfigurationFileTest : public testing::CoreStateTest {
protected:
    ConfigurationFileTest() { FILNAM.CFGPTH.assign(homeFolder() + "CONFIG.OVT"); }

    int32_t write() {
        // Starts at -1, so a CONFIG that leaves the status alone does not pass for a success.
        int32_t status = -1;
        CONFIG(1, status);
        return status;
    }
    int32_t read() {
        int32_t status = -1;
        CONFIG(0, status);
        return status;
    }

    // The records of the file as the container holds them.
    std::vector<std::vector<std::byte>> records() const {
        std::vector<std::vector<std::byte>> all;
        std::FILE* in = std::fopen((home / "CONFIG.OVT").c_str(), "rb");
        // A missing file or a wrong file mark gives an empty list, and reading stops at the first
        // record that fails. Tests therefore check the number of records before they index the
        // list.
        if (in == nullptr) return all;
        if (record_container::readFileMark(in) == 0) {
            std::vector<std::byte> record;
            while (record_container::readRecord(in, record) == 0) all.push_back(record);
        }
        std::fclose(in);
        return all;
    }

    // Writes a file of these records.
    void writeRecords(const std::vector<std::vector<std::byte>>& all) {
        // Tests call this with the file from write() still in place, and New has to replace it. A
        // failed ASSERT leaves just this helper: the test that called it goes on.
        ASSERT_EQ(openUnit(30, homeFolder() + "CONFIG.OVT", {.status = OpenStatus::New, .form = FileForm::Unformatted}), 0);
        for (const auto& record : all) ASSERT_EQ(writeRecord(30, record), 0);
        ASSERT_EQ(closeUnit(30), 0);
    }
};

// Copies the bytes out, so the position need not be aligned for T. The position is not checked
// against the record's size; that is left to the caller.
template <typename T>
T at(const std::vector<std::byte>& record, std::size_t byte) {
    T value;
    std::memcpy(&value, record.data() + byte, sizeof value);
    return value;
}

std::string textAt(const std::vector<std::byte>& record, std::size_t byte, std::size_t length) {
    return std::string(reinterpret_cast<const char*>(record.data()) + byte, length);
}

TEST_F(ConfigurationFileTest, Record1HoldsTheFieldsAtTheirPositions) {
    // The values differ from field to field, so that two fields changing places would be noticed.
    FILNAM.AltPath(2).assign("User-folder");
    FILNAM.WTHPTH.assign("weather-path");
    FILNAM.OVTFIL(6).assign("sixth");
    DEVICE.IVERRD = 801;
    DEVICE.PAGLEN = 55;
    DEVICE.LISTUN = 5;
    DEVICE.LUNTAB(8) = 17;
    DEVICE.IODFLT(1) = 11;
    DEVICE.IODFLT(32) = 32;
    DEVICE.RptFlag(32) = 2;
    DEVICE.IODFLT(33) = 33;
    DEVICE.IODFLT(48) = 48;
    ASSERT_EQ(write(), 0);

    const auto all = records();
    ASSERT_EQ(all.size(), 1u);
    const std::vector<std::byte>& r = all[0];
    ASSERT_EQ(r.size(), kConfigurationRecord1Bytes);
    EXPECT_EQ(textAt(r, 0, 256), std::string(FILNAM.CFGPTH.view()));
    // CFGPTH takes the first 256 bytes and AltPath(1) the next, so AltPath(2) begins at 512.
    EXPECT_EQ(textAt(r, 256 + 256, 11), "User-folder");
    EXPECT_EQ(textAt(r, 1024 + 256, 12), "weather-path");  // FILNAM byte 8576
    // The part from 1024 on mirrors FILNAM from its byte 8320, so byte 9344 lands at 2048.
    EXPECT_EQ(textAt(r, 1024 + (9344 - 8320), 256), std::string(FILNAM.HOMDIR.view()));
    // Names of 32 bytes start at 4096: the sixth is at 4256 and ends at 4288, where IVERRD begins.
    EXPECT_EQ(textAt(r, 4096 + 5 * 32, 5), "sixth");
    EXPECT_EQ(at<int32_t>(r, 4288), 801);
    EXPECT_EQ(at<int32_t>(r, 4292), 55);
    EXPECT_EQ(at<int32_t>(r, 4296), 5);
    EXPECT_EQ(at<int32_t>(r, 4300 + 7 * 4), 17);
    EXPECT_EQ(at<int32_t>(r, 4332), 11);
    EXPECT_EQ(at<int32_t>(r, 4332 + 31 * 4), 32);
    EXPECT_EQ(at<int32_t>(r, 4460 + 31 * 4), 2);
    // IODFLT is stored in two pieces. Words 1 to 32 start at 4332, the 32 words of RptFlag follow
    // at 4460, and word 33 goes on at 4588. A position for a word above 32 must be counted from
    // 4588, as word 48 is below: 4588 + 60.
    EXPECT_EQ(at<int32_t>(r, 4588), 33);
    EXPECT_EQ(at<int32_t>(r, 4588 + 15 * 4), 48);
    EXPECT_EQ(textAt(r, 4652, 10), std::string(REPTCHC.RPTDAT.view()));
    EXPECT_EQ(textAt(r, 4662, 10), std::string(REPTCHC.RPTTIM.view()));
    EXPECT_EQ(at<int32_t>(r, 4672), 0);
}

TEST_F(ConfigurationFileTest, ComparisonSettingsFormASecondRecordWhenAskedFor) {
    // This word asks for the second record; while it is 0, the file has the first record alone.
    DEVICE.IODFLT(38) = 1;
    CMPDAT.CmpFlg(1) = 7;
    CMPDAT.reserved2112(8) = 8;
    CMPDA2.CMPFIL(1).assign("first.hdf");
    CMPDA2.CmpTag(4).assign("tag4");
    CMPDA2.CmpLbl(1).assign("Upgrade");
    CMPDAT.CasPos(4) = 4;
    CMPDAT.NumCase = 3;
    CMPDAT.CasPtr(1) = 1;
    ASSERT_EQ(write(), 0);

    const auto all = records();
    ASSERT_EQ(all.size(), 2u);
    const std::vector<std::byte>& r = all[1];
    ASSERT_EQ(r.size(), kConfigurationRecord2Bytes);
    EXPECT_EQ(at<int32_t>(r, 0), 7);
    EXPECT_EQ(at<int32_t>(r, 92), 8);
    EXPECT_EQ(textAt(r, 96, 9), "first.hdf");
    // The file names take 1024 bytes from 96 on and the tags eight bytes each after them, so tag 4
    // is at 1144 and the labels start at 1152.
    EXPECT_EQ(textAt(r, 96 + 1024 + 24, 4), "tag4");
    EXPECT_EQ(textAt(r, 96 + 1056, 7), "Upgrade");
    EXPECT_EQ(at<int32_t>(r, 1280 + 12), 4);
    EXPECT_EQ(at<int32_t>(r, 1296), 3);
    EXPECT_EQ(at<int32_t>(r, 1300), 1);
}

TEST_F(ConfigurationFileTest, ReadingRestoresTheSettingsButNotWhatTheHostOwns) {
    DEVICE.PAGLEN = 44;
    DEVICE.LISTUN = 3;
    // The file gets values that differ from those in memory at the time of reading, so a word
    // taken from the file by mistake would show.
    for (int k = 18; k <= 23; ++k) DEVICE.IODFLT(k) = 100 + k;
    DEVICE.IODFLT(42) = 1;
    DEVICE.IODFLT(44) = 1;
    DEVICE.IODFLT(9) = 9;
    FILNAM.OVTFIL(2).assign("WTH860.DIR");
    ASSERT_EQ(write(), 0);

    DEVICE.PAGLEN = 66;
    DEVICE.LISTUN = 5;
    // 2001 differs from what was written and is not below 2000, so the rule for small application
    // types cannot disturb the check.
    for (int k = 18; k <= 23; ++k) DEVICE.IODFLT(k) = k == 23 ? 2001 : 0;
    DEVICE.IODFLT(42) = 0;
    DEVICE.IODFLT(44) = 0;
    DEVICE.IODFLT(9) = 2;
    FILNAM.OVTFIL(2).assign("WTH910.DIR");
    ASSERT_EQ(read(), 0);

    EXPECT_EQ(DEVICE.PAGLEN, 44);
    EXPECT_EQ(DEVICE.IODFLT(9), 9);
    EXPECT_EQ(std::string(FILNAM.OVTFIL(2).view().substr(0, 10)), "WTH860.DIR");
    EXPECT_EQ(DEVICE.LISTUN, 5) << "LISTUN is written but not restored";
    for (int k = 18; k <= 22; ++k) EXPECT_EQ(DEVICE.IODFLT(k), 0) << k;
    EXPECT_EQ(DEVICE.IODFLT(23), 2001);
    EXPECT_EQ(DEVICE.IODFLT(42), 0);
    EXPECT_EQ(DEVICE.IODFLT(44), 0);
}

TEST_F(ConfigurationFileTest, ApplicationTypeBelow2000Becomes2000) {
    DEVICE.IODFLT(23) = 7;
    ASSERT_EQ(write(), 0);
    // The correction is made in memory as well as in the file, where word 23 lies at 4332 + 88.
    EXPECT_EQ(DEVICE.IODFLT(23), 2000);
    EXPECT_EQ(at<int32_t>(records()[0], 4332 + 22 * 4), 2000);
}

TEST_F(ConfigurationFileTest, ComparisonFlagsAreNormalisedAfterEveryRead) {
    ASSERT_EQ(write(), 0);  // one record: the flags in memory stay, then the rule applies
    struct Case {
        int32_t flag1, flag2, sum;
        int32_t expected1, expected2;
    };
    // The three cases cover each outcome: a first flag of 3 becomes 2 and one of 0 becomes 1, a
    // second flag of 0 becomes 2 and one of 5 becomes 1. Flag 11 follows word 16, where 21 still
    // gives 2 and 22 gives 1.
    for (const Case& c : {Case{1, 0, 0, 1, 2}, Case{3, 1, 21, 2, 1}, Case{0, 5, 22, 1, 1}}) {
        CMPDAT.CmpFlg(1) = c.flag1;
        CMPDAT.CmpFlg(2) = c.flag2;
        CMPDAT.CmpFlg(11) = 0;
        // Neither 9 here nor 0 in flag 11 is a result the rule gives, so both must have been set
        // by the read.
        CMPDAT.CmpFlg(13) = 9;
        CMPDAT.CmpFlg(16) = c.sum;
        ASSERT_EQ(read(), 0);
        EXPECT_EQ(CMPDAT.CmpFlg(1), c.expected1);
        EXPECT_EQ(CMPDAT.CmpFlg(2), c.expected2);
        EXPECT_EQ(CMPDAT.CmpFlg(13), 2);
        EXPECT_EQ(CMPDAT.CmpFlg(11), c.sum > 21 ? 1 : 2);
    }
}

TEST_F(ConfigurationFileTest, ReservedWordIsWrittenBackAsRead) {
    ASSERT_EQ(write(), 0);
    auto all = records();
    std::int32_t marker = 4242;
    // The word is patched in the file itself. Reading has to keep it in memory and writing has to
    // put it back, or the 4242 would be lost.
    std::memcpy(all[0].data() + 4672, &marker, 4);
    writeRecords(all);
    ASSERT_EQ(read(), 0);
    ASSERT_EQ(write(), 0);
    EXPECT_EQ(at<int32_t>(records()[0], 4672), 4242);
}

TEST_F(ConfigurationFileTest, AShortRecordKeepsWhatWasReadAndClearsTheStateWords) {
    DEVICE.IVERRD = 701;
    ASSERT_EQ(write(), 0);
    auto all = records();
    all[0].resize(4300);  // ends inside LUNTAB
    writeRecords(all);
    DEVICE.IVERRD = 0;
    DEVICE.IODFLT(8) = 23440;
    DEVICE.IODFLT(12) = 3;
    EXPECT_NE(read(), 0);
    // IVERRD at 4288 lies before the cut and is taken over. Words 8 and 12 of IODFLT, at 4360 and
    // 4376, lie behind it and must be cleared instead of keeping their old values.
    EXPECT_EQ(DEVICE.IVERRD, 701);
    EXPECT_EQ(DEVICE.IODFLT(8), 0);
    EXPECT_EQ(DEVICE.IODFLT(12), 0);
}

TEST_F(ConfigurationFileTest, AMissingSecondRecordClearsTheComparisonFlag) {
    DEVICE.IODFLT(38) = 1;
    ASSERT_EQ(write(), 0);
    // The first record still announces a second one that is no longer there. The read fails and
    // drops the flag, so memory does not claim comparison settings that were not read.
    writeRecords({records()[0]});
    EXPECT_NE(read(), 0);
    EXPECT_EQ(DEVICE.IODFLT(38), 0);
}

TEST_F(ConfigurationFileTest, AMissingFileAnswersItsOpenStatusWithoutAMessage) {
    // A missing file is told by the status alone, whereas the refused write to a read-only file
    // also shows a box.
    EXPECT_EQ(read(), kIoFileNotFound);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ConfigurationFileTest, AFileThatCannotBeWrittenIsReported) {
    FILNAM.CFGPTH.assign(homeFolder() + "missing-folder/CONFIG.OVT");
    EXPECT_NE(write(), 0);
}

// An older file carries favourites after its records: the counts, then a
// record per kind of (value, code, description) per favourite.
class OlderFavouritesTest : public ConfigurationFileTest {
protected:
    // The counts must hold six values, one per kind, since 24 bytes are copied from them without a
    // check.
    void writeWithFavourites(const std::vector<int32_t>& counts) {
        // Not 0, so that the tests can tell a read that keeps the word from a refused one that
        // clears it.
        DEVICE.IODFLT(8) = 5;
        ASSERT_EQ(write(), 0);
        auto all = records();
        std::vector<std::byte> countRecord(24);
        std::memcpy(countRecord.data(), counts.data(), 24);
        all.push_back(countRecord);
        for (int32_t k = 0; k < 6; ++k) {
            // A kind without favourites has no record at all, so the reader has to go by the
            // counts to match records with kinds.
            if (counts[k] <= 0) continue;
            std::vector<std::byte> kind;
            for (int32_t j = 1; j <= counts[k]; ++j) {
                // The value tells kind and place: the second favourite of kind 1 is 12, the first
                // of kind 3 is 31.
                const int32_t value = 10 * (k + 1) + j;
                const std::string code = "CODE" + std::to_string(value) + "      ";
                const std::string description = std::string(30, 'd');
                kind.insert(kind.end(), reinterpret_cast<const std::byte*>(&value),
                            reinterpret_cast<const std::byte*>(&value) + 4);
                // Cutting the padded code to 10 characters gives "CODE31" four blanks; with 4
                // bytes of value and 30 of description a favourite takes 44 bytes.
                for (char c : code.substr(0, 10) + description) kind.push_back(std::byte(c));
            }
            all.push_back(kind);
        }
        writeRecords(all);
    }
};

// The permission bits decide, so this holds for the superuser too.
TEST_F(ConfigurationFileTest, AReadOnlyFileIsReportedAndKept) {
    ASSERT_EQ(write(), 0);
    const std::string before = home.read("CONFIG.OVT");
    std::filesystem::permissions(home / "CONFIG.OVT", std::filesystem::perms::owner_read);
    // A changed record makes sure that a write that went through would alter the bytes compared
    // below.
    DEVICE.PAGLEN = 12;
    EXPECT_EQ(write(), kIoFileReadOnly);
    EXPECT_EQ(home.read("CONFIG.OVT"), before);
    // The listing also shows that the refused write left no other file behind.
    EXPECT_EQ(home.listing(), "CONFIG.OVT\n");
    EXPECT_FALSE(boxes.shown().empty()) << "the refusal is told";
}

TEST_F(ConfigurationFileTest, ALinkedFileIsWrittenWhereTheLinkLeads) {
    std::filesystem::create_directory(home / "settings");
    home.write("settings/CONFIG.OVT", "");
    // The relative target is resolved from the link's own folder, the home folder. Writing must
    // follow the link; replacing it with a plain file would leave the settings folder with the
    // empty one.
    std::filesystem::create_symlink("settings/CONFIG.OVT", home / "CONFIG.OVT");
    ASSERT_EQ(write(), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(home / "CONFIG.OVT"));
    EXPECT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].size(), kConfigurationRecord1Bytes);
}

TEST_F(OlderFavouritesTest, AreReadAfterTheRecords) {
    writeWithFavourites({2, 0, 1, 0, 0, 0});
    // Clearing the counts first means the ones checked below must come from the file.
    for (I4& n : CONDAT.FAVNUM) n = 0;
    ASSERT_EQ(read(), 0);
    EXPECT_EQ(CONDAT.FAVNUM(1), 2);
    EXPECT_EQ(CONDAT.FAVNUM(3), 1);
    EXPECT_EQ(CONDAT.FAVVAL(1, 2), 12);
    EXPECT_EQ(CONDAT.FAVVAL(3, 1), 31);
    EXPECT_EQ(std::string(CONDATC.FAVCOD(3, 1).view()), "CODE31    ");
    EXPECT_EQ(DEVICE.IODFLT(8), 5);
}

TEST_F(OlderFavouritesTest, CountsBeyondTheRecordsAreRefused) {
    // All 11 favourites are really in the file, so it is the count that is refused and not a short
    // record. No count is taken over, and word 8 is cleared.
    writeWithFavourites({11, 0, 0, 0, 0, 0});
    for (I4& n : CONDAT.FAVNUM) n = 0;
    EXPECT_EQ(read(), kFavouriteCountRefused);
    EXPECT_EQ(CONDAT.FAVNUM(1), 0);
    EXPECT_EQ(DEVICE.IODFLT(8), 0);
}

}  // namespace
}  // namespace ovt
