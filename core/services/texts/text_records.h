// The text file of the store: direct-access records of 256 bytes, kept open
// between loads, and a cache holding the whole file once it has been read
// for the current language.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ovt::texts {

inline constexpr int32_t kTextRecordLength = 256;

// Opens the text file for reading (replacing the one open); the open status.
int32_t openTextFile(std::string_view path);
void closeTextFile();

// Records the open text file holds (0 when none is open).
int32_t textFileRecords();

// Forgets the cached records, so the next request reads the text files anew.
void dropRecordCache();

// The last record that the first `messageCount` messages and the file lists
// reach.
int32_t lastRecordInUse(int32_t messageCount);

// The last record of an entry of `length` characters starting at `record`,
// `column`.
int32_t lastRecordOf(int32_t record, int32_t column, int32_t length);

// Copies an entry of `length` characters starting at `record`, `column` into
// `destination` (blanked first), record by record through GETREC. A record
// that cannot be read is reported through `onReadError` and the copy goes on.
void copyEntry(int32_t record, int32_t column, int32_t length, std::span<char> destination,
               void (*onReadError)(int32_t record));

}  // namespace ovt::texts
