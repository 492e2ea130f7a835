/*
 * Takes a house from one units letter to another by chaining the record conversion and the gallon
 * change, then sets the units word and display for the new system. Imperial is the middle step
 * between metric and US.
 */
#include "core/services/units/host_text.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr std::string_view kMetric = "M";
constexpr std::string_view kImperial = "I";
constexpr std::string_view kUs = "U";

}  // namespace

void CVUNIT(std::string_view from, std::string_view to) {
    using units::sameLetter;
    if (sameLetter(from, to)) return;
    const bool metric = sameLetter(to, kMetric);
    int32_t status = 0;
    // M to U runs both steps: metric to imperial, then imperial to US gallons.
    if (sameLetter(from, kMetric)) {
        CONVRT(kHouseToImperial, status);
        if (sameLetter(to, kUs)) GALSET(kToUsGallons);
    } else if (sameLetter(from, kImperial)) {
        if (metric) {
            CONVRT(kHouseToMetric, status);
        } else if (sameLetter(to, kUs)) {
            GALSET(kToUsGallons);
        }
    } else {
        // Any other letter counts as US; its gallons must become imperial first, because CONVRT's
        // liquid factor expects imperial gallons.
        GALSET(kToImperialGallons);
        if (metric) CONVRT(kHouseToMetric, status);
    }
    METSET(metric ? 1 : 0, to);
}

}  // namespace ovt

void CVUNIT(const char* from, int32_t fromLength, const char* to, int32_t toLength) {
    ovt::CVUNIT(ovt::units::hostLetter(from, fromLength), ovt::units::hostLetter(to, toLength));
}
