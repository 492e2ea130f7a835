// The weather station of a generated house and the known annual heating
// value: the station of the model is loaded from the weather library, and
// a station that is out of range or unreadable ends the run.
#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/records/condat.h"
#include "core/records/dirwth.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/weather_location_stores.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/weather/weather.h"

namespace ovt::generator::systems {
namespace {

constexpr int32_t kLoadFromLibrary = 1;
constexpr int32_t kKnownValue = 1;     // QemOpt(49): the annual value is entered
constexpr int32_t kUnknownValue = 2;
constexpr float kSmallestKnownValue = 0.1f;

// QemOpt(49) = 1: the entered annual value, QemRel(69) in kWh for a model
// entered in metric units, else QemRel(70) in BTU.
void writeKnownAnnualValue(const GeneratorState& state) {
    int32_t choice = opt(49) == kKnownValue ? kKnownValue : kUnknownValue;
    if (choice == kKnownValue) {
        const float value = state.wasMetric != 0 ? rel(69).get() : rel(70) * CONDAT.CNVFAC(kBtuToKilowattHours);
        RAWDAT.HTGCAP = value;
        RAWDAT.GenDat(55) = value;
        if (value < kSmallestKnownValue) choice = kUnknownValue;
    }
    opt(49) = choice;
    RAWDAT.GenDes(71) = int16_t(choice);
}

}  // namespace

bool loadWeatherStation(const GeneratorState& state) {
    const int32_t station = QEM001.weatherStation();
    weatherLocationFromModel();
    if (station < 1 || station > DIRWTH.NUMCTY) {
        COREMB(composeLine("(a,i5)", {" WTHRF out of Range =", station}));
        return false;
    }
    int32_t status = 0;
    LODWTH(kLoadFromLibrary, status);
    if (status != 0) {
        COREMB(composeLine("(a,i5)", {" LODWTH error ", station}));
        return false;
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,a,2i4)", {" BuildQ LODWTH ok = N", RAWCHR.WTHCTY, station, DIRWTH.NUMCTY}));
    }
    writeKnownAnnualValue(state);
    return true;
}

}  // namespace ovt::generator::systems
