// The reconciliation's documents: listings of the meters, their fits and
// corrections written beside the work for whoever checks a reconciliation.
// They share one unit: opening one closes whatever document was open on it.
// Meter.Doc and MeterFit.Doc go to the home folder (only when it is longer
// than one character), Cmeter.Doc, Imeter.Doc and Meter.Rpt to the current
// folder.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/calc/reconciliation/calendar_days.h"
#include "core/calc/reconciliation/reading_walk.h"
#include "core/services/format/format.h"

namespace ovt {

inline constexpr int32_t kDocumentUnit = 2;

// Opens the document afresh on the documents' unit; false when it cannot be
// opened (nothing is then open on the unit).
bool openHomeDocument(std::string_view name);
bool openCurrentFolderDocument(std::string_view name);
// As openCurrentFolderDocument, but a document of that name already open
// stays open at its position.
bool keepCurrentFolderDocument(std::string_view name);
void closeDocument();
bool documentOpen();

// One line into the open document (none open: nothing).
void writeDocument(std::string_view format, std::initializer_list<format::Value> items);
// A numbered message used as the line's format.
void writeDocumentMessage(int32_t message, std::initializer_list<format::Value> items);
// The numbered message used as a format, sent to the diagnostic router.
void routeMessage(int32_t message, std::initializer_list<format::Value> items);

// The listing row of one reading of a meter's walk (its number r, date and
// step), as the meter documents and the report write it: message 3006 for
// the first reading and for a reading after the previous one's date, 3007
// for a register reading repeating a date, none otherwise. `row` receives
// the message and its items.
template <typename Row>
void readingRow(int32_t r, int32_t date, const ReadingStep& step, Row row) {
    constexpr int32_t kReadingRow = 3006, kRepeatedDateRow = 3007;
    const CalendarDate d = dateOfDay(date);
    const int32_t yy = d.year % 100;
    switch (step.kind) {
        case ReadingStep::Kind::First: row(kReadingRow, {r, yy, d.month, d.day, 0, step.value, 0.0f}); break;
        case ReadingStep::Kind::RepeatedDate: row(kRepeatedDateRow, {r, yy, d.month, d.day, step.value}); break;
        case ReadingStep::Kind::Point:
            if (step.days > 0) row(kReadingRow, {r, yy, d.month, d.day, step.days, step.value, step.cumulative, step.rate});
            break;
    }
}

// Labels: fuel type (list 96) and units code (list 286), trimmed.
std::string fuelLabel(int32_t fuel);
std::string unitsLabel(int32_t units);

}  // namespace ovt
