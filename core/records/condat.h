// CONDAT and CONDATC, the core's constants: month tables, solar declinations,
// unit conversion factors, favourite codes and the fixed tables the house
// readers and writers use. Stretches that only other units read are kept as
// plain words at their byte positions.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// Solar declination of each month as shipped, in degrees. DECMON starts with
// these; start-up converts them into radians, always from this table, so a
// second start-up gives the same values.
inline constexpr float kShippedDeclinationDegrees[12] = {
    -20.9f, -13.0f, -2.4f, 9.4f, 18.8f, 23.1f, 21.2f, 13.5f, 2.2f, -9.6f, -18.9f, -23.0f};

// The air leakage a window rating takes when the one given is out of range
// (WINDOWCALC).
inline constexpr float kDefaultLeakage = 2.79f;

// The unit factors CNVFAC(k) come in pairs: (2t-1) converts a value of
// quantity kind t from imperial to metric, (2t) from metric to imperial.
enum UnitFactor : std::size_t {
    kFeetToMetres = 1,
    kMetresToFeet = 2,
    kSquareFeetToSquareMetres = 3,
    kSquareMetresToSquareFeet = 4,
    kCubicFeetToCubicMetres = 5,
    kCubicMetresToCubicFeet = 6,
    kRToRsi = 7,
    kRsiToR = 8,
    kInchesToMillimetres = 9,
    kMillimetresToInches = 10,
    kBtuToJoules = 11,                  // also million BTU to MJ
    kJoulesToBtu = 12,                  // also MJ to million BTU
    kBtuPerHourToWatts = 13,
    kWattsToBtuPerHour = 14,
    kGasVolumeToMetric = 15,            // hundred cubic feet to m3
    kGasVolumeToImperial = 16,
    kGallonsToLitres = 17,              // imperial gallons
    kLitresToGallons = 18,
    kShortTonsToTonnes = 19,
    kTonnesToShortTons = 20,
    kBtuToKilowattHours = 21,
    kKilowattHoursToBtu = 22,
    kCfmToLitresPerSecond = 23,
    kLitresPerSecondToCfm = 24,
    kBtuPerHourToMegajoulesPerDay = 25,
    kMegajoulesPerDayToBtuPerHour = 26,
    kRadiationToMetric = 27,            // Btu/(h ft2) to MJ/(m2 day)
    kRadiationToImperial = 28,
    kMilesToKilometres = 29,
    kKilometresToMiles = 30,
    kFahrenheitToCelsiusDifference = 31,
    kCelsiusToFahrenheitDifference = 32,
    kSquareInchesToSquareCentimetres = 33,
    kSquareCentimetresToSquareInches = 34,
    kRPerInchToRsiPerMillimetre = 35,
    kRsiPerMillimetreToRPerInch = 36,
};

struct CondatRecord {
    Array<R4, 12> DAYMON;               // days per month
    Array<R4, 12> HRSMON;               // hours per month (start-up)
    Array<R4, 12> DECMON;               // solar declination; shipped in degrees, radians after start-up
    Array<R4, 12> SINDEC;
    Array<R4, 12> COSDEC;
    Array<R4, 12> TANDEC;
    // Section kind A(i, s) of component class s = 2..5 (column 1 is not part
    // of the table).
    Array<I4, 5, 5> sectionKind;
    Array<I4, 17> componentKind;        // record kind K(t) of component types 1..17
    Array<R4, 20> SINHR;                // (5..20) sin(k pi/6), (1..4) stay 0
    Array<I4, 32> tables536;
    Array<R4, 36> CNVFAC;               // unit factors: (2t-1) imperial to metric, (2t) back
    Array<I4, 12> tables808;
    Array<R4, 12> ETRMON;               // daily extraterrestrial radiation factor, MJ/m2
    // Hot-water pilot (row 1) and flue (row 2) flags of gas and propane
    // equipment j = 1..10: 1 when the equipment has one.
    Array<I4, 2, 10> hotWaterPilotFlue;
    Array<I4, 158> tables984;
    Array<I4, 6> FAVNUM;                // stored favourite codes of each code kind (at most 10)
    Array<I4, 6, 10> FAVVAL;            // a value per favourite code, kind fastest
    I4 clearedAtStartup1880;
    Array<I4, 224> tables1884;
    Array<R4, 2, 4> airTightnessRows;   // coefficient and exponent pairs, from the text index file
    Array<I4, 280> tables2812;
    Array<R4, 8> doorResistance;        // RSI by door type 1..8
    // Attic layer resistances, RSI: table A (entries 1..11), B (12..17) and
    // C (18..25) of the attic defaults.
    Array<R4, 25> atticLayerResistances;
    Array<R4, 4> wallClassValues;       // from the text index file
    // Values of groups i = 1..NF from the text index file; element (i, k) for
    // the file's k = 0..4 is indexed (i, k + 1).
    Array<R4, 96, 5> groupValues;
    // Space-heating equipment types of fuel f = 1..5 (electricity, natural
    // gas, oil, propane, wood): the highest type and the type a choice out of
    // range takes.
    Array<I4, 5> highestHeatingType;
    Array<I4, 5> defaultHeatingType;
    Array<I4, 10> tables6040;
    R4 furnacePilot;                    // pilot of a gas or propane furnace of type 1, MJ a day
    I4 word6084;
    R4 hotWaterPilot;                   // pilot of gas and propane water heaters, MJ a day
    I4 word6092;
    Array<R4, 3> gasFurnaceFlue;        // flue diameter of gas and propane furnace types 1..3, mm
    I4 word6108;
    // Flue diameters, mm, (k) for k = 2 type + (fuel - 1) / 2: oil furnace
    // types 1..3 at k = 3, 5, 7, wood types 1..3 at k = 4, 6, 8; (2) is the
    // fuel-fired heat pump's.
    Array<R4, 8> fuelFlue;
    Array<I4, 26> tables6144;
    Array<R4, 10> hotWaterFlue;         // flue diameter of gas and propane equipment j, mm
    R4 oilHotWaterFlue;                 // mm
    R4 woodHotWaterFlue;                // mm
    Array<R4, 12> SECMON;               // seconds of month m in millions (calculation set-up)
    Array<R4, 12> SIGMON;               // spread of the month's daily mean temperature (set-up)
    Array<R4, 12> EXTINB;               // clear-sky beam extinction coefficient of month m
    Array<R4, 32> CBINT;                // bin template: share of hours colder than bin i (1..31)
    Array<R4, 32> FBINT;                // bin template: share of hours in bin i (1..31)
    Array<R4, 8> terrainRoughness;      // roughness length z0 of terrain class 1..8, m
    I4 word6728;
    Array<R4, 8> SINAZ;                 // sine of the azimuth of orientation k (S, SE, .. SW)
    Array<R4, 8> COSAZ;                 // cosine of the azimuth of orientation k
    Array<I4, 59> tables6796;
    Array<R4, 5> windShielding;         // wind shielding coefficient S of shielding class 1..5
    Array<I4, 4> tables7052;
    Array<R4, 4> airTightnessACH50;     // air changes at 50 Pa of air-tightness type 1..4
    Array<I4, 120> tables7084;
    // Rating size of a window by window type 1..5: (1, T) width, (2, T)
    // height, m.
    Array<R4, 2, 5> windowRatingSize;
    Array<I4, 100> tables7604;
    // Ventilator defaults: (1) 5.0, (3) 152.4 and (5) 0.7 are copied into a new
    // house; (2) and (4) are not read.
    Array<R4, 5> ventilatorDefaults;
    Array<I4, 155> tables8024;
    // Hot-water equipment table X(1..21): X(2), X(3), X(4) are the rows r of
    // fuel 1, fuels 2 and 4, and fuel 3; X(r + t) is the tank code (item of
    // the tank-volume list, 7 = no tank) of equipment t of that fuel.
    Array<I4, 21> hotWaterTable;
    Array<I4, 6> DHWNTY;                // hot-water equipment types of fuel 1..6
    Array<R4, 4> hotWaterDefaultFactors;  // energy factor of fuels 1..4
    // Energy-factor pairs q = 0..17 at column q + 1: (1) k, (2) c, giving
    // EF(V) = k (1 - min(V, 500) c) for V litres. Pair q = r + t - 4 belongs
    // to equipment t of the fuel of row r.
    Array<R4, 2, 18> hotWaterFactorPairs;
    Array<I4, 87> tables8912;
    Array<I4, 17> SectSlot;             // row of SectAD used by component types 1..17; 0 none
    Array<I4, 12> tables9328;
    Array<R4, 12> DHWLFT;               // hot-water loss fractions by equipment type
    Array<I4, 92> tables9424;
    Array<I4, 6> EETAB;                 // efficient-lighting savings of measure k, kWh a year
    Array<I4, 107> tables9816;
    Array<R4, 2, 4> LINDEP;             // (1, r) opening width in mm, (2, r) wood lintel depth in m
    Array<R4, 2, 4> HPPLFC;             // part-load factor coefficients B0..B3 of heat-pump kind 1, 2
    Array<I4, 12> tables10308;
    Array<R4, 5, 4> FCCONV;             // GJ to the unit of kind K of fuel f, (f, K)
    Array<I4, 70> tables10436;
    Array<R4, 2, 5> HPCAPC;             // capacity curve C0..C4 of heat-pump kind 1, 2
    Array<R4, 2, 5> HPPWRC;             // input curve P0..P4 of heat-pump kind 1, 2
    R4 PI;
    R4 PIHALF;
    R4 PIQUAR;
    R4 PISIXT;
    R4 RADDEG;                          // degrees per radian
    R4 CPAIR;                           // specific heat of air, J/(kg K)
    R4 RHOAIR;                          // density of air, kg/m3
    R4 RHOCP;                           // CPAIR x RHOAIR / 3600
    I4 NF;                              // number of groups in groupValues

    // Names other units use for the same storage.
    R4& PIMON() noexcept { return PISIXT; }
    R4& DEGRAD() noexcept { return RADDEG; }
    Array<R4, 12>& EXTRAD() noexcept { return ETRMON; }
    // Default energy factor of hot-water fuel f = 1..6: fuels 5 and 6 read
    // the two values of pair 0, which lie right after those of fuels 1..4.
    // Default seasonal heating efficiency, percent, of heating system t =
    // 1..11 burning fuel f = 1..5: the word at byte 948 + 32t + 4f.
    I4& heatingEfficiency(int t, int f) noexcept { return tables984(8 * t + f - 8); }
    R4& hotWaterDefaultFactor(int f) noexcept {
        return f <= 4 ? hotWaterDefaultFactors(f) : hotWaterFactorPairs(f - 4, 1);
    }
};

static_assert(sizeof(CondatRecord) == 10832);
static_assert(offsetof(CondatRecord, DAYMON) == 0);
static_assert(offsetof(CondatRecord, HRSMON) == 48);
static_assert(offsetof(CondatRecord, DECMON) == 96);
static_assert(offsetof(CondatRecord, SINDEC) == 144);
static_assert(offsetof(CondatRecord, COSDEC) == 192);
static_assert(offsetof(CondatRecord, TANDEC) == 240);
static_assert(offsetof(CondatRecord, sectionKind) + 4 * 5 == 308);  // A(1, 2)
static_assert(offsetof(CondatRecord, componentKind) == 388);
static_assert(offsetof(CondatRecord, SINHR) == 456);
static_assert(offsetof(CondatRecord, CNVFAC) == 664);
static_assert(offsetof(CondatRecord, ETRMON) == 856);
static_assert(offsetof(CondatRecord, hotWaterPilotFlue) == 896 + 8);
static_assert(offsetof(CondatRecord, hotWaterPilotFlue) + 4 == 900 + 8);
static_assert(offsetof(CondatRecord, tables984) == 984);
static_assert(offsetof(CondatRecord, FAVNUM) == 1616);
static_assert(offsetof(CondatRecord, FAVVAL) == 1640);
static_assert(offsetof(CondatRecord, clearedAtStartup1880) == 1880);
static_assert(offsetof(CondatRecord, airTightnessRows) == 2780);
static_assert(offsetof(CondatRecord, doorResistance) == 3932);
static_assert(offsetof(CondatRecord, atticLayerResistances) == 3960 + 4);
static_assert(offsetof(CondatRecord, wallClassValues) == 4064);
static_assert(offsetof(CondatRecord, groupValues) == 4080);
static_assert(offsetof(CondatRecord, highestHeatingType) == 5996 + 4);
static_assert(offsetof(CondatRecord, defaultHeatingType) == 6016 + 4);
static_assert(offsetof(CondatRecord, furnacePilot) == 6080);
static_assert(offsetof(CondatRecord, hotWaterPilot) == 6088);
static_assert(offsetof(CondatRecord, gasFurnaceFlue) == 6092 + 4);
static_assert(offsetof(CondatRecord, fuelFlue) == 6108 + 4);
static_assert(offsetof(CondatRecord, fuelFlue) + 4 == 6116);  // fuel-fired heat pump
static_assert(offsetof(CondatRecord, hotWaterFlue) == 6244 + 4);
static_assert(offsetof(CondatRecord, oilHotWaterFlue) == 6288);
static_assert(offsetof(CondatRecord, woodHotWaterFlue) == 6292);
static_assert(offsetof(CondatRecord, SECMON) == 6296);
static_assert(offsetof(CondatRecord, SIGMON) == 6344);
static_assert(offsetof(CondatRecord, EXTINB) == 6392);
static_assert(offsetof(CondatRecord, CBINT) == 6440);
static_assert(offsetof(CondatRecord, FBINT) == 6568);
static_assert(offsetof(CondatRecord, terrainRoughness) == 6692 + 4);
static_assert(offsetof(CondatRecord, SINAZ) == 6732);
static_assert(offsetof(CondatRecord, COSAZ) == 6764);
static_assert(offsetof(CondatRecord, windShielding) == 7028 + 4);
static_assert(offsetof(CondatRecord, airTightnessACH50) == 7064 + 4);
static_assert(offsetof(CondatRecord, windowRatingSize) == 7564);
static_assert(offsetof(CondatRecord, ventilatorDefaults) == 8004);
static_assert(offsetof(CondatRecord, hotWaterTable) == 8640 + 4);
static_assert(offsetof(CondatRecord, DHWNTY) == 8728);
static_assert(offsetof(CondatRecord, hotWaterDefaultFactors) == 8748 + 4);
static_assert(offsetof(CondatRecord, hotWaterFactorPairs) == 8768);
static_assert(offsetof(CondatRecord, hotWaterFactorPairs) + 8 * 17 + 8 == 8912);
static_assert(offsetof(CondatRecord, SectSlot) == 9260);
static_assert(offsetof(CondatRecord, LINDEP) == 10244);
static_assert(offsetof(CondatRecord, DHWLFT) == 9376);
static_assert(offsetof(CondatRecord, EETAB) == 9788 + 4);
static_assert(offsetof(CondatRecord, HPPLFC) == 10276);
static_assert(offsetof(CondatRecord, FCCONV) == 10332 + 20 + 4);
static_assert(offsetof(CondatRecord, FCCONV) + 4 * (4 + 5 * 3) == 10332 + 20 * 4 + 4 * 5);  // (5, 4)
static_assert(offsetof(CondatRecord, HPCAPC) == 10716);
static_assert(offsetof(CondatRecord, HPPWRC) == 10716 + 40);
static_assert(offsetof(CondatRecord, PI) == 10796);
static_assert(offsetof(CondatRecord, PISIXT) == 10808);
static_assert(offsetof(CondatRecord, RADDEG) == 10812);
static_assert(offsetof(CondatRecord, CPAIR) == 10816);
static_assert(offsetof(CondatRecord, RHOAIR) == 10820);
static_assert(offsetof(CondatRecord, RHOCP) == 10824);
static_assert(offsetof(CondatRecord, NF) == 10828);

struct CondatcRecord {
    // Material code selected by each code digit item (128 items, 85 used;
    // the thicknesses that go with them are the construction-code unit's).
    Array<Chars<5>, 128> LAYMAT;
    Array<Chars<10>, 6, 10> FAVCOD;     // favourite code strings, kind fastest
    Array<Chars<30>, 6, 10> FAVDSC;     // favourite code descriptions
};

static_assert(sizeof(CondatcRecord) == 3040);
static_assert(offsetof(CondatcRecord, FAVCOD) == 640);
static_assert(offsetof(CondatcRecord, FAVDSC) == 1240);

}  // namespace ovt

OVT_API ovt::CondatRecord CONDAT;
OVT_API ovt::CondatcRecord CONDATC;
