#include "core/runs/case_runs/side_windows.h"

#include <algorithm>
#include <array>

#include "core/cases/memtran.h"
#include "core/quickentry/generator/windows.h"
#include "core/records/economics.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/savings.h"

namespace ovt::savings {
namespace {

constexpr int32_t kBaseSlot = 1, kUpgradeSlot = 2;
constexpr int32_t kCustomisedTableFlag = 1;  // QemOptFlg(1)
constexpr int32_t kFirstWindowSection = 17;  // the windows of orientation o are section 17 + o

// The codes of the generated windows of one orientation, entry by entry.
struct SideCodes {
    int32_t orientation = 0;
    int32_t entries = 0;
    std::array<Chars<6>, generator::kWindowEntries> codes{};

    static SideCodes ofGeneratedHouse(int32_t orientation) {
        SideCodes side;
        side.orientation = orientation;
        side.entries = RAWDAT.SectNum()(kFirstWindowSection + orientation);
        for (int32_t n = 1; n <= side.entries && n <= generator::kWindowEntries; ++n)
            side.codes[std::size_t(n - 1)] = RAWCHR.WndCod(orientation, n);
        return side;
    }

    // Both cases place the same windows, the house's geometry being shared;
    // only their codes differ.
    void putIntoGeneratedHouse() const {
        const int32_t shared = std::min<int32_t>(entries, RAWDAT.SectNum()(kFirstWindowSection + orientation));
        for (int32_t n = 1; n <= shared && n <= generator::kWindowEntries; ++n) {
            const Chars<6>& code = codes[std::size_t(n - 1)];
            RAWCHR.WndCod(orientation, n) = code;
            RAWCHR.windowCodeName(std::size_t(orientation), std::size_t(n)).assign(code.view());
        }
    }
};

}  // namespace

bool sideOfStandardWindows(int32_t m) {
    return m >= kFirstWindowMeasure && m <= kLastWindowMeasure &&
           ECODAT.CaseOptFlg(kBaseSlot, kCustomisedTableFlag) == 0 &&
           ECODAT.CaseOptFlg(kUpgradeSlot, kCustomisedTableFlag) == 0;
}

void generateBaseWithUpgradedSide(int32_t m, int32_t& s) {
    int32_t ignored = 0;
    MEMTRAN(m + kMeasureOperationOffset, ignored);
    generateWorkingCase(s);
    if (s != 0) return;
    const SideCodes upgraded =
        SideCodes::ofGeneratedHouse(generator::facadeOrientation(m - kFirstWindowMeasure + 1));
    MEMTRAN(MEMTRAN_GETBASE, ignored);
    generateWorkingCase(s);
    if (s == 0) upgraded.putIntoGeneratedHouse();
}

}  // namespace ovt::savings
