// The wizard's answers held to the list or range of the house field each
// fills, as the house builder's forms hold the field (model_holds.h): once
// the answers are in the new model, before the data fix could put a choice
// back to its default and before a house is generated, the first field
// outside its hold refuses the answer that filled it. A heating type or
// water heater is held, as the Mechanicals page holds it, to the list beside
// the fuel answered with it. A house the reader would refuse, or that would
// be built with another system than answered, is never generated from an
// answer.
#include <array>
#include <optional>
#include <string>

#include "core/quickentry/fuel_equipment.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::wizard {
namespace {

constexpr int32_t kValueRefusedMessage = 10347, kChoiceRefusedMessage = 10348, kEquipmentRefusedMessage = 10352;

// An answer and the model element it fills.
struct Filled {
    int32_t answer, element;
};

// The choices: answers 2 to 22 into their QemOpt elements (the weather
// station, the number of floors and answer 21 take fallbacks of their own,
// the plan shape is held before anything changes), the year built, and the
// two choices only OVTWIZARD takes.
constexpr std::array<Filled, 19> kChoices{{{2, 9},   {3, 24},  {4, 6},   {7, 4},   {8, 7},   {9, 27},  {10, 37},
                                           {11, 10}, {12, 11}, {13, 12}, {14, 13}, {15, 79}, {16, 38}, {17, 14},
                                           {18, 33}, {19, 34}, {20, 35}, {22, 8},  {23, 2}}};
constexpr std::array<Filled, 2> kOvtwizardChoices{{{27, 156}, {28, 157}}};

// The answers of the fuel and the equipment of each system of the
// Mechanicals page: the equipment is an entry of the list beside its fuel,
// which the answers always choose, so an equipment of 0 or below is outside
// it as in a host's description that gives its fuel.
struct SystemAnswers {
    const qem::MechanicalSystem& system;
    int32_t fuel, equipment;
};
constexpr std::array<SystemAnswers, 2> kSystems{{{qem::kHeatingSystem, 11, 12}, {qem::kHotWaterSystem, 13, 14}}};

// The values the answers give the model as they stand: the footprint by its
// sides or by its perimeter and area, and the garage.
constexpr std::array<Filled, 2> kSides{{{1, 1}, {2, 2}}};
constexpr std::array<Filled, 2> kPerimeterAndArea{{{71, 93}, {72, 92}}};
constexpr std::array<Filled, 4> kGarage{{{3, 13}, {4, 14}, {5, 15}, {6, 16}}};
// A basement's wall height and the part above grade its depth leaves.
constexpr std::array<Filled, 2> kBasementHeights{{{11, 177}, {12, 176}}};
// The values OVTWIZ puts into its library record, which the library
// defaults carry into the model: the roof slope, the crawl space's and the
// storeys' wall heights, the half storey's heights and the floor headers.
constexpr std::array<Filled, 9> kLibraryValues{
    {{9, 64}, {10, 178}, {13, 180}, {14, 181}, {15, 182}, {16, 62}, {17, 63}, {18, 130}, {19, 131}}};

std::string answerNamed(const char* name, int32_t answer, const std::string& value) {
    return std::string(name) + "(" + std::to_string(answer) + ") = " + value;
}

void refuse(int32_t message, const std::string& answer, const qem::ModelRefusal& field) {
    COREMB(composeLine(messageText(message), {answer, field.named, qem::shownNumber(field.low),
                                              qem::shownNumber(field.high)}));
}

template <std::size_t N>
bool choiceRefused(const std::array<Filled, N>& filled, int32_t& status) {
    for (const Filled& f : filled) {
        const std::optional<qem::ModelRefusal> field = qem::choiceRefusal(f.element);
        if (!field) continue;
        refuse(kChoiceRefusedMessage, answerNamed("iWizard", f.answer, std::to_string(answer(f.answer).get())),
               *field);
        status = f.answer;
        return true;
    }
    return false;
}

bool equipmentRefused(int32_t& status) {
    for (const SystemAnswers& s : kSystems) {
        const std::optional<qem::EquipmentList> list = qem::equipmentOutsideItsList(s.system, true);
        if (!list) continue;
        const std::string fuel = answerNamed("iWizard", s.fuel, std::to_string(answer(s.fuel).get())) + " (" +
                                 qem::fuelShownAs(s.system) + ")";
        COREMB(composeLine(messageText(kEquipmentRefusedMessage),
                           {answerNamed("iWizard", s.equipment, std::to_string(answer(s.equipment).get())),
                            qem::heldChoiceNamed(s.system.equipment), fuel, std::to_string(list->entries)}));
        status = s.equipment;
        return true;
    }
    return false;
}

bool refusedAnswer(const Filled& f, const std::optional<qem::ModelRefusal>& field, int32_t& status) {
    if (!field) return false;
    refuse(kValueRefusedMessage, answerNamed("rWizard", f.answer, qem::shownNumber(value(f.answer))), *field);
    status = kRealAnswerStatus + f.answer;
    return true;
}

template <std::size_t N>
bool valueRefused(const std::array<Filled, N>& filled, int32_t& status) {
    for (const Filled& f : filled)
        if (refusedAnswer(f, qem::valueRefusal(f.element), status)) return true;
    return false;
}

// The part of a basement wall above grade lies within the wall: a depth
// below grade from 0 to the wall's height (with pony walls in feet, the
// depth the wizard lowers by its allowance).
bool aboveGradeRefused(int32_t& status) {
    const float allowance = imperialModel() && ponyWalls() ? kPonyDepthAllowance : 0.0f;
    const ranges::Range withinTheWall{0.0f, QEM001.QemRel(177) + allowance};
    return refusedAnswer({12, 176}, qem::valueRefusal(176, withinTheWall), status);
}

}  // namespace

bool answersRefused(Entry entry, int32_t& status) {
    if (equipmentRefused(status) || choiceRefused(kChoices, status)) return true;
    if (entry == Entry::Ovtwizard && choiceRefused(kOvtwizardChoices, status)) return true;
    if (valueRefused(givenByPerimeter() ? kPerimeterAndArea : kSides, status) || valueRefused(kGarage, status))
        return true;
    const int32_t foundation = QEM001.QemOpt(7);
    if ((foundation == 1 || foundation == 2) && (valueRefused(kBasementHeights, status) || aboveGradeRefused(status)))
        return true;
    return entry == Entry::Ovtwiz && valueRefused(kLibraryValues, status);
}

}  // namespace ovt::wizard
