// The one writer of house-report lines: every line of the report sections
// goes through here onto the report unit LO, one formatted write per call,
// with the page control of the report file service.
//
// A numbered line takes numbered text `number` of the language files as its
// format; the other lines take a format the report code holds. A format that
// writes several records writes several lines. Before each line the page
// count LINCNT moves on, and NewPG starts the next page (with its header)
// when the page is full, so no page of a long report is left without one.
//
// A line recorder, when one is installed, receives each numbered line's
// number and items as they were handed over: the report's order, conditions
// and values can be followed without the wording of the language files.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/format/format.h"

namespace ovt::report {

void writeNumbered(int32_t number, std::span<const format::Value> items);
void writeNumbered(int32_t number, std::initializer_list<format::Value> items);
void writeFormat(std::string_view format, std::span<const format::Value> items);
void writeFormat(std::string_view format, std::initializer_list<format::Value> items);

// Starts the next page unless `lines` more lines fit on this one, so that
// the block that follows is not split across two pages.
void keepLinesTogether(int32_t lines);

// Sends the lines to another open unit for the lifetime of the object (the
// brief report's second unit); page control stays with the report unit.
class LinesOnUnit {
public:
    explicit LinesOnUnit(int32_t unit);
    ~LinesOnUnit();
    LinesOnUnit(const LinesOnUnit&) = delete;
    LinesOnUnit& operator=(const LinesOnUnit&) = delete;

private:
    int32_t kept_;
};

// A numbered line as the recorder sees it: integers in decimal, reals as the
// shortest text of their single-precision value, texts as given.
struct RecordedLine {
    int32_t number = 0;
    std::vector<std::string> items;
};

// Installs a recorder for the lifetime of the object (one at a time).
class LineRecorder {
public:
    explicit LineRecorder(std::function<void(const RecordedLine&)> receiver);
    ~LineRecorder();
    LineRecorder(const LineRecorder&) = delete;
    LineRecorder& operator=(const LineRecorder&) = delete;
};

}  // namespace ovt::report
