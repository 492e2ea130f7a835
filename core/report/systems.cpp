/*
 * Runs the systems section: it builds the shared section state once, writes an empty line whatever
 * the flags say, then calls each block whose flag is 1.
 */
#include "core/report/systems.h"

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/report/room_listings.h"
#include "core/report/report_lines.h"
#include "core/report/systems_section.h"

namespace ovt {

void RptSys(std::string_view mark) {
    const report::SystemsSection s = report::startSystemsSection(mark);
    auto flag = [](int32_t k) { return DEVICE.RptFlag(k) == 1; };
    report::writeFormat("(1X)", {});
    if (flag(9)) report::writeAirLeakage(s);
    if (flag(10)) report::writeVentilation(s);
    if (flag(22)) {
        // The room listings take no section state, so the unit choice is made here by the same
        // test startSystemsSection uses.
        const bool metric = ECODEA.UNTSYS == 1;
        RptRmFnd(metric, mark);
        RptRoom(metric, mark);
    }
    if (flag(11)) report::writeSpaceHeating(s);
}

}  // namespace ovt

void RptSys(char* mark) { ovt::RptSys(std::string_view(mark, 1)); }
