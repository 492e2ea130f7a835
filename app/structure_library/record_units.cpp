#include "app/structure_library/record_units.h"

#include <cmath>
#include <type_traits>

#include "core/include/ovtcore.h"

namespace ovt::structlib {
namespace {

// The core's factors (CNVFAC), in pairs: imperial to metric, metric to imperial.
constexpr int kFeetToMetres = 1, kMetresToFeet = 2;
constexpr int kRToRsi = 7, kRsiToR = 8;
constexpr int kInchesToMillimetres = 9, kMillimetresToInches = 10;

bool isFoundationResistance(int member) {
    // Slab Value1; Crawl Value1-3; each basement's Value1, Value2, Value3-5.
    if (member == 175 || member == 181 || member == 189 || member == 190) return true;
    for (int first : {194, 216, 238}) {
        const int k = member - first;
        if (k == 0 || k == 6 || (k >= 13 && k <= 15)) return true;
    }
    return false;
}

float factor(int number) { return CONDAT.CNVFAC(number); }

// A round trip through the other units moves a number by a few steps of
// single precision at most.
constexpr int kMostRoundingSteps = 16;

}  // namespace

float convertedValue(float x, UnitsClass kind, bool toImperial) {
    switch (kind) {
    case UnitsClass::Temperature: return toImperial ? x * 1.8f + 32.0f : (x - 32.0f) / 1.8f;
    case UnitsClass::Resistance: return x * factor(toImperial ? kRsiToR : kRToRsi);
    case UnitsClass::Length: return x * factor(toImperial ? kMetresToFeet : kFeetToMetres);
    case UnitsClass::ShortLength: return x * factor(toImperial ? kMillimetresToInches : kInchesToMillimetres);
    case UnitsClass::None: break;
    }
    return x;
}

ranges::Range rangeInUnits(ranges::Range metric, UnitsClass kind, int32_t units) {
    if (kind == UnitsClass::None) return metric;
    // Each conversion is monotonic, so only the ends' round trips can leave
    // the range; an end moves outward, so a file holding it still reads.
    const auto roundTrip = [kind](float x) { return convertedValue(convertedValue(x, kind, true), kind, false); };
    for (int step = 0; step < kMostRoundingSteps && roundTrip(metric.high) > metric.high; ++step)
        metric.high = std::nextafter(metric.high, INFINITY);
    for (int step = 0; step < kMostRoundingSteps && roundTrip(metric.low) < metric.low; ++step)
        metric.low = std::nextafter(metric.low, -INFINITY);
    if (units == 0) return metric;
    return {convertedValue(metric.low, kind, true), convertedValue(metric.high, kind, true)};
}

UnitsClass memberUnitsClass(int member) {
    if (member >= 2 && member <= 4) return UnitsClass::Temperature;
    if (member == 9 || member == 15 || member == 24 || member == 27 || member == 35 || isFoundationResistance(member)) {
        return UnitsClass::Resistance;
    }
    if (member == 11 || member == 17 || member == 28 || member == 29 || (member >= 40 && member <= 63) ||
        member == 127 || member == 128) {
        return UnitsClass::Length;
    }
    if (member == 75 || member == 77) return UnitsClass::ShortLength;
    return UnitsClass::None;
}

void convertRecord(CLibRecord& record, int32_t units) {
    const bool toImperial = units != 0;
    forEachMember(
        [&](int n, MemberName, auto& m) {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, float>) {
                m = convertedValue(m, memberUnitsClass(n), toImperial);
            }
        },
        record);
}

void ConvertRecordUnits(StructureLibrary& library, int32_t units) {
    for (CLibRecord& record : library.Records) {
        library.WorkingRecord = record;
        convertRecord(library.WorkingRecord, units);
        record = library.WorkingRecord;
    }
}

}  // namespace ovt::structlib
