// The open text file of the store: direct-access records of 256 bytes on a
// unit of its own, kept open from one load to the next.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovt::texts {

class TextFile {
public:
    // Opens the file for reading (closing the one open); the open status.
    int32_t open(std::string_view path);
    void close();

    // Records in the file; 0 when none is open.
    int32_t records() const { return records_; }

    // Record `record` (1-based) into `line`; the read status.
    int32_t read(int32_t record, std::span<char, 256> line) const;

private:
    bool open_ = false;
    int32_t unit_ = 0;
    int32_t records_ = 0;
};

}  // namespace ovt::texts
