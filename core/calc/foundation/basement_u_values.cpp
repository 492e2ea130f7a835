/*
 * Turns the monthly envelope of one basement into four plain conductances, with the six
 * above-grade parts combined into one. The outputs are zeroed before the foundation number is
 * checked, so a caller that adds them up, as INIT_BASEMENTHL does, gains nothing from a number out
 * of range, which is only reported.
 */
#include "core/calc/foundation/basement_u_values.h"

#include "core/calc/foundation/basement_envelope.h"
#include "core/calc/foundation/foundation_lines.h"
#include "core/records/bsmt96.h"

using namespace ovt;

void BasementU_Values(const int32_t& i, float& uAll, float& uFloor, float& gWall, float& gFloor,
                      const int32_t& traceFlag) {
    uAll = uFloor = gWall = gFloor = 0.0f;
    if (i < 1 || i > static_cast<int32_t>(maxFoundations)) {
        foundation::route("(a,i10)", {" BasementU_Values foundation out of range:", i});
        return;
    }
    const bool on = traceFlag != 0;
    const foundation::BasementEnvelope e = foundation::basementEnvelope(i, foundation::EnvelopeUse::Monthly, on);
    uAll = e.aboveGrade();
    uFloor = e.uFloor;
    gWall = e.gWall;
    gFloor = e.gFloor;
    foundation::trace(on, "(a,8f10.3)", {" Bsm1 uWin, uDoor, uDoorWin", e.uWin, e.uDoor, e.uDoorWin, e.uHdr,
                                         e.uPony, e.uWall, e.openings});
    foundation::trace(on, "(a,9f9.3)", {" Bsm3 uAll", uAll, uFloor, gWall, gFloor, e.floorArea, e.floorRsi});
}
