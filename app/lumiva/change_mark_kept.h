// The core's mark of unsaved changes (CALDON) as a command found it, put
// back however the command ends. A command that only reports on the house
// regenerates or recalculates its cases on the way, which the core marks
// as a change, and leaves the house as it found it.
#pragma once

#include <cstdint>

#include "core/include/ovtcore.h"

namespace ovt::lumiva {

class ChangeMarkKept {
public:
    ChangeMarkKept() : found_(DEVICE.CALDON) {}
    ~ChangeMarkKept() { DEVICE.CALDON = found_; }
    ChangeMarkKept(const ChangeMarkKept&) = delete;
    ChangeMarkKept& operator=(const ChangeMarkKept&) = delete;

private:
    int32_t found_;
};

}  // namespace ovt::lumiva
