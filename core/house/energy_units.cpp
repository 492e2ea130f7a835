// FixEUnits: the two stored energy values of the supplementary heaters, each
// with its own unit word (1 kWh, otherwise BTU), brought to the house's units.
#include "core/house/reader_steps.h"
#include "core/records/condat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

constexpr int16_t kMetricEnergy = 1;
constexpr int16_t kImperialEnergy = 2;
constexpr std::size_t kEnergyWord = 6;   // row of the heater's settings holding the unit word
constexpr std::size_t kEnergyValue = 2;  // row of the heater's values holding the energy

}  // namespace

void FixEUnits() {
    const int16_t house = RAWCHR.IUNITS(1) == 'M' ? kMetricEnergy : kImperialEnergy;
    for (std::size_t heater = 1; heater <= 2; ++heater) {
        I2& word = RAWDAT.supplementaryHeaterSettings(heater, kEnergyWord);
        if (word == house) continue;
        const std::size_t factor = word == kMetricEnergy ? kKilowattHoursToBtu : kBtuToKilowattHours;
        RAWDAT.supplementaryHeaters(heater, kEnergyValue) *= CONDAT.CNVFAC(factor).get();
        word = house;
    }
}

}  // namespace ovt
