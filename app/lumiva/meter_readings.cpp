/*
 * Converts between the core's meter record, which keeps dates as day numbers, and a list of year,
 * month, day and value that the user can edit. Loading drops unusable records and pads the list to
 * full length; writing drops the blanks again. The sort and the order test share dateKey, so they
 * agree on what comes first.
 */
#include "app/lumiva/meter_readings.h"

#include <algorithm>

#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kToDayNumber = 1, kToDate = 2;
constexpr int kLastKeyYear = 9999, kLastKeyMonth = 12, kLastKeyDay = 31;

// JGDATE works through reference parameters, so it is given copies and the caller's values cannot
// change.
int32_t dayNumber(int year, int month, int day) {
    int32_t dayno = 0, y = year, m = month, d = day;
    JGDATE(kToDayNumber, dayno, y, m, d);
    return dayno;
}

}  // namespace

MeterReadings loadMeterReadings(int meter) {
    const int m = meter + 1;
    MeterReadings list;
    // Limits the stored count to 0 to 128, so a count outside that range cannot drive the loop
    // past the last entry.
    const int stored = std::clamp<int>(METER01.MTRNRD(m), 0, kMeterEntries);
    for (int n = 1; n <= stored; ++n) {
        const float value = METER01.MTRVAL(m, n);
        int32_t dayno = METER01.MTRDTE(m, n), year = 0, month = 0, day = 0;
        JGDATE(kToDate, dayno, year, month, day);
        // Skipped records leave no gap: the next usable one takes the next free sequence number.
        if (value > 0 && month >= 1 && month <= 12)
            list.push_back({int(list.size()) + 1, year, month, day, value});
    }
    const int year = currentYear();
    while (list.size() < std::size_t(kMeterEntries)) list.push_back({int(list.size()) + 1, year, 0, kBlankDay, 0});
    return list;
}

void writeMeterReadings(int meter, const MeterReadings& list) {
    const int m = meter + 1;
    int n = 0;
    for (const CMeterReading& entry : list) {
        if (!isReading(entry)) continue;
        // Counts only real readings, so blanks between them close up in the record.
        ++n;
        METER01.MTRVAL(m, n) = entry.value;
        METER01.MTRDTE(m, n) = dayNumber(entry.year, entry.month, entry.day);
    }
    METER01.MTRNRD(m) = n;
}

bool isReading(const CMeterReading& entry) { return entry.month >= 1 && entry.month <= 12 && entry.value > 0; }

int32_t dateKey(const CMeterReading& entry) {
    return isReading(entry) ? dayNumber(entry.year, entry.month, entry.day)
                            : dayNumber(kLastKeyYear, kLastKeyMonth, kLastKeyDay);
}

bool outOfDateOrder(const MeterReadings& list) {
    for (std::size_t p = 0; p < list.size(); ++p) {
        const int32_t key = dateKey(list[p]);
        // A blank has the key of 31 December 9999, so a reading below a blank row also counts as
        // out of order. Blanks at the end do not.
        for (std::size_t q = p + 1; q < list.size(); ++q)
            if (isReading(list[q]) && dateKey(list[q]) < key) return true;
    }
    return false;
}

void sortByDate(MeterReadings& list) {
    for (std::size_t p = 0; p < list.size(); ++p) {
        std::size_t earliest = p;
        int32_t earliestKey = dateKey(list[p]);
        for (std::size_t q = p + 1; q < list.size(); ++q) {
            if (!isReading(list[q])) continue;
            if (const int32_t key = dateKey(list[q]); key < earliestKey) {
                earliest = q;
                earliestKey = key;
            }
        }
        // Rotating instead of swapping keeps the passed-over entries in order: dates 30a, 30b, 10
        // become 10, 30a, 30b, where a swap would put 30b before 30a.
        if (earliest != p) std::rotate(list.begin() + long(p), list.begin() + long(earliest),
                                       list.begin() + long(earliest) + 1);
    }
}

std::optional<FaultyReading> firstFaultyReading(const MeterReadings& list) {
    const int lastYear = currentYear();
    for (std::size_t e = 0; e < list.size(); ++e) {
        const CMeterReading& entry = list[e];
        // Entries without a value are not checked, so a half-filled row does not block OK.
        if (!(entry.value > 0)) continue;
        if (entry.month < 1 || entry.month > 12) return FaultyReading{int(e), ReadingFault::NoMonth};
        // The month is tested first, so NDOM is only asked about months 1 to 12.
        if (entry.day <= 0 || entry.day > NDOM(entry.year, entry.month)) return FaultyReading{int(e), ReadingFault::BadDay};
        if (entry.year < kFirstReadingYear || entry.year > lastYear) return FaultyReading{int(e), ReadingFault::BadYear};
    }
    return std::nullopt;
}

}  // namespace ovt::lumiva
