// The units word of ECODEA and, once per change of it, the display factors
// the energy-code report shows its values with. The units word the factors
// were last set for is kept in ECODEA beside them: a house put back whole
// (the records of a command that only reports on it, the design house of a
// rating) brings back its factors with the word they were set for, so the
// next change of system sets them again.
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/reptch.h"
#include "core/services/text_helpers.h"
#include "core/services/units/host_text.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

constexpr int32_t kMetricWord = 1;
constexpr int32_t kImperialWord = 2;
constexpr int kUnitLabels = 28;

bool isUnitsLetter(std::string_view letter, int k) {
    return units::sameLetter(letter, std::string_view(&CTLCHR.UNTLET(k), 1));
}

void setMetricDisplay() {
    ECODEA.RSIMIN = 0.1f;
    ECODEA.VOLCF = 1.0f;
    ECODEA.lengthFactor = 1.0f;
    ECODEA.millimetreFactor = 1.0f;
    ECODEA.AREACF = 1.0f;
    ECODEA.FLOWCF = 1.0f;
    ECODEA.HPRTMP = 8.3f;
    REPTCHC.TSCALE(1) = CTLCHR.LETTRS(1);
}

void setImperialDisplay() {
    ECODEA.RSIMIN = 0.5678263f;
    ECODEA.FLOWCF = CONDAT.CNVFAC(kLitresPerSecondToCfm);
    ECODEA.lengthFactor = CONDAT.CNVFAC(kMetresToFeet);
    ECODEA.millimetreFactor = CONDAT.CNVFAC(kMillimetresToInches);
    ECODEA.VOLCF = CONDAT.CNVFAC(kCubicMetresToCubicFeet);
    ECODEA.AREACF = CONDAT.CNVFAC(kSquareCentimetresToSquareInches);
    ECODEA.HPRTMP = 47.0f;
    REPTCHC.TSCALE(1) = CTLCHR.LETTRS(2);
}

}  // namespace

void METSET(int32_t metric, std::string_view letter) {
    if (metric != 0) {
        ECODEA.UNTSYS = kMetricWord;
        if (!isUnitsLetter(letter, 1)) ECODEA.displayUnitsWord = 0;
    } else {
        ECODEA.UNTSYS = kImperialWord;
        if (!isUnitsLetter(letter, 2) && !isUnitsLetter(letter, 3)) ECODEA.displayUnitsWord = 0;
        GALSET(isUnitsLetter(letter, 3) ? kUsGallonLabels : kImperialGallonLabels);
    }
    ECODEA.word145684 = 0;
    if (ECODEA.displayUnitsWord > 0 && ECODEA.displayUnitsWord == ECODEA.UNTSYS) return;
    ECODEA.displayUnitsWord = ECODEA.UNTSYS;
    if (metric != 0) {
        setMetricDisplay();
    } else {
        setImperialDisplay();
    }
    for (int j = 1; j <= kUnitLabels; ++j) {
        ECODEA.unitLabelLength(j) = LENTRM(REPTCHC.UNTLBL(ECODEA.UNTSYS, j));
    }
}

void resetUnitsDisplay() { ECODEA.displayUnitsWord = 0; }

}  // namespace ovt

void METSET(const int32_t& metric, const char* letter, int32_t letterLength) {
    ovt::METSET(metric, ovt::units::hostLetter(letter, letterLength));
}
