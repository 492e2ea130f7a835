/*
 * Puts the shared records into the state in which a house is saved. It writes the format markers
 * that readers test, derives counts from the foundation, meter, room and user code records, and
 * records which numbering and weather library the house uses. The list of user codes is returned
 * to the caller, while its length goes into the general data, so the two must be used together. It
 * has to run before the records are written, because it changes them.
 */
#include "core/house/save_preparation.h"

#include <algorithm>
#include <array>

#include "core/house/house_file_format.h"
#include "core/records/bsmt96.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/fuelc.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::house {
namespace {

constexpr int kMaxFuelRateRows = 12;

struct Marker {
    int word;
    int16_t value;
};

// Format markers: GenDes words whose value tells a reader that a statement
// or a layout of this writer is present.
constexpr std::array<Marker, 15> kMarkers{{
    {63, kFormatLevel}, {64, 256}, {72, 73}, {73, 73}, {89, 256}, {107, 107}, {112, 112},
    {115, 115}, {116, 116}, {124, 256}, {137, 1}, {138, 1}, {153, 1}, {170, 1}, {171, 1},
}};

// GenDes words are 16 bits wide, so a value must fit in that range to be stored unchanged.
void setGenDes(int k, int32_t value) { RAWDAT.GenDes(k) = static_cast<int16_t>(value); }

// A negative count becomes 0, so loops over it do not run, and a count that is too large stops at
// the table's end.
int bounded(int value, int limit) { return std::clamp(value, 0, limit); }

// With IODFLT(13) = 1 only the user codes that the components use, in the
// order the components name them; else every user code.
std::vector<int32_t> userCodesToStore() {
    const int32_t codes = CODAT1.nUsrCod;
    std::vector<int32_t> list;
    if (codes <= 0) return list;
    if (DEVICE.IODFLT(13) != 1) {
        for (int32_t u = 1; u <= codes; ++u) list.push_back(u);
        return list;
    }
    const int known = bounded(codes, kUserCodeCapacity);
    const auto consider = [&](const Chars<10>& code) {
        // Only codes with '1' as their second character are looked up among the user codes.
        if (code(2) != '1') return;
        const auto listed = [&](int32_t u) { return CODAT2.uStrCd(u).view() == code.view(); };
        // The comparison is by text, so a code named by several components is listed once:
        // components naming user codes 5, 2 and 5 give the list 5, 2.
        if (std::any_of(list.begin(), list.end(), listed)) return;
        for (int32_t u = 1; u <= known; ++u) {
            if (!listed(u)) continue;
            if (static_cast<int32_t>(list.size()) < kUserCodeCapacity) {
                list.push_back(u);
            } else {
                list.back() = u;
            }
            return;
        }
    };
    constexpr int kEntries = static_cast<int>(maxEntries);
    for (int slot = 1; slot <= static_cast<int>(codeSlots); ++slot) {
        // A slot has the number of its component type, except the last slot, which holds type 26.
        const int type = slot == static_cast<int>(codeSlots) ? 26 : slot;
        const int n = bounded(RAWDAT.NCOMP(type), kEntries);
        for (int j = 1; j <= n; ++j) consider(RAWCHR.CmpCod(slot, j));
    }
    return list;
}

int32_t foundationCount() {
    int32_t n = 0;
    for (int f = 1; f <= static_cast<int>(maxFoundations); ++f) {
        // Only kinds 2 to 7 count; foundations of kinds 1, 2, 7 and 8 give 2.
        if (BSMT96.iFndatn(f, 1) >= 2 && BSMT96.iFndatn(f, 1) <= 7) ++n;
    }
    return n;
}

int32_t metersWithReadings() {
    int32_t n = 0;
    for (int m = 1; m <= Meter01Record::kMeters; ++m) {
        if (METER01.MTRNRD(m) > 0) ++n;
    }
    return n;
}

// 3 while the weather library in use is the current one (90 < NUMCTY < 214),
// else 0; the weather mapping reads it when the house is loaded again.
int32_t weatherLibraryMarker() { return DIRWTH.NUMCTY > 90 && DIRWTH.NUMCTY < 214 ? 3 : 0; }

}  // namespace

bool savedWithModel() { return DEVICE.IODFLT(23) == kInteractiveProgram; }

std::vector<int32_t> prepareForSave() {
    RAWCHR.FUELCI.assign(FUELC01.FCVALID != 0 ? "Y" : "N");
    std::vector<int32_t> codes = userCodesToStore();
    // This count must equal the number of codes the caller stores, so it is taken from the
    // returned list and not from nUsrCod.
    setGenDes(46, static_cast<int32_t>(codes.size()));
    setGenDes(47, CODAT1.nUsrLin);
    setGenDes(26, 0);
    setGenDes(60, RAWDAT.resultsFlag() > 0 ? 1 : 0);
    for (const Marker& marker : kMarkers) setGenDes(marker.word, marker.value);
    if (savedWithModel()) {
        // A value of 1 or more is kept; only an unset word becomes 3.
        if (RAWDAT.GenDes(86) < 1) setGenDes(86, 3);
    } else {
        setGenDes(86, 0);
    }
    setGenDes(130, ROOMDAT.NROOM);
    setGenDes(164, RETSCR.PVCNT);
    const int32_t foundations = foundationCount();
    setGenDes(78, foundations);
    setGenDes(131, foundations);
    setGenDes(110, metersWithReadings());
    const int32_t library = weatherLibraryMarker();
    QEM001.QemOpt(137) = library;
    ECODAT.CaseOpt(1, 137) = library;
    ECODAT.CaseOpt(2, 137) = library;
    // States that QemOpt(153) is already in the current numbering, so renumberVentilationChoice
    // leaves it alone on the next read. This is a different record from GenDes(164) above.
    QEM001.QemOpt(164) = 3;
    if (RAWDAT.GenDes(21) > kMaxFuelRateRows) {
        // The message is composed before the word is cut to 12, so that it shows the excessive
        // value.
        ROUTSTR(composeLine("(a,i9)", {"Gendes(21) bigger than 12; =", RAWDAT.GenDes(21)}));
        setGenDes(21, kMaxFuelRateRows);
    }
    return codes;
}

}  // namespace ovt::house
