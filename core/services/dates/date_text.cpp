/*
 * Converts between day/month/year text and three numbers, and keeps the house's date in QEM001.
 * Text coming in goes through checkDate, which parses with PRSDAT and then tests the ranges;
 * CHECK_DATE_STRING only reports the result, while EDATESTR also stores a valid date. The parts
 * are stored after the whole text has passed, so a refused text leaves the house's date as it was.
 */
#include "core/services/dates/date_text.h"

#include <algorithm>
#include <span>
#include <string>

#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/julian_day.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/format/format.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kInvalidDateMessage = 2185;

enum HouseDateOp : int32_t { kWriteHouseDate = 1 };

// The house's date: year, month and day in QemOpt(95), (96), (97).
I4& houseDate(int32_t part) { return QEM001.QemOpt(94 + part); }

// A parse failure is returned as it is; numbers outside the calendar give kDateOutOfRange. Years
// start at 100, so "05/03/06" is refused as year 6. NDOM is reached only with a month of 1 to 12,
// and it makes 30/02/2024 fail against 29.
int32_t checkDate(std::string_view text, int32_t& day, int32_t& month, int32_t& year) {
    int32_t status = 0;
    PRSDAT(text, day, month, year, status);
    if (status != 0) return status;
    const bool valid = year >= 100 && year <= 3000 && month >= 1 && month <= 12 && day >= 1 &&
                       day <= NDOM(year, month);
    return valid ? 0 : kDateOutOfRange;
}

std::string invalidDateLine(std::string_view text) {
    return composeLine(messageText(kInvalidDateMessage), {text, "\r"});
}

}  // namespace

// Scans for slashes and reads the number before each one, then the year after the second. In
// "5/3/2006" the slashes are at 2 and 4, giving "5", "3" and "2006".
void PRSDAT(std::string_view text, int32_t& day, int32_t& month, int32_t& year, int32_t& status) {
    const std::string_view used = trimmed(text);
    const int32_t n = int32_t(used.size());
    status = kDateUnparsable;
    int32_t firstSlash = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (used[i - 1] != '/') continue;
        if (firstSlash == 0) {
            // The first slash at 2 or 3 means a day of one or two characters.
            if (i != 2 && i != 3) return;
            firstSlash = i;
            if (const int32_t read = format::read(used.substr(0, i - 1), "(i2)", {day}); read != 0) {
                status = read;
                return;
            }
            continue;
        }
        const int32_t monthLength = i - firstSlash - 1;
        if (monthLength < 1 || monthLength > 2) return;
        if (const int32_t read = format::read(used.substr(firstSlash, monthLength), "(i2)", {month});
            read != 0) {
            status = read;
            return;
        }
        // Only this read can set status to 0, so a blank text, a missing slash or nothing after
        // the second slash ends as kDateUnparsable.
        if (i < n) status = format::read(used.substr(i, 4), "(i4)", {year});
    }
}

}  // namespace ovt

void CHECK_DATE_STRING(const char* text, int32_t& status) {
    // Takes exactly 10 bytes without looking for a NUL, so the caller's buffer must hold that
    // many.
    const std::string_view date(text, kDateTextSize);
    int32_t day = 0, month = 0, year = 0;
    status = ovt::checkDate(date, day, month, year);
    if (status == 0) return;
    const std::string line = ovt::invalidDateLine(date);
    ovt::ROUTSTR(line);
    ovt::COREMB(line);
}

void EDATESTR(const int32_t& op, int32_t& status, char* text) {
    using ovt::houseDate;
    const std::span<char, kHouseDateTextSize> buffer(text, kHouseDateTextSize);
    if (op == ovt::kWriteHouseDate) {
        int32_t year = houseDate(1), month = houseDate(2), day = houseDate(3);
        // A zero in any part makes the product 0, and today is used instead.
        if (int64_t(year) * month * day < 1) {
            const std::tm today = ovt::localNow();
            year = today.tm_year + 1900;
            month = today.tm_mon + 1;
            day = today.tm_mday;
        }
        std::fill(buffer.begin(), buffer.end(), ' ');
        ovt::format::writeInto(buffer.first(kDateTextSize), "(i2.2,1h/,i2.2,1h/,i4.4)",
                               {day, month, year});
        buffer[kDateTextSize] = '\0';
        status = 0;
        return;
    }
    const std::string_view date(buffer.data(), kDateTextSize);
    int32_t day = 0, month = 0, year = 0;
    status = ovt::checkDate(date, day, month, year);
    if (status != 0) {
        ovt::COREMB(ovt::invalidDateLine(date));
        return;
    }
    houseDate(1) = year;
    houseDate(2) = month;
    houseDate(3) = day;
}
