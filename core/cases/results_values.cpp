// TxtVal: the value of each column of the results table, as the column
// table of the report program's import reads them, every energy in kWh. The
// heat losses and the energies of the devices are in the house's units in
// the records (MJ, or MBtu for a house in other units): the heat losses, the
// end uses and the fuel energies of all five fuels become kWh by x 0.2777777
// for a metric house and x 293.0711 for another; the annual energies of
// columns 55 to 57, MJ whatever the units, are divided by 3.6. Sizes are
// metric whatever the house's units: volume in m3, area in m2, hot water in
// litres, the equivalent leakage area in cm2.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/cases/constant_tables.h"
#include "core/cases/end_uses.h"
#include "core/cases/export_formats.h"
#include "core/cases/results_columns.h"
#include "core/cases/results_energy_units.h"
#include "core/cases/results_line.h"
#include "core/cases/vermiculite_answer.h"
#include "core/house/provinces.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heating_entries.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/retscr.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"
#include "platform/unit_factors.h"

namespace ovt::results {
namespace {

constexpr float kCubicFeetPerCubicMetre = 35.31467f;
constexpr float kSquareFeetPerSquareMetre = 10.76391f;
constexpr float kSquareCentimetresPerSquareInch = float(unit_factors::kSquareCentimetresPerSquareInch);
constexpr float kLitresPerImperialGallon = 4.54609f;
constexpr float kLitresPerUsGallon = 3.785412f;
constexpr int32_t kNoHotWaterText = 10150, kCombinedWord = 10080;
enum List : int32_t {
    kHeatPumpSources = 17,
    kHouseTypes = 62,
    kYearClasses = 64,
    kWallConstructions = 67,
    kHotWaterFuels = 171
};

struct Value {
    std::string text;
    float real = 0.0f;
    int32_t integer = 0;
};

Value text(std::string_view t) { return {std::string(t), 0.0f, 0}; }
Value real(float r) { return {{}, r, 0}; }
Value integer(int32_t i) { return {{}, 0.0f, i}; }

std::string cut(std::string_view t, std::size_t n) { return std::string(t.substr(0, n)); }

std::string label(int32_t list, int32_t item) { return list > 0 ? listItemText(list, item) : std::string(); }

// The trimmed house file name of the case, SPLPTH's name part.
std::string houseFileName() { return std::string(trimmed(FILNAM.HFILN.view())); }

// FileID, or the house file name when it is blank; 14 characters at most.
std::string auditId() {
    const std::string_view id = trimmed(RAWCHR.FileID.view());
    return cut(id.empty() ? std::string_view(houseFileName()) : id, 14);
}

// The house file name less its extension: cut before the last "." found at
// position 3 or later.
std::string houseFileWithoutExtension() {
    const std::string name = houseFileName();
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && dot >= 2 ? name.substr(0, dot) : name;
}

int32_t storeys() {
    const int32_t s = std::max<int32_t>(RAWDAT.GenDes(2), 1);
    return s <= 5 ? (s - 1) / 2 + 1 : 2;
}

std::string yearBuilt() {
    if (RAWDAT.GenDes(6) > 1) return cut(label(kYearClasses, RAWDAT.GenDes(6)), 32);
    return composeLine("(i5)", {RAWDAT.GenDes(7)});
}

std::string fuelName(int32_t f) { return f >= 1 && f <= 5 ? std::string(REPTCHC.FUELNM(std::size_t(f)).view()) : ""; }

// The heating equipment of a house heated by a heat pump is that heat pump,
// named as the house report's primary heating line names it: by its
// source, and "combined" for a gas or propane fuel-fired heat pump, not by
// the backup its heating fuel names. Any other house's is the equipment of
// its heating fuel.
std::string heatingEquipment() {
    RawdatRecord& r = RAWDAT;
    if (RAWCHR.HTPUMP(1) != 'Y') return label(listOfFuel(HTLIST, r.HTFUEL()), r.GenDes(323));
    std::string name(trimmed(label(kHeatPumpSources, HEATPM.HPMV09() + 1)));
    if (isFuelFiredHeatPump(r.HTFUEL(), r.GenDes(323))) name += " " + std::string(trimmed(messageText(kCombinedWord)));
    return name;
}

// The primary hot-water system: 1, or PDHWS when positive; none when NDHWS < 1.
int32_t primaryHotWater() { return RAWDAT.PDHWS() > 0 ? int32_t(RAWDAT.PDHWS()) : 1; }
bool hasHotWater() { return RAWDAT.NDHWS() >= 1; }
int32_t hotWaterFuel(int32_t s) { return s >= 1 && s <= 2 ? int32_t(RAWDAT.DHWFUL(std::size_t(s))) : 0; }

std::string hotWaterFuelLabel() {
    if (!hasHotWater()) return "";
    const int32_t f = hotWaterFuel(primaryHotWater());
    return f >= 1 && f <= int32_t(DHWLST.size()) ? cut(label(kHotWaterFuels, f), 16) : "";
}

std::string hotWaterEquipmentLabel() {
    if (!hasHotWater()) return messageText(kNoHotWaterText);
    const int32_t v = primaryHotWater();
    const int32_t type = v <= 2 ? int32_t(RAWDAT.DHWTYP(std::size_t(v))) : 0;
    return cut(label(listOfFuel(DHWLST, hotWaterFuel(v)), type), 30);
}

// Column 78: the first system's energy factor, 0 for the electric
// equipment types 5 and above.
float firstEnergyFactor() {
    int32_t f = RAWDAT.DHWFUL(1);
    if (f < 1 || f > 6) f = 1;
    const int32_t t = RAWDAT.DHWTYP(1);
    if (t < 1 || t > CONDAT.DHWNTY(std::size_t(f))) f = 1;
    return f > 1 || t < 5 ? float(RAWDAT.DHWVAL(11)) : 0.0f;
}

float windowLoss() {
    float sum = 0.0f;
    for (int z = 1; z <= 3; ++z) {
        for (int w = 1; w <= 8; ++w) sum += SUMMR1.WINHL(z, w);
    }
    return sum;
}

float heatLossSum(int first, int last) {
    float sum = 0.0f;
    for (int k = first; k <= last; ++k) sum += CALDAT.HTLOSS(k);
    return sum;
}

std::string archetype() {
    float area = QEM001.QemRel(22);
    if (QEM001.QemOpt(6) == 1) area *= CONDAT.CNVFAC(4);
    return composeLine("(f10.1)", {area});
}

// The house's weather place in the report's language: in French, the weather
// library's French name of the house's library location (when it has one),
// else the name the house carries.
std::string_view weatherPlace() {
    const int32_t location = RAWDAT.GenDes(320);
    if (DEVICE.IODFLT(6) == 1 && location >= 1 && location <= int32_t(maxLocations)) {
        const std::string_view french = DIRWTHC.CTYNMF(std::size_t(location)).view();
        if (french.find_first_not_of(' ') != std::string_view::npos) return french;
    }
    return RAWCHR.WTHCTY.view();
}

// Column AudCompany of a rated house that asks for it: its answer on
// vermiculite insulation (which the report program prints as such and picks
// its vermiculite recommendation by), nothing for a question never answered
// (which the list would otherwise give as its first answer, "No vermiculite
// seen").
std::string auditCompany(const CaseValues& c, int32_t answer) {
    if (c.mode != 2 || c.flag == 1 || !vermiculiteAnswered(answer)) return "";
    return label(kVermiculiteList, answer + 1);
}

// Whether the house has photovoltaic modules, as the calculation set them up
// (their count, or the production it credited). GenDes(164) is only the
// count a save found: none in a case rebuilt from the quick-entry model, or
// in a house saved before its first calculation.
bool photovoltaicArray() { return RETSCR.PVCNT >= 1 || RAWDAT.GenDat(144) > 0.0f; }

float depressurisingExhaust() {
    if (RAWDAT.GenDes(151) == 1) return -999.0f;
    if (RAWDAT.GenDes(151) == 2) return -888.0f;
    return -std::fabs(RAWDAT.GenDat(126));
}

struct Factors {
    bool metric = true;
    float k = kKilowattHoursPerMegajoule;
};

Value columnValue(int32_t column, const CaseValues& c, const Factors& u) {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& h = RAWCHR;
    CtlchrRecord& user = CTLCHR;
    switch (column) {
        case 1: return text(auditId());
        case 2: return integer(0);
        case 3: return text(houseFileWithoutExtension());
        case 4: return text(weatherPlace());
        case 5: return text(h.FileID.view());
        case 6: return text(cut(label(kHouseTypes, r.GenDes(1)), 32));
        case 7: return integer(storeys());
        case 8: return text(label(kWallConstructions, r.GenDes(3) >= 1 && r.GenDes(3) <= 9 ? int32_t(r.GenDes(3)) : 1));
        case 9: return text(yearBuilt());
        case 10: return real(u.metric ? float(r.HSEVOL) : r.HSEVOL / kCubicFeetPerCubicMetre);
        case 11: return real(u.metric ? float(CALDAT.Sarea) : CALDAT.Sarea / kSquareFeetPerSquareMetre);
        case 12: return text(fuelName(r.HTFUEL()));
        case 13: return text(heatingEquipment());
        case 14: return text(hotWaterFuelLabel());
        case 15: return text(hotWaterEquipmentLabel());
        case 16:
            if (u.metric) return real(r.DHWUSE);
            return real(r.DHWUSE * (h.IUNITS(1) == 'I' ? kLitresPerImperialGallon : kLitresPerUsGallon));
        case 17: return text(h.HseId0(1).view());
        case 18: return text(h.HseId0(2).view());
        case 19: return text(h.MALADR().view());
        case 20: return text(h.CLTCTY.view());
        case 21: return text(provinceName(kClientProvinceWord, h.CLTPRV, DEVICE.IODFLT(6) == 1).view());
        case 22: return text(h.CLTPC.view().substr(0, 7));
        case 23: return text(h.CLTPHN.view());
        case 24: return text(h.BLDNAM().view());
        case 25:
            return text(composeLine("(i2.2,1h/,i2.2,1h/,i4)", {r.GenDes(67), r.GenDes(66), r.GenDes(65)}));
        case 26: return real(photovoltaicArray() ? float(r.GenDat(144)) : float(r.GenDat(131)));
        case 27: return real(r.GenDat(132));
        case 28: return text("");
        case 29: return text(auditCompany(c, r.GenDes(165)));
        case 30: return text(archetype());
        case 31: return real(CALDAT.HTLOSS(1) * u.k);
        case 32: return real(CALDAT.HTLOSS(2) * u.k);
        case 33: return real(CALDAT.HTLOSS(4) * u.k);
        case 34: return real(windowLoss() * u.k);
        case 35: return real((SUMMR1.DORHL(1) + SUMMR1.DORHL(2) + SUMMR1.DORHL(3)) * u.k);
        case 36: return real(heatLossSum(5, 17) * u.k);
        case 37: return real(CALDAT.HTLOSS(27) * u.k);
        // The end uses add to the fuels.
        case 38: return real(endUseEnergy(kSpaceHeatingUse) * u.k);
        case 39: return real(endUseEnergy(kCoolingUse) * u.k);
        case 40: return real(endUseEnergy(kHotWaterUse) * u.k);
        case 41: return real(countedBaseLoadEnergies().lighting);
        case 42: return real(countedBaseLoadEnergies().appliances + fuelApplianceEnergy() * u.k);
        case 43: return real(countedBaseLoadEnergies().other + fansOutsideHeatingAndCooling() * u.k);
        case 44: return real(countedBaseLoadEnergies().exterior);
        case 45: case 47: case 49: case 51: return real(fuelEnergy((column - 43) / 2) * u.k);
        case 53: {
            // In kWh as the other fuels, whatever the units: the report
            // program prices the wood per kWh of this column.
            const float wood = fuelEnergy(5);
            ROUTSTR(composeLine("(a,2f10.1)", {"WoodEn MJ=", wood}));
            return real(wood * u.k);
        }
        case 46: case 48: case 50: case 52: case 54: return real(FUELC01.FCTOT(std::size_t((column - 44) / 2)));
        case 55: return real(AUDECM.CASNRG / 3.6f);
        case 56: return real(AUDECM.ECMNRG / 3.6f);
        case 57: return real(SUMMR1.Z7KTAR / 3.6f);
        case 58: return integer(r.GenDes(32));
        case 59: return real(PARM.DEGDAY);
        case 60: return real(h.HTPUMP(1) == 'Y' ? float(HEATPM.HPMON(13, 1)) : float(r.HTGEFF()));
        case 61: return real(r.DHWEFF(1));
        case 62: return real(r.DHWEFF(2));
        case 63: return integer(r.programMode());
        case 64: return integer(r.GenDes(86));
        case 65: return real(std::max(float(r.GenDat(78)), 0.0f));
        case 66: return real(r.GenDat(79));
        case 67: return integer(r.GenDes(88));
        case 68: return text(user.USRNAM.view());
        case 69: return text(user.USRADR.view());
        case 70: return text(user.USRPRV.view());
        case 71: return text(user.USRCTY.view());
        case 72: return text(user.USRCMP.view());
        case 73: return text(user.USRZIP.view());
        case 74: return text(user.USRPHN.view());
        case 75: return text(user.USREML.view());
        case 76: return real(r.AIR50P);
        case 77: return real(u.metric ? float(r.LEAKAR) : r.LEAKAR * kSquareCentimetresPerSquareInch);
        case 78: return real(firstEnergyFactor());
        case 79: return real(CALDAT.DESHTL);
        case 80: return real(CALDAT.ASF);
        case 81: return text(QEM005.BldrName.view());
        case 82: return text(QEM005.PrjCod10.view());
        case 83: return real(r.GenDat(103));
        case 84: return real(r.GenDat(122));
        case 85: return real(depressurisingExhaust());
        default: return {};
    }
}

}  // namespace

void appendValues(TableLine& line, const CaseValues& values) {
    Factors units;
    units.metric = RAWCHR.IUNITS(1) == 'M';
    units.k = kilowattHoursPerRecordUnit(units.metric);
    const ColumnFormats& formats = columnFormats();
    for (int32_t n = 1; n <= kColumns; ++n) {
        const int32_t format = formats.index[std::size_t(n - 1)];
        const int32_t kind = formats.formats[std::size_t(format - 1)].kind;
        const Value v = columnValue(n, values, units);
        appendValue(line, kind, v.text, v.real, v.integer, format);
    }
}

}  // namespace ovt::results
