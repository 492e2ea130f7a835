// A copy of every record a house owns, to put back later: the house
// records, the calculation, quick-entry, meter, economics, energy-code and
// fuel-cost records the house file carries, and the house's file names
// (the house file, its folder and name parts, the weather and fuel-cost
// files it uses, the import log, the version read last).
//
// A load that fails puts the open house back with it; work that prepares
// the house for an output of its own (the batch files) restores the house
// when it is done.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ovt {

// The bytes of every record and field the snapshot copies.
std::vector<std::span<std::byte>> houseOwnedRecords();

class HouseSnapshot {
public:
    HouseSnapshot();  // copies the records as they are now
    void restore() const;

private:
    std::vector<std::span<std::byte>> records_;
    std::vector<std::vector<std::byte>> saved_;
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
