// A copy of the house records, put back when it goes out of scope: work
// that must prepare the house for an output of its own (the batch files)
// does so on the records and leaves the house as it found it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ovt {

class HouseCopy {
public:
    HouseCopy();
    ~HouseCopy();
    HouseCopy(const HouseCopy&) = delete;
    HouseCopy& operator=(const HouseCopy&) = delete;

private:
    struct Kept {
        void* record;
        std::string bytes;
    };
    std::vector<Kept> kept_;
};

}  // namespace ovt
