// The house's single values beyond their forms' ranges, or for values no
// form bounds (and temperatures, which the forms take in the house's units)
// beyond physical bounds: a volume, air leakage, height, flue, fan flow or
// temperature no house has carries the calculation to energies no house can
// use, so the check refuses it, naming the value and the range. The check
// runs in metric units.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/quickentry/form_ranges.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kValueAlert = 10281;
constexpr int32_t kValueLine = 10282;   // message: the value's name, value, unit and range
constexpr int32_t kValueNames = 10282;  // list of the names below

// Items of list 10282.
enum Name : int32_t {
    kHouseVolume = 1,
    kBuildingHeight,
    kHeatingFlue,
    kWaterHeaterFlue,
    kSupplementaryHeaterFlue,
    kFanFlow,
    kHeatingDesignTemperature,
    kCoolingDesignTemperature,
    kMainFloorTemperature,
    kBasementTemperature,
    kCrawlSpaceTemperature,
    kTemperatureRise,
    kExposedPerimeter,
    kAirChangesAt50Pa,
};

struct Value {
    Name name;
    float value;
    ranges::Range range;
    const char* unit;
};

using ranges::BlowerDoorForm;
using ranges::PhysicalBounds;

// The flue diameters of the forms, taken in the house's units, as the metric house holds them.
constexpr ranges::Range kFlueDiameter = ranges::inMillimetres(BlowerDoorForm::flueDiameter);

constexpr int32_t kExposedPerimeterEntered = 1;  // iSpecExposed
constexpr int32_t kFirstKind = 1, kLastKind = 7;  // foundation kinds in use

// The values as the house holds them now, each with its range.
std::vector<Value> houseValues() {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& v = HRVDAT;
    std::vector<Value> values = {
        {kHouseVolume, r.HSEVOL, BlowerDoorForm::volume, "m3"},
        {kAirChangesAt50Pa, r.AIR50P, BlowerDoorForm::airChanges, "/h"},
        {kBuildingHeight, r.BLDGHT(), PhysicalBounds::length, "m"},
        {kHeatingFlue, r.FF(), kFlueDiameter, "mm"},
        {kHeatingFlue, r.FP1(), kFlueDiameter, "mm"},
        {kHeatingFlue, r.FP2(), kFlueDiameter, "mm"},
        {kHeatingDesignTemperature, r.GenDat(10), PhysicalBounds::temperature, "C"},
        {kCoolingDesignTemperature, r.GenDat(11), PhysicalBounds::temperature, "C"},
        {kMainFloorTemperature, r.TMAIN, PhysicalBounds::temperature, "C"},
        {kTemperatureRise, r.RAWV04(), PhysicalBounds::temperatureRise, "C"},
        {kFanFlow, r.VNTFLO, PhysicalBounds::fanFlow, "L/s"},
        {kFanFlow, r.GenDat(63), PhysicalBounds::fanFlow, "L/s"},
        {kFanFlow, v.HRVSUP, PhysicalBounds::fanFlow, "L/s"},
        {kFanFlow, v.HRVEXH, PhysicalBounds::fanFlow, "L/s"},
        {kFanFlow, v.HRVSUP2, PhysicalBounds::fanFlow, "L/s"},
    };
    for (int a = 1; a <= 2; ++a) {
        for (int u = 1; u <= 6; ++u) values.push_back({kFanFlow, v.fanTable(a, u), PhysicalBounds::fanFlow, "L/s"});
    }
    for (std::size_t s = 1; s <= 2; ++s) {
        values.push_back({kWaterHeaterFlue, r.DHWFLU(s), kFlueDiameter, "mm"});
        values.push_back({kSupplementaryHeaterFlue, r.SUPFLU(s), kFlueDiameter, "mm"});
    }
    if (CALDAT.BSMTFL != 0) values.push_back({kBasementTemperature, r.TBSMNT, PhysicalBounds::temperature, "C"});
    if (RAWCHR.CRWLTR() != ' ') values.push_back({kCrawlSpaceTemperature, r.TCRAWL, PhysicalBounds::temperature, "C"});
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        const int32_t kind = BSMT96.iFndatn(f, 1);
        if (kind < kFirstKind || kind > kLastKind || BSMT96.iSpecExposed(f) != kExposedPerimeterEntered) continue;
        values.push_back({kExposedPerimeter, BSMT96.rSpecExposed(f, 1), PhysicalBounds::length, "m"});
    }
    return values;
}

// A range's end as the forms show it: "0", "999999", "-20".
std::string shown(float end) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(end));
    return text;
}

}  // namespace

bool valuesPossible() {
    for (const Value& v : houseValues()) {
        if (v.range.holds(v.value)) continue;
        alertWith(kValueAlert, composeLine(messageText(kValueLine), {listItemText(kValueNames, v.name), v.value, v.unit,
                                                                      shown(v.range.low), shown(v.range.high)}));
        return false;
    }
    return true;
}

}  // namespace ovt::house_check
