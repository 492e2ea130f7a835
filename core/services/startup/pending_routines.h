// Routines of later subsystems that start-up calls where its steps say, each
// a named function that does nothing yet and answers the neutral status. The
// issue that builds a routine replaces its entry here.
#pragma once

#include <cstdint>
#include <span>

namespace ovt {

// The range checks of an exported house (TSVCHK other than its load
// request). Pending: status stays as passed.
void checkExportedValues(int32_t& status, std::span<int32_t> iExtra, std::span<float> rExtra);

}  // namespace ovt
