// RPTDRV: opens and closes the report file of the home folder.
//
// Opening (op 1) stamps the report's date and time, chooses the report file
// (report_files.h), sets the page words of DEVICE, takes the caller's file
// name without folder and extension as the report title and starts page 1.
// Closing (op 2) closes the file and, for the interactive program or a
// report sent to the printer, reads it back: the interactive program gets
// the text copy, and both get the page-break list in PAGBRK.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

enum ReportOperation : int32_t {
    kOpenReport = 1,
    kCloseReport = 2,
};

// Report destination (LISTUN of DEVICE) that sends the report to the printer.
inline constexpr int32_t kPrinterDestination = 3;

// ok = 1 when the report file could be opened (op 1) or reopened (op 2),
// else 0; any other op does nothing and answers the result of the last one.
// `name` (op 1) is the caller's report name; like every path handed over,
// a NUL in it becomes a blank.
void RPTDRV(int32_t op, Chars<256>& name, int32_t& ok);

// Writes the text copy of the report last opened into the file `path` (a
// stored path), as the interactive program's copy is made: each line
// without its control character and trailing blanks. The I/O status; the
// file is not left behind when the copy failed.
int32_t copyReportText(std::string_view path);

}  // namespace ovt

// The plain entry: name256 is the caller's 256-character report name.
OVT_API void RPTDRV(int32_t* op, char* name256, int32_t* ok);
