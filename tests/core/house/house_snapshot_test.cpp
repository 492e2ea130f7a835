// The snapshot of the records a house owns puts back every byte: those of
// the blocks it kept and the zeros of those it did not, whatever was written
// over them in between.
#include "core/house/house_snapshot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"

namespace ovt {
namespace {

using Bytes = std::vector<std::vector<std::byte>>;

Bytes copyOfTheRecords() {
    Bytes copy;
    for (const std::span<std::byte> record : houseOwnedRecords()) copy.emplace_back(record.begin(), record.end());
    return copy;
}

class HouseSnapshotTest : public ::testing::Test {
protected:
    ~HouseSnapshotTest() override {
        std::vector<std::span<std::byte>> records = houseOwnedRecords();
        for (std::size_t k = 0; k < records.size(); ++k) std::memcpy(records[k].data(), kept_[k].data(), kept_[k].size());
    }

    static void fillEveryRecord(unsigned char value) {
        for (const std::span<std::byte> record : houseOwnedRecords()) std::memset(record.data(), value, record.size());
    }

private:
    Bytes kept_ = copyOfTheRecords();
};

TEST_F(HouseSnapshotTest, RestorePutsBackEveryByteOfEveryRecord) {
    fillEveryRecord(0);
    auto* rooms = reinterpret_cast<unsigned char*>(&ROOMDAT);
    auto* texts = reinterpret_cast<unsigned char*>(&ROOMDATC);
    // Bytes at the edges of the snapshot's blocks, the last byte of a record
    // whose size is no whole number of blocks, a field and a small record.
    rooms[0] = 1;
    rooms[4095] = 2;
    rooms[4096] = 3;
    texts[sizeof ROOMDATC - 1] = 'z';
    FILNAM.HFILE1.assign("/home/house.hdf");
    RAWDAT.TMAIN = 21.5f;
    const Bytes before = copyOfTheRecords();

    const HouseSnapshot snapshot;
    fillEveryRecord(0xA5);
    rooms[4095] = 0;
    snapshot.restore();
    EXPECT_TRUE(copyOfTheRecords() == before);

    fillEveryRecord(0);
    snapshot.restore();
    EXPECT_TRUE(copyOfTheRecords() == before) << "a second restore from the same snapshot";
}

TEST_F(HouseSnapshotTest, RecordsPutBackOnExitOfTheScope) {
    fillEveryRecord(0);
    ROOMDAT.NROOM = 4;
    const Bytes before = copyOfTheRecords();
    {
        const HouseRestoredOnExit restored;
        fillEveryRecord(0x11);
    }
    EXPECT_TRUE(copyOfTheRecords() == before);
}

}  // namespace
}  // namespace ovt
