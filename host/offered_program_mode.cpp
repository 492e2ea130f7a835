#include "host/offered_program_mode.h"

#include "core/include/ovtcore.h"

namespace ovt::host {
namespace {

constexpr int32_t kNewHousesEdition = 5, kFirstRatingEdition = 10;

bool ratingEdition(int32_t edition) { return edition >= kFirstRatingEdition || edition == kNewHousesEdition; }

// The modes the interactive program refuses in every edition.
bool neverInteractive(int32_t mode) {
    return mode == kStandardConditions || mode == kExistingHouseStandardInputs || mode == kCustomisedRating;
}

}  // namespace

// A rating runs as the first edition that rates houses; a mode the
// interactive program never offers runs as the plain core host, which
// offers it in every edition.
OfferedProgramMode::OfferedProgramMode(int32_t mode)
    : edition_(DEVICE.IODFLT(17)), applicationType_(DEVICE.IODFLT(23)) {
    if (mode == kNewHouseRating && !ratingEdition(edition_)) DEVICE.IODFLT(17) = kFirstRatingEdition;
    if (neverInteractive(mode) && applicationType_ == kInteractiveProgram) DEVICE.IODFLT(23) = kPlainHost;
}

OfferedProgramMode::~OfferedProgramMode() {
    DEVICE.IODFLT(17) = edition_;
    DEVICE.IODFLT(23) = applicationType_;
}

}  // namespace ovt::host
