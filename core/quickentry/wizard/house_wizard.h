// OVTWIZARD and OVTWIZ: the house wizard's entries. iFun 1 turns the host's
// questionnaire answers (WIZARD) into a quick-entry model and a generated
// house; iFun 2 rebuilds the house later from the values function 1 saved.
// OVTWIZ first fills the default library record from the answers, OVTWIZARD
// uses the record the host loaded and takes three more answers. status: the
// status of the last quick-entry operation run (0 done).
#pragma once

#include <cstdint>

#include "core/export.h"

OVT_API void OVTWIZARD(const int32_t& iFun, int32_t& status);
OVT_API void OVTWIZ(const int32_t& iFun, int32_t& status);
