/*
 * Turns stored counts and short text references into values that stay within their tables. hostOf
 * splits a reference into a kind and a number, and hostLabel uses that pair to choose the label
 * table and the entry in it.
 */
#include "core/report/house_elements.h"

#include <algorithm>

#include "core/records/bsmt96.h"
#include "core/records/ctlchr.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/reports/text_integer.h"

namespace ovt::report {
namespace {

// These are letter positions in HSTLET, not component types: a pony wall is 6 here but 15 in the
// element tables, so hostLabel has to convert it.
enum HostKind : int32_t { kCeilingHost = 1, kMainWallHost = 2, kDoorHost = 3, kPonyWallHost = 6 };

}  // namespace

int32_t elementCount(int32_t t) { return std::clamp<int32_t>(RAWDAT.NumComp(std::size_t(t)), 0, int32_t(maxEntries)); }

// Window kinds run on from 18, so orientation 1 reads kind 18 and orientation 8 reads kind 25.
int32_t windowCount(int32_t o) { return elementCount(kFirstWindowKind - 1 + o); }

Host hostOf(std::string_view reference) {
    Host host;
    int32_t number = 0;
    TXTINT(reference.substr(0, 3), number);
    host.number = std::max(number, 1);
    // An empty reference gives an empty search text, which find matches at position 0, so it ends
    // as kind 1 just as an unknown letter does.
    const std::size_t letter = std::string_view(&CTLCHR.HSTLET(1), 8).find(reference.substr(0, 1));
    host.kind = letter == std::string_view::npos ? 1 : std::max<int32_t>(int32_t(letter) + 1, 1);
    return host;
}

std::string hostLabel(std::string_view reference) {
    static const std::string none(16, ' ');
    const Host host = hostOf(reference);
    const bool element = host.kind == kCeilingHost || host.kind == kMainWallHost || host.kind == kDoorHost ||
                         host.kind == kPonyWallHost;
    if (element) {
        if (host.number > int32_t(maxEntries)) return none;
        const int32_t kind = host.kind == kPonyWallHost ? int32_t(kPonyWalls) : host.kind;
        return std::string(RAWCHR.componentLabel(std::size_t(kind), std::size_t(host.number)).view());
    }
    if (host.number > int32_t(maxFoundations)) return none;
    return std::string(BSMT96C.FndName(std::size_t(host.number)).view());
}

std::string lintelText(std::string_view reference, std::string_view notApplicable) {
    std::string text(reference.substr(0, 3));
    if (text == "N/A") return std::string(notApplicable);
    // Blanking the letter keeps the width: "L12" becomes " 12".
    if (!text.empty() && text[0] == 'L') text[0] = ' ';
    return text;
}

}  // namespace ovt::report
