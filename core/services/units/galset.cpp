// The gallon: imperial in the imperial system, US in the US system. Message
// 10100 holds both labels, imperial in characters 1-8 and US in 9-16.
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/round_trip.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr int32_t kGallonLabels = 10100;
constexpr float kUsToImperialGallons = 0.832674f;  // 3.785411784 / 4.54609
constexpr float kImperialToUsGallons = 1.20095f;   // 4.54609 / 3.785411784
constexpr int kUnitsSystemWithGallons = 2;
constexpr int kGallonLabel = 9;
constexpr int kOil = 3;
constexpr int kPropane = 4;

// A house in US units goes to metric through imperial gallons and comes
// back through them: towards imperial gallons is the way to metric.
void rescaleGallonValues(float factor, units::Direction direction) {
    const auto rescale = [&](R4& value) { value = units::RoundTrip::taken(value, value * factor, direction); };
    rescale(RAWDAT.DHWUSE);
    rescale(RAWDAT.DHWVOL(1));
    rescale(RAWDAT.DHWVOL(2));
    for (int k = 1; k <= 5; ++k) {
        rescale(SUMMR1.fuelUse(kOil, k));
        rescale(SUMMR1.fuelUse(kPropane, k));
    }
}

}  // namespace

void GALSET(int32_t mode) {
    const bool imperial = mode == kToImperialGallons || mode == kImperialGallonLabels;
    GETSTR(kGallonLabels);
    const std::string_view label = REPTCHC.MSGTXT.view().substr(imperial ? 0 : 8, 8);
    REPTCHC.UNTLBL(kUnitsSystemWithGallons, kGallonLabel).assign(label);
    for (int j : kSharedGallonLabels) REPTCHC.UNTLBL(kUnitsSystemWithGallons, j).assign(label.substr(1));
    if (mode == kToImperialGallons) rescaleGallonValues(kUsToImperialGallons, units::Direction::ImperialToMetric);
    if (mode == kToUsGallons) rescaleGallonValues(kImperialToUsGallons, units::Direction::MetricToImperial);
}

}  // namespace ovt
