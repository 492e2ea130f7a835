/*
 * Runs the section's blocks in a fixed order over one Description, which startDescription makes
 * from the line mark and every later block shares.
 */
#include "core/report/house_description.h"

#include "core/records/rawdat.h"
#include "core/report/description_blocks.h"

namespace ovt {

void RptHse(std::string_view mark) {
    using report::Description;
    Description d = report::startDescription(mark);
    report::writeHeading(d);
    const int32_t kind = RAWDAT.GenDes(322);
    if (kind == 1 || kind == 2) return;
    if (Description::flag(1)) report::writeGeneralData(d);
    report::writeHouseElements(d);
}

namespace report {

void writeHouseElements(Description& d) {
    // With noWindows set and nothing found by anyFlag(3, 8), the attic and component resistances
    // are skipped as well, but the summary and closing line still follow.
    if (!d.noWindows || Description::anyFlag(3, 8)) {
        if (!d.noWindows && Description::flag(4)) writeWindows(d);
        if (Description::flag(3) || Description::anyFlag(5, 8)) {
            writeEnvelope(d);
            writeFoundations(d);
            writePonyWallsAndLintels(d);
        }
        writeAttic(d);
        writeComponentResistances(d);
    }
    writeHeatLossSummary(d);
    writeClosingLine(d);
}

}  // namespace report
}  // namespace ovt

void RptHse(char* mark1) { ovt::RptHse(std::string_view(mark1, 1)); }
