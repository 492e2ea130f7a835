// The date and time stamps of reports: "Mar  5/06 " and "09:07:02  ".
#pragma once

#include <ctime>

#include "core/records/fields.h"

namespace ovt {

// The current local date and time as report stamps.
void DATTIM(Chars<10>& date, Chars<10>& time);

// The stamps of a given local time.
void stampDateTime(const std::tm& when, Chars<10>& date, Chars<10>& time);

// The current local time.
std::tm localNow();

}  // namespace ovt
