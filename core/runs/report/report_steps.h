// The steps around the house report that the calculation run and the plain
// host share: the report kind from the user's report option, the output
// units from the units option, the report file opened under the house's
// name, the house converted into the output units for the report and back
// afterwards, the report closed.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt {

// GenDes(322) from IODFLT(5): options 1, 2, 3 give kinds 0, 1, 2, option 4
// kind 4, option 5 kind 3, options 6 and above their own number.
void setReportKind();

// OUTUNT from IODFLT(4) (1 metric, 2 imperial, 3 US, 4 the house's own
// units `house`; another value is taken as 4 and stored so).
void setReportUnits(char house);

// Opens the report file under the house's document name (HFILE1 takes
// LSTHSE); whether it opened.
bool openHouseReport();

// Writes the opened report of the house, whose records are held in the
// units `heldIn`, and closes it; the house ends in the units `backTo`. A
// client postal code beginning "METRIC" or "IMPERIAL" asks for those output
// units for this report.
void writeHouseReport(char heldIn, char backTo);

// The whole report of the current results, the house held in its own
// units: false when the report file could not be opened.
bool reportCurrentResults();

// The report of the calculated house as the interactive program's Technical
// Report has it written: by the report pass of the calculation run, which
// checks the house again on the inputs its run calculates with (a rating's
// standard occupancy, temperatures, hot water and base loads, the flows
// derived from them by the check) and writes the report before it puts the
// entered inputs back. False when the check refused the house or the
// report file could not be written.
bool reportByTheRunsReportPass();

}  // namespace ovt

// The plain host's report, then its text into `path` (a NUL-terminated
// stored path) as the interactive program's copy is made. A house
// calculated on standard inputs (a rating) is reported by the run's report
// pass, its lines those of the run's inputs; any other house by the report
// of the current results. status 0 when both were written, 1 when the
// report could not be written, otherwise the I/O status of the text.
OVT_API void OVTHOST_REPORT(const char* path, int32_t& status);

// The plain host's copy of the report last written (by a run that writes
// its own report): its text into `path`, as OVTHOST_REPORT copies it; the
// I/O status.
OVT_API void OVTHOST_REPORT_TEXT(const char* path, int32_t& status);
