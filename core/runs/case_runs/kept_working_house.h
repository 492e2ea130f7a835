// The host's working house kept aside while a run loads and calculates house
// files in its place: the temporary house file of the quick-entry routines
// (QEMFUN 34 writes it, 35 reads it back, 36 removes it) and a copy of the
// records for what that file does not carry (the results and working values
// of the last calculation). Without an open house nothing is kept, and the
// last house the run loaded stays in memory.
#pragma once

#include <memory>

#include "core/house/house_snapshot.h"
#include "core/records/filnam.h"

namespace ovt {

class KeptWorkingHouse {
public:
    KeptWorkingHouse();
    ~KeptWorkingHouse();
    KeptWorkingHouse(const KeptWorkingHouse&) = delete;
    KeptWorkingHouse& operator=(const KeptWorkingHouse&) = delete;

    // Keeps the open house; false when its temporary file could not be
    // written, and the run must stop.
    bool keep();
    // Puts the kept house back and removes its temporary file; nothing when
    // no house was kept.
    void putBack();

    bool kept() const { return kept_; }
    // The temporary file holding the kept house.
    const PathField& temporaryPath() const { return temporaryPath_; }

private:
    std::unique_ptr<HouseSnapshot> records_;
    PathField temporaryPath_{};
    bool kept_ = false;
};

}  // namespace ovt
