// Choosing the record of a structure library for a house (by its weather
// location and year built) and copying it into LIBREC1 and LIBREC2, the
// shape in which the quick-entry library defaults read it.
#pragma once

#include <cstdint>
#include <string>

#include "app/structure_library/structure_library.h"
#include "core/records/fields.h"

namespace ovt::structlib {

// The record a transfer applied: its zone key and year limit.
struct AppliedRecord {
    std::string AppliedRecordKey;
    int32_t AppliedRecordYear = 0;
};

// The index of the record for a house of `year` in the zone of `location`
// (English name, compared ignoring case); `known` tells whether a location
// has that name. -1 when the library holds no record.
struct RecordChoice {
    int32_t index = -1;
    bool known = false;
};
RecordChoice chooseRecord(const StructureLibrary& library, const std::string& location, int32_t year);

// Chooses the record and copies it into LIBREC1 and LIBREC2; a location
// no entry names shows its name followed by core message 10185 and takes
// record 0's zone. 1 after a transfer, 0 (nothing written) when there is no
// record to transfer, kTransferRefused (nothing written) when the record
// holds a coverage that only the library fix makes one a house can take:
// the record, the member and core message 10238 are shown.
inline constexpr int32_t kTransferRefused = -1;
int32_t TransferRecord(const StructureLibrary& library, const std::string& location, int32_t year,
                       const LibraryMessages& messages, AppliedRecord& applied);

// The record TransferRecord copies for a location the library names,
// copied without a box: 0 (nothing written) when the library names no such
// location, holds no record for it, or holds one only the library fix makes
// one a house can take.
int32_t TransferNamedRecord(const StructureLibrary& library, const std::string& location, int32_t year);

// Blanks the ten-character field, then copies the first n characters of text.
void CopyCodeText(const std::string& text, Chars<10>& field, std::size_t n);

}  // namespace ovt::structlib
