// Variables 203-258 of the export catalogue: the house described in words,
// its equipment names and the values that go with them.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/cases/constant_tables.h"
#include "core/cases/export_row.h"
#include "core/cases/export_texts.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/codes/code_texts.h"
#include "core/services/alerts/compose.h"
#include "core/services/text_helpers.h"

namespace ovt {
namespace {

constexpr std::string_view kNoHeatPump = "N/A {no Heat Pump} ";
constexpr std::string_view kUnkeptFlowText = "Ill235";
// A component code equal to these ten zeros has no layers to describe, so weakestConstruction
// shows its resistance instead.
constexpr std::string_view kUserSpecifiedCode = "0000000000";
constexpr int32_t kFuelNames = 96, kHotWaterFuels = 171;
constexpr int32_t kYesNo = 18, kHeatPumpKinds = 17, kNoItems = 374, kCodeKinds = 4;
// Turns the house volume into a floor area for variable 247: 500 cubic metres give 200 square
// metres.
constexpr float kMetresPerStorey = 2.5f;

std::string valueWithUnit(std::string_view format, float value, std::string_view unit) {
    return composeLine(format, {value, unit});
}

// The item of component type n with the largest area over resistance: its
// description, "user-specified RSI = r" or the name of its user code.
std::string weakestConstruction(int32_t n) {
    // This label is the answer when the type has no items, and also when a user code is not found
    // in the code list.
    std::string text = label(kNoItems, 1);
    const int32_t items = entryCount(n);
    if (items < 1) return text;
    int32_t chosen = 1;
    // Starts with item 1 and its own resistance, so that chosen and rsi agree even if no item has
    // an area above zero and the loop never replaces them.
    float largest = 0.0f, rsi = std::max(float(CALDAT.ELANET(n, 1)), 0.1f);
    for (int32_t k = 1; k <= items; ++k) {
        // The floor of 0.1 keeps a zero or tiny resistance from dividing by zero or swamping the
        // comparison.
        const float r = std::max(float(CALDAT.ELANET(n, k)), 0.1f);
        const float q = CALDAT.CmpA(n, k) / r;
        // An area of 10 at resistance 2.0 gives 5, and an area of 4 at 0.5 gives 8, so the smaller
        // item is chosen. The strict comparison keeps the earlier item on a tie.
        if (q > largest) {
            largest = q;
            chosen = k;
            rsi = r;
        }
    }
    // The all-zero code must be tested before the second character is looked at, because it is
    // handled by value and not looked up. The remaining codes are either user codes, marked by '1'
    // in the second place, or codes that CodTxt can put into words.
    const std::string_view code = RAWCHR.CmpCod(n, chosen).view();
    if (code == kUserSpecifiedCode) {
        // rsi is metric, so it is converted only for a house shown in other units; the unit label
        // comes from UNTLBL and is cut to the three characters the format prints.
        const float shown = metricHouse() ? rsi : rsi * CONDAT.CNVFAC(8);
        return composeLine("(a,1x,a3,2h =,f8.2)", {label(kCodeKinds, 2), REPTCHC.UNTLBL(1, 5).view().substr(0, 3), shown});
    }
    if (code[1] == '1') {
        // The stored count is capped at the size of the code table, so a count that is too large
        // cannot read past its end.
        for (int32_t u = 1; u <= std::min<int32_t>(CODAT1.NumCds(), int32_t(userCodeEntries)); ++u) {
            if (CODAT2.uStrCd(u).view() == code) return std::string(trimmed(CODAT2.UDCNAM(u).view()));
        }
        return text;
    }
    // The buffer is filled with blanks before CodTxt writes to it, so the unused tail is trimmed
    // away instead of showing up as stray characters.
    std::array<char, kExportCodeText> description;
    description.fill(' ');
    CodTxt(code, description);
    return std::string(trimmed(std::string_view(description.data(), description.size())));
}

// The weather location: a user weather file's name and region, or the
// station's city with its region unless the region is an "Other" one.
std::string weatherLocation() {
    // A value below 1 selects the user's weather file; from 1 upwards it is a station number.
    const int32_t k = RAWDAT.GenDes(320);
    if (k < 1) return composeLine("(3a)", {trimmed(RAWCHR.WTHCTY.view()), ",", trimmed(FILNAM.USEPRV.view())});
    // The station and region numbers are both limited to their table sizes, since they come from
    // stored data and are used directly as indexes.
    const std::size_t station = std::size_t(std::min<int32_t>(k, int32_t(maxLocations)));
    const int32_t region = std::clamp<int32_t>(DIRWTH.LOCREG(station), 1, int32_t(regionSlots));
    const std::string_view city = trimmed(DIRWTHC.CTYNAM(station).view());
    const std::string_view regionName = DIRWTHC.REGNAM(std::size_t(region)).view();
    if (regionName.substr(0, 5) == "Other") return std::string(city);
    return composeLine("(3a)", {city, ",", trimmed(regionName)});
}

// Takes a plain function pointer, so the lambda passed in must capture nothing; that is why the
// one for variable 248 reads CALDAT directly and not the local reference c.
float sumOver(std::initializer_list<int> types, float (*value)(int)) {
    float sum = 0.0f;
    for (const int t : types) sum += value(t);
    return sum;
}

}  // namespace

// Works like resultValue for the descriptive variables: it writes the values of v and returns
// true, or returns false and writes nothing when v has no case, as with 257. Some variables write
// two values, and their order is part of the row's layout.
bool descriptionValue(RowValues& row, int32_t v) {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& h = RAWCHR;
    CaldatRecord& c = CALDAT;
    // Worked out before the switch because variables 225, 227, 250 and 251 all depend on whether
    // the first hot water system is a combination.
    const HotWaterSystem first = hotWaterSystem(r.DHWFUL(1), r.DHWTYP(1));
    switch (v) {
        case 203: row.text(h.HseId0(2).view()); break;
        case 204: row.text(h.CLTCTY.view()); break;
        case 205: row.text(h.CLTPC.view()); break;
        case 206: row.text(h.CLTPHN.view()); break;
        case 207: row.text(h.MALADR().view()); break;
        case 208: row.text(h.MALCTY.view()); break;
        case 209: row.text(h.MALPC.view()); break;
        case 210:
        case 211:
        case 212:
        case 213: {
            const std::size_t line = std::size_t(v == 210 ? 3 : 2 * (v - 211) + 7);
            row.writeText(h.HseId0(line).view());
            row.writeText(h.HseId0(line + 1).view());
            break;
        }
        case 214: row.text(fuelName(kFuelNames, r.HTFUEL(), r.GenDes(157))); break;
        case 215: {
            int32_t item = r.GenDes(1);
            // In the interactive program the item comes from an option instead of GenDes(1):
            // choice 1 gives item 1, choice 4 gives item 8 and any other choice gives item 6.
            if (DEVICE.IODFLT(23) == kInteractiveProgram) {
                const int32_t choice = QEM001.QemOpt(4);
                item = choice == 1 ? 1 : choice == 4 ? 8 : 6;
            }
            row.text(label(62, item));
            break;
        }
        case 216: row.text(label(63, r.GenDes(2))); break;
        case 217: row.text(label(34, r.GenDes(69))); break;
        case 218: row.text(metricHouse() ? "m3" : "ft3"); break;
        case 219:
            row.text(metricHouse() ? valueWithUnit("(f8.1,a)", c.CALV05(), " L/s")
                              : valueWithUnit("(f8.1,a)", c.CALV05() * CONDAT.CNVFAC(24), " cfm"));
            break;
        case 220: row.text(heatingEquipmentName(r.HTFUEL(), r.HTGSUB, r.GenDes(111), r.GenDes(132))); break;
        case 221:
            row.text(metricHouse() ? valueWithUnit("(f8.1,a)", r.RAWV05(), " kW")
                              : valueWithUnit("(f8.0,a)", r.RAWV05(), " BTU/hr"));
            break;
        case 222:
            // HPMV09 counts from 0 and the labels from 1, hence the added 1. It is read only when
            // the house has a heat pump.
            row.text(h.HTPUMP.view() == "Y" ? label(kHeatPumpKinds, HEATPM.HPMV09() + 1) : std::string(kNoHeatPump));
            break;
        case 223: row.text(fuelName(kHotWaterFuels, r.DHWFUL(1), r.GenDes(158))); break;
        case 224: row.text(tankVolume(r.DHWVAL(9))); break;
        case 225: row.text(first.combination ? label(listOfFuel(DHWLST, 1), first.type) : separateHotWaterName(first)); break;
        case 226: row.text(label(kYesNo, r.DHWVAL(5) >= 0.1f ? 1 : 2)); break;
        // Complements variables 250 and 251: DHWVAL(11) is reported here for a separate system and
        // there for a combination, and the other place gets 0.
        case 227: row.real(first.combination ? 0.0f : float(r.DHWVAL(11))); break;
        case 228: row.integer(r.NumComp(37) >= 1 ? 1 : 0); break;
        // Variables 228 and 229 split one count into the first and the rest: a count of 3 gives 1
        // and 2. The lower limit keeps a count of 0 from giving -1.
        case 229: row.integer(std::max(r.NumComp(37) - 1, 0)); break;
        case 230: row.integer(r.NumComp(38) + r.NumComp(35)); break;
        case 231: row.integer(r.NumComp(39)); break;
        case 232: row.integer(r.NumComp(36)); break;
        case 233: row.integer(c.ZONFLG() != 0 ? 1 : 0); break;
        // Five for each component beyond the first, so a count of 3 gives 10; the limit turns a
        // count of 0 into 0 instead of -5, and a house without the zone flag gets 0.
        case 234: row.integer(c.ZONFLG() != 0 ? std::max(5 * r.NumComp(40) - 5, 0) : 0); break;
        case 235:
        case 236:
        case 237:
        case 238:
            // These four variables share one result: the constant kUnkeptResult, converted for a
            // house that is not metric, followed by a fixed text.
            row.real(metricHouse() ? kUnkeptResult : kUnkeptResult * CONDAT.CNVFAC(23));
            row.text(kUnkeptFlowText);
            break;
        case 239: row.text(weakestConstruction(1)); break;
        case 240: row.text(weakestConstruction(2)); break;
        case 241: row.text(weakestConstruction(4)); break;
        case 242:
        case 243: row.text(" "); break;
        case 244:
            row.text(r.GenDes(6) < 2 ? composeLine("(i5)", {int32_t(r.GenDes(7))}) : label(64, r.GenDes(6)));
            break;
        case 245: row.text(weatherLocation()); break;
        case 246: row.text(h.BLDNAM().view()); break;
        case 247: row.real(r.HSEVOL / kMetresPerStorey); break;
        case 248:
            row.real(sumOver({4, 6, 7, 8, 9, 12, 13, 16, 17}, [](int t) { return float(CALDAT.CmpP(t)); }));
            break;
        case 249: row.real(c.CmpA(1, 0)); break;
        case 250:
        case 251:
            row.real(first.combination ? float(r.DHWVAL(11)) : 0.0f);
            row.text(first.combination ? label(listOfFuel(DHWLST, 1), first.type) : std::string(" "));
            break;
        case 252: {
            float weighted = 0.0f, area = 0.0f;
            for (const int n : {5, 10, 11, 14, 15}) {
                // Weights each type's CmpA by its ARNET area, so large types count for more: 30 at
                // 2.0 and 10 at 4.0 give 100 / 40.001, about 2.5.
                weighted += c.CmpA(n, 0) * c.ARNET(n);
                area += c.ARNET(n);
            }
            // The added 0.001 avoids a division by zero when none of these types has an area; the
            // result is then 0.
            row.real(weighted / (0.001f + area));
            break;
        }
        case 253: row.real(c.CmpA(2, 0)); break;
        case 254: row.integer(r.GenDes(32)); break;
        // A stored 0 is raised to 1, the first label of the list.
        case 255: row.text(label(544, std::max<int32_t>(r.GenDes(68), 1))); break;
        case 256: row.text(label(11, r.VNTTYP)); break;
        case 258:
            row.text(std::string(trimmed(FILNAM.PRGNAM.view())) + " " + std::string(FILNAM.VERNUM.view().substr(0, 5)));
            break;
        default: return false;
    }
    return true;
}

}  // namespace ovt
