// The window package of the quick-entry model (frame, glazing, glass
// allocation, window code and resistance) and its window table: filled
// from the windows of the generated house, kept, compared with the kept
// copy to tell whether the user customised it, and restored.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/window_package.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt::qem {
namespace {

constexpr int32_t kFacades = 4;
constexpr int32_t kRowsPerFacade = 10;
constexpr std::string_view kStoreyCodes = "M1M3M5B1V1C1C2P1";

I4& opt(int32_t n) { return QEM001.QemOpt(n); }

// The storey level of a window's two-character storey code: its position
// in the code list, two characters to a level; level 1 when not listed.
int32_t storeyLevel(const Chars<3>& code) {
    const std::string_view two = code.view().substr(0, 2);
    for (std::size_t at = 0; at + 2 <= kStoreyCodes.size(); at += 2) {
        if (kStoreyCodes.substr(at, 2) == two) return int32_t(at / 2) + 1;
    }
    return 1;
}

void fillFromHouse() {
    const bool metric = opt(6) == 1;
    const float toTableUnits = metric ? 1000.0f : 12.0f;  // m to mm, ft to in
    for (int32_t i = 1; i <= kFacades; ++i) {
        int32_t o = opt(9) - 2 + 2 * i;
        if (o > 8) o -= 8;
        if (o < 1 || o > 8) continue;  // a front orientation outside 1..8 places no facade
        const int32_t windows = std::clamp<int32_t>(RAWDAT.SectNum()(std::size_t(17 + o)), 0, kRowsPerFacade);
        for (int32_t j = 1; j <= windows; ++j) {
            const auto g = std::size_t(o), n = std::size_t(j);
            QEM001.WinOpt(i, 1, j) = storeyLevel(RAWCHR.LvlCod()(g, n));
            QEM001.WinOpt(i, 2, j) = int32_t(RAWDAT.WinNum()(g, n));
            QEM001.WinOpt(i, 3, j) = opt(19);
            QEM001.WinOpt(i, 4, j) = opt(20);
            QEM001.WinRel(i, 1, j) = RAWDAT.WinDim()(g, 3, n) * toTableUnits;
            QEM001.WinRel(i, 2, j) = RAWDAT.WinDim()(g, 6, n) * toTableUnits;
            QEM001.WinRel(i, 3, j) = RAWDAT.WinDim()(g, 7, n);
            QEM001.WinRel(i, 4, j) = RAWDAT.WinDim()(g, 8, n);
            QEM002.WinCod(i, j) = RAWCHR.WinCodH()(g, n);
        }
    }
}

bool differsRelatively(float a, float b) { return std::fabs(a - b) / std::max(std::fabs(a + b), 0.001f) > 0.001f; }

}  // namespace

KeptWindowTable& keptWindowTable() {
    static KeptWindowTable table{};
    return table;
}

void keepWindowPackage() {
    if (QEM001.QemOptFlg(1) != 0) return;
    opt(59) = opt(37);
    opt(60) = opt(19);
    opt(61) = opt(20);
    QEM001.QemRel(95) = QEM001.QemRel(101);
    QEM002.QemCod(7) = QEM002.QemCod(5);
    std::fill(QEM001.WinOpt.begin(), QEM001.WinOpt.end(), I4(0));
    std::fill(QEM001.WinRel.begin(), QEM001.WinRel.end(), R4(0.0f));
    std::fill(QEM002.WinCod.begin(), QEM002.WinCod.end(), chars<6>("000000"));
    fillFromHouse();
    KeptWindowTable& kept = keptWindowTable();
    kept.options = QEM001.WinOpt;
    kept.values = QEM001.WinRel;
    kept.codes = QEM002.WinCod;
}

void compareWindowTable() {
    const KeptWindowTable& kept = keptWindowTable();
    bool customised = !std::equal(QEM001.WinOpt.begin(), QEM001.WinOpt.end(), kept.options.begin(),
                                  [](I4 a, I4 b) { return a.get() == b.get(); });
    for (int32_t i = 1; i <= kFacades && !customised; ++i) {
        for (int32_t j = 1; j <= kRowsPerFacade && !customised; ++j) {
            for (int32_t k = 1; k <= 4; ++k) {
                if (differsRelatively(QEM001.WinRel(i, k, j), kept.values(i, k, j))) customised = true;
            }
            const bool userFrame = QEM001.WinOpt(i, 3, j) == 1 || kept.options(i, 3, j) == 1;
            if (userFrame && QEM002.WinCod(i, j).view() != kept.codes(i, j).view()) customised = true;
        }
    }
    QEM001.QemOptFlg(1) = customised ? 1 : 0;
}

void restoreWindowPackage() {
    QEM001.QemOptFlg(1) = 0;
    opt(37) = opt(59);
    opt(19) = opt(60);
    opt(20) = opt(61);
    QEM001.QemRel(101) = QEM001.QemRel(95);
    QEM002.QemCod(5) = QEM002.QemCod(7);
    const KeptWindowTable& kept = keptWindowTable();
    QEM001.WinOpt = kept.options;
    QEM001.WinRel = kept.values;
    QEM002.WinCod = kept.codes;
}

}  // namespace ovt::qem
