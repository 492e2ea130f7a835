// The steps the two entries of the upgrade database export share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ovt::upgrade_export {

inline constexpr int32_t kExportUnit = 23;

// Whether CASFIL(k) may be loaded: 2 to 255 characters (else message 3030
// with the name and its length) naming an existing file (else 3031). The
// refusal is shown.
bool caseFileUsable(int32_t k);

// The export path of CASFIL(1), or an empty text after showing why it may
// not be written: longer than 256 characters, or naming a case's house file.
std::string exportPath();

// Writes the header and the data line of selection list 118 into `path`,
// in English whatever the language (restored afterwards): 1 when both lines
// were written; 0 after the report of a failed open or write, of a line too
// long (the previous file stays) or of an empty data line (the header alone
// is written). For the interactive program a written file is named in a box.
int32_t writeExportFile(const std::string& path, std::span<int32_t> iExtra, std::span<float> rExtra,
                        std::string_view text, std::string_view windowCode);

}  // namespace ovt::upgrade_export
