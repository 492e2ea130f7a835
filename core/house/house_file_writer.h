// OutBufs: writes the house records as a house file of the current
// generation on a unit the caller opened for binary writing.
#pragma once

#include <cstdint>

namespace ovt::house {

// Error locations the writer names: the statement group being written.
enum WriterLocation : int32_t {
    kWritingTag = 14082000,
    kWritingHeader = 14082001,
    kWritingFuelRates = 14082002,
    kWritingComponents = 14082003,
    kWritingCodes = 14082004,
    kWritingCeilings = 14082005,
    kWritingTexts = 14082006,
    kWritingSystems = 14082326,
};

// status = 0 when every statement was written. On a failure the error is
// shown and routed (alert 263), the file is closed with Delete (so the file
// that was there before stays as it was) and status is the failing write's
// I/O status. On success the unit stays open.
void OutBufs(int32_t unit, int32_t& status);

}  // namespace ovt::house
