/*
 * Asks the kernel, through one madvise call, to fault in a stretch of memory for writing.
 */
#include "platform/memory_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace ovt::platform {

bool populateForWriting(std::span<std::byte> bytes) {
#ifdef MADV_POPULATE_WRITE
    if (bytes.empty()) return true;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start: with 4096-byte pages, address 5000 becomes 4096.
    const auto first = reinterpret_cast<std::uintptr_t>(bytes.data()) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size());
    return ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
#else
    (void)bytes;
    return false;
#endif
}

}  // namespace ovt::platform
