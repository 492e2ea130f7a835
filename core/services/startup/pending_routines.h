// Routines of later subsystems that start-up calls where its steps say, each
// a named function that does nothing yet and answers that it is not built.
// The issue that builds a routine replaces its entry here.
#pragma once

#include <cstdint>
#include <span>

namespace ovt {

// The status of a routine that is not built yet: never a check passed.
inline constexpr int32_t kNotBuiltStatus = -1;

// The range checks of an exported house (TSVCHK other than its load
// request). Pending: status is kNotBuiltStatus.
void checkExportedValues(int32_t& status, std::span<int32_t> iExtra, std::span<float> rExtra);

}  // namespace ovt
