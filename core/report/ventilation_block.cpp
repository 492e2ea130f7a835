// The ventilation block of the systems section: the system with its
// heat-recovery ratings and ducts, the operating schedule, the ventilation
// requirements, and the supplied against the required flows and rates.
#include <cmath>
#include <string>
#include <vector>

#include "core/calc/air/required_flow.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/report/report_lines.h"
#include "core/report/systems_section.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kSystem = 1277,
    kHeatRecovery = 1278,
    kTestPressure = 1400,
    kNoTestPressure = 1399,
    kDuctFirst = 1471,  // + duct 1 (supply), 2 (exhaust)
    kExhaustOnly = 1279,
    kScheduleHeading = 2069,
    kScheduleColumns = 2091,
    kScheduleMonths = 2092,
    kTemperatureControl = 1630,
    kRequirementsHeading = 1388,
    kRequiredAndSupplementary = 1389,
    kRequirementValue = 1396,
    kFanRequirementMetric = 1397,
    kFanRequirementImperial = 1409,
    kRequirementPasses = 1429,
    kRequirementOther = 1430,
    kSupplementaryFan = 1398,
    kFlowsHeading = 1259,
    kExhaustCapacity = 1275,
    kUnbalancedFlows = 1334,
    kBalancedFlows = 1335,
    kExhaustFlow = 1280,
    kSupplementaryRates = 1329,
    kFlowBalance = 1276,
    kVentilationEnergyMetric = 1189,
    kVentilationEnergyImperial = 1190,
};
enum List : int32_t {
    kVentilationTypes = 11,
    kDuctLocations = 190,
    kDuctKinds = 191,
    kDuctSealing = 192,
    kBalance = 503,
};
constexpr int16_t kHeatRecoveryVentilator = 2, kExhaustVentilator = 3;
// RAWV08 must be above this for the house to count as ventilated, both for the system lines and in
// the flow check.
constexpr float kNoVentilation = 0.00001f;
constexpr int32_t kScheduleLines = 11;
constexpr int32_t kFrench = 1;

// Writes the operating schedule that GenDes(42) selects: 2 gives the monthly table, 3 the
// temperature control line, and any other value nothing.
void writeSchedule(const SystemsSection& s, bool keepTogether) {
    RawdatRecord& r = RAWDAT;
    const std::string flow = s.flowLabel();
    if (r.GenDes(42) == 2) {
        if (keepTogether) keepLinesTogether(kScheduleLines);
        // The heading text is itself a format, filled with the name of the ventilation type before
        // it is written as plain text.
        const std::string heading = composeLine(messageText(kScheduleHeading),
                                                {listItemText(kVentilationTypes, r.VNTTYP)});
        writeFormat("(/1x,a)", {trimmed(heading)});
        writeNumbered(kScheduleColumns, {flow, flow});
        const float flowRate = HRVDAT.HRVV17();
        for (int m = 1; m <= 6; ++m) {
            // Each line shows month m beside month m + 6. The monthly values lie five items apart:
            // 257 for month 1, 282 for month 6, 287 for month 7 and 312 for month 12. They are
            // percentages of the flow rate, so 50 at a rate of 60 prints 30.
            const float p = r.GenDat(std::size_t(252 + 5 * m)), q = r.GenDat(std::size_t(282 + 5 * m));
            writeNumbered(kScheduleMonths, {REPTCHC.MonAbb()(m), p, p * flowRate * 0.01f, REPTCHC.MonAbb()(m + 6), q,
                                            q * flowRate * 0.01f});
        }
    } else if (r.GenDes(42) == 3) {
        writeNumbered(kTemperatureControl, {r.GenDat(44), SystemsSection::scale(), r.GenDat(45), SystemsSection::scale()});
    }
}

// The name line is written for every ventilation type, but only types 2 and 3 add ratings and a
// schedule.
void writeSystem(const SystemsSection& s) {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    writeVentilationSystemName(s);
    if (r.VNTTYP == kHeatRecoveryVentilator) {
        // These strings are held in locals because the values in `ratings` may only view them;
        // they have to live until the line is written.
        const std::string scale = SystemsSection::scale(), flow = s.flowLabel();
        std::vector<format::Value> ratings = heatRecoveryRatings(s, scale);
        // Adds the last three items that text 1278 takes after the shared ratings. The flow is
        // converted to the report's unit and rounded to the nearest whole number.
        ratings.insert(ratings.end(), {int32_t(std::lround(ECODEA.FLOWCF * CALDAT.CALV08())), flow, h.HRVV21()});
        writeNumbered(kHeatRecovery, ratings);
        if (h.HRVV24() > 0.0f) {
            writeNumbered(kTestPressure, {h.HRVV24()});
        } else {
            writeNumbered(kNoTestPressure, {});
        }
        // Duct 1 uses text 1472 and duct 2 text 1473. HRVV25 holds item numbers that are looked up
        // in the lists, while HRVV26 holds the measured values printed with their unit labels.
        for (int d = 1; d <= 2; ++d) {
            writeNumbered(kDuctFirst + d, {s.M, listItemText(kDuctLocations, h.HRVV25(d, 1)),
                                           listItemText(kDuctKinds, h.HRVV25(d, 2)), h.HRVV26(d, 1), s.label(1),
                                           h.HRVV26(d, 2), s.label(4), h.HRVV26(d, 3), s.label(5),
                                           listItemText(kDuctSealing, h.HRVV25(d, 3))});
        }
        writeSchedule(s, true);
    } else if (r.VNTTYP == kExhaustVentilator) {
        writeNumbered(kExhaustOnly, {h.HRVV15()});
        writeSchedule(s, false);
    }
}

void writeRequirements(const SystemsSection& s) {
    RawdatRecord& r = RAWDAT;
    // With language 1 and unit system 2 the flow unit heads its columns without the two leading
    // blanks it has otherwise.
    const bool frenchImperial = DEVICE.IODFLT(6) == kFrench && ECODEA.UNTSYS == 2;
    // When no requirement line is due, the temperature control line below is left out as well.
    if (!writeRequirementLines(s, (frenchImperial ? "" : "  ") + s.flowLabel())) return;
    if (r.GenDes(43) == 3) {
        writeNumbered(kTemperatureControl, {r.GenDat(46), SystemsSection::scale(), r.GenDat(47), SystemsSection::scale()});
    }
}

// Air changes an hour (metric) or a minute of a flow: the house volume may
// be 0 in a house never calculated, and the rate is then shown as 0.
float rateOf(float flow, float hours) {
    const float volume = CALDAT.VolHse;
    // `hours` turns the flow into volume per hour: a flow of 50 with 3.6 and a volume of 500 gives
    // 0.36. A volume of 0 or less takes the path below, which avoids the division and leaves a
    // diagnostic for each rate asked for.
    if (volume > 0.0f) return flow * hours / volume;
    ROUTSTR(" RptSys: house volume 0, ventilation rate shown as 0");
    return 0.0f;
}

void writeVentilationEnergy(const SystemsSection& s) {
    HrvdatRecord& h = HRVDAT;
    const float e = s.energyFactor;
    const std::string energy = s.label(7);
    // HRVKWH is in kWh, so it is multiplied by 3.6 to reach MJ before the energy factor applies:
    // 100 kWh print as 360 in a metric report. The other energies take the factor alone.
    writeNumbered(s.metric ? kVentilationEnergyMetric : kVentilationEnergyImperial,
                  {s.M, h.HRVQ56() * e, energy, h.HRVMON(13), h.HRVKWH(13) * e * 3.6f, energy,
                   SUMMR1.SUMQ58() * e, energy, h.HRVQ59() * e, energy});
}

}  // namespace

void writeVentilationSystemName(const SystemsSection& s) {
    writeNumbered(kSystem, {s.S, listItemText(kVentilationTypes, RAWDAT.VNTTYP), RAWCHR.HseId0(9), RAWCHR.HseId0(10)});
}

std::vector<format::Value> heatRecoveryRatings(const SystemsSection& s, std::string_view t) {
    HrvdatRecord& h = HRVDAT;
    // The order is that of the format of text 1278. HRVV01 and HRVV03 appear twice, first beside
    // HRVV15 and HRVV16, then beside HRVV02 and HRVV04.
    return {s.M, h.HRVV01(), t, h.HRVV15(), " ", h.HRVV03(), t, h.HRVV16(), h.HRVV20(),
            h.HRVV01(), t, h.HRVV02(), h.HRVV03(), t, h.HRVV04(), h.HRVV23(), h.HRVV19()};
}

bool writeRequirementLines(const SystemsSection& s, const std::string& flowHeading) {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    // The count serves only as a test: it starts at 2, and a result below 3 means that none of the
    // conditions holds and not even the heading is written. With GenDes(27) = 5, HRVV27 = 0 and
    // GenDes(91) other than 2 it stays at 2. The same conditions guard the lines below, so both
    // places must change together or a heading could stand without lines.
    int32_t count = 2;
    if (r.GenDes(27) < 5) ++count;
    if (h.HRVV27() > 0.1f) ++count;
    if (r.GenDes(91) == 2) count = 11;
    if (count < 3) return false;
    writeNumbered(kRequirementsHeading, {s.M, flowHeading, flowHeading});
    if (r.GenDes(91) == 2) writeNumbered(kRequiredAndSupplementary, {r.GenDat(63), h.HRVQ54()});
    if (r.GenDes(27) < 5) writeNumbered(kRequirementValue, {h.HRVV28()});
    if (h.HRVV27() > 0.1f) writeNumbered(s.metric ? kFanRequirementMetric : kFanRequirementImperial, {h.HRVV27()});
    // Value 1 gets the text for a requirement that passes; the other values below 5 share the
    // second text.
    if (r.GenDes(27) < 5) writeNumbered(r.GenDes(27) == 1 ? kRequirementPasses : kRequirementOther, {});
    if (r.GenDes(91) == 2) writeNumbered(kSupplementaryFan, {h.HRVFAN()});
    return true;
}

void writeFlowCheck(const SystemsSection& s, int32_t exhaustDevices, FlowLines lines) {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    const bool ventilated = r.RAWV08() > kNoVentilation;
    const std::string flow = s.flowLabel();
    // The results flag counts here although this function writes nothing for it, because
    // writeVentilation puts the energy lines after this block.
    if (ventilated || r.resultsFlag() >= 1 || exhaustDevices >= 1) {
        writeFormat("(1X)", {});
        writeNumbered(kFlowsHeading, {s.S});
    }
    if (exhaustDevices >= 1) writeNumbered(kExhaustCapacity, {ECODEA.FLOWCF * CALDAT.CALV05(), flow, CALDAT.CALV07()});

    const float hours = s.metric ? 3.6f : 60.0f;
    const float scheduled = h.HRVV17(), exhaust = h.HRVV18();
    // The two sums serve only the closing balance line. With a tolerance of 0.12, a scheduled flow
    // of 50 against an exhaust of 40 is unbalanced by itself; if HRVQ54 is 10 and GenDat(63) is 0,
    // both sums are 50 and the closing line still reports a balance.
    const float supplied = h.HRVQ54() + exhaust;
    const float required = r.GenDat(63) + scheduled;
    bool wrote = false;
    if (ventilated) {
        const bool unbalanced = std::fabs(scheduled - exhaust) > s.flowTolerance;
        // A heat-recovery ventilator is written as balanced without looking at `unbalanced`, with
        // its flow and rate from RAWV09 and RAWV08. Other types choose the text by the comparison
        // and, when unbalanced, add a line for the exhaust side.
        if (r.VNTTYP != kHeatRecoveryVentilator) {
            writeNumbered(unbalanced ? lines.unbalanced : lines.balanced,
                          {listItemText(kBalance, unbalanced ? 2 : 1), scheduled, flow, h.HRVQ52()});
            if (unbalanced) writeNumbered(kExhaustFlow, {exhaust, flow, h.HRVQ53()});
        } else {
            writeNumbered(lines.balanced, {listItemText(kBalance, 1), r.RAWV09(), flow, r.RAWV08()});
        }
        wrote = true;
    }
    if (r.GenDes(91) == 2) {
        writeNumbered(kSupplementaryRates, {r.GenDat(63), flow, rateOf(r.GenDat(63), hours), h.HRVQ54(), flow,
                                            rateOf(h.HRVQ54(), hours)});
        wrote = true;
    }
    // The closing balance needs at least one flow line above it, so a house with neither
    // ventilation nor a supplementary system gets none. Item 1 of the list stands for balanced and
    // item 2 for unbalanced.
    if (wrote) writeNumbered(kFlowBalance, {listItemText(kBalance, std::fabs(required - supplied) > s.flowTolerance ? 2 : 1)});
}

void writeVentilation(const SystemsSection& s) {
    // The device sum is needed even without ventilation, since one device is enough for the flow
    // check to write its heading and capacity line.
    const int32_t exhaustDevices = air::roomSum(air::countedRooms());
    if (RAWDAT.RAWV08() > kNoVentilation) writeSystem(s);
    writeRequirements(s);
    writeFlowCheck(s, exhaustDevices, {kBalancedFlows, kUnbalancedFlows});
    if (RAWDAT.resultsFlag() >= 1) writeVentilationEnergy(s);
}

}  // namespace ovt::report
