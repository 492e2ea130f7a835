// The whole quick-entry model between metric and imperial units: every
// value by its unit kind, the window table and its kept copy, and with an
// upgrade case both case images. The factors are the core's conversion
// table's pairs.
#include <array>
#include <utility>

#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/window_package.h"
#include "core/records/condat.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/services/units/round_trip.h"

namespace ovt::qem {
namespace {

constexpr int32_t kTemperature = -1;
constexpr int32_t kLength = 1;
constexpr int32_t kArea = 2;
constexpr int32_t kVolume = 3;
constexpr int32_t kResistance = 4;
constexpr int32_t kThickness = 5;
constexpr int32_t kFlow = 12;
constexpr int32_t kSmallArea = 17;

struct KindRange {
    int32_t first, last, kind;
};

// The unit kind of each converted QemRel element (the kept foundation
// resistances 170 to 174 included: they hold the user's values in the
// model's units like the resistances they are kept from; so is the default
// pony wall height 186, which the generator compares with the pony wall's).
constexpr std::array<KindRange, 59> kKinds = {{
    {7, 10, kTemperature},  {108, 110, kTemperature}, {115, 115, kTemperature},
    {1, 2, kLength},        {13, 16, kLength},        {51, 56, kLength},        {62, 63, kLength},
    {74, 79, kLength},      {83, 87, kLength},        {93, 93, kLength},        {96, 96, kLength},
    {176, 178, kLength},    {180, 189, kLength},      {230, 241, kLength},
    {21, 24, kArea},        {26, 33, kArea},          {39, 50, kArea},          {57, 59, kArea},
    {65, 68, kArea},        {91, 92, kArea},
    {4, 4, kVolume},        {25, 25, kVolume},        {34, 38, kVolume},        {114, 114, kVolume},
    {71, 73, kResistance},  {88, 90, kResistance},    {95, 95, kResistance},    {101, 101, kResistance},
    {104, 107, kResistance}, {116, 119, kResistance}, {138, 141, kResistance},  {146, 149, kResistance},
    {154, 157, kResistance}, {162, 169, kResistance}, {170, 174, kResistance},  {194, 197, kResistance},
    {202, 205, kResistance}, {210, 213, kResistance}, {218, 221, kResistance},  {226, 229, kResistance},
    {80, 82, kThickness},
    {102, 103, kFlow},      {112, 113, kFlow},
    {6, 6, kSmallArea},
}};

// Converts one value of unit kind `kind`.
float converted(float v, int32_t kind, bool toImperial) {
    if (kind == kTemperature) return toImperial ? v * 1.8f + 32.0f : (v - 32.0f) / 1.8f;
    // Pair t of the table: (2t - 1) imperial to metric, (2t) metric to imperial.
    return v * CONDAT.CNVFAC(toImperial ? 2 * kind : 2 * kind - 1);
}

void convert(R4& field, int32_t kind, bool toImperial) {
    const units::Direction direction =
        toImperial ? units::Direction::MetricToImperial : units::Direction::ImperialToMetric;
    field = units::RoundTrip::taken(field, converted(field, kind, toImperial), direction);
}

template <typename Values>
void convertValues(Values&& at, bool toImperial) {
    for (int32_t n = 1; n <= 256; ++n) {
        const int32_t kind = unitKindOfValue(n);
        if (kind != 0) convert(at(n), kind, toImperial);
    }
}

// A window table: sizes (kinds 1, 2) in mm or in, overhangs (3, 4) in m or ft.
template <typename Table>
void convertWindows(Table&& at, bool toImperial) {
    for (int32_t i = 1; i <= 4; ++i) {
        for (int32_t j = 1; j <= 10; ++j) {
            for (int32_t k = 1; k <= 4; ++k) {
                convert(at(i, k, j), k <= 2 ? kThickness : kLength, toImperial);
            }
        }
    }
}

}  // namespace

int32_t unitKindOfValue(int32_t n) {
    for (const KindRange& r : kKinds) {
        if (n >= r.first && n <= r.last) return r.kind;
    }
    return 0;
}

void convertUnits(bool toImperial) {
    convertValues([](int32_t n) -> R4& { return QEM001.QemRel(n); }, toImperial);
    convertWindows([](int32_t i, int32_t k, int32_t j) -> R4& { return QEM001.WinRel(i, k, j); }, toImperial);
    convertWindows([](int32_t i, int32_t k, int32_t j) -> R4& { return keptWindowTable().values(i, k, j); },
                   toImperial);
    if (QEM001.QemOpt(66) < 1) return;
    for (int32_t slot = 1; slot <= 2; ++slot) {
        convertValues([slot](int32_t n) -> R4& { return ECODAT.CaseRel(slot, n); }, toImperial);
        convertWindows([slot](int32_t i, int32_t k, int32_t j) -> R4& { return ECODAT.CaseWinRel(slot, i, k, j); },
                       toImperial);
    }
}

}  // namespace ovt::qem
