// ECOHND: the economic analysis of two cases of a house, kept in the
// economics part of ECODAT and the case names of ECODATC
// (core/records/economics.h).
//
// Each case is a capital cost financed by a mortgage (compounded
// half-yearly) less a down payment, yearly energy, other and maintenance
// costs, and up to two later items, each a cost financed from its start
// year and the energy saving it brings. The calculation makes each case's
// monthly costs year by year and, for two cases, compares them; the report
// lists inputs and results on the core's report file. The host fills the
// inputs before op 4.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

enum EconomicsOperation : int32_t {
    ECO_LOAD = 2,   // reads the economics file named in HFILE1; status 1 read, 0 not
    ECO_SAVE = 3,   // writes it; status 1 when the whole file was written, else 0
    ECO_CALC = 4,   // the calculation; the status is not changed
    ECO_RPT = 5,    // the report; the status is not changed
    ECO_RESET = 6,  // the defaults; the status is not changed
};

// RPTTYP while an ECOHND operation runs.
inline constexpr int32_t kEconomicsReportKind = 3;

enum EconomicsCheck : int32_t {
    kCapitalAboveDownPayment = 1,
    kPeriodAndItemYears = 2,
};

}  // namespace ovt

// Any other operation does nothing and leaves the status as it was.
OVT_API void ECOHND(int32_t* op, int32_t* status);
// check 1 or 2; ok 1 passed, 0 failed (answer: the alert's answer).
OVT_API void ECOCHK(int32_t* check, int32_t* ok, int32_t* answer);
OVT_API void EcoZer(int32_t* j);
// For the plain host alone: the report (op 5) copied as text into the file
// `path`; status 0 when written, else the I/O status of the copy.
OVT_API void OVTHOST_ECONOMICS(const char* path, int32_t& status);
