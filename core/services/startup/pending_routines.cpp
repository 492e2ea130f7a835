/*
 * Answers with kNotBuiltStatus alone and leaves both spans untouched.
 */
#include "core/services/startup/pending_routines.h"

namespace ovt {

void checkExportedValues(int32_t& status, std::span<int32_t>, std::span<float>) { status = kNotBuiltStatus; }

}  // namespace ovt
