// A copy of every record a house owns, to put back later: the house
// records, the calculation, quick-entry, meter, economics, energy-code and
// fuel-cost records the house file carries, and the house's file names
// (the house file, its folder and name parts, the weather and fuel-cost
// files it uses, the import log, the version read last).
//
// A load that fails puts the open house back with it; work that prepares
// the house for an output of its own (the batch files) restores the house
// when it is done.
//
// The snapshot keeps only the blocks of 4 KB that hold something: the
// records are zero as a process starts (the room tables alone are 3 MB), so
// the first open of a process copies almost nothing, and a house keeps few
// rows of its room tables besides their placeholder texts. Its buffer is
// one the process keeps for its snapshots, taken and given back.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace ovt {

// The bytes of every record and field the snapshot copies.
std::vector<std::span<std::byte>> houseOwnedRecords();

// Brings in the pages of every record the house owns, once a process, in one
// call each: a new house or a loaded one writes megabytes of them, which
// would otherwise come one page fault at a time at the first reset.
void populateHouseRecords();

// A snapshot buffer, and how many of its first bytes have their pages.
struct KeptBuffer {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t populated = 0;
};

class HouseSnapshot {
public:
    HouseSnapshot();  // copies the records as they are now
    ~HouseSnapshot();
    HouseSnapshot(const HouseSnapshot&) = delete;
    HouseSnapshot& operator=(const HouseSnapshot&) = delete;
    void restore() const;

private:
    // A block of a record that holds something: its record and first byte.
    struct KeptBlock {
        std::size_t record;
        std::size_t offset;
        std::size_t size;
    };

    std::vector<std::span<std::byte>> records_;
    std::vector<KeptBlock> blocks_;
    // The kept blocks, one after another, in a buffer that the snapshots of
    // the process reuse: a fresh one would take its pages from the system
    // (a page fault each) on every snapshot.
    KeptBuffer buffer_;
};

// Puts the house back as it was when it goes out of scope.
class HouseRestoredOnExit {
public:
    HouseRestoredOnExit() = default;
    ~HouseRestoredOnExit() { snapshot_.restore(); }
    HouseRestoredOnExit(const HouseRestoredOnExit&) = delete;
    HouseRestoredOnExit& operator=(const HouseRestoredOnExit&) = delete;

private:
    HouseSnapshot snapshot_;
};

}  // namespace ovt
