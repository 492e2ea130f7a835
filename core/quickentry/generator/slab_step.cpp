/*
 * Settles the slab insulation of foundation 1: checks the coverage in QemOpt(52), looks up the RSI
 * of the chosen insulation and writes RSI, code and label. The lookup takes its input from
 * QemOpt(50) and QemOpt(42), so both are set before it runs.
 */
#include <algorithm>
#include <string>

#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/generator/foundation_generator.h"
#include "core/records/bsmt96.h"
#include "core/records/ctlchr.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::generator {
namespace {

constexpr int32_t kInsulationRsi = 13;  // QEMFUN: slab and floor insulation RSI into QemRel(94)
constexpr int32_t kNoInsulation = 1;
constexpr int32_t kMostChoices = 12;

// "00", the alphabet's character n + 5, "00".
std::string slabCode(int32_t n) {
    std::string code = "00000";
    code[2] = CTLCHR.DIGITS(static_cast<std::size_t>(n + 5));
    return code;
}

// The insulation RSI of choice QemOpt(50) and coverage QemOpt(42) into
// QemRel(71), when the operation answers it.
void insulationRsi() {
    // Starts nonzero so that an operation leaving it untouched counts as unanswered, and
    // QemRel(71) keeps its value.
    int32_t status = -1;
    qem::operation(kInsulationRsi, status);
    if (status == 0) QEM001.QemRel(71) = QEM001.QemRel(94);
}

}  // namespace

void slabStep(SlabOwner owner) {
    Qem001Record& m = QEM001;
    Bsmt96cRecord& texts = BSMT96C;
    const int32_t coverage = m.QemOpt(52);
    if (coverage < 2 || coverage > 5) {
        m.QemOpt(52) = kNoInsulation;
        m.QemOpt(51) = 1;
        m.QemOpt(53) = 2;
        m.QemOpt(68) = 2;
        if (owner == kSlabFloor) m.QemRel(71) = 0.0f;
    } else {
        // Choices out of range are pulled in: 0 becomes 1, 15 becomes 12.
        const int32_t n = std::clamp<int32_t>(m.QemOpt(51), 1, kMostChoices);
        m.QemOpt(50) = n;
        m.QemOpt(42) = coverage;
        std::string code;
        if (coverage >= 4) {
            if (owner != kCrawlSpaceFloor) m.QemOpt(51) = n;
            // Choice 12 has no lookup: the RSI already in QemRel(71) is used, with the all-zero
            // code.
            if (n < kMostChoices) insulationRsi();
            code = n == 1 || n == kMostChoices ? "00000" : slabCode(n);
        } else {
            QEM002.QemCod(6) = QEM002.QemCod(10);
            // On top of the slab, choice 11 skips the lookup too but still gets a code from
            // slabCode().
            if (n < 11) insulationRsi();
            code = n == 1 ? std::string(QEM002.QemCod(10).view().substr(0, 5)) : n == kMostChoices ? "00000" : slabCode(n);
        }
        BSMT96.rFndatn(1, 14) = m.QemRel(71);
        texts.cFnd5(1).assign(code);
    }
    texts.FndNam(1, 3).assign(std::string(texts.cFnd5(1).view()) + " Lumiva");
    // Without insulation QemOpt(68) was set to 2 above, so this runs only for an insulated slab.
    if (m.QemOpt(68) == 1) {
        BSMT96.rFndatn(1, 9) = m.QemRel(71);
        m.QemOpt(53) = 2;
    }
}

}  // namespace ovt::generator
