// The meter dialog's working list: the 128 readings of one meter as the
// user edits them, loaded from and written to the core's meter records
// (METER01), with the date order and the checks the dialog applies. A
// reading is an entry with a month and a value above 0; the other entries
// are blank rows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/meter_limits.h"
#include "core/services/dates/current_year.h"

namespace ovt::lumiva {

inline constexpr int kMeterEntries = 128;
inline constexpr int kBlankDay = 15;

struct CMeterReading {
    int sequence = 0;  // entry index + 1 when the entry was made
    int year = 0;
    int month = 0;     // 1..12; 0 none chosen
    int day = 0;
    float value = 0;   // above 0: the entry is a reading
};

using MeterReadings = std::vector<CMeterReading>;

// Meter m (0..4) from METER01: its readings with a value above 0 and a month
// 1..12, in stored order, then blank entries up to 128.
MeterReadings loadMeterReadings(int meter);
// Writes the readings of the list in its order as meter m's readings and
// their count; later readings of the record keep their contents.
void writeMeterReadings(int meter, const MeterReadings& list);

bool isReading(const CMeterReading& entry);
// The day number of a reading's date; an entry that is no reading sorts
// last, as 31 December 9999.
int32_t dateKey(const CMeterReading& entry);
// True when some entry is followed anywhere later by a reading of an earlier date.
bool outOfDateOrder(const MeterReadings& list);
// The readings first in ascending date order (equal dates keep their
// order), then the other entries in their old order.
void sortByDate(MeterReadings& list);

// The first entry with a value above 0 whose date is not right, and what is wrong.
enum class ReadingFault { NoMonth, BadDay, BadYear };
struct FaultyReading {
    int entry;
    ReadingFault fault;
};
std::optional<FaultyReading> firstFaultyReading(const MeterReadings& list);

}  // namespace ovt::lumiva
