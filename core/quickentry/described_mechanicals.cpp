/*
 * Settles the heating capacity and the exhaust flow of a host's description in the model. The
 * values are read from QemRel and QemOpt; the description only tells which lines gave them, 0
 * meaning not given. A capacity conflict returns a message and an empty string means no objection,
 * while a flow that is filled in is reported by appending to the caller's text.
 */
#include "core/quickentry/described_mechanicals.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/quickentry/capacity_pair.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/form_ranges.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"
#include "core/records/qem001.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {
namespace {

constexpr int32_t kCapacityKw = 69, kCapacityBtuh = 70;
constexpr int32_t kVentilation = 14, kExhaustFlow = 103;
constexpr int32_t kVentilationList = 566;
// Two forms of a capacity agree to the six figures the page shows.
constexpr float kAgreement = 5e-6f;

R4& rel(int32_t n) { return QEM001.QemRel(n); }

std::size_t realLine(const DescribedLines& d, int32_t n) { return std::size_t(d.reals[n - 1]); }
std::size_t optionLine(const DescribedLines& d, int32_t n) { return std::size_t(d.options[n - 1]); }

std::string shownReal(int32_t n) { return "QemRel(" + std::to_string(n) + ") = " + shownNumber(rel(n)); }

bool agree(float made, float given) {
    // The tolerance scales with the larger magnitude: 10 and 10.00004 differ by about 0.00004,
    // within 0.00005. Two zeros agree because the comparison includes equality.
    return std::fabs(made - given) <= kAgreement * std::max(std::fabs(made), std::fabs(given));
}

}  // namespace

std::string matchHeatingCapacity(const DescribedLines& d) {
    const std::size_t kw = realLine(d, kCapacityKw), btuh = realLine(d, kCapacityBtuh);
    if (kw == 0 && btuh == 0) return {};
    // Given both, the form the page shows in the house's units is the one
    // the other is made of.
    const bool fromBtuh = kw == 0 || (btuh != 0 && !metricModel());
    const int32_t from = fromBtuh ? kCapacityBtuh : kCapacityKw, made = fromBtuh ? kCapacityKw : kCapacityBtuh;
    // A source value outside the page's range ends the match without a message, leaving both
    // elements as they were.
    if (!ranges::MechanicalsForm::capacityIn(!fromBtuh).holds(rel(from))) return {};
    const CapacityPair pair = capacityPair(rel(from), fromBtuh);
    const float madeValue = fromBtuh ? pair.kw : pair.btuh;
    if (kw != 0 && btuh != 0 && !agree(madeValue, rel(made))) {
        return linesNamed({kw, btuh}) + ": the heating capacity " + shownReal(from) + (fromBtuh ? " Btu/h" : " kW") +
               " is " + shownNumber(madeValue) + (fromBtuh ? " kW" : " Btu/h") + ", not " + shownReal(made);
    }
    // Both elements are written, the source too, so they hold one matching pair. A refusal returns
    // earlier and changes neither.
    rel(kCapacityKw) = pair.kw;
    rel(kCapacityBtuh) = pair.btuh;
    return {};
}

void takeVentilationFlows(const DescribedLines& d, std::string& taken) {
    const int32_t kind = QEM001.QemOpt(kVentilation);
    // Only a ventilation type given by the description sets the flow, and a flow given with it is
    // kept.
    if (optionLine(d, kVentilation) == 0 || realLine(d, kExhaustFlow) != 0) return;
    const std::optional<float> exhaust = ventilationReaction(kind, metricModel()).exhaustFlow;
    if (!exhaust) return;
    rel(kExhaustFlow) = *exhaust;
    taken += "The ventilation type QemOpt(" + std::to_string(kVentilation) + ") = " + std::to_string(kind) + " (" +
             listItemText(kVentilationList, kind) + ") takes the exhaust flow the Mechanicals page sets for it, " +
             shownReal(kExhaustFlow) + "\n";
}

}  // namespace ovt::qem
