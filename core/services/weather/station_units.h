// The conversion of a station's weather fields between metric and imperial
// units, wherever the fields are kept.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt::weather {

inline constexpr int32_t kToMetric = 1;
inline constexpr int32_t kToImperial = 2;

// The unit-bearing fields of one station. Latitude and station coefficient
// have no units to convert.
struct StationFields {
    Array<R4, 12>& TMPMON;
    Array<R4, 12>& TMPMN2;
    Array<R4, 12>& TDIFM1;
    Array<R4, 12>& TDIFM2;
    Array<R4, 12>& SOLHOR;
    Array<R4, 12>& SOLDIF;
    Array<R4, 12>& WNDSPD;
    R4& DHDBT;
    R4& TGRND;
    R4& DEGDAY;
    R4& DCDBT;
    R4& DCWBT;
};

// Code kToMetric converts from imperial to metric, kToImperial back; any
// other code does nothing.
void convertStation(const StationFields& fields, int32_t code);

// The radiation factor of the conversion: CNVFAC(27) or (28).
float radiationFactor(int32_t code);

// `value` takes `converted`, its value converted by code: within a units
// round trip, a value brought back unchanged takes its value from before.
void takeConverted(R4& value, float converted, int32_t code);

}  // namespace ovt::weather
