// Function 1 of the house wizard: the answers into a new quick-entry model,
// the library defaults, the footprint, foundation heights and ventilation
// flows, then the data fix and the generation of the house; the values
// function 2 needs are saved into WIZARD.
#include <algorithm>
#include <array>

#include "core/quickentry/crawl_space_floor.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/footprint_dimensions.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/fuel_equipment.h"
#include "core/quickentry/library_defaults.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_twins.h"
#include "core/quickentry/option_ranges.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt::wizard {
namespace {

I4& opt(int n) { return QEM001.QemOpt(n); }
R4& rel(int n) { return QEM001.QemRel(n); }
constexpr float kPonyHeight = 0.6f;    // m
constexpr float kWalkoutHeight = 2.6f; // m

// QemOpt element of answers 1..22 (0: none).
constexpr int32_t kAnswerElements[22] = {36, 9, 24, 6, 135, 5, 4, 7, 27, 37, 10, 11,
                                         12, 13, 79, 38, 14, 33, 34, 35, 0,  8};

// Answer 6 is the plan shape less one: the house builder's list of plan
// shapes less one. An answer beyond it would reach the footprint's corner
// count before the data fix could put it back in the list, so it is refused
// with its message, the status being the answer's number.
constexpr int32_t kPlanShapeAnswer = 6, kPlanShapeElement = 5;
constexpr int32_t kAnswerRefusedMessage = 10286;

bool planShapeRefused(int32_t& status) {
    const qem::OptionRange shapes = *qem::optionRange(kPlanShapeElement);
    const int32_t shape = answer(kPlanShapeAnswer);
    if (shape >= shapes.low - 1 && shape <= shapes.high - 1) return false;
    const std::string named = listItemText(qem::kChoiceNamesList, qem::choiceNameItem(kPlanShapeElement)) +
                              " (iWizard(" + std::to_string(kPlanShapeAnswer) + ")) = " + std::to_string(shape);
    COREMB(composeLine(messageText(kAnswerRefusedMessage),
                       {named, std::to_string(shapes.low - 1), std::to_string(shapes.high - 1)}));
    status = kPlanShapeAnswer;
    return true;
}

int32_t ponyFlag() { return ponyWalls() ? 2 : 1; }

// A metric length in the model's units.
float modelLength(float metres) { return imperialModel() ? metres / kMetresPerFoot : metres; }

void writeFloors() {
    int32_t choice = answer(5);
    if (choice < 1 || choice > 7) choice = 1;
    constexpr int32_t storeyModels[7] = {1, 2, 2, 3, 4, 4, 5};
    opt(135) = choice;
    opt(136) = choice == 2 || choice == 5 ? 1 : choice == 3 || choice == 6 ? 2 : 0;
    opt(3) = storeyModels[choice - 1];
}

void writeFoundationOptions() {
    const int32_t type = opt(7);
    if (type == 1 || type == 2) {
        opt(83) = ponyFlag();
    } else if (type >= 3 && type <= 6) {
        opt(81) = ponyFlag();
        opt(82) = 2;
        opt(84) = givenByPerimeter() ? 1 : 2;
    } else if (type >= 7 && type <= 9) {
        opt(29) = 2;
    }
}

// Answer 1 is a station of the weather library.
bool stationAnswered() { return answer(1) >= 1 && answer(1) <= DIRWTH.NUMCTY; }

// Answer 1, a station of the weather library: its number, name and region.
void writeStation() {
    if (!stationAnswered()) return;
    const int32_t station = answer(1);
    QEM001.weatherStation() = station;
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(station);
    opt(1) = DIRWTH.LOCREG(station);
}

void writeAnswers() {
    for (int n = 13; n <= 32; ++n) opt(n) = 1;
    opt(15) = 2;
    opt(16) = 14;
    opt(23) = 7;
    opt(31) = 2;
    opt(39) = 4;
    opt(40) = 14;
    for (int i = 1; i <= 22; ++i) {
        const int32_t element = kAnswerElements[i - 1];
        if (i == 1) {
            writeStation();
        } else if (i == 5) {
            writeFloors();
        } else if (element != 0) {
            opt(element) = answer(i);
        }
    }
}

void writeFootprint(const char* dimensionsLine) {
    writeFloors();
    opt(62) = 3;
    opt(5) += 1;
    opt(7) = 1;  // the footprint service works on a plain basement
    float width = value(1), depth = value(2), area = 0, perimeter = 0;
    int32_t status = 0;
    if (givenByPerimeter()) {
        perimeter = value(71);
        area = value(72);
        DIMENSIONSF(2, width, depth, area, perimeter, status);
    } else {
        DIMENSIONSF(1, width, depth, area, perimeter, status);
    }
    rel(1) = width;
    rel(2) = depth;
    rel(92) = area;
    rel(93) = perimeter;
    opt(7) = answer(8);
    opt(2) = answer(23);
    ROUTSTR(dimensionsLine);
    for (int k = 0; k < 4; ++k) rel(13 + k) = value(3 + k);
    opt(80) = givenByPerimeter() ? 1 : 0;
}

// Basement heights rWizard(11), (12) (full) or (69), (70) (shallow) are
// metres; walkouts take a fixed shape from the footprint worked out from
// the answers, whichever form gave it (its sides, or its perimeter and
// area, which leave rWizard(1) and (2) unanswered): L1 its depth, L2 its
// width, L3 and L4 a third of its depth.
void writeFoundationHeights() {
    const int32_t type = opt(7);
    if (type == 1 || type == 2) {
        float h = type == 1 ? value(11) : value(69);
        float z = type == 1 ? value(12) : value(70);
        if (imperialModel()) {
            h /= kMetresPerFoot;
            z /= kMetresPerFoot;
            if (ponyWalls()) z -= kPonyDepthAllowance;
        }
        rel(176) = h - z;
        rel(177) = h;
        // The answers are the user's own heights: the generator keeps them
        // over the defaults of the foundation it builds.
        QEM001.QemRelFlg(176) = 1;
        QEM001.QemRelFlg(177) = 1;
        if (ponyWalls()) value(88) = modelLength(kPonyHeight);
    } else if (type >= 3 && type <= 6) {
        ROUTSTR(composeLine("(a,3i4)", {" Walkout Assumed", ponyFlag(), 2, opt(84)}));
        const float L3 = rel(2) / 3.0f;
        const float H = modelLength(kWalkoutHeight);
        rel(230) = rel(2);
        rel(231) = rel(1);
        rel(232) = L3;
        rel(233) = L3;
        rel(234) = H;
        rel(235) = H / 2;
        rel(238) = H / 2;
        rel(236) = 0.0f;
        rel(237) = 0.0f;
        rel(239) = ponyWalls() ? H / 2 : 0.0f;
    } else if (type >= 7 && type <= 9) {
        opt(29) = 2;
    }
}

void writeVentilationFlows() {
    const float factor = imperialModel() ? CONDAT.CNVFAC(kLitresPerSecondToCfm).get() : 1.0f;
    const float a = 60.0f * factor;
    const float b = 10.0f * factor;
    switch (answer(17)) {
        case 2:
        case 3: rel(102) = a; rel(103) = a; break;
        case 4: rel(102) = 0.0f; rel(103) = b; break;
        case 5: rel(102) = a; rel(103) = a + b; break;
        default: rel(102) = 0.0f; rel(103) = 0.0f; break;
    }
}

// The answers give one form of each twin of the model, things the house
// builder's pages show in another form than the generator reads: the
// weather station (answer 1), the floors choice (answer 5) and the fuels
// (answers 11 and 13). The function that does so for every host's
// description makes the other forms from them as the pages make them: the
// station's region and its place among the region's locations (which the
// defaults of QemOpt(13) to QemOpt(32) leave at the region's first,
// whatever the station), the storey model, a half storey's sloped ceilings,
// the provinces of the addresses, and the entries of the Mechanicals page's
// fuel lists with their wood kinds (none for a fuel other than wood). So the
// house opens in the interactive program as it was made, and leaving its
// pages with OK moves nothing. The answers' numbers stand for a
// description's lines: a form refused ends the build with the reason in the
// box, and status 1.
bool twinsRefused(int32_t& status) {
    std::array<int32_t, 256> options{}, reals{};
    std::array<int32_t, 32> codes{};
    for (const int32_t i : {1, 5, 11, 13}) {
        if (i == 1 && !stationAnswered()) continue;
        options[std::size_t(kAnswerElements[i - 1] - 1)] = i;
    }
    std::array<char, kTwinsRefusalSize> reason{};
    status = OvtQuickMatchTwins(kAllTwins, options.data(), codes.data(), reals.data(), reason.data());
    if (status == 0) return false;
    COREMB(trimmed(std::string_view(reason.data(), reason.size())));
    return true;
}

// The water heater answered takes the energy factor the Mechanicals page
// sets for it, as the same choice made on the page gives it; the generator's
// own factor of the kind is its rating's (0.720 for a gas tankless coil,
// where the page sets 0.48). "Not applicable" keeps none, but beside a
// combination heating system takes the factor of the system's tankless
// coil, which heats the water and which the page shows.
void takeEnergyFactorOfPage() {
    const int32_t position = qem::fuelPositionShown(qem::kHotWaterSystem);
    const int32_t waterHeater = opt(qem::kHotWaterSystem.equipment);
    if (const auto coil = qem::combinationCoil(opt(qem::kHeatingSystem.fuel), opt(qem::kHeatingSystem.equipment),
                                               waterHeater)) {
        rel(12) = coil->energyFactor;
    } else if (const auto factor = qem::energyFactorOnChoice(position, waterHeater)) {
        rel(12) = *factor;
    }
}

void traceAnswers(Entry entry) {
    if (!diagnosticsOn()) return;
    const int count = entry == Entry::Ovtwizard ? 28 : 26;
    std::string line = "iWizard";
    for (int i = 1; i <= count; ++i) line += composeLine("(i5)", {answer(i)});
    ROUTSTR(line);
    ROUTSTR(composeLine("(a,7f10.2)", {"rWizard", value(1), value(2), value(3), value(4), value(5), value(71),
                                       value(72)}));
    std::string tens = "rWizard (10..19)";
    for (int j = 10; j <= 19; ++j) tens += composeLine("(f10.2)", {value(j)});
    ROUTSTR(tens);
}

}  // namespace

bool imperialModel() { return answer(4) == 2 || answer(4) == 3; }
bool ponyWalls() { return answer(25) == 1; }
bool givenByPerimeter() { return answer(24) == 2; }

void build(Entry entry, int32_t& status) {
    const bool ovtwizard = entry == Entry::Ovtwizard;
    traceAnswers(entry);
    if (planShapeRefused(status)) return;
    qem::operation(QEM_NEWHSE, status);
    // The shallow-basement heights first: the default library record reads them.
    value(69) = value(11);
    value(70) = value(11) - 2 * (value(11) - value(12));
    if (!ovtwizard) fillDefaultLibraryRecord();
    writeFloors();
    opt(7) = answer(8);
    opt(6) = answer(4);
    writeFoundationOptions();

    QEMDFLT(1, status);
    // The library record's efficiency and energy factor are not the answered
    // equipment's: the generator gives the heating type its default, the
    // page's, and the water heater takes the page's factor once answered.
    rel(11) = 0.0f;
    rel(12) = 0.0f;
    RAWDAT.GenDes(56) = 1;
    if (status != 0) {
        COREMB(composeLine("(a,i5)", {" ILL QEMDFLT call =", status}));
        return;
    }
    writeAnswers();
    writeFootprint(ovtwizard ? " OVTWIZARD Dimensions" : " OvtWiz Dimensions");
    writeFoundationHeights();
    // The library record's shared foundation wall came of the default
    // footprint: a row unit shares the depth it is built with.
    qem::takeSharedFoundationLength();
    // The floor above a crawl space, worked out again over the footprint of
    // the answers, as the crawl-space page shows it.
    if (opt(7) >= 7 && opt(7) <= 9) qem::takeCrawlSpaceFloorOfChoice();
    writeVentilationFlows();
    if (ovtwizard) {
        opt(156) = answer(27);
        opt(157) = answer(28);
        ROUTSTR(composeLine("(a,3i5)", {"OVTWIZARD iWiz 26,27,28 =", answer(26), answer(27), answer(28)}));
    }

    if (answersRefused(entry, status) || twinsRefused(status)) return;
    takeEnergyFactorOfPage();
    qem::operation(QEM_DATFIX, status);
    if (status == 0) qem::operation(QEM_BUILD, status);
    if (status == 0) {
        // The house is the builder's as its main selectors were last left,
        // as a house made on the pages is: the interactive program asks
        // before it takes a change of them, and gives the change what it
        // calls for.
        qem::keepSelectors();
        saveModelValues();
    }
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,4f10.2,i5)", {"Wizard 18, 69, 70, Pony", value(18), value(69), value(70), rel(96),
                                              RAWDAT.SectNum()(15)}));
    }
}

}  // namespace ovt::wizard
