// The host's callbacks: functions of the host that the core calls to draw,
// to ask the main-selector question and to open a fuel-cost file of the
// host's own form. The calls are synchronous, on the caller's thread.
//
// A host registers its receivers through the exported entries below. The
// receivers live in a registration table of the process, never written to a
// file; the option words IODFLT(19) to (22) of DEVICE only say whether one is
// registered (1) or not (0). A callback without a registered receiver is not
// called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/export.h"
#include "core/services/callbacks/host_receivers.h"

// Registration (a null receiver unregisters); each sets its option word.
OVT_API void OvtRegisterGraphicsReceiver(OvtGraphicsReceiver receiver);      // IODFLT(19)
OVT_API void OvtRegisterQuestionReceiver(OvtQuestionReceiver receiver);      // IODFLT(20)
OVT_API void OvtRegisterFuelCostReceiver(OvtFuelCostReceiver receiver);      // IODFLT(21)
OVT_API void OvtRegisterOutputLogReceiver(OvtOutputLogReceiver receiver);    // IODFLT(22)

namespace ovt {

inline constexpr std::size_t kFuelCostNameLength = 256;

// Calls the graphics receiver with the mode.
void HOSTGR(int32_t mode);
// Calls the question receiver with the answer's address.
void HOSTQ(int32_t* answer);
// Calls the fuel-cost receiver with the NUL-terminated name.
void HOSTFC(const char* name);

// Asks the host the main-selector question; answer receives 1, 2 or 3, or 0
// when the host closed the question without a choice or has no receiver.
void SELCHG(int32_t& answer);

// Asks the host to load the fuel-cost file `name` (trailing blanks dropped)
// into the fuel table. flag has no effect. status 0 when the table then
// holds at least one fuel (NUMFUEL >= 1), else 234.
void FCHOST(std::string_view name, int32_t flag, int32_t& status);

}  // namespace ovt
