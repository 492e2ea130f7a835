/*
 * Fills the window entries of the house record by orientation, either from the user's table or by
 * dividing a target glass area into standard windows. Both ways turn a facade into an orientation,
 * write each entry through writeWindow, then store the entry count in SectNum and add the glass
 * area to the facade's total. copyWindowTable starts each orientation afresh, while
 * placeStoreyWindows continues from the stored count, so one call per storey accumulates.
 * setUpWindowCode settles the choices and the code in QemCod(5) that standardCode later starts
 * from.
 */
#include "core/quickentry/generator/windows.h"

#include <algorithm>
#include <string>

#include "core/codes/window_values.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/window_code.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/integer_part.h"

namespace ovt::generator {
namespace {

constexpr std::string_view kStoreyCodes = "M1M3M5B1V1C1C2P1";  // storey code k at 2k - 1
constexpr std::string_view kNoWindowCode = "000000";
constexpr int32_t kWindowChoices = 19;  // QemOpt element of the frame choice, the glazing after it
constexpr float kMillimetre = 0.001f;

std::string storeyCodeOfTable(int32_t k) {
    // An unknown storey number falls back to the first code. Number 4 reads the pair at offset 6,
    // B1, and the added blank makes the three characters a level code has.
    if (k < 1 || k > 8) k = 1;
    return std::string(kStoreyCodes.substr(static_cast<std::size_t>(2 * k - 2), 2)) + " ";
}

// The source row keeps its contents; copyWindowTable clears the leftovers once all rows have moved
// up.
void moveTableRow(int32_t i, int32_t from, int32_t to) {
    Qem001Record& m = QEM001;
    for (int c = 1; c <= 4; ++c) {
        m.WinOpt(i, c, to) = m.WinOpt(i, c, from);
        m.WinRel(i, c, to) = m.WinRel(i, c, from);
    }
    QEM002.WinCod(i, to) = QEM002.WinCod(i, from);
}

void clearTableRow(int32_t i, int32_t j) {
    Qem001Record& m = QEM001;
    for (int c = 1; c <= 4; ++c) {
        m.WinOpt(i, c, j) = 0;
        m.WinRel(i, c, j) = 0.0f;
    }
    QEM002.WinCod(i, j).assign(kNoWindowCode);
}

// The code of the standard windows of a placement pass: the user's code, or
// the one the window code builder makes for the pass (kept in QemCod(5)).
std::string standardCode(int32_t pass) {
    Chars<10>& code = QEM002.QemCod(5);
    // With a frame choice of 2 or more the code is rebuilt for each pass and stored back, so
    // QemCod(5) ends up with the code of the last pass. Otherwise the user's code serves both
    // passes.
    if (QEM001.QemOpt(kWindowChoices) >= 2) {
        Chars<6> built;
        std::copy_n(code.c, 6, built.c);
        BLDCOD(pass, kWindowChoices, std::span<char>(built.c, 6));
        code.assign(built.view());
    }
    return std::string(code.view().substr(0, 6));
}

}  // namespace

std::string windowName(int32_t o, int32_t n) {
    const std::string_view label = REPTCHC.RESC40(17 + o).view();
    // Trailing blanks of the label are cut off; for an all-blank label the search finds nothing,
    // the length wraps to 0 and only the number remains.
    return composeLine("(a,i4.4)", {label.substr(0, label.find_last_not_of(' ') + 1), n});
}

// Does not touch the section's entry count, so the caller must store it in SectNum, and must keep
// n within 1 to kWindowEntries.
void writeWindow(int32_t o, int32_t n, const WindowEntry& e) {
    RawdatRecord& raw = RAWDAT;
    RawchrRecord& chr = RAWCHR;
    chr.LvlCod()(o, n).assign(e.storeyCode);
    raw.WinDim()(o, 2, n) = 1.0f;
    raw.WinDim()(o, 3, n) = e.width;
    raw.WinDim()(o, 4, n) = 0.0f;
    raw.WinDim()(o, 6, n) = e.height;
    raw.WinDim()(o, 7, n) = e.overhang;
    raw.WinDim()(o, 8, n) = e.eaves;
    raw.WinNum()(o, n) = static_cast<int16_t>(e.count);
    // Entry areas start at the fourth element; the second holds the section's total in
    // copyWindowTable.
    ARNET(17 + o, n + 3) = e.area;
    chr.WinCodH()(o, n).assign(e.code);
    chr.WinLbl(o + 8, n).assign(e.code);
    chr.WinLbl(o, n).assign(windowName(o, n));
}

int32_t facadeOrientation(int32_t facade) {
    // With QemOpt(9) = 7 facade 3 comes to 11, which wraps to orientation 3.
    const int32_t o = QEM001.QemOpt(9) + 2 * (facade - 1);
    return o > 8 ? o - 8 : o;
}

bool windowTableCustomised() { return QEM001.QemOptFlg(1) != 0; }

void setUpWindowCode(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    Chars<10>& userCode = QEM002.QemCod(5);
    int32_t wc = m.QemOpt(19) < 1 ? 2 : m.QemOpt(19).get();
    int32_t ws = m.QemOpt(20);
    if (wc == 1) {
        // A user-defined code was chosen but none was entered, so the choice falls back to frame 2
        // with glazing 6.
        if (userCode.view().substr(0, 6) == kNoWindowCode) {
            wc = 2;
            ws = 6;
        } else {
            ws = 1;
        }
    } else if (m.QemOpt(20) < 2) {
        ws = 6;
    }
    if (wc != 1) {
        Chars<6> built;
        std::copy_n(userCode.c, 6, built.c);
        BLDCOD(2, kWindowChoices, std::span<char>(built.c, 6));
        userCode.assign(built.view());
    }
    m.QemOpt(19) = wc;
    m.QemOpt(20) = ws;
    m.QemRel(101) = WINPAR(userCode.view().substr(0, 6), state.winW, state.winH, false).rsi;
}

void copyWindowTable(GeneratorState& state) {
    const Qem001Record& m = QEM001;
    for (int32_t i = 1; i <= 4; ++i) {
        const int32_t o = facadeOrientation(i);
        int32_t n = 0;
        float sum = 0;
        for (int32_t j = 1; j <= kWindowEntries; ++j) {
            const int32_t c = m.WinOpt(i, 2, j);
            const float w = m.WinRel(i, 1, j) * kMillimetre;
            const float h = m.WinRel(i, 2, j) * kMillimetre;
            const float a = static_cast<float>(c) * w * h;
            // Rows without windows or with next to no area are skipped, which leaves gaps that the
            // move below closes.
            if (c <= 0 || a <= 0.01f) continue;
            ++n;
            const std::string storey = storeyCodeOfTable(m.WinOpt(i, 1, j));
            writeWindow(o, n, {storey, w, h, c, a, m.WinRel(i, 3, j), m.WinRel(i, 4, j), QEM002.WinCod(i, j).view()});
            sum += a;
            // n is never greater than j, so a move cannot overwrite a row still to be read: with
            // rows 1, 3 and 4 filled, 3 moves to 2 and 4 to 3.
            if (n < j) moveTableRow(i, j, n);
        }
        RAWDAT.SectNum()(17 + o) = static_cast<int16_t>(n);
        ARNET(17 + o, 2) = sum;
        state.rQemRel(28 + i) += sum;
        for (int32_t j = n + 1; j <= kWindowEntries; ++j) clearTableRow(i, j);
    }
}

void placeStoreyWindows(GeneratorState& state, std::string_view storeyCode, float floorArea, float heightAbove) {
    const Qem001Record& m = QEM001;
    const float overhang = m.DFLTD01(3, 11);
    const float eaves = m.DFLTD01(3, 12) + heightAbove;
    for (int32_t f = 1; f <= 4; ++f) {
        // A half house gets no windows on its right and left facades.
        if (state.half && (f == 2 || f == 4)) continue;
        const int32_t o = facadeOrientation(f);
        const float a = state.F(f) * floorArea;
        int32_t c = RAWDAT.SectNum()(17 + o);
        float sum = 0;
        if (a > 0.1f && state.winA > 0) {
            float share = 0.4f;
            for (int32_t pass = 1; pass <= 2; ++pass) {
                // An area of 11 with windows of 1.5 gives 4.4 / 1.5, so 2 windows in the first
                // pass. That leaves a share of 8/11, and the second pass places 5.
                const int32_t count = std::min(integerPart(share * a / state.winA), kWindowEntries);
                const float placed = static_cast<float>(count) * state.winA;
                if (count >= 1 && c < kWindowEntries) {
                    ++c;
                    const std::string code = standardCode(pass);
                    writeWindow(o, c, {storeyCode, state.winW, state.winH, count, placed, overhang, eaves, code});
                    // The table is kept by facade, unlike the house record, which goes by
                    // orientation.
                    QEM002.WinCod(f, c).assign(code);
                    sum += placed;
                    if (!state.build)
                        ROUTSTR(composeLine("(a,2x,5i4,2x,a,f8.2,2x,a)",
                                            {RAWCHR.WinLbl(o, c).view().substr(0, 10), f, 17 + o, pass, c, count,
                                             code, placed, QEM002.WinCod(f, c)}));
                }
                share = (a - placed) / a;
            }
        }
        RAWDAT.SectNum()(17 + o) = static_cast<int16_t>(c);
        state.rQemRel(28 + f) += sum;
    }
}

}  // namespace ovt::generator
