/*
 * Adds up the window areas of the house in memory by window code over eight orientations and picks
 * the code with the largest sum. The codes are gathered in the order met, which settles ties and
 * gives the number shown in the diagnostic line.
 */
#include "core/cases/favorite_window.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

constexpr int32_t kOrientations = 8;
constexpr int32_t kFirstWindowType = 18;
constexpr std::size_t kCodeLength = 6;

struct CodeArea {
    std::string code;
    float area = 0.0f;
};

}  // namespace

std::string FAVORITEWINDOW() {
    std::vector<CodeArea> codes;
    for (int32_t i = 1; i <= kOrientations; ++i) {
        // Orientations 1 to 8 are component types 18 to 25. The window codes are indexed by
        // orientation, the counts and areas by type.
        const int32_t type = kFirstWindowType - 1 + i;
        // The count is capped at maxEntries, so that a larger stored count cannot run past the
        // entries.
        const int32_t windows = std::min<int32_t>(RAWDAT.NumComp(std::size_t(type)), int32_t(maxEntries));
        for (int32_t b = 1; b <= windows; ++b) {
            const std::string code(RAWCHR.WndCod(i, b).view());
            if (code.front() == '0') continue;
            auto entry = std::find_if(codes.begin(), codes.end(), [&](const CodeArea& c) { return c.code == code; });
            if (entry == codes.end()) entry = codes.insert(codes.end(), CodeArea{code});
            entry->area += CALDAT.CmpA(type, b);
        }
    }
    // Counted from 1, so that 0 can mean that no area above 0 was found.
    std::size_t winner = 0;
    float largest = 0.0f;
    for (std::size_t k = 0; k < codes.size(); ++k) {
        if (codes[k].area > largest) {
            largest = codes[k].area;
            winner = k + 1;
        }
    }
    if (winner == 0) return std::string(kCodeLength, ' ');
    const CodeArea& found = codes[winner - 1];
    ROUTSTR(composeLine("(I5,'  Most used window has an area of',F10.2,'  and the Code for the window is <',A,'>.')",
                        {int32_t(winner), found.area, std::string_view(found.code)}));
    return found.code;
}

}  // namespace ovt

void FAVORITEWINDOW(char* code6, int32_t* /*other*/) {
    const std::string code = ovt::FAVORITEWINDOW();
    // Writes six characters and no terminating zero.
    std::copy_n(code.data(), 6, code6);
}
