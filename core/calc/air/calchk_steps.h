// The operations of CALCHK, each on the house and calculation records.
#pragma once

#include <cstdint>

namespace ovt::air {

// An op's answer: 0 when it passed, else the error number CALCHK reports.
using CheckError = int32_t;

void setNetVolume();
CheckError airTightness(int32_t op);
void leakageModelDefaults();
int32_t leakageFoundationClass();
void requiredVentilation();
CheckError ventilationRates();
CheckError fanPowersAndPreheater();
CheckError lowTemperatureTerm();
void centralVentilationFlows();
void atticDefaults();

}  // namespace ovt::air
