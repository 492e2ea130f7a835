#include "core/runs/case_runs/side_windows.h"

#include <array>

#include "core/cases/memtran.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/windows.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/savings.h"

namespace ovt::savings {
namespace {

constexpr int32_t kTotalArea = 2;   // ARNET(t, 2): the section's total
constexpr int32_t kEntryAreas = 3;  // ARNET(t, 3 + n): the area of entry n
constexpr int32_t kWindowValues = 8;  // WinDim(o, 1..8, n)

// The section of the windows of orientation o.
int32_t section(int32_t o) { return generator::kFirstWindowSection - 1 + o; }

// One generated window entry as the house record holds it.
struct WindowEntry {
    std::array<R4, kWindowValues> values{};
    I2 count{};
    R4 area{};
    Chars<3> storey{};
    Chars<6> code{};
    Chars<16> label{}, codeName{};
};

// Every window entry the generator wrote for one orientation. The two
// generations of a side may place different windows there (a customised
// table's rows against standard windows), so entries travel whole: sizes,
// counts, storeys, codes, names and areas.
struct SideWindows {
    int32_t orientation = 0;
    I2 entries{};
    R4 totalArea{};
    std::array<WindowEntry, generator::kWindowEntries> windows{};

    static SideWindows ofGeneratedHouse(int32_t o) {
        SideWindows side;
        side.orientation = o;
        eachSlot(side, [](const auto& house, auto& kept) { kept = house; });
        return side;
    }

    void putIntoGeneratedHouse() const {
        eachSlot(*this, [](auto& house, const auto& kept) { house = kept; });
    }

private:
    // visit(slot of the house record, its copy in `side`) for every slot
    // holding the windows of the side's orientation.
    template <typename Side, typename Visit>
    static void eachSlot(Side& side, Visit visit) {
        const int32_t o = side.orientation;
        visit(RAWDAT.SectNum()(section(o)), side.entries);
        visit(generator::ARNET(section(o), kTotalArea), side.totalArea);
        for (int32_t n = 1; n <= generator::kWindowEntries; ++n) {
            auto& e = side.windows[std::size_t(n - 1)];
            for (int32_t f = 1; f <= kWindowValues; ++f) visit(RAWDAT.WinDim()(o, f, n), e.values[std::size_t(f - 1)]);
            visit(RAWDAT.WinNum()(o, n), e.count);
            visit(generator::ARNET(section(o), kEntryAreas + n), e.area);
            visit(RAWCHR.LvlCod()(o, n), e.storey);
            visit(RAWCHR.WinCodH()(o, n), e.code);
            visit(RAWCHR.windowLabel(std::size_t(o), std::size_t(n)), e.label);
            visit(RAWCHR.windowCodeName(std::size_t(o), std::size_t(n)), e.codeName);
        }
    }
};

}  // namespace

bool windowSide(int32_t m) { return m >= kFirstWindowMeasure && m <= kLastWindowMeasure; }

void generateBaseWithUpgradedSide(int32_t m, int32_t& s) {
    int32_t ignored = 0;
    MEMTRAN(m + kMeasureOperationOffset, ignored);
    generateWorkingCase(s);
    if (s != 0) return;
    const SideWindows upgraded =
        SideWindows::ofGeneratedHouse(generator::facadeOrientation(m - kFirstWindowMeasure + 1));
    MEMTRAN(MEMTRAN_GETBASE, ignored);
    generateWorkingCase(s);
    if (s == 0) upgraded.putIntoGeneratedHouse();
}

}  // namespace ovt::savings
