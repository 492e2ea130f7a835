// The space heating block that closes the systems section: the heat pump
// or combination system, the furnace or boiler (two forms), radiant
// heating, the supplementary heaters with their monthly use and the other
// heating appliances.
#include <algorithm>
#include <string>
#include <vector>

#include "core/records/caldat.h"
#include "core/records/energy_code.h"
#include "core/records/heating_entries.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/report_lines.h"
#include "core/report/systems_section.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/flue_used.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kHeatingHeading = 1281,
    kCombinationSystem = 1285,
    kCombinationNote = 1289,
    kHeatPump = 1913,
    kHeatPumpRating = 1286,
    kHeatPumpRatingTwoPoints = 1287,
    kCutOff = 2021,
    kCutOffTemperature = 2022,
    kMonthlyShareHeading = 1917,
    kMonthlyShares = 1918,
    kCombinationRatings = 1288,
    kFanWithPower = 1014,
    kFan = 1284,
    kSizingNote = 10076,
    kCapacity = 1056,
    kCapacityAndRating = 1057,
    kOutputRangeMetric = 1515,
    kOutputRangeImperial = 1516,
    kAuxiliaryPower = 1268,
    kEfficiency = 1283,
    kEfficiencyTwoValues = 1258,
    kFlue = 1051,
    kCombinedHeading = 1560,
    kEquipment = 1282,
    kCombinedFan = 1561,
    kCombinedFanWithPower = 1574,
    kCombinedFanPower = 1575,
    kCombinedHotWater = 1562,
    kTank = 1295,
    kCombinedControl = 1563,
    kRadiantTitle = 1488,
    kRadiantPanelsHeading = 1489,
    kRadiantPanel = 1490,
    kRadiantEntriesHeading = 1491,
    kRadiantEntry = 1492,
    kSupplementaryHeater = 1493,
    kSupplementaryHeaterValues = 1494,
    kSupplementaryPilot = 1495,
    kSupplementaryFlue = 1496,
    kMonthlySharesPercent = 1497,
    kMonthlyHours = 1498,
    kMonthlyValues = 1499,
    kOtherAppliancesHeading = 1366,
    kOtherAppliance = 1431,
};
enum List : int32_t {
    kCutOffTypes = 12,
    kFanTypes = 14,
    kHeatPumpTypes = 17,
    kYesNo = 18,
    kCombinedEquipment = 42,
    kCombinedOilEquipment = 43,
    kWoodAppliances = 50,
    kOtherAppliances = 65,
    kHeaterFuels = 96,
    kLocations = 100,
    kCapacityUnits = 127,
    kFlueKinds = 290,
    kFlueShapes = 291,
    kHeaterLocations = 305,
    kElectricHeaters = 339,
    kGasHeaters = 340,
    kOilHeaters = 341,
    kWoodHeaters = 342,
    kHeaterControls = 343,
    kHeaterSystems = 371,
    kGasEquipmentByForm = 394,
    kOilEquipmentByForm = 395,
    kRadiantKinds = 539,
    kRadiantPanels = 594,
    kCombinedControls = 622,
};
// Heating equipment list of each heating fuel 1..5.
constexpr int32_t kEquipmentList[5] = {81, 82, 83, 82, 84};
constexpr int16_t kOil = 3, kWood = 5;
constexpr int32_t kFanWithOwnPower = 4;
// Half a percent. Serves both the undersizing note and the test for whether the low and high
// outputs differ.
constexpr float kSizingTolerance = 0.005f;

std::string scale() { return SystemsSection::scale(); }
std::string trimmedText(const std::string& text) { return std::string(trimmed(text)); }

// This answer steers two places: it lets the heat pump block run without a heat pump entry, and it
// keeps writeSpaceHeating from writing a furnace block for the same unit.
bool combinationSystem() { return isFuelFiredHeatPump(RAWDAT.HTFUEL(), RAWDAT.GenDes(323)); }

// Returns whether it wrote the heating heading.
bool writeHeatPump(const SystemsSection& s) {
    RawdatRecord& r = RAWDAT;
    HeatpmRecord& h = HEATPM;
    const bool combination = combinationSystem();
    if (RAWCHR.HTPUMP(1) != 'Y' && !combination) return false;
    writeFormat("(1X)", {});
    writeNumbered(kHeatingHeading, {s.S});
    // The stored heat pump type counts from 0 and the list items from 1, hence the + 1 here and in
    // the test further down.
    const std::string type = listItemText(kHeatPumpTypes, h.HPMV09() + 1);
    if (combination) {
        writeNumbered(kCombinationSystem, {s.word10078, fuelName(r.HTFUEL()), type, s.word10080, RAWCHR.HseId0(11),
                                           RAWCHR.HseId0(12)});
        writeNumbered(kCombinationNote, {});
    } else {
        // The heat pump takes the name of fuel 1 whatever fuel the house heats with; the
        // combination system above shows the heating fuel.
        writeNumbered(kHeatPump, {s.word10078, fuelName(1), type, RAWCHR.HseId0(11), RAWCHR.HseId0(12)});
    }
    writeHeatPumpRating(s);
    if (h.HPMV09() + 1 >= 2 && r.GenDes(59) == 2) {
        writeNumbered(kMonthlyShareHeading, {s.S, s.label(11), s.label(11)});
        // Each row pairs a month with the one six months later. Row 1 prints months 1 and 7 from
        // GenDat(26) and GenDat(32), row 6 months 6 and 12 from GenDat(31) and GenDat(37).
        for (int m = 1; m <= 6; ++m) {
            writeNumbered(kMonthlyShares, {REPTCHC.MonAbb()(m), r.GenDat(std::size_t(25 + m)), REPTCHC.MonAbb()(m + 6),
                                           r.GenDat(std::size_t(31 + m))});
        }
    }
    if (combination) {
        writeCombinedUnitRating(s);
        const int32_t fan = h.HPFAN() + 1;
        // Fan item 4 has a text with one more figure, GenDat(97), ahead of the fan value.
        if (fan == kFanWithOwnPower) {
            writeNumbered(kFanWithPower, {listItemText(kFanTypes, fan), r.GenDat(97), h.QHPFAN});
        } else {
            writeNumbered(kFan, {listItemText(kFanTypes, fan), h.QHPFAN});
        }
    }
    return true;
}

// The capacity, its sizing note and the efficiencies that both forms of
// the furnace block write.
struct FurnaceParts {
    std::string capacityText;
    std::string sizingNote;
};

FurnaceParts furnaceParts(const SystemsSection& s) {
    FurnaceParts parts;
    const float capacity = RAWDAT.RAWV05();
    parts.capacityText = composeLine(s.metric ? "(F10.1)" : "(F10.0)", {capacity});
    // The design loss is brought to the report's power unit before it is compared with the
    // capacity, and counts as at least 0.5.
    const float load = std::max(CALDAT.DESHTL * s.powerFactor, 0.5f);
    // The capacity test comes first and keeps the division from a zero capacity. For a capacity of
    // 10, a load of 10.04 exceeds it by 0.004 and gives no note, while a load of 10.1 exceeds it
    // by 0.01 and does.
    const bool undersized = capacity > 0.0f && load / capacity - 1.0f > kSizingTolerance;
    // The blank keeps the item in its place when there is no note, as the capacity texts receive
    // it either way.
    parts.sizingNote = undersized ? trimmedText(messageText(kSizingNote)) : std::string(1, ' ');
    return parts;
}

void writeEfficiencyGroup(const SystemsSection& s, const FurnaceParts& parts) {
    RawdatRecord& r = RAWDAT;
    const std::string capacity = s.label(18, 6);
    // With a setting of 1 the capacity stands alone and an output range may follow. Any other
    // setting prints the GenDat(117) figure beside the capacity and no range.
    if (r.GenDes(71) == 1) {
        writeNumbered(kCapacity, {parts.capacityText, capacity, parts.sizingNote});
        // The high output counts as at least 1, so the division is defined even when none was
        // entered. Outputs of 6 and 10 differ by 0.4 of the high one and print a range; 9.98 and
        // 10 differ by 0.002 and do not.
        const float low = r.GenDat(55), high = std::max<float>(r.GenDat(56), 1.0f);
        if (1.0f - low / high > kSizingTolerance) {
            const std::string label = trimmedText(s.label(18));
            writeNumbered(s.metric ? kOutputRangeMetric : kOutputRangeImperial, {low, label, high, label});
        }
    } else {
        writeNumbered(kCapacityAndRating, {parts.capacityText, capacity, parts.sizingNote, r.GenDat(117)});
    }
    if (HEATPM.HPMV06() > 0.1f) writeNumbered(kAuxiliaryPower, {HEATPM.HPMV06(), s.label(23)});
    if (r.GenDes(85) == 2) {
        writeNumbered(kEfficiencyTwoValues, {r.GenDat(67), r.RAWV07(1)});
    } else {
        writeNumbered(kEfficiency, {r.RAWV07(1)});
    }
}

void writeFlue(const SystemsSection& s) {
    const float flue = flueUsed(FlueOpening::Heating, s.metric);
    // An opening of 0.05 or less in the report's units counts as no flue and prints no line.
    if (flue > 0.05f) writeNumbered(kFlue, {flue, s.label(4)});
}

void writeCombinedSystem(const SystemsSection& s, const FurnaceParts& parts) {
    RawdatRecord& r = RAWDAT;
    const int32_t fuel = r.HTFUEL();
    writeNumbered(kCombinedHeading, {s.S});
    // Oil has its own equipment list; the other fuels share one.
    writeNumbered(kEquipment, {s.word10078, fuelName(fuel),
                               listItemText(fuel == kOil ? kCombinedOilEquipment : kCombinedEquipment, r.GenDes(323)),
                               RAWCHR.HseId0(7), RAWCHR.HseId0(8)});
    writeFormat("(1X)", {});
    writeEfficiencyGroup(s, parts);
    const int32_t fan = HEATPM.HPFAN() + 1;
    if (fan >= 2) {
        // The switch runs against the label list: a value of 2 picks item 1 and anything else item
        // 2. Fan item 1 prints none of the fan lines.
        writeNumbered(kCombinedFan, {listItemText(kFanTypes, fan),
                                     listItemText(kYesNo, r.GenDes(122) == 2 ? 1 : 2).substr(0, 3)});
        const std::string control = listItemText(kCombinedControls, r.GenDes(104));
        if (fan == kFanWithOwnPower) {
            writeNumbered(kCombinedFanWithPower, {control, r.GenDat(97), HEATPM.QFFAN});
        } else {
            writeNumbered(kCombinedFanPower, {control, HEATPM.QFFAN});
        }
    }
    writeFlue(s);
    writeNumbered(kCombinedHotWater, {r.DHWVAL(11)});
    // The tank line appears for a volume above 0.1, so a system without a tank shows its hot water
    // line alone.
    if (r.DHWVAL(9) > 0.1f) {
        writeNumbered(kTank, {r.DHWVAL(9), s.label(12), r.GenDat(8), s.label(5, 3), listItemText(kLocations, r.RAWV03(3))});
    }
    // The switch is turned round as for the fan above, but here the label is printed at full
    // length.
    writeNumbered(kCombinedControl, {listItemText(kYesNo, r.GenDes(133) == 2 ? 1 : 2),
                                     listItemText(kCombinedControls, r.GenDes(132)), r.GenDat(121)});
}

std::string equipmentLabel() {
    RawdatRecord& r = RAWDAT;
    const int32_t fuel = r.HTFUEL();
    const int32_t type = r.GenDes(323);
    // Fuels without paired entries use the type as the item number in their own list. For the
    // others, the type and the form in GenDes(111) together give the entry in a list by form.
    if (!hasPairedHeatingEntries(fuel)) return listItemText(equipmentList(fuel), type);
    const int32_t entry = heatingEntryOfType(fuel, type, r.GenDes(111));
    return listItemText(fuel == kOil ? kOilEquipmentByForm : kGasEquipmentByForm, entry);
}

void writeFurnace(const SystemsSection& s, const FurnaceParts& parts, bool headingWritten) {
    RawdatRecord& r = RAWDAT;
    const int32_t fuel = r.HTFUEL();
    // The heat pump block may already have opened the section with this heading, so it is written
    // here when that block was skipped.
    if (!headingWritten) writeNumbered(kHeatingHeading, {s.S});
    const std::string& word = RAWCHR.HTPUMP(1) == 'Y' ? s.word10079 : s.word10078;
    std::string fuelText = fuelName(fuel);
    // Wood adds the kind of appliance in brackets. The fuel name is trimmed first so that its
    // padding does not push the bracket away.
    if (fuel == kWood) {
        fuelText = trimmedText(composeLine("(5a)", {trimmed(fuelName(kWood)), "  ", "(",
                                                    listItemText(kWoodAppliances, r.GenDes(157)), ")"}));
    }
    writeNumbered(kEquipment, {word, fuelText, equipmentLabel(), RAWCHR.HseId0(7), RAWCHR.HseId0(8)});
    writeEfficiencyGroup(s, parts);
    const int32_t fan = HEATPM.HPFAN() + 1;
    if (fan == kFanWithOwnPower) {
        writeNumbered(kFanWithPower, {listItemText(kFanTypes, fan), r.GenDat(97), HEATPM.QFFAN});
    } else if (fan >= 2) {
        // Fan item 1 falls through both tests and prints no fan line.
        writeNumbered(kFan, {listItemText(kFanTypes, fan), HEATPM.QFFAN});
    }
    writeFlue(s);
}

// Closes a radiant-heating table: an empty line after its rows; with no
// row, the title alone unless it was written at the head.
void closeRadiantTable(bool any, RadiantTitle title) {
    if (any || title == RadiantTitle::AtTheHead) {
        writeFormat("(1X)", {});
    } else {
        writeNumbered(kRadiantTitle, {});
    }
}

// Kinds 2 and 4 share the gas list. Kind 1 and any unknown kind fall back to the electric one.
int32_t heaterList(int32_t kind) {
    switch (kind) {
        case 2:
        case 4: return kGasHeaters;
        case 3: return kOilHeaters;
        case 5: return kWoodHeaters;
        default: return kElectricHeaters;
    }
}

void writeSupplementaryHeater(const SystemsSection& s, std::size_t k) {
    RawdatRecord& r = RAWDAT;
    // The values lie in pairs, one cell for each heater: the pilot in GenDat(363) and GenDat(364),
    // the flue in GenDat(365) and GenDat(366). So k must be 1 or 2, as 3 would read the next pair.
    const float pilot = r.GenDat(362 + k), flue = r.GenDat(364 + k);
    const int32_t kind = r.SUPFUL(k);
    writeNumbered(kSupplementaryHeater, {s.M, int32_t(k), listItemText(kHeaterFuels, kind),
                                         listItemText(heaterList(kind), r.SUPI2(k, 1)), RAWCHR.RCHV03(k, 1),
                                         RAWCHR.RCHV03(k, 2), RAWCHR.RCHV03(k, 3),
                                         listItemText(kHeaterControls, r.SUPI2(k, 2))});
    const int32_t system = r.SUPI2(k, 3);
    writeNumbered(kSupplementaryHeaterValues,
                  {listItemText(kHeaterSystems, system), listItemText(kHeaterLocations, r.SUPI2(k, 4)),
                   r.GenDat(356 + k), s.label(2, 3), r.GenDat(358 + k), listItemText(kCapacityUnits, r.SUPI2(k, 5)),
                   r.GenDat(360 + k)});
    if (pilot > 0.05f) writeNumbered(kSupplementaryPilot, {pilot, trimmedText(s.label(23))});
    if (flue > 0.1f) {
        writeNumbered(kSupplementaryFlue, {listItemText(kFlueKinds, r.SUPI2(k, 6)),
                                           listItemText(kFlueShapes, r.SUPI2(k, 7)), flue, s.label(4)});
    }
    // Systems numbered below 7 have no monthly use, so the heater's entry ends here.
    if (system < 7) return;
    // Percentages of the month, or hours a day (a share of 24 hours).
    const float factor = system == 7 ? 1.0f : 0.24f;
    writeNumbered(system == 7 ? kMonthlySharesPercent : kMonthlyHours, {});
    for (int i = 1; i <= 3; ++i) {
        std::vector<format::Value> items;
        // Steps by three so that the months read down the columns: row 1 holds months 1, 4, 7 and
        // 10, row 3 months 3, 6, 9 and 12.
        for (int m = i; m <= 12; m += 3) {
            items.emplace_back(REPTCHC.MonAbb()(m));
            // Each month takes five cells, of which heater k reads one: January is GenDat(260) for
            // heater 1 and GenDat(261) for heater 2, December GenDat(315) and GenDat(316).
            items.emplace_back(r.GenDat(std::size_t(254 + 5 * m) + k) * factor);
        }
        writeNumbered(kMonthlyValues, items);
    }
}


}  // namespace

// A fuel number outside 1 to 5 takes the nearest valid one, so 0 gives the name of fuel 1 and the
// lookup stays within the table.
std::string fuelName(int32_t k) { return std::string(REPTCHC.FUELNM(std::size_t(std::clamp(k, 1, 5))).view()); }

// Limited in the same way as the name, so name and list belong to the same fuel. Fuels 2 and 4
// share list 82.
int32_t equipmentList(int32_t fuel) { return kEquipmentList[std::clamp(fuel, 1, 5) - 1]; }

void writeHeatPumpRating(const SystemsSection& s) {
    RawdatRecord& r = RAWDAT;
    HeatpmRecord& h = HEATPM;
    const float ratingTemperature = ECODEA.HPRTMP;
    const std::string capacity = s.label(18);
    // A setting of 2 adds a second capacity figure from GenDat(80), which needs the longer text;
    // the other values are the same in both forms.
    if (r.GenDes(92) == 2) {
        writeNumbered(kHeatPumpRatingTwoPoints, {ratingTemperature, scale(), h.HPcap, capacity, ratingTemperature,
                                                 scale(), r.GenDat(80), ratingTemperature, scale(), h.Cop, h.HPMV01()});
    } else {
        writeNumbered(kHeatPumpRating,
                      {ratingTemperature, scale(), h.HPcap, capacity, ratingTemperature, scale(), h.Cop, h.HPMV01()});
    }
    const std::string cutOff = listItemText(kCutOffTypes, h.HPMV08());
    // Cut-off type 2 has a temperature to show; the other types print their label alone.
    if (h.HPMV08() == 2) {
        writeNumbered(kCutOffTemperature, {cutOff, h.HPMV02(), scale()});
    } else {
        writeNumbered(kCutOff, {cutOff});
    }
    writeFormat("(1X)", {});
}

void writeCombinedUnitRating(const SystemsSection& s) {
    HeatpmRecord& h = HEATPM;
    const float ratingTemperature = ECODEA.HPRTMP;
    writeNumbered(kCombinationRatings, {ratingTemperature, scale(), h.HPMV03(), s.label(18), ratingTemperature, scale(),
                                        h.HPMV04(), ratingTemperature, scale(), h.HPMV05()});
}

void writeRadiantHeating(const SystemsSection& s, RadiantTitle title) {
    RawdatRecord& r = RAWDAT;
    bool any = false;
    // Runs before each row and writes on the first one alone. It also sets the flag that
    // closeRadiantTable reads to tell a filled table from an empty one.
    auto head = [&](int32_t heading) {
        if (any) return;
        if (title == RadiantTitle::AtTheHead) writeNumbered(kRadiantTitle, {});
        writeNumbered(heading, {s.M, scale()});
        any = true;
    };
    // The setting picks the layout: 2 for the panels, 3 for the free entries. Any other value
    // writes nothing, not even the title.
    if (r.GenDes(62) == 2) {
        for (std::size_t k = 1; k <= 6; ++k) {
            // Each panel has four cells, of which two are read: panel 1 uses GenDat(317) and
            // GenDat(319), panel 2 GenDat(321) and GenDat(323). A panel whose second figure is not
            // above zero is skipped.
            const std::size_t at = 4 * (k - 1);
            if (r.GenDat(319 + at) <= 0.0f) continue;
            head(kRadiantPanelsHeading);
            writeNumbered(kRadiantPanel, {listItemText(kRadiantPanels, int32_t(k)), r.GenDat(317 + at), r.GenDat(319 + at)});
        }
        closeRadiantTable(any, title);
    } else if (r.GenDes(62) == 3) {
        for (std::size_t i = 1; i <= 2; ++i) {
            for (std::size_t j = 1; j <= 10; ++j) {
                // A kind below 2 marks an empty entry, so gaps in the table are passed over rather
                // than ending it.
                if (r.RADI2(i, j) < 2) continue;
                head(kRadiantEntriesHeading);
                // Entry (1, 1) reads GenDat(317) and GenDat(319), entry (2, 1) the cells 318 and
                // 320, and each further j moves on by four. For i = 1 and j up to 6 these are the
                // same cells as the panels use, so GenDes(62) decides how they are to be read.
                writeNumbered(kRadiantEntry, {listItemText(kRadiantKinds, r.RADI2(i, j)), r.RADCNT(i, j),
                                              r.GenDat(312 + i + 4 * j), r.GenDat(314 + i + 4 * j)});
            }
        }
        closeRadiantTable(any, title);
    }
}

void writeOtherAppliances(const SystemsSection& s) {
    RawdatRecord& r = RAWDAT;
    // A selection below 2 means no appliance. With neither one present the heading is left out
    // too.
    if (r.GenDes(8) < 2 && r.GenDes(9) < 2) return;
    writeNumbered(kOtherAppliancesHeading, {s.M, trimmedText(s.label(4))});
    if (r.GenDes(8) >= 2) {
        // The printed number stays with the appliance's position, so the second one shows as 2
        // even when the first is absent.
        writeNumbered(kOtherAppliance, {1, listItemText(kOtherAppliances, r.GenDes(8)),
                                        flueUsed(FlueOpening::Appliance1, s.metric)});
    }
    if (r.GenDes(9) >= 2) {
        writeNumbered(kOtherAppliance, {2, listItemText(kOtherAppliances, r.GenDes(9)),
                                        flueUsed(FlueOpening::Appliance2, s.metric)});
    }
}

void writeSupplementaryHeaters(const SystemsSection& s) {
    for (std::size_t k = 1; k <= 2; ++k) {
        // GenDes(24) switches on the first heater and GenDes(25) the second, each independently of
        // the other.
        if (RAWDAT.GenDes(23 + k) == 1) writeSupplementaryHeater(s, k);
    }
}

void writeSpaceHeating(const SystemsSection& s) {
    // Must run before the furnace block, which needs to know whether the heading is out already.
    const bool headingWritten = writeHeatPump(s);
    if (!combinationSystem()) {
        writeFormat("(1X)", {});
        const FurnaceParts parts = furnaceParts(s);
        // A nonzero GenDes(132) selects the combined form, which writes a heading of its own and
        // so takes no headingWritten.
        if (RAWDAT.GenDes(132) != 0) {
            writeCombinedSystem(s, parts);
        } else {
            writeFurnace(s, parts, headingWritten);
        }
    }
    // These three parts follow whatever the main system is, and each decides for itself whether it
    // has anything to print.
    writeRadiantHeating(s, RadiantTitle::AloneWhenEmpty);
    writeSupplementaryHeaters(s);
    writeOtherAppliances(s);
}

}  // namespace ovt::report
