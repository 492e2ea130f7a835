// A shared record cleared for a test and put back as it was afterwards.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

namespace ovt::testing {

template <typename Record>
class Kept {
public:
    explicit Kept(Record& record) : record_(record), copy_(sizeof(Record)) {
        std::memcpy(copy_.data(), static_cast<const void*>(&record), sizeof(Record));
        std::memset(static_cast<void*>(&record), 0, sizeof(Record));
    }
    ~Kept() { std::memcpy(static_cast<void*>(&record_), copy_.data(), sizeof(Record)); }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    Record& record_;
    std::vector<std::byte> copy_;
};

}  // namespace ovt::testing
