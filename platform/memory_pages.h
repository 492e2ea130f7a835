// Backing memory with pages ahead of its first writes.
//
// A page of a process's data is given to it at its first touch, through a
// page fault each; where faults are dear (a virtual machine traps each one)
// a few megabytes touched for the first time cost more than the work done on
// them. Asking for the pages of a stretch in one call costs a fraction of it.
#pragma once

#include <cstddef>
#include <span>

namespace ovt::platform {

// Makes the pages of `bytes` present and writable now; false when the system
// cannot (an older kernel), and the pages then come at their first touch.
bool populateForWriting(std::span<std::byte> bytes);

}  // namespace ovt::platform
