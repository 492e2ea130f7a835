/*
 * Writes an array of 32-bit values to an archive and reads it back, choosing the short or long
 * count by size and refusing a count the remaining bytes could not supply.
 */
#include "platform/uint_array_serial.h"

namespace ovt::platform {
namespace {
constexpr uint16_t kWideCount = 0xFFFF;
constexpr std::size_t kValueSize = 4;
}  // namespace

void CUIntArraySerial::store(ArchiveWriter& out) const {
    // 65534 values still take the short count; 65535 would read as the marker, so it takes the
    // long one.
    if (values.size() < kWideCount) {
        out.u16(static_cast<uint16_t>(values.size()));
    } else {
        out.u16(kWideCount);
        out.u32(static_cast<uint32_t>(values.size()));
    }
    for (uint32_t v : values) out.u32(v);
}

void CUIntArraySerial::load(ArchiveReader& in) {
    values.clear();
    uint32_t n = in.u16();
    if (n == kWideCount) {
        n = in.count(kValueSize);
    } else if (in.failed() || n > in.remaining() / kValueSize) {
        in.fail();
        return;
    }
    if (in.failed()) return;
    values.reserve(n);
    for (uint32_t k = 0; k < n; ++k) values.push_back(in.u32());
    if (in.failed()) values.clear();
}

}  // namespace ovt::platform
