/*
 * Checks the meters in METER01 one by one and stops at the first field out of range. That field is
 * turned into a text, which serves both as the verdict and as the detail given to the refusal; an
 * empty text means that all meters passed.
 */
#include "core/house/meter_checks.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/house/house_file_format.h"
#include "core/house/house_refusal.h"
#include "core/records/meter_limits.h"
#include "core/records/meters.h"
#include "core/services/dates/current_year.h"
#include "core/services/dates/julian_day.h"

namespace ovt::house {
namespace {

constexpr int32_t kMeterRefusedMessage = 1425;

int32_t dayNumber(int32_t year, int32_t month, int32_t day) {
    int32_t number = 0;
    JGDATE(1, number, year, month, day);
    return number;
}

bool within(int32_t value, int32_t lowest, int32_t highest) { return value >= lowest && value <= highest; }

// "MTRTYP(1) = 99", "MTRDTE(2,5) = -2147483648".
std::string field(const char* name, int32_t m, int32_t value) {
    return std::string(name) + "(" + std::to_string(m) + ") = " + std::to_string(value);
}
std::string field(const char* name, int32_t m, int32_t r, const std::string& value) {
    return std::string(name) + "(" + std::to_string(m) + "," + std::to_string(r) + ") = " + value;
}

// The field that breaks a rule, with its value; empty when none does.
std::string refusedField() {
    Meter01Record& meters = METER01;
    const int32_t firstDay = dayNumber(kFirstReadingYear, 1, 1);
    // The limit is the year's last day, not today, so a reading dated later this year passes.
    const int32_t lastDay = dayNumber(currentYear(), 12, 31);
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) {
        // Clamping keeps the reading index inside the table. A count out of range is not itself
        // refused; only the readings within the table are checked.
        const int32_t readings = std::clamp<int32_t>(meters.MTRNRD(m), 0, Meter01Record::kReadings);
        if (!within(meters.MTRFUL(m), 0, kMeterFuels)) return field("MTRFUL", m, meters.MTRFUL(m));
        if (!within(meters.MTRUNT(m), 0, kMeterUnits)) return field("MTRUNT", m, meters.MTRUNT(m));
        // Type 0 passes only for a meter without readings. Meter 2 with three readings and type 0
        // is refused as "MTRTYP(2) = 0".
        if (!within(meters.MTRTYP(m), readings > 0 ? 1 : 0, kMeterTypes)) return field("MTRTYP", m, meters.MTRTYP(m));
        for (int32_t r = 1; r <= readings; ++r) {
            const float value = meters.MTRVAL(m, r);
            // The test is written as a negated range so that a NaN, which fails every comparison,
            // is refused too; asking for below 0 or above the limit would let it through.
            if (!(value >= 0.0F && value <= kHighestReading)) {
                char text[32];
                std::snprintf(text, sizeof text, "%g", double(value));
                return field("MTRVAL", m, r, text);
            }
            const int32_t date = meters.MTRDTE(m, r);
            if (!within(date, firstDay, lastDay)) return field("MTRDTE", m, r, std::to_string(date));
        }
    }
    return {};
}

}  // namespace

bool metersHold(int32_t& status, HouseCheck check) {
    const std::string refused = refusedField();
    if (refused.empty()) return true;
    refuseHouseFile(check, kMeterRefusedMessage, refused, kMeterRefused, status);
    return false;
}

}  // namespace ovt::house
