// Cooling of a generated house: the air conditioner of QemOpt(38) (4: none)
// with its efficiency QemRel(19) (kind QemOpt(45): 1 COP, 2 seasonal) and
// set point QemRel(10).
#include <algorithm>

#include "core/calc/equipment/equipment_functions.h"
#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::generator::systems {
namespace {

constexpr int32_t kAirConditionerRating = 5;  // SPCE03 function
constexpr int32_t kFromSeasonal = 1;
constexpr int32_t kSeasonal = 2;
constexpr float kDefaultCop = 3.0f;
constexpr float kDefaultSetPoint = 25.0f;  // °C

// A seasonal rating goes in through realVal[0], and the converted COP is read back from the same
// slot; a COP passes through unchanged.
float copOf(float entered) {
    if (opt(45) != kSeasonal) return entered;
    int32_t intVal[9] = {kFromSeasonal};
    float realVal[4] = {entered, 0.0f, 0.0f, 0.0f};
    SPCE03(kAirConditionerRating, intVal, realVal);
    return realVal[0];
}

void writeAirConditioner() {
    CoolcmRecord& c = COOLCM;
    RawdatRecord& r = RAWDAT;
    c.ACTYPE = int16_t(opt(38).get());
    RAWCHR.HseId0(13).assign("A/C man");
    RAWCHR.HseId0(14).assign("A/C");
    c.DesACa = 3;
    if (opt(45) != kSeasonal) opt(45) = 1;
    // A rating outside 1 to 75, such as 0.5, becomes 3.0; the kind must turn to 1 with it, or
    // copOf would convert that default as a seasonal rating.
    if (rel(19) < 1.0f || rel(19) > 75.0f) {
        rel(19) = kDefaultCop;
        opt(45) = 1;
    }
    c.COP = copOf(rel(19));
    c.ACSHRU = 0.76f;
    c.ACSTBY = 60.0f;
    c.CLWINA = 0.0f;
    c.word694 = 3;
    c.ACFANL = 1;
    r.GenDes(12) = 7;
    r.GenDes(10) = 1;
    r.GenDes(11) = 12;
    c.ACON = -1;
    c.ACFAN = 0.0f;
    // FURFANY comes from the space heating step, so that must run first: 0 gives 2, 1 gives 1.
    c.ACFANM = HEATPM.FURFANY < 1 ? int16_t{2} : int16_t{1};
    RAWCHR.AIRCON.assign("Y");
    c.COOLTS = rel(10) <= 0.1f ? kDefaultSetPoint : rel(10).get();
    // The model keeps the rating and its kind as entered or defaulted, while c.COP holds the
    // converted value.
    r.GenDes(93) = int16_t(opt(45).get());
    r.GenDat(81) = rel(19);
    r.GenDes(105) = 2;
}

}  // namespace

void writeCooling() {
    // Copied ahead of the early return, so a house without an air conditioner gets it too.
    RAWDAT.GenDat(14) = RAWDAT.GenDat(12);
    if (opt(38) == kNoAirConditioner) {
        COOLCM.ACTYPE = int16_t{kNoAirConditioner};
        RAWCHR.AIRCON.assign("N");
        return;
    }
    writeAirConditioner();
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,i4,2x,a)", {" A/C SysY", COOLCM.ACTYPE, RAWCHR.AIRCON}));
}

}  // namespace ovt::generator::systems
