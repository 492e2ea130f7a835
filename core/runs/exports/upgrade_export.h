// The upgrade database export: one delimited file, beside the house file of
// case 1 (PFILE1 CASFIL(1)) with the extension "TSV", holding a header of
// the names of selection list 118 and one line of their values for that
// house, with the values of the other case (CASFIL(2)) besides.
//
// UPGRPT loads and calculates both cases itself (the other case, then case
// 1 in the rating mode and in the plain mode), collects the other case's
// values for the row builder, runs the range checks of the exported values
// and writes the file; an open house is kept in the temporary house file
// around the export and put back afterwards. UPGRPT_MURB writes the same
// file from the house in the records and the caller's arrays, loading and
// calculating nothing.
//
// The file is written as a replacement: when it cannot be finished (a line
// too long, a failed write) the previous file stays. Its name must not be
// longer than 256 characters nor name either case's house file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/export.h"

namespace ovt {

// The other case's values, kept between calls: elements a skipped step
// would set keep the values of the last call.
struct UpgradeExportArrays {
    std::array<int32_t, 23> iExtra{};
    std::array<float, 75> rExtra{};
    std::string windowCode = std::string(6, ' ');
};
const UpgradeExportArrays& upgradeExportArrays();

// The export file of a case file: its trimmed path with the last three
// characters replaced by "TSV".
std::string upgradeExportPath(std::string_view caseFile);

// 1 when the file was written, else 0.
int32_t UPGRPT();
int32_t UPGRPT_MURB(std::span<const int32_t> iExtra, std::span<const float> rExtra, std::string_view text,
                    std::string_view windowCode);

}  // namespace ovt

OVT_API void UPGRPT(int32_t* status);
// iExtra(23) and rExtra(75) as TSrow takes them, the 512-character text and
// the 6-character window code it writes.
OVT_API void UPGRPT_MURB(int32_t* iExtra, float* rExtra, char* text512, char* code6, int32_t* status);
