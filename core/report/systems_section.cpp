/*
 * Builds the state that the blocks of the systems section share. Marks, factors, words and flow
 * tolerance are fixed at the start, while labels and the scale letter are read from the records at
 * each call.
 */
#include "core/report/systems_section.h"

#include "core/records/condat.h"
#include "core/records/energy_code.h"
#include "core/records/reptch.h"
#include "core/report/report_units.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

constexpr int32_t kFirstWord = 10078, kSecondWord = 10079, kThirdWord = 10080;
constexpr float kFlowTolerance = 0.12f;
constexpr int32_t kEnergyFactor = 12, kPowerFactor = 14;

}  // namespace

std::string messageWord(int32_t number, std::size_t length) {
    // Trimming comes before the cut, so leading text is kept and a short word is not padded.
    std::string text(trimmed(messageText(number)));
    if (text.size() > length) text.resize(length);
    return text;
}

std::string SystemsSection::label(int32_t n, std::size_t length) const {
    return reportUnitLabel(metric ? 1 : 2, n, length);
}

std::string SystemsSection::flowLabel() const { return std::string(trimmed(label(20))); }

std::string SystemsSection::scale() { return std::string(1, REPTCHC.TSCALE(1)); }

SystemsSection startSystemsSection(std::string_view mark) {
    SystemsSection s;
    s.M = std::string(mark.substr(0, 1));
    s.S = std::string(s.M == "p" ? "s" : " ", 1);
    s.metric = ECODEA.UNTSYS == 1;
    // Metric values keep fixed factors, so 1500 W prints as 1.5; the conversion table is read only
    // for the other system.
    s.energyFactor = s.metric ? 1.0f : float(CONDAT.CNVFAC(kEnergyFactor));
    s.powerFactor = s.metric ? 0.001f : float(CONDAT.CNVFAC(kPowerFactor));
    s.word10078 = messageWord(kFirstWord, 8);
    s.word10079 = messageWord(kSecondWord, 10);
    s.word10080 = messageWord(kThirdWord, 10);
    // The tolerance is scaled by FLOWCF so that it is in the same unit as the flows it is compared
    // with.
    s.flowTolerance = kFlowTolerance * ECODEA.FLOWCF;
    return s;
}

}  // namespace ovt::report
