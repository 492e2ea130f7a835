// The steps of the economic analysis behind ECOHND (economics.h), for the
// core's own callers and tests.
#pragma once

#include <cstdint>

#include "core/cases/economics/economics.h"

namespace ovt {

void ECOHND(int32_t op, int32_t& status);

// True when the check passes; else its alert has been shown and `answer`
// holds the user's answer.
bool ECOCHK(int32_t check, int32_t& answer);

void EcoCalc();
void EcoRpt();

// Clears case 1 or 2; any other value does nothing.
void EcoZer(int32_t j);

}  // namespace ovt
