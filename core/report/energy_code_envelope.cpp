// The energy-code report's description of the house, in report order: the
// heading, then (unless the report kind asks for the heading only) the
// identification and the house description's element blocks: windows,
// above-grade envelope, foundations, lintels and walls above foundations,
// the further envelope values, the comparison of construction resistances,
// the heat-loss summary and the house-volume line, as the section flags ask.
#include <string>

#include "core/records/rawdat.h"
#include "core/report/description_blocks.h"
#include "core/report/energy_code_envelope.h"
#include "core/report/energy_code_sections.h"

namespace ovt {
namespace {

enum HeadingOnlyKind : int32_t { kWithoutComponents = 1, kWithoutSystems = 2 };

report::Description energyCodeDescription(std::string_view mark) {
    report::Description d = report::startDescription(mark);
    d.routine = "EcdRptEnv";
    d.layerDetails = false;
    d.zeroRatingWithoutResistance = true;
    d.exposedFoundationParts = false;
    return d;
}

}  // namespace

void EcdRptEnv(std::string_view mark) {
    using report::Description;
    Description d = energyCodeDescription(mark);
    report::writeEnergyCodeHeading(d);
    const int32_t kind = RAWDAT.GenDes(322);
    if (kind == kWithoutComponents || kind == kWithoutSystems) return;
    if (Description::flag(1)) report::writeEnergyCodeIdentification(d);
    report::writeHouseElements(d);
}

}  // namespace ovt

void EcdRptEnv(char* cc) { ovt::EcdRptEnv(std::string_view(cc, 1)); }
