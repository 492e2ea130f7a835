/*
 * Brings a house's stored weather location back in step with the weather library in memory, which
 * must be loaded first. The three entry points do not call each other; they share the house's
 * number, region and name, and the two that search trust the name over the number. A search that
 * finds nothing leaves the number as it was. Only the renumbering also carries the result into the
 * quick-entry words and the case images.
 */
#include "core/house/weather_location.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/case_images.h"
#include "core/records/dirwth.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kLocationReplacedMessage = 1553;
constexpr int32_t kFirstRenumbered = 69;
constexpr int32_t kSmallestRenumberedLibrary = 91;
constexpr int32_t kLargestRenumberedLibrary = 213;

// A row applies only when number and old name both fit. The new name is not kept here but taken
// from the library at that number.
struct Rename {
    int32_t location;
    std::string_view oldName;
};
// Locations renamed since older libraries. The third row is stored with a
// lower-case first letter and so only matches a name spelled that way.
constexpr std::array<Rename, 4> kRenames = {{
    {72, "FROBISHER BAY"},
    {45, "FORT CHIMO"},
    {67, "zAINT JOHN'S"},
    {156, "Pittsburg"},
}};

// Location k of the library, or nothing when k is outside it.
const Chars<20>* libraryName(int32_t k) {
    // The last test keeps a library count larger than the name table from reaching past its end.
    if (k < 1 || k > DIRWTH.NUMCTY || k > static_cast<int32_t>(maxLocations)) return nullptr;
    return &DIRWTHC.CTYNAM(static_cast<std::size_t>(k));
}

int32_t region(int32_t k) { return DIRWTH.LOCREG(static_cast<std::size_t>(k)); }

}  // namespace

void useFirstWeatherLocation() {
    // Copied before the name is overwritten, because the message shows both.
    const Chars<20> old = RAWCHR.WTHCTY;
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
    RAWDAT.WTHRF = 1;
    RAWDAT.WTHREG = static_cast<int16_t>(region(1));
    ROUTSTR(composeLine(messageText(kLocationReplacedMessage), {old.view(), RAWCHR.WTHCTY.view()}));
}

void renumberOldLocation(bool diagnostics) {
    if (diagnostics) {
        const std::string before =
            composeLine("(a,a,5i6)", {" Adjust for Derure0=", RAWCHR.WTHCTY.view(), int32_t{RAWDAT.WTHRF},
                                      int32_t{RAWDAT.WTHREG}, DIRWTH.NUMCTY, QEM001.QemOpt(26)});
        ROUTSTR(before);
        COREMB(before);
    }
    const int32_t locations = DIRWTH.NUMCTY;
    if (RAWDAT.WTHRF < kFirstRenumbered || locations < kSmallestRenumberedLibrary ||
        locations > kLargestRenumberedLibrary)
        return;
    int32_t found = 0;
    // Stops at the first match, so the lowest number wins when a name occurs twice.
    for (int32_t k = kFirstRenumbered; k <= locations && found == 0; ++k)
        if (libraryName(k)->view() == RAWCHR.WTHCTY.view()) found = k;
    if (found == 0) return;
    RAWDAT.WTHRF = static_cast<int16_t>(found);
    RAWCHR.WTHCTY = *libraryName(found);
    RAWDAT.WTHREG = static_cast<int16_t>(region(found));
    QEM001.weatherRegion() = region(found);
    // Counts the locations of the same region from 69 up to the match: if 69, 70 and 72 share the
    // region and 72 matched, the position is 3.
    int32_t position = 0;
    for (int32_t j = kFirstRenumbered; j <= found; ++j)
        if (region(j) == RAWDAT.WTHREG) ++position;
    QEM001.QemOpt(26) = position;
    QEM001.QemOpt(129) = position;
    QEM001.weatherStation() = RAWDAT.WTHRF;
    // Comes after the model's words are set, so both images receive the new values.
    for (const std::size_t c : {kBaseCase, kUpgradeCase})
        for (const std::size_t m : {1, 26, 129, 36}) setCaseOption(c, m, QEM001.QemOpt(m));
    const std::string line = composeLine("(a,a,3i6)", {" Adjust for Derure =", RAWCHR.WTHCTY.view(),
                                                       int32_t{RAWDAT.WTHRF}, int32_t{RAWDAT.WTHREG}, position});
    ROUTSTR(line);
    COREMB(line);
}

void matchLocationByName() {
    const int32_t number = RAWDAT.WTHRF;
    if (number <= 0) return;
    // Null for a number beyond the library: the renames are then skipped, but the search by name
    // still runs.
    const Chars<20>* current = libraryName(number);
    if (current != nullptr && current->view() == RAWCHR.WTHCTY.view()) return;
    for (const Rename& row : kRenames) {
        if (current != nullptr && row.location == number && chars<20>(row.oldName).view() == RAWCHR.WTHCTY.view()) {
            RAWCHR.WTHCTY = *current;
            break;
        }
    }
    // Runs after a rename too, with the new name. The region must agree as well, so a namesake in
    // another region is not taken.
    for (int32_t i = 1; i <= DIRWTH.NUMCTY && i <= static_cast<int32_t>(maxLocations); ++i) {
        if (libraryName(i)->view() == RAWCHR.WTHCTY.view() && region(i) == RAWDAT.WTHREG) {
            RAWDAT.WTHRF = static_cast<int16_t>(i);
            return;
        }
    }
}

}  // namespace ovt
