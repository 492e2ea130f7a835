// Reports of failures that the core cannot mend: an abnormal-termination
// report (which returns to its caller) and a file-error report.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt {

// Shows the abnormal-termination line for `code` (and, for a positive code,
// message `code` itself), then the shutdown notice. Returns to the caller.
void ABTERM(int32_t code);

// Reports a file error on `name` with the I/O status, in a box and in the
// diagnostics.
void FILERR(std::string_view name, int32_t iostat);

// The status with which a file is reported by name only.
inline constexpr int32_t kFileNameOnlyStatus = 6421;

}  // namespace ovt
