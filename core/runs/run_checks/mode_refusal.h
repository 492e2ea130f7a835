// A house whose program mode the running edition does not offer: CHKPGMODE
// sets it to the general mode, says so in the core's box, and the run
// calculates nothing. The interactive program's user calculates again and
// gets the house in the general mode; what the runs around the check share
// to behave the same: learning that the check refused their house, keeping
// the house in the general mode over a reload of the house it saved, and
// calculating once more where no user is there to do it.
#pragma once

#include <cstdint>
#include <functional>

#include "core/export.h"

namespace ovt {

// Whether CHKPGMODE refused a house since the watch was made.
class ModeRefusalWatch {
public:
    ModeRefusalWatch();
    bool refused() const;

private:
    uint64_t refusedBefore_;
};

// The house set to the general mode as CHKPGMODE sets a house it refuses:
// the program mode and its reset mark, and in the interactive program the
// mode, the mark and the application of the quick-entry model and of both
// case images, so that the next generation keeps the general mode.
void setHouseToGeneralMode();

// Runs `calculation`, a run that calculates the working house through
// CALRPT; when the check refused the house's program mode in it, runs it
// once more, now in the general mode, as the interactive program's user
// does with the next calculation; the core's boxes of the refused run after
// the refusal are not shown, as they tell of a run done again. A run whose
// house was not refused is left as it ended.
void calculateAgainAfterModeRefusal(const std::function<void()>& calculation);

}  // namespace ovt

// The same for a host, around `calculation(context)`.
OVT_API void OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(void (*calculation)(void*), void* context);
