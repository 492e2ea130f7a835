/*
 * Passes the core's requests to functions that the host registered. The exported entries fill the
 * slots of one static table, and HOSTGR, HOSTQ and HOSTFC call through their slot or do nothing
 * when it is null. SELCHG and FCHOST build on these and turn what the host left behind into an
 * answer or a status.
 */
#include "core/services/callbacks/host_callbacks.h"

#include <algorithm>
#include <array>

#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

constexpr int32_t kNoFuelLoaded = 234;

struct Registration {
    OvtGraphicsReceiver graphics = nullptr;
    OvtQuestionReceiver question = nullptr;
    OvtFuelCostReceiver fuelCost = nullptr;
    OvtOutputLogReceiver outputLog = nullptr;
};

Registration registered;

template <typename Receiver>
void registerReceiver(Receiver& slot, Receiver receiver, int word) {
    // The slot decides whether a call is made and the word only reports it, so the two must change
    // together.
    slot = receiver;
    DEVICE.IODFLT(word) = receiver != nullptr ? 1 : 0;
}

}  // namespace

void HOSTGR(int32_t mode) {
    if (registered.graphics != nullptr) registered.graphics(mode);
}

void HOSTQ(int32_t* answer) {
    if (registered.question != nullptr) registered.question(answer);
}

void HOSTFC(const char* name) {
    if (registered.fuelCost != nullptr) registered.fuelCost(name);
}

void SELCHG(int32_t& answer) {
    // Set first, so that 0 stands when no receiver is registered or the receiver writes nothing.
    answer = 0;
    HOSTQ(&answer);
}

void FCHOST(std::string_view name, int32_t /*flag*/, int32_t& status) {
    // The name is cut before it is trimmed: one of 300 characters loses its last 44. The
    // zero-filled buffer has one byte more than the limit, so a full 256 characters still end in a
    // NUL.
    const std::string_view file = trimmed(name.substr(0, std::min(name.size(), kFuelCostNameLength)));
    std::array<char, kFuelCostNameLength + 1> buffer{};
    std::copy(file.begin(), file.end(), buffer.begin());
    ROUTSTR(composeLine("(a,a,2i4)", {" Calling NewFuelCost =", file}));
    HOSTFC(buffer.data());
    // HOSTFC hands back no result, so the fuel table is the only sign of success.
    status = FUELC01.NUMFUEL >= 1 ? 0 : kNoFuelLoaded;
    ROUTSTR(composeLine("(a,a,2i4)", {" After NewFuelCost = ", file, status, FUELC01.NUMFUEL}));
}

}  // namespace ovt

void OvtRegisterGraphicsReceiver(OvtGraphicsReceiver receiver) {
    ovt::registerReceiver(ovt::registered.graphics, receiver, 19);
}
void OvtRegisterQuestionReceiver(OvtQuestionReceiver receiver) {
    ovt::registerReceiver(ovt::registered.question, receiver, 20);
}
void OvtRegisterFuelCostReceiver(OvtFuelCostReceiver receiver) {
    ovt::registerReceiver(ovt::registered.fuelCost, receiver, 21);
}
void OvtRegisterOutputLogReceiver(OvtOutputLogReceiver receiver) {
    ovt::registerReceiver(ovt::registered.outputLog, receiver, 22);
}
