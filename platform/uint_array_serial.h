// An array of unsigned integers in its archive form: a 16-bit count (below
// 65535), or 65535 and a 32-bit count; then each value as 4 bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/archive.h"

namespace ovt::platform {

class CUIntArraySerial {
public:
    std::vector<uint32_t> values;

    void store(ArchiveWriter& out) const;
    // Fails the reader (values emptied) when the count does not fit what remains.
    void load(ArchiveReader& in);
};

}  // namespace ovt::platform
