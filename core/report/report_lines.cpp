/*
 * Formats report values and puts the resulting lines on a unit. The public writers all end in
 * writeRecords, which formats the items, then sends each record either to the redirected unit or,
 * once the page count has moved on, to the report unit. Numbered lines are shown to the recorder
 * before that. The redirection and the recorder are state of the whole file, set and released by
 * the two scope classes, so they act on every writer called while such an object lives.
 */
#include "core/report/report_lines.h"

#include <charconv>
#include <utility>

#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/reports/new_page.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

std::function<void(const RecordedLine&)> recorder;
// The unit the lines go to; 0 for the report unit LO.
int32_t redirectedUnit = 0;

std::string recordedText(const format::Value& value) {
    switch (value.kind()) {
        case format::Kind::Integer:
        case format::Kind::Logical: return std::to_string(value.integer());
        // The value is narrowed to float first, so a stored 0.1f gives "0.1" and not the longer
        // digits of its double. 32 characters hold the shortest form of any float.
        case format::Kind::Real: {
            char text[32];
            const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value.real())).ptr;
            return std::string(text, end);
        }
        case format::Kind::Text: break;
    }
    return std::string(value.text());
}

void record(int32_t number, std::span<const format::Value> items) {
    if (!recorder) return;
    RecordedLine line{number, {}};
    for (const format::Value& item : items) line.items.push_back(recordedText(item));
    recorder(line);
}

// Moves the page count on by one line; a new page counts the line too.
void reserveLine() {
    ++DEVICE.LINCNT;
    const int32_t page = DEVICE.PAGNUM;
    NewPG();
    if (DEVICE.PAGNUM != page) ++DEVICE.LINCNT;
}

void writeRecords(std::string_view format, std::span<const format::Value> items) {
    const format::Output out = format::write(format, items);
    // A failed format writes none of its records and takes no line of the page; the recorder has
    // already received the line by then.
    if (out.status != format::kOk) {
        ROUTSTR(composeLine("(a,i6,2a)", {" Report line not written, status", int32_t(out.status), " format ",
                                          trimmed(format)}));
        return;
    }
    for (const std::string& line : out.records) {
        if (redirectedUnit != 0) {
            writeLine(redirectedUnit, line);
            continue;
        }
        reserveLine();
        writeLine(DEVICE.LO, line);
    }
}

}  // namespace

void writeNumbered(int32_t number, std::span<const format::Value> items) {
    record(number, items);
    writeRecords(messageText(number), items);
}

void writeNumbered(int32_t number, std::initializer_list<format::Value> items) {
    writeNumbered(number, std::span<const format::Value>(items.begin(), items.size()));
}

void writeFormat(std::string_view format, std::span<const format::Value> items) { writeRecords(format, items); }

void writeFormat(std::string_view format, std::initializer_list<format::Value> items) {
    writeRecords(format, std::span<const format::Value>(items.begin(), items.size()));
}

// Counts the whole block in advance so that NewPG judges the page as if it were written. Without a
// page change the lines are taken off again, because each one counts itself when written.
void keepLinesTogether(int32_t lines) {
    const int32_t page = DEVICE.PAGNUM;
    DEVICE.LINCNT += lines;
    NewPG();
    if (DEVICE.PAGNUM == page) DEVICE.LINCNT -= lines;
}

// Naming the report unit itself gives 0, which keeps page counting on. The former unit is kept, so
// nested objects restore each other in reverse order.
LinesOnUnit::LinesOnUnit(int32_t unit) : kept_(redirectedUnit) { redirectedUnit = unit == DEVICE.LO ? 0 : unit; }

LinesOnUnit::~LinesOnUnit() { redirectedUnit = kept_; }

LineRecorder::LineRecorder(std::function<void(const RecordedLine&)> receiver) { recorder = std::move(receiver); }

// Clears the recorder and does not bring back an earlier one.
LineRecorder::~LineRecorder() { recorder = nullptr; }

}  // namespace ovt::report
