// Label texts of calendar axes, in the core's language, and the measure of a
// label for its placement. Labels are arrays of character codes, one code per
// element.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/records/device.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/integer_part.h"

namespace {

constexpr int32_t kBlank = 32;
constexpr int32_t kWeekdayAxis = 3;
constexpr int32_t kMonthAxis = 6;

constexpr std::array<std::string_view, 12> kMonthNames{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",
                                                       "MAY",     "JUNE",     "JULY",      "AUGUST",
                                                       "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
constexpr std::array<std::string_view, 7> kWeekdayNames{"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                        "FRIDAY", "SATURDAY", "SUNDAY"};
// The French names in Windows-1252. Cut to three letters JUIN and JUILLET
// would read alike: labels that narrow take the usual abbreviations.
constexpr std::array<std::string_view, 12> kFrenchMonthNames{
    "JANVIER", "F\xC9VRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
    "JUILLET", "AO\xDBT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "D\xC9" "CEMBRE"};
constexpr std::array<std::string_view, 12> kFrenchMonthAbbreviations{
    "JAN", "F\xC9V", "MAR", "AVR", "MAI", "JUN", "JUL", "AO\xDB", "SEP", "OCT", "NOV", "D\xC9" "C"};
constexpr std::size_t kAbbreviationWidth = 3;
constexpr std::array<std::string_view, 7> kFrenchWeekdayNames{"LUNDI",    "MARDI",  "MERCREDI", "JEUDI",
                                                              "VENDREDI", "SAMEDI", "DIMANCHE"};

// The name of number v of a month (kind 6) or weekday (kind 3) axis in the
// core's language, for a label `width` characters wide; none for any other
// kind or number.
std::string_view calendarName(int32_t v, int32_t kind, std::size_t width) {
    const bool french = DEVICE.IODFLT(6) == 1;
    if (kind == kMonthAxis && v >= 1 && v <= 12) {
        if (!french) return kMonthNames[v - 1];
        return width <= kAbbreviationWidth ? kFrenchMonthAbbreviations[v - 1] : kFrenchMonthNames[v - 1];
    }
    if (kind == kWeekdayAxis && v >= 1 && v <= 7) return (french ? kFrenchWeekdayNames : kWeekdayNames)[v - 1];
    return {};
}

}  // namespace

void AGCLBL(const float& v, const int32_t& n, const int32_t& kind, int32_t* codes) {
    if (n <= 0) return;
    const std::string_view name = calendarName(ovt::integerPart(v), kind, static_cast<std::size_t>(n));
    const auto shown = std::min<std::size_t>(name.size(), static_cast<std::size_t>(n));
    const auto blanks = static_cast<std::size_t>(n) - shown;
    std::fill_n(codes, blanks, kBlank);
    for (std::size_t k = 0; k < shown; ++k) codes[blanks + k] = static_cast<unsigned char>(name[k]);
}

void AGJUST(const int32_t& n, const int32_t* codes, const int32_t& justification, const int32_t& fill,
            int32_t& count, int32_t& offset) {
    int32_t first = 0;
    while (first < n && codes[first] == fill) ++first;
    count = std::max(n - first, 0);
    // Codes -127..-1 are separators that take no width.
    const auto withWidth = static_cast<int32_t>(
        std::count_if(codes + first, codes + first + count, [](int32_t c) { return c < -127 || c > -1; }));
    int32_t w = 0, h = 0;
    TKCELL(w, h);
    if (justification < 0) {
        offset = 0;
    } else if (justification == 0) {
        offset = w / 7 - (w * withWidth) / 2;
    } else {
        offset = 2 * w / 7 - w * withWidth;
    }
}
