// The requirement tables of the energy-code report: each recorded component
// of the design house beside the same component of the reference house
// (ecCmp, ecFndCmp), with the percentage difference and the verdict, then
// the air leakage, the energy margin and the compliance verdict. Values are
// recorded in metric units and converted here for an imperial report.
#include "core/report/energy_code_sections.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/codes/energy_code/location_column.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/foundation_kinds.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/house_elements.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

using report::writeFormat;
using report::writeNumbered;

enum Text : int32_t {
    kDesignValues = 2107,
    kHeatingEfficiency = 2108,
    kHeatPumpPerformance = 2109,
    kTablesHeading = 2110,
    kComponentRow = 2111,
    kDoorRow = 2112,
    kWindowRow = 2113,
    kWindowGroupArea = 2114,
    kMargin = 2117,
    kComplies = 2118,
    kDoesNotComply = 2119,
    kTablesEnd = 2120,
    kLeakage = 2121,
    kFoundationHeading = 2135,
    kFoundationRow = 2140,
    kWindowsHeading = 10015,
};
enum List : int32_t {
    kThermalMassLevels = 209,
    kUValueUnits = 210,
    kFoundationKinds = 644,
    kVerdicts = 768,
    kFoundationParts = 769,
};
// One-based indices of the records: the case comes first in both ecCmp and ecFndCmp, and ecCmp
// takes the quantity second.
enum Case : std::size_t { kDesign = 1, kReference = 2 };
enum Quantity : std::size_t { kResistance = 1, kArea = 2 };
enum Sense : int32_t { kLowerIsBetter = 0, kHigherIsBetter = 1 };
enum FoundationPart : std::size_t { kSlabFloor = 1, kWalls = 2, kFloor = 3 };
// Group 3 has two meanings, told apart by the quantity: under kResistance it holds the doors,
// under kArea the total areas of the window groups. That is why a door row shows no area. The
// single windows start at group 5, after the four recorded groups.
constexpr std::size_t kDoorGroup = 3, kWindowAreaGroup = 3, kFirstWindowGroup = 5;
constexpr int32_t kRecordedGroups = 4;       // ceilings, main walls, doors, exposed floors
constexpr int32_t kRecordedFoundations = 6;
constexpr float kAllowedLeakageMetric = 2.0f;     // cm2 of leakage area per m2 of envelope
// 2.0 cm2 is about 0.310 in2 and 1 m2 about 10.76 ft2, which gives 0.310 / 10.76 = 0.0288.
constexpr float kAllowedLeakageImperial = 0.02881f;  // the same in in2/ft2
constexpr float kMarginTolerance = 0.1f;          // MJ of design energy above the reference that still comply
constexpr float kMegajoulesPerKilowattHour = 3.6f;
constexpr std::size_t kWattsLabel = 8;            // W, or Btu/h

// The unit system of the report and what it shows values with.
struct Units {
    bool metric = true;
    float area = 1.0f;
    float rsi = 1.0f;
    float power = 1.0f;  // the calculation's watts to the report's power unit
    std::string rsiLabel, areaLabel, uName, leakageLabel, powerLabel, envelopeAreaLabel;
};

std::string labelText(int32_t system, std::size_t n, std::size_t length) {
    return std::string(REPTCHC.UNTLBL(std::size_t(system), n).view().substr(0, length));
}

// The system number, 1 for metric or 2 for imperial, picks the labels and the item of the U-value
// list. The factors stay at 1 for a metric report, because the recorded values are metric already.
Units reportUnits() {
    Units u;
    u.metric = RAWCHR.OUTUNT(1) == 'M';
    const int32_t system = u.metric ? 1 : 2;
    if (!u.metric) {
        u.area = CONDAT.CNVFAC(kSquareMetresToSquareFeet);
        u.rsi = CONDAT.CNVFAC(kRsiToR);
        u.power = CONDAT.CNVFAC(kWattsToBtuPerHour);
    }
    u.rsiLabel = labelText(system, 5, 3);
    u.areaLabel = labelText(system, 2, 3);
    u.envelopeAreaLabel = trimmed(REPTCHC.UNTLBL(std::size_t(system), 2).view());
    u.powerLabel = trimmed(REPTCHC.UNTLBL(std::size_t(system), kWattsLabel).view());
    u.uName = listItemText(kUValueUnits, system).substr(0, 16);
    // A negative length would turn into a huge std::size_t and make substr return the whole label;
    // the clamp keeps it between 0 and 8.
    const int32_t leakageLength = std::clamp<int32_t>(ECODEA.unitLabelLength(22), 0, 8);
    u.leakageLabel = labelText(system, 22, std::size_t(leakageLength));
    return u;
}

// The verdict texts, each cut to 12 characters.
using Verdicts = std::array<std::string, 3>;

Verdicts verdictTexts() {
    Verdicts v;
    for (int32_t k = 1; k <= 3; ++k) v[std::size_t(k - 1)] = listItemText(kVerdicts, k).substr(0, 12);
    return v;
}

struct Comparison {
    float design = 0.0f;
    float reference = 0.0f;
    float percent = 0.0f;
    std::string verdict;
};

// PCTDIF returns the percentage and sets the verdict number through its third argument. The number
// is clamped to 1..3 and lowered by one to index the texts, so a 0 or a 4 would pick the first or
// the third text instead of reading outside the array.
Comparison compare(float design, float reference, Sense sense, const Verdicts& verdicts) {
    int32_t verdict = 1;
    const int32_t direction = sense;
    const float percent = PCTDIF(design, reference, verdict, direction);
    return {design, reference, percent, verdicts[std::size_t(std::clamp(verdict, 1, 3) - 1)]};
}

// For quantities that are compared but not judged, such as areas: the verdict is dropped, and the
// direction is passed only because the call takes one.
float percentOf(float design, float reference) {
    int32_t verdict = 1;
    const int32_t direction = kLowerIsBetter;
    return PCTDIF(design, reference, verdict, direction);
}

// A component label: its letter and its number, one digit below 10.
std::string componentLabel(char letter, int32_t number) {
    // Letter C with 7 gives "C7" and with 12 "C12"; a blank letter keeps its column, so window 3
    // becomes " 3".
    return composeLine(number < 10 ? "(a1,i1)" : "(a1,i2)", {std::string_view(&letter, 1), number});
}

float recorded(Case c, Quantity q, std::size_t group, int32_t number) {
    return ECODEA.ecCmp(c, q, group, std::size_t(number));
}

// The design heat loss, held in watts, and the envelope area, held in the
// house's units as the report shows them.
void designValues(std::string_view mark, const Units& u) {
    writeNumbered(kDesignValues, {mark, CALDAT.DESHTL * u.power, u.powerLabel, CALDAT.Sarea, u.envelopeAreaLabel});
    if (RAWCHR.HTPUMP(1) == 'Y') {
        writeNumbered(kHeatPumpPerformance, {HEATPM.Cop});
    } else {
        writeNumbered(kHeatingEfficiency, {RAWDAT.HTGEFF()});
    }
}

void componentGroups(std::string_view lead, const Units& u, const Verdicts& verdicts) {
    for (int32_t k = 1; k <= kRecordedGroups; ++k) {
        const std::size_t group = std::size_t(k);
        const char letter = k <= 3 ? CTLCHR.HSTLET(group) : ' ';
        const int32_t count = report::elementCount(k);
        for (int32_t j = 1; j <= count; ++j) {
            // Written with the first element, so a group without elements gets no heading. The
            // slash in the format puts an empty line before it.
            if (j == 1) writeFormat("(/a1,a)", {lead, REPTCHC.CMPNAM()(group)});
            const std::string label = componentLabel(letter, j);
            if (group == kDoorGroup) {
                // Doors are recorded as U-values, which convert the opposite way to resistances:
                // with about 5.678 for RSI to R, 2.0 W/m2K becomes 2.0 / 5.678 = 0.35, while RSI
                // 3.5 becomes 3.5 * 5.678 = R 19.9. The sense turns too, as a lower U-value is
                // better.
                const Comparison d = compare(recorded(kDesign, kResistance, group, j) / u.rsi,
                                             recorded(kReference, kResistance, group, j) / u.rsi, kLowerIsBetter,
                                             verdicts);
                writeNumbered(kDoorRow, {label, u.uName, d.design, d.reference, d.percent, d.verdict});
                continue;
            }
            const Comparison r = compare(recorded(kDesign, kResistance, group, j) * u.rsi,
                                         recorded(kReference, kResistance, group, j) * u.rsi, kHigherIsBetter,
                                         verdicts);
            const float ad = recorded(kDesign, kArea, group, j) * u.area;
            const float ar = recorded(kReference, kArea, group, j) * u.area;
            writeNumbered(kComponentRow, {label, u.rsiLabel, r.design, r.reference, r.percent, r.verdict, " ",
                                          u.areaLabel, ad, ar, percentOf(ad, ar)});
        }
    }
}

void foundations(const Units& u, const Verdicts& verdicts) {
    for (int32_t i = 1; i <= kRecordedFoundations; ++i) {
        const std::size_t f = std::size_t(i);
        const int32_t type = BSMT96.iFndatn(f, 1);
        // Slots of type 1 or below are passed over, but the headings keep the slot number: with
        // only slot 2 in use, the heading says 2.
        if (type <= 1) continue;
        writeFormat("(1x)", {});
        writeNumbered(kFoundationHeading,
                      {i, trimmed(BSMT96C.FndName(f).view()), listItemText(kFoundationKinds, type)});
        std::array<FoundationPart, 3> parts{};
        std::size_t n = 0;
        // The parts are collected in the order of printing, three at most: the slab floor for each
        // foundation listed, walls for all but a slab on grade, and a floor for the kinds from
        // closed to open crawl space.
        parts[n++] = kSlabFloor;
        if (type != kSlabOnGrade) parts[n++] = kWalls;
        if (type >= kClosedCrawlSpace && type <= kOpenCrawlSpace) parts[n++] = kFloor;
        for (std::size_t p = 0; p < n; ++p) {
            const Comparison c = compare(ECODEA.ecFndCmp(kDesign, f, parts[p]) * u.rsi,
                                         ECODEA.ecFndCmp(kReference, f, parts[p]) * u.rsi, kHigherIsBetter,
                                         verdicts);
            std::string name = listItemText(kFoundationParts, int32_t(parts[p]));
            name.resize(std::max<std::size_t>(name.size(), 5), ' ');
            writeNumbered(kFoundationRow, {name, u.rsiLabel, c.design, c.reference, c.percent, c.verdict});
        }
    }
}

void windows(std::string_view lead, const Units& u, const Verdicts& verdicts) {
    for (int32_t g = 1; g <= report::kWindowGroups; ++g) {
        const int32_t count = report::windowCount(g);
        if (count < 1) continue;
        const std::string name(REPTCHC.CMPNAM()(std::size_t(report::kFirstWindowKind - 1 + g)).view().substr(0, 16));
        // Each group that has windows repeats this heading; the group's own name stands in its
        // rows.
        writeFormat("(/a1,a)", {lead, messageText(kWindowsHeading)});
        // Window group 1 reads group 5 of the record, group 2 reads group 6, and so on.
        const std::size_t group = kFirstWindowGroup - 1 + std::size_t(g);
        for (int32_t j = 1; j <= count; ++j) {
            const Comparison c = compare(recorded(kDesign, kResistance, group, j) / u.rsi,
                                         recorded(kReference, kResistance, group, j) / u.rsi, kLowerIsBetter,
                                         verdicts);
            // This second value of a window is written as recorded, with no unit label. The
            // group's area comes from the totals in group 3 and is written once, after the
            // windows.
            const float gd = recorded(kDesign, kArea, group, j);
            const float gr = recorded(kReference, kArea, group, j);
            writeNumbered(kWindowRow, {name, componentLabel(' ', j), u.uName, c.design, c.reference, c.percent,
                                       c.verdict, gd, gr, percentOf(gd, gr)});
        }
        const float ad = recorded(kDesign, kArea, kWindowAreaGroup, g) * u.area;
        const float ar = recorded(kReference, kArea, kWindowAreaGroup, g) * u.area;
        writeNumbered(kWindowGroupArea, {name, u.areaLabel, ad, ar, percentOf(ad, ar)});
    }
}

void airLeakage(std::string_view lead, const Units& u, const Verdicts& verdicts) {
    // The ratio is not converted, since the envelope area is held in the house's units; the
    // allowed value is picked to match the unit system instead.
    const Comparison c = compare(CALDAT.ELACAL / CALDAT.Sarea, u.metric ? kAllowedLeakageMetric : kAllowedLeakageImperial,
                                 kLowerIsBetter, verdicts);
    writeNumbered(kLeakage, {lead, u.leakageLabel, c.design, c.reference, c.percent, c.verdict,
                             listItemText(kThermalMassLevels, RAWDAT.GenDes(4))});
}

}  // namespace

void writeEnergyMargin(std::string_view mark) {
    // GenDat(57) must hold the margin before this is called. It is shown in both units whatever
    // the unit system: 36 MJ appears with 10 kWh.
    const float margin = RAWDAT.GenDat(57);
    writeNumbered(kMargin, {mark, margin, margin / kMegajoulesPerKilowattHour});
    // A margin of exactly 0.1 still complies, and so does a negative one, where the design house
    // uses less energy than the reference house.
    writeNumbered(margin > kMarginTolerance ? kDoesNotComply : kComplies, {});
}

void EcdRptReq(std::string_view mark) {
    // The page-break mark goes to the design values and to the first and last lines of the tables.
    // The parts between them get "s" or a blank, so they do not carry that mark.
    const std::string_view lead = mark == "p" ? "s" : " ";
    const Verdicts verdicts = verdictTexts();
    const Units units = reportUnits();
    // Without results neither part is written. Flag 11 asks for the design values and flag 14 for
    // the tables, independently of each other.
    const bool valid = RAWDAT.resultsFlag() > 0;
    if (DEVICE.RptFlag(11) == 1 && valid) designValues(mark, units);
    if (DEVICE.RptFlag(14) != 1 || !valid) return;
    writeNumbered(kTablesHeading, {mark});
    componentGroups(lead, units, verdicts);
    foundations(units, verdicts);
    windows(lead, units, verdicts);
    airLeakage(lead, units, verdicts);
    writeEnergyMargin(lead);
    writeNumbered(kTablesEnd, {mark});
}

}  // namespace ovt

// Reads one character only, so cc needs no terminating zero but must not be null.
void EcdRptReq(char* cc) { ovt::EcdRptReq(std::string_view(cc, 1)); }
