// The heading of the house description: the program line, the edition and
// the house file, the house standard and the weather location.
#include <algorithm>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/description_blocks.h"
#include "core/report/report_heading.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t { kProgramLine = 1248, kEditionLine = 1263, kHouseFileLine = 1251, kStandardLine = 1010 };
constexpr int32_t kStandards = 37;
constexpr int32_t kProgramColumns = 38;

// The house file as the heading shows it: the interactive program shows
// the path through its extension, other hosts the whole path; the document
// path itself is never changed.
std::string houseFileText() {
    const std::string_view path = trimmed(FILNAM.LSTHSE.view());
    if (DEVICE.IODFLT(23) == kInteractiveProgram) return std::string(pathThroughExtension(path));
    return std::string(path);
}

// Mode 5 is named by its label like modes 1 to 4: it is a house's standard
// and the programme kind of the rating's own reports, not a fault.
std::string standardText() {
    const int32_t mode = RAWDAT.programMode();
    const int32_t g = mode == kNotCalculated ? 3 : mode;
    if (g <= kExistingHouseStandardInputs) {
        std::string text = listItemText(kStandards, g);
        if (mode == kNotCalculated) text += "(xxxx)";
        return text;
    }
    if (g == kCustomisedRating) return "General, with Z7k Ventilation Rules";
    return composeLine("(a,i4)", {"OUT OF RANGE, PROGRAM BUG $%#@&(*]]", g});
}

}  // namespace

void writeHeading(Description& d) {
    const std::string_view program = trimmed(FILNAM.PRGNAM.view());
    const int32_t blanks = std::max<int32_t>((kProgramColumns - int32_t(program.size())) / 2 - 1, 1);
    writeNumbered(kProgramLine, {std::string(std::size_t(blanks), ' '), program, FILNAM.VERNUM.view().substr(0, 5)});
    writeNumbered(kEditionLine, {});
    if (DEVICE.IODFLT(10) != 0) {
        writeNumbered(kHouseFileLine, {houseFileText()});
    } else {
        writeNumbered(kHouseFileLine, {RAWCHR.RPTLBL()});
    }
    writeNumbered(kStandardLine, {trimmed(standardText())});
    writeWeatherLocation(d.french);
}

}  // namespace ovt::report
