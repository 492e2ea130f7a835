#include "app/lumiva/upgrade_follows_base.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/working_case.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kBaseImage = 1, kUpgradeImage = 2;
constexpr int32_t kUpgradeCase = 66;           // QemOpt: the house has an upgrade case
constexpr int32_t kWindowTableCustomised = 1;  // QemOptFlg
constexpr int32_t kWindowTableFromHouse = 5;   // QEMCHK: the table filled from the house's windows
constexpr int32_t kHeatingMeasure = 13;

bool tableCustomised(int32_t image) { return ECODAT.CaseOptFlg(image, kWindowTableCustomised) != 0; }

// The working case's window table filled from the windows its detailed
// house places, where its windows come from the whole-house choice.
void fillWindowTableFromHouse() {
    const CoreSeam& core = coreSeam();
    if (QEM001.QemOptFlg(kWindowTableCustomised) != 0 || !core.quickEntryCheck) return;
    int32_t ignored = -1;
    core.quickEntryCheck(kWindowTableFromHouse, ignored);
}

// Whether the working case differs from the base image.
bool baseChanged() {
    const auto before = std::make_unique<EcodatRecord>(ECODAT);
    int32_t ignored = -1;
    coreSeam().cases(MEMTRAN_SAVBASE, ignored);
    const bool changed = std::memcmp(before.get(), &ECODAT, sizeof(EcodatRecord)) != 0;
    ECODAT = *before;
    return changed;
}

}  // namespace

struct UpgradeFollowsBase::WindowTable {
    decltype(Qem001Record::WinOpt) options = QEM001.WinOpt;
    decltype(Qem001Record::WinRel) values = QEM001.WinRel;
    decltype(Qem002Record::WinCod) codes = QEM002.WinCod;

    static std::unique_ptr<WindowTable> ofImage(int32_t image) {
        auto table = std::make_unique<WindowTable>();
        table->eachRow([image](I4& option, R4& value, Chars<6>& code, int32_t i, int32_t k, int32_t j) {
            option = ECODAT.CaseWinOpt(image, i, k, j);
            value = ECODAT.CaseWinRel(image, i, k, j);
            if (k == 1) code = ECODAT.CaseWinCod(image, i, j);
        });
        return table;
    }
    void intoBaseImage() {
        eachRow([](I4& option, R4& value, Chars<6>& code, int32_t i, int32_t k, int32_t j) {
            ECODAT.CaseWinOpt(kBaseImage, i, k, j) = option;
            ECODAT.CaseWinRel(kBaseImage, i, k, j) = value;
            if (k == 1) ECODAT.CaseWinCod(kBaseImage, i, j) = code;
        });
    }

private:
    // visit(option, value, code, facade, kind, row) for every element.
    template <typename Visit>
    void eachRow(Visit visit) {
        for (int32_t i = 1; i <= 4; ++i)
            for (int32_t j = 1; j <= 10; ++j)
                for (int32_t k = 1; k <= 4; ++k) visit(options(i, k, j), values(i, k, j), codes(i, j), i, k, j);
    }
};

UpgradeFollowsBase::UpgradeFollowsBase() {
    if (QEM001.QemOpt(kUpgradeCase) < 1 || QEM001.QemOptFlg(kWindowTableCustomised) != 0) return;
    const auto kept = std::make_unique<WorkingCase>();
    fillWindowTableFromHouse();
    placedWindows_ = std::make_unique<WindowTable>();
    kept->putBack();
}

UpgradeFollowsBase::~UpgradeFollowsBase() = default;

void UpgradeFollowsBase::follow() const {
    const CoreSeam& core = coreSeam();
    if (QEM001.QemOpt(kUpgradeCase) < 1 || !core.cases || !baseChanged()) return;
    const auto newBase = std::make_unique<WorkingCase>();
    const auto images = std::make_unique<EcodatRecord>(ECODAT);
    // The measures are compared from cleared flags, the old base image
    // against the upgrade image. A side's windows count by its own rows where
    // the upgrade's table places them: against a base case whose table was
    // never filled, by the windows its house placed, with which Window
    // Details filled the upgrade's table. Where the upgrade's windows come
    // from the whole-house choice, that choice alone counts.
    if (!tableCustomised(kUpgradeImage)) WindowTable::ofImage(kUpgradeImage)->intoBaseImage();
    else if (placedWindows_) placedWindows_->intoBaseImage();
    int32_t ignored = -1;
    core.cases(MEMTRAN_FLAGS0, ignored);
    const auto upgraded = QEM001.ECMflags;
    // The user's choice of measures and the images as they were.
    newBase->putBack();
    ECODAT = *images;

    // The upgrade's sides go into a table that holds the new base case's
    // windows on the other sides.
    if (upgraded(kWindowMeasuresFlag) != 0 && tableCustomised(kUpgradeImage)) fillWindowTableFromHouse();
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m) {
        if (upgraded(m) == 0) continue;
        core.cases(m + kMeasureOperationOffset, ignored);
        if (m == kHeatingMeasure) QEM005.HtgModel = ECODAT.CaseHtgModel(kUpgradeImage);
    }
    QEM001.QemOpt(kUpgradeCase) = 1;
    core.cases(MEMTRAN_SAVUPG, ignored);
    newBase->putBack();
}

}  // namespace ovt::lumiva
