/*
 * Dispatches a host's load or save and keeps its status in one process-wide variable for
 * houseFileStatus; any other op leaves the status of the last load or save standing.
 */
#include "core/house/handler_steps.h"
#include "core/house/house_file_handler.h"

#include "core/records/device.h"

namespace ovt {
namespace {

constexpr int32_t kHouseHandlerReport = 1;  // RPTTYP of every call

int32_t lastStatus = 0;

}  // namespace

int32_t houseFileStatus() { return lastStatus; }

}  // namespace ovt

void HSEHND(const int32_t& op, int32_t& success) {
    success = 0;
    DEVICE.RPTTYP = ovt::kHouseHandlerReport;
    if (op == ovt::HSEHND_LOAD) ovt::loadHouse(success, ovt::lastStatus);
    if (op == ovt::HSEHND_SAVE) ovt::saveHouse(success, ovt::lastStatus);
}
