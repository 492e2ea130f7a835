/*
 * Shortens file paths for display and writes the weather lines of the report. The region text in
 * REPTCHC.RPTREG is shared state: prepareReportRegion fills it, the weather file line may replace
 * it, and the location line reads it. The region must therefore be prepared first and the file
 * line written before the location line.
 */
#include "core/report/report_heading.h"

#include <algorithm>
#include <string>

#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"

namespace ovt::report {
namespace {

constexpr int32_t kWeatherFileLine = 1113;
constexpr int32_t kLocationLine = 1252;

template <std::size_t N, std::size_t Count>
std::string nameAt(const Array<Chars<N>, Count>& names, int32_t k) {
    // An index outside the table gives an empty name instead of a read past its ends.
    if (k < 1 || k > int32_t(Count)) return {};
    return std::string(trimmed(names(k).view()));
}

}  // namespace

std::string_view pathThroughExtension(std::string_view path) {
    const std::string_view kept = trimmed(path);
    const std::size_t dot = kept.rfind('.');
    // A dot among the first four characters is not taken as an extension. "house.ovtx" is cut to
    // "house.ovt", but "abc.text" stays whole.
    if (dot == std::string_view::npos || dot + 1 < 5) return kept;
    return kept.substr(0, std::min(kept.size(), dot + 4));
}

std::string_view pathThroughFileExtension(std::string_view path) {
    const std::string_view kept = trimmed(path);
    const std::size_t nameStart = kept.find_last_of("/\\");
    const std::size_t dot = kept.rfind('.');
    // A dot in a folder name does not count, so "/data.v2/house" is returned whole.
    if (dot == std::string_view::npos || (nameStart != std::string_view::npos && dot < nameStart)) return kept;
    return kept.substr(0, std::min(kept.size(), dot + 4));
}

void prepareReportRegion() {
    // Blanking first means that a region number beyond the table leaves no text from an earlier
    // report.
    REPTCHC.RPTREG.blank();
    const int32_t region = RAWDAT.WTHREG;
    if (region >= 1) {
        if (region <= int32_t(regionSlots)) REPTCHC.RPTREG = DIRWTHC.REGNAM(region);
    } else if (!trimmed(FILNAM.USEPRV.view()).empty()) {
        REPTCHC.RPTREG = FILNAM.USEPRV;
    }
}

void writeWeatherLocation(bool secondLanguage) {
    writeWeatherFileLine();
    writeLocationLine(secondLanguage);
}

void writeWeatherFileLine() {
    if (RAWDAT.WTHRF >= 0) return;
    REPTCHC.RPTREG = FILNAM.USEPRV;
    writeNumbered(kWeatherFileLine, {trimmed(FILNAM.WTHPTH.view())});
}

void writeLocationLine(bool secondLanguage) {
    const int32_t location = RAWDAT.WTHRF;
    if (location < 1) {
        writeNumbered(kLocationLine, {trimmed(RAWCHR.WTHCTY.view()), trimmed(FILNAM.USEPRV.view())});
        return;
    }
    const std::string city = nameAt(secondLanguage ? DIRWTHC.CTYNMF : DIRWTHC.CTYNAM, location);
    const std::string region = secondLanguage ? nameAt(DIRWTHC.REGNMF, RAWDAT.WTHREG)
                                              : std::string(trimmed(REPTCHC.RPTREG.view()));
    // The test uses RPTREG in both languages, although the second language prints its region from
    // REGNMF.
    if (REPTCHC.RPTREG.view().substr(0, 5) == "Other") {
        writeNumbered(kLocationLine, {city});
    } else {
        writeNumbered(kLocationLine, {city, region});
    }
}

}  // namespace ovt::report

void OVTHOST_REPORT_REGION() { ovt::report::prepareReportRegion(); }
