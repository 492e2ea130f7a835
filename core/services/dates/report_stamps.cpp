/*
 * Formats a local time as the two ten-character stamps of a report. DATTIM reads the clock once
 * for both, so date and time belong to the same moment.
 */
#include "core/services/dates/report_stamps.h"

#include "core/records/reptch.h"
#include "core/services/format/format.h"

namespace ovt {

void DATTIM(Chars<10>& date, Chars<10>& time) { stampDateTime(localNow(), date, time); }

void stampDateTime(const std::tm& when, Chars<10>& date, Chars<10>& time) {
    // tm_mon counts from 0, MONNAM from 1. A tm_year of 106 is 2006, printed as "06".
    format::writeInto(date, "(A3,1X,I2,'/',I2.2,1X)",
                      {REPTCHC.MONNAM(when.tm_mon + 1), when.tm_mday, (when.tm_year + 1900) % 100});
    format::writeInto(time, "(I2.2,':',I2.2,':',I2.2,2X)", {when.tm_hour, when.tm_min, when.tm_sec});
}

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace ovt
