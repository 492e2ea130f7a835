/*
 * Converts the texts and numbers of a results table into the values a report stores. Both date
 * readers split the text with dateParts, read the parts as day, month and year, and leave the
 * calendar check to oleDate; they differ in their year rule and in the date they give for empty
 * text.
 */
#include "reports/import_values.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ovt::tabulo {
namespace {

constexpr size_t kDateLength = 10;

// The parts of a date between "/" and line feeds; no part is empty.
std::vector<std::string> dateParts(std::string_view text) {
    // Separators in a row count as one: "1//2003" gives two parts, not three with an empty middle.
    std::vector<std::string> parts;
    std::string part;
    for (char c : text.substr(0, kDateLength)) {
        if (c == '/' || c == '\n') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// A missing part counts as 0, which oleDate refuses as a day or month.
int partValue(const std::vector<std::string>& parts, size_t i) {
    return i < parts.size() ? std::atoi(parts[i].c_str()) : 0;
}

size_t digitCount(const std::string& part) {
    size_t n = 0;
    for (char c : part)
        if (c >= '0' && c <= '9') ++n;
    return n;
}

}  // namespace

database::OleDateTime oleDate(int year, int month, int day) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (year < 100 || year > 9999 || month < 1 || day < 1 || !date.ok())
        return {0.0, database::OleDateTime::Status::Invalid};
    // Day 0 is 30 December 1899, so 1 January 1900 gives 2.
    const sys_days epoch = 1899y / December / 30;
    return {static_cast<double>((sys_days(date) - epoch).count()), database::OleDateTime::Status::Valid};
}

database::OleDateTime auditDate(std::string_view text) {
    const std::vector<std::string> parts = dateParts(text);
    if (parts.empty()) return oleDate(1980, 1, 1);
    return oleDate(partValue(parts, 2), partValue(parts, 1), partValue(parts, 0));
}

database::OleDateTime constructionDate(std::string_view text, int currentYear) {
    const std::vector<std::string> parts = dateParts(text);
    if (parts.empty()) return oleDate(2003, 3, 1);
    int year = partValue(parts, 2);
    // With currentYear 2024, "24" becomes 2024 and "25" becomes 1925. A missing year has the value
    // 0 and becomes 2000. Digits are counted in the text, so "003" stays year 3 and is refused by
    // oleDate.
    if (parts.size() < 3 || digitCount(parts[2]) <= 2) year += year > currentYear % 100 ? 1900 : 2000;
    return oleDate(year, partValue(parts, 1), partValue(parts, 0));
}

std::string depressurisationText(float value) {
    if (value > 0.0f || value < -999.0f) value = -999.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

std::string supplementaryName(std::string_view resultsName) {
    const size_t dot = resultsName.rfind('.');
    // Without a dot, rfind gives npos and substr keeps the whole name.
    return std::string(resultsName.substr(0, dot)) + ".sup";
}

double unitCost(float cost, float energy) { return energy == 0.0f ? 0.0 : static_cast<double>(cost) / energy; }

}  // namespace ovt::tabulo
