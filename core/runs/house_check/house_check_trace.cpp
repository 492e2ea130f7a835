// The diagnostic listing of the house the check starts from: foundation
// settings, entry counts, pony walls, the house's own codes and lintels and
// the general switches and values. Written only under diagnostics.
#include <algorithm>
#include <string>

#include "core/records/bsmt96.h"
#include "core/records/codat.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::house_check {
namespace {

constexpr std::size_t kPonyWalls = 15;

// Values first..last of `at` in rows of `perRow`, each row headed by its
// first index.
template <typename At>
void traceRows(const char* label, std::size_t first, std::size_t last, std::size_t perRow, const char* field,
               At at) {
    for (std::size_t k = first; k <= last; k += perRow) {
        std::string line = composeLine("(a,i4)", {label, static_cast<int32_t>(k)});
        for (std::size_t i = k; i <= std::min(last, k + perRow - 1); ++i) line += composeLine(field, {at(i)});
        ROUTSTR(line);
    }
}

void traceUserCodes() {
    ROUTSTR(composeLine("(a,i4,a,i4)", {" User codes", CODAT1.NumCds().get(), "  user lintels", CODAT1.NumLin().get()}));
    const int32_t codes = std::clamp<int32_t>(CODAT1.NumCds(), 0, static_cast<int32_t>(userCodeEntries));
    for (int32_t c = 1; c <= codes; ++c) {
        ROUTSTR(composeLine("(i4,1x,a,i4)", {c, CODAT2.uCodStr(c), CODAT1.NumLay()(c).get()}));
    }
    const int32_t lintels = std::clamp<int32_t>(CODAT1.NumLin(), 0, 8);
    for (int32_t l = 1; l <= lintels; ++l) {
        ROUTSTR(composeLine("(i4,1x,a,2i4,3f9.3)", {l, CODAT2.LCodID(l), CODAT1.LinPly(l).get(),
                                                    CODAT1.LinKind(l).get(), CODAT1.LinRes(l).get(),
                                                    CODAT1.LinThk(l).get(), CODAT1.LinIns(l).get()}));
    }
}

}  // namespace

void tracePonyWalls(const char* when) {
    if (!diagnosticsOn()) return;
    ROUTSTR(composeLine("(a,a)", {" Pony walls ", when}));
    const int32_t walls = std::clamp<int32_t>(RAWDAT.NTRIES()(kPonyWalls), 0, static_cast<int32_t>(maxEntries));
    for (int32_t j = 1; j <= walls; ++j) {
        ROUTSTR(composeLine("(a,2i4,1x,a)", {" Pony wall", j, RAWDAT.LinRef(j).get(), RAWCHR.CmpCod(kPonyWalls, j)}));
    }
}

namespace {

// A user weather library's name may come from the host with NUL bytes in
// it; they are shown as "~" so that the listing and later messages show it.
void repairWeatherLibraryName() {
    if (RAWDAT.WTHRF >= 0) return;
    std::replace(std::begin(FILNAM.WTHPTH.c), std::end(FILNAM.WTHPTH.c), '\0', '~');
}

}  // namespace

void traceHouse() {
    if (!diagnosticsOn()) return;
    traceRows(" iFndatn(i,11) from", 1, maxFoundations, 12, "(i4)",
              [](std::size_t i) { return int32_t{BSMT96.iFndatn(i, 11)}; });
    traceRows(" NTRIES from", 1, componentTypes, 13, "(i4)",
              [](std::size_t t) { return int32_t{RAWDAT.NTRIES()(t)}; });
    tracePonyWalls("as entered");
    traceUserCodes();
    traceRows(" GenDes from", 1, 120, 20, "(i6)", [](std::size_t k) { return int32_t{RAWDAT.GenDes(k)}; });
    traceRows(" GenDat from", 1, 80, 10, "(e12.4)", [](std::size_t k) { return RAWDAT.GenDat(k).get(); });
    repairWeatherLibraryName();
}

}  // namespace ovt::house_check
