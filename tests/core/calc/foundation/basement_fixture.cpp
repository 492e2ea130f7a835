/*
 * Fills the shared records with one basement, foundation 1, and the windows, door and header that
 * belong to it. A component is spread over several records under the same indices: area and RSI in
 * CALDAT, links to its wall in SUMMR1, counts in RAWDAT and labels in RAWCHR. The tests' worked
 * values rest on these numbers. Pony walls are added separately, after fillBasement().
 */
#include "basement_fixture.h"

#include <algorithm>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"

namespace ovt::testing {
namespace {

void window(int j, int k, int code, int at, int level, float area, float rsi, const char* name) {
    // The count only grows, so a repeated or lower k never hides windows already entered.
    RAWDAT.NCOMP(17 + j) = std::max<int>(RAWDAT.NCOMP(17 + j), k);
    SUMMR1.WHSTYP(j, k) = static_cast<int16_t>(code);
    SUMMR1.WHSENT(j, k) = static_cast<int16_t>(at);
    SUMMR1.WGROUP(j, k) = static_cast<int16_t>(level);
    CALDAT.SectArea(17 + j, k) = area;
    CALDAT.SectRSI(17 + j, k) = rsi;
    RAWCHR.WinLbl(j, k).assign(name);
}

}  // namespace

void fillBasement() {
    BSMT96.iFndatn(1, 1) = 2;
    // Returns a reference, so the assignments below write into the record itself.
    auto r = [](int k) -> R4& { return BSMT96.rFndatn(1, k); };
    r(1) = 2.4f;
    r(5) = 80.0f;
    r(10) = 20.0f;
    r(11) = 60.0f;
    r(14) = 0.5f;
    r(15) = 2.0f;
    r(24) = 1.0f;
    r(31) = 1.0f;
    r(33) = 21.6f;
    r(34) = 64.8f;
    r(36) = 80.0f;
    r(53) = 200.0f;
    r(54) = 21.6f;

    window(1, 1, 10, 1, 2, 2.0f, 0.5f, "South bsmt");
    window(1, 2, 15, 1, 2, 1.0f, 0.5f, "South pony");
    window(1, 3, 10, 1, 1, 5.0f, 0.5f, "Level one");
    window(2, 1, 3, 1, 2, 0.5f, 0.5f, "Door lite");

    RAWDAT.NCOMP(3) = 1;
    SUMMR1.WHSTYP(9, 1) = 10;
    SUMMR1.WHSENT(9, 1) = 1;
    CALDAT.SectArea(3, 1) = 2.0f;
    // The 2 m2 door less its 0.5 m2 window; change the three together.
    CALDAT.ARNETH(3, 1) = 1.5f;
    CALDAT.SectRSI(3, 1) = 1.0f;
    RAWCHR.SectLbl(3, 1).assign("Back door");

    RAWDAT.NCOMP(14) = 1;
    RAWDAT.HdrFnd(1) = 1;
    CALDAT.SectArea(14, 1) = 3.0f;
    CALDAT.SectRSI(14, 1) = 2.0f;
    RAWCHR.SectLbl(14, 1).assign("Header");
}

void addPonyWall(int p, int i, float gross, float net, float rsi) {
    // Numbers may be skipped: the count follows the highest p.
    RAWDAT.NCOMP(15) = std::max<int>(RAWDAT.NCOMP(15), p);
    RAWDAT.LinRef(p) = static_cast<int16_t>(i);
    CALDAT.SectArea(15, p) = gross;
    CALDAT.ARNETH(6, p) = net;
    CALDAT.SectRSI(15, p) = rsi;
}

}  // namespace ovt::testing
