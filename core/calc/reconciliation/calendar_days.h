// Day numbers of the reconciliation (JGDATE's) and the dates they stand for.
#pragma once

#include <cstdint>

#include "core/services/dates/julian_day.h"

namespace ovt {

struct CalendarDate {
    int32_t year = 0, month = 0, day = 0;
};

inline int32_t dayNumberOf(int32_t year, int32_t month, int32_t day) {
    int32_t dayno = 0;
    JGDATE(1, dayno, year, month, day);
    return dayno;
}

inline CalendarDate dateOfDay(int32_t dayno) {
    CalendarDate d;
    JGDATE(2, dayno, d.year, d.month, d.day);
    return d;
}

inline int32_t lastDayOfMonth(int32_t year, int32_t month) {
    return dayNumberOf(year, month, NDOM(year, month));
}

}  // namespace ovt
