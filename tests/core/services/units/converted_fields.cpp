/*
 * Lists the record fields a unit conversion has to change in the fixture's house, as rows of a
 * name, a conversion rule and field addresses, and computes the imperial value expected under a
 * rule. The input and the results of the house form two separate lists, because the conversion
 * codes can treat them apart. Small helpers turn index lists into addresses inside the global
 * records, so a row follows whatever those records hold when it is read. The indices mirror the
 * components, rooms and foundations the fixture builds: a change there needs the same change here.
 */
#include "tests/core/services/units/converted_fields.h"

#include <utility>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt::testing {
namespace {

using RealFields = std::vector<R4*>;
using Pairs = std::vector<std::pair<int, int>>;

// Both ends are included: range(136, 142) gives seven indices. A first above the last gives an
// empty list.
std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int k = first; k <= last; ++k) out.push_back(k);
    return out;
}

// Collects addresses in the order of the indices. The field function must return a reference into
// a record; the lambdas spell out R4& because a plain lambda would return a copy, whose address
// cannot be taken.
template <typename Field>
RealFields each(const std::vector<int>& indices, Field field) {
    RealFields out;
    for (int k : indices) out.push_back(&field(k));
    return out;
}

template <typename Field>
RealFields eachPair(const Pairs& indices, Field field) {
    RealFields out;
    for (auto [a, b] : indices) out.push_back(&field(a, b));
    return out;
}

// Keeps the order of the parts and does not remove repeats, so a field named in two parts appears
// twice.
RealFields join(std::initializer_list<RealFields> parts) {
    RealFields out;
    for (const RealFields& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// GenDat mixes quantities, so each rule picks its own slots: 1 to 3 are volumes, 8 and 9
// resistances, 10, 11 and 21 temperatures.
RealFields genDat(const std::vector<int>& k) {
    return each(k, [](int i) -> R4& { return RAWDAT.GenDat(i); });
}

// The fixture's components: types with entries, and (type, entry) pairs.
const std::vector<int> kTypes{1, 2, 4, 5, 6, 10, 15, 19, 26};
// The first numbers have to cover the same types as kTypes. Types 1 and 19 have two entries, the
// others one.
const Pairs kEntries{{1, 1}, {1, 2}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {10, 1}, {15, 1}, {19, 1}, {19, 2}, {26, 1}};
// (slot, entry) of the entries of types with a code slot; type 26 is slot 18.
const Pairs kSlotEntries{{1, 1}, {1, 2}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {10, 1}, {15, 1}, {18, 1}};
// Foundation 2 often stands apart in the rows below: its columns 5 and 9 are lengths, while in
// foundations 1 and 3 column 5 is an area and column 9 a resistance.
const std::vector<int> kFoundations{1, 2, 3};

// The entry comes second here but last in SectAD, where the value number stands in the middle.
RealFields sectionData(int row, int e, const std::vector<int>& values) {
    return each(values, [&](int k) -> R4& { return RAWDAT.SectAD(row, k, e); });
}

// Crosses the two lists: three foundations and the columns 26, 38 and 53 give nine fields.
RealFields foundationColumns(const std::vector<int>& foundations, const std::vector<int>& columns) {
    RealFields out;
    for (int f : foundations) {
        for (int m : columns) out.push_back(&BSMT96.rFndatn(f, m));
    }
    return out;
}

RealFields surfaceValues(int v) {
    // The counts behind these are 1, 0 and 2, so even foundation 2, with a count of 0, has three
    // surfaces to convert. One call gives 4 + 3 + 5 = 12 fields for value v: 1 is a resistance, 2
    // and 3 are areas, 4 and 5 loads.
    const Pairs surfaces{{1, 4}, {2, 3}, {3, 5}};  // (foundation, surfaces: count + 3)
    RealFields out;
    for (auto [f, n] : surfaces) {
        for (int b = 1; b <= n; ++b) out.push_back(&BSMT96.surfaceValues(f, v, b));
    }
    return out;
}

// The 24 values of attachment 2 in one plane. The plane decides the rule: 1, 2 and 4 hold areas, 3
// holds lengths.
RealFields attachmentPlane(int p) {
    return each(range(1, 24), [p](int v) -> R4& { return BSMT96.FndAtt(2, v, p); });
}

// Window group 2 with its two entries, the same windows as type 19 in kEntries. Value 4 is a
// resistance; 3, 6, 7 and 8 are lengths.
RealFields windowValue(int k) {
    return each({1, 2}, [k](int w) -> R4& { return RAWDAT.WndRel(2, k, w); });
}

// Rooms: (room, type, entry) of the fixture's room entries.
struct RoomEntry {
    // The middle number is a component type in the entry lists, but a row of the section data in
    // kRoomSectionRows.
    int o, q, e;
};
const std::vector<RoomEntry> kRoomEntries{{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {1, 6, 1}, {1, 19, 1},
                                          {2, 4, 1}, {2, 5, 1}, {2, 8, 1}, {2, 26, 1}};
// The entries of kRoomEntries with a type of 4 or less. Net areas, entry values and entry loads
// use this shorter list, because their tables do not serve the later types; a new room entry of
// type 1 to 4 belongs in both lists.
const std::vector<RoomEntry> kRoomEntriesOfFirstSections{{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {2, 4, 1}};
// (room, section-data row, entry): types 1, 6, 4, 8 and 26.
const std::vector<RoomEntry> kRoomSectionRows{{1, 1, 1}, {1, 3, 1}, {2, 2, 1}, {2, 5, 1}, {2, 11, 1}};

template <typename Field>
RealFields eachRoomEntry(const std::vector<RoomEntry>& entries, Field field) {
    RealFields out;
    for (const RoomEntry& r : entries) out.push_back(&field(r.o, r.q, r.e));
    return out;
}

// Takes the column as a pointer to member, so one helper serves the floor areas, loads and air
// flows of the rooms. It gives rooms 1 and 2, the ones the fixture fills, out of the 32 places.
RealFields roomColumn(Array<R4, 32> RoomdatRecord::*column) {
    return {&(ROOMDAT.*column)(1), &(ROOMDAT.*column)(2)};
}

}  // namespace

// The rows hold for a house with its conditions met, such as a heat pump, a ventilator, a
// basement, a crawl space and a photovoltaic array. Without them some of these fields keep their
// value, and the cut-off temperature HEATPM.TCUTOF is cleared, so a test that turns a condition
// off cannot expect the whole list to convert.
std::vector<ConvertedFields> houseInputFields() {
    // A field belongs in the row of the unit it has in this house, not of the table it lies in.
    // Three temperature rules must be kept apart: temperatures are scaled and shifted by 32, the
    // difference in value47254 is scaled alone, and PV_TempCoef, a value per degree, is divided.
    // CmpRel is indexed by slot and the CALDAT tables by type, so type 26 appears as 18 in the one
    // and as 26 in the others.
    return {
        // Component tables.
        {"gross area of a type", units::kArea, each(kTypes, [](int q) -> R4& { return CALDAT.ARGROS(q); })},
        {"net area of a type", units::kArea, each(kTypes, [](int q) -> R4& { return CALDAT.ARNET(q); })},
        {"resistance of a type", units::kResistance, each(kTypes, [](int q) -> R4& { return CALDAT.RSITYP(q); })},
        {"area of an entry", units::kArea, eachPair(kEntries, [](int q, int e) -> R4& { return CALDAT.ARENT(q, e); })},
        {"resistance of an entry", units::kResistance,
         eachPair(kEntries, [](int q, int e) -> R4& { return CALDAT.ELANET(q, e); })},
        {"component reals", units::kLength,
         join({eachPair(kSlotEntries, [](int s, int e) -> R4& { return RAWDAT.CmpRel(s, 1, e); }),
               eachPair(kSlotEntries, [](int s, int e) -> R4& { return RAWDAT.CmpRel(s, 2, e); })})},
        {"section data, framing forced to one dimension or two given", units::kLength,
         join({sectionData(1, 1, {1, 2, 3}), sectionData(1, 2, {1, 2, 3}), sectionData(2, 1, {1, 2, 3}),
               sectionData(11, 1, {1, 2, 3})})},
        {"section data, framing percentage", units::kLength, sectionData(3, 1, {2})},
        // Windows.
        {"window widths, heights and overhangs", units::kLength,
         join({windowValue(3), windowValue(6), windowValue(7), windowValue(8)})},
        {"window covering resistances", units::kResistance, windowValue(4)},
        {"covering of a window group", units::kResistance, {&CALDAT.WINCOV(2)}},
        // Heights and host net areas.
        {"anemometer, building and flue heights", units::kLength,
         {&RAWDAT.AIMHGT(), &RAWDAT.BLDGHT(), &RAWDAT.FLUEHT()}},
        {"net areas of host entries", units::kArea,
         eachPair({{1, 1}, {1, 2}, {2, 1}, {4, 1}, {5, 1}, {6, 1}}, [](int m, int i) -> R4& {
             // The six pairs are the entries of kEntries with a type up to 6; types 10, 15, 19 and
             // 26 have no host net area in this list.
             return CALDAT.ARNETH(m, i);
         })},
        // Attics.
        {"attic areas", units::kArea, {&RAWDAT.ceilingBlockC(1), &RAWDAT.ceilingBlockC(4)}},
        {"attic resistances", units::kResistance,
         each({2, 3, 5, 6}, [](int d) -> R4& { return RAWDAT.ceilingBlockC(d); })},
        {"attic volume", units::kVolume, {&RAWDAT.ceilingBlockC(8)}},
        // Foundations.
        {"foundation lengths", units::kLength,
         join({foundationColumns(kFoundations, {1, 2, 3, 4, 8, 17, 18}), foundationColumns({2}, {5, 9, 28, 29, 30})})},
        {"foundation areas", units::kArea,
         join({foundationColumns({1, 3}, {5}), foundationColumns(kFoundations, {6, 33, 34, 35, 36, 37, 54, 55, 56})})},
        {"foundation resistances", units::kResistance,
         join({foundationColumns({1, 3}, {9}), foundationColumns(kFoundations, {7, 14, 15, 16, 19})})},
        {"foundation volumes", units::kVolume, foundationColumns(kFoundations, {26, 38, 53})},
        {"foundation loads", units::kPower,
         foundationColumns(kFoundations, {39, 40, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52})},
        {"foundation air flows", units::kAirFlow, foundationColumns(kFoundations, {41, 42})},
        {"surface resistances", units::kResistance, surfaceValues(1)},
        {"surface areas", units::kArea, join({surfaceValues(2), surfaceValues(3)})},
        {"surface loads", units::kPower, join({surfaceValues(4), surfaceValues(5)})},
        {"exposed perimeter", units::kLength, {&BSMT96.rSpecExposed(1, 1)}},
        {"exposed areas", units::kArea,
         {&BSMT96.rSpecExposed(1, 2), &BSMT96.rSpecExposed(1, 3), &BSMT96.rSpecExposed(1, 4)}},
        {"attachment areas", units::kArea, join({attachmentPlane(1), attachmentPlane(2), attachmentPlane(4)})},
        {"attachment lengths", units::kLength, attachmentPlane(3)},
        // Volumes and leakage.
        {"general areas", units::kArea, join({genDat(range(136, 142)), genDat({25, 38, 41, 116}), {&CALDAT.Sarea}})},
        {"volumes", units::kVolume, join({{&RAWDAT.HSEVOL, &CALDAT.VolHse}, genDat({1, 2, 3})})},
        {"leakage areas", units::kSmallArea, {&RAWDAT.LEAKAR, &CALDAT.ELACAL}},
        // Temperatures.
        {"temperatures", units::temperature,
         join({{&RAWDAT.TMAIN, &RAWDAT.TBSMNT, &RAWDAT.TCRAWL, &HEATPM.TCUTOF, &COOLCM.COOLTS, &HRVDAT.HRVT1,
                &HRVDAT.HRVT2, &RAWDAT.DHWTMP(), &RETSCR.PV_NOCT},
               genDat({10, 11, 21}), genDat(range(26, 37)), genDat(range(44, 47)),
               each(range(1, 6), [](int u) -> R4& { return RAWDAT.radiantPanelTemperature(u); })})},
        {"temperature difference", units::difference, {&RAWDAT.value47254}},
        {"value per degree", units::perDegree, {&RETSCR.PV_TempCoef}},
        // Single values.
        {"general length", units::kLength, genDat({15})},
        {"flue diameters", units::kThickness,
         {&RAWDAT.GenDat(23), &RAWDAT.FF(), &RAWDAT.FP1(), &RAWDAT.DHWFLU(1), &RAWDAT.DHWFLU(2), &RAWDAT.SUPFLU(1),
          &RAWDAT.SUPFLU(2), &HRVDAT.DCTDIA(1), &HRVDAT.DCTDIA(2)}},
        {"hot-water use and tank volumes", units::kLiquidVolume,
         {&RAWDAT.DHWUSE, &RAWDAT.DHWVOL(1), &RAWDAT.DHWVOL(2)}},
        {"general resistances", units::kResistance, genDat({8, 9})},
        {"pilot lights and auxiliary heating", units::kPilot,
         {&RAWDAT.DHWPIL(1), &RAWDAT.DHWPIL(2), &RAWDAT.SUPPIL(1), &RAWDAT.SUPPIL(2), &HEATPM.auxHeatingPower}},
        {"supplementary heater areas", units::kArea, {&RAWDAT.SUPARE(1), &RAWDAT.SUPARE(2)}},
        {"duct lengths", units::kLength, {&HRVDAT.DCTLEN(1), &HRVDAT.DCTLEN(2)}},
        {"duct resistances", units::kResistance, {&HRVDAT.DCTRSI(1), &HRVDAT.DCTRSI(2)}},
        {"ventilator energies", units::kEnergy,
         {&HRVDAT.annualVentilationEnergy(1), &HRVDAT.annualVentilationEnergy(2)}},
        {"heating capacities", units::kCapacity,
         join({{&RAWDAT.HTGCAP, &HEATPM.HPcap, &HEATPM.GACAP}, genDat({55, 56})})},
        {"cooling capacity and load", units::kPower, {&COOLCM.COOLCAP, &COOLCM.ACTOTL}},
        {"air flows", units::kAirFlow,
         join({{&COOLCM.ACFLOW, &COOLCM.CLVFLO, &HRVDAT.HRVSUP2, &RAWDAT.VNTFLO, &HRVDAT.HRVSUP, &HRVDAT.HRVEXH},
               genDat({63}),
               eachPair({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}},
                        [](int a, int u) -> R4& { return HRVDAT.fanTable(a, u); })})},
        {"window sums: areas", units::kArea,
         eachPair({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
                   {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9},
                   {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}},
                  [](int i, int u) -> R4& { return SUMMR1.WSUM(i, u, 1); })},
        {"window sums: resistances", units::kResistance,
         eachPair({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
                   {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9},
                   {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}},
                  [](int i, int u) -> R4& { return SUMMR1.WSUM(i, u, 2); })},
        {"photovoltaic area", units::kArea, {&RETSCR.PV_Area()}},
        // Rooms.
        {"room floor areas", units::kArea, roomColumn(&RoomdatRecord::ROOMFA)},
        {"room dimensions", units::kLength,
         eachPair({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}}, [](int o, int i) -> R4& {
             // Three dimensions for each of the two rooms, six fields in all.
             return ROOMDAT.roomDimensions(o, i);
         })},
        {"room section area sums, section 0 with section 4", units::kArea,
         eachPair({{1, 1}, {1, 2}, {2, 4}, {2, 0}}, [](int o, int t) -> R4& { return ROOMDAT.sectionAreaSum(o, t); })},
        {"room host net areas", units::kArea,
         eachPair({{1, 1}, {1, 2}}, [](int o, int h) -> R4& { return ROOMDAT.hostNetArea(o, h); })},
        {"room entry areas", units::kArea,
         join({eachRoomEntry(kRoomEntries, [](int o, int q, int e) -> R4& { return ROOMDAT.ROOMAR(o, q, e); }),
               eachRoomEntry(kRoomEntriesOfFirstSections,
                             [](int o, int q, int e) -> R4& { return ROOMDAT.ROOMNA(o, q, e); })})},
        {"room entry resistances", units::kResistance,
         eachRoomEntry(kRoomEntries, [](int o, int q, int e) -> R4& { return ROOMDAT.ROOMRS(o, q, e); })},
        {"room entry values", units::kLength,
         join({eachRoomEntry(kRoomEntriesOfFirstSections,
                             [](int o, int s, int e) -> R4& { return ROOMDAT.entryValues(o, s, 1, e); }),
               eachRoomEntry(kRoomEntriesOfFirstSections,
                             [](int o, int s, int e) -> R4& { return ROOMDAT.entryValues(o, s, 2, e); })})},
        {"room section data", units::kLength,
         join({eachRoomEntry(kRoomSectionRows,
                             [](int o, int r, int e) -> R4& { return ROOMDAT.sectionData(o, r, 1, e); }),
               eachRoomEntry(kRoomSectionRows,
                             [](int o, int r, int e) -> R4& { return ROOMDAT.sectionData(o, r, 2, e); })})},
        {"room window sizes", units::kLength,
         each({3, 6, 7, 8}, [](int k) -> R4& { return ROOMDAT.windowValues(1, 2, k, 1); })},
        {"room window covering", units::kResistance, {&ROOMDAT.windowValues(1, 2, 4, 1)}},
    };
}

// These fields change with the results codes, and with the house codes only while
// RAWDAT.resultsFlag() is set. Some lie in the same tables as the input: GenDat 22, 79, 114, 115
// and 119 are results, and none of them is in the input list, so each slot has one owner.
std::vector<ConvertedFields> resultFields() {
    const std::vector<int> months = range(1, 12);
    // Similar names can carry different units: BSMHL and BSMHG are loads, BSMHL2 and BSMHG2 air
    // flows. In fuelUse the first index decides the rule: 2 is a gas volume with a tenth of the
    // factor, 3 and 4 are liquid volumes, 5 is a mass. The second index of ROOMLD and ROOMWL
    // selects one of two loads, and both are listed.
    return {
        {"annual losses and balance sums", units::kEnergy,
         join({each(range(1, 27), [](int k) -> R4& { return CALDAT.CMPANN(k); }),
               each(range(1, 4), [](int k) -> R4& { return CALDAT.ANNBAL(k); })})},
        {"basement energies", units::kEnergy, {&RAWDAT.GenDat(22), &CALDAT.AUXADD(1, 13), &CALDAT.AUXADD(2, 13)}},
        {"basement and crawl-space temperatures", units::temperature,
         join({each(months, [](int m) -> R4& { return PARM.TBSMON(m); }),
               each(months, [](int m) -> R4& { return CALDAT.TCRAWLM(m); })})},
        {"required ventilation capacity", units::kAirFlow, genDat({79})},
        {"end uses", units::kEnergy,
         join({each(range(1, 22), [](int k) -> R4& { return SUMMR1.ENDUSE(k); }),
               each(range(1, 10), [](int k) -> R4& { return SUMMR1.endUseTail(k); })})},
        {"natural gas", units::timesTenth(units::Kind::GasVolume),
         each(range(1, 5), [](int c) -> R4& { return SUMMR1.fuelUse(2, c); })},
        {"oil and propane", units::kLiquidVolume,
         join({each(range(1, 5), [](int c) -> R4& { return SUMMR1.fuelUse(3, c); }),
               each(range(1, 5), [](int c) -> R4& { return SUMMR1.fuelUse(4, c); })})},
        {"wood", units::kMass, each(range(1, 5), [](int c) -> R4& { return SUMMR1.fuelUse(5, c); })},
        {"window losses", units::kEnergy,
         eachPair({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9},
                   {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}, {2, 9},
                   {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}, {3, 8}, {3, 9}},
                  [](int i, int u) -> R4& { return SUMMR1.QWINORI(i, u); })},
        {"room entry loads", units::kPower,
         join({eachRoomEntry(kRoomEntriesOfFirstSections,
                             [](int o, int q, int e) -> R4& { return ROOMDAT.ROOMLD(o, 1, q, e); }),
               eachRoomEntry(kRoomEntriesOfFirstSections,
                             [](int o, int q, int e) -> R4& { return ROOMDAT.ROOMLD(o, 2, q, e); }),
               {&ROOMDAT.ROOMWL(1, 1, 2, 1), &ROOMDAT.ROOMWL(1, 2, 2, 1)}})},
        {"room loads", units::kPower,
         join({roomColumn(&RoomdatRecord::ROOMHL), roomColumn(&RoomdatRecord::ROOMHG),
               roomColumn(&RoomdatRecord::ROOMTL), roomColumn(&RoomdatRecord::ROOMTG),
               roomColumn(&RoomdatRecord::ROOMPG), roomColumn(&RoomdatRecord::ROOMAG),
               roomColumn(&RoomdatRecord::ROOMVL), roomColumn(&RoomdatRecord::ROOMVG),
               roomColumn(&RoomdatRecord::ROOMFL), roomColumn(&RoomdatRecord::ROOMFG)})},
        {"room air flows", units::kAirFlow,
         join({roomColumn(&RoomdatRecord::ROOMHF), roomColumn(&RoomdatRecord::ROOMCF)})},
        {"design loads", units::kPower,
         join({{&ROOMDAT.VENTHL, &ROOMDAT.VENTHG, &ROOMDAT.FNDTHL, &ROOMDAT.FNDTHG, &ROOMDAT.TOTHL, &ROOMDAT.TOTHG,
                &ROOMDAT.TOTCLD, &ROOMDAT.BSMHL, &ROOMDAT.BSMHG, &RAWDAT.GenDat(114)},
               each(range(1, 3), [](int i) -> R4& { return ROOMDAT.FNDHL(i); }),
               each(range(1, 3), [](int i) -> R4& { return ROOMDAT.FNDHG(i); })})},
        {"design areas", units::kArea, join({{&ROOMDAT.TOTFLA}, genDat({115, 119})})},
        {"house air flows", units::kAirFlow,
         {&ROOMDAT.TOTHAF, &ROOMDAT.TOTCAF, &ROOMDAT.TOTCF2, &ROOMDAT.BSMHL2, &ROOMDAT.BSMHG2}},
        {"photovoltaic radiation", units::kRadiation,
         join({each(months, [](int m) -> R4& { return RETSCR.PV_MonRad(m); }),
               {&RETSCR.PV_AnnHorRad, &RETSCR.PV_AnnRad}})},
        {"photovoltaic annual temperature", units::temperature, {&RETSCR.PV_AnnTemp}},
    };
}

// Works out the expected value apart from CONVRT, sharing only the factor table with it. It covers
// the direction to imperial alone.
float toImperial(float value, units::Rule rule) {
    // The kind number doubled gives the even slot, the factor to imperial: slot 24 for air flow
    // means kind 12. The three degree forms below do not use the factor.
    const float factor = CONDAT.CNVFAC(2 * static_cast<int>(rule.kind));
    switch (rule.form) {
        case units::Rule::Form::Factor:
            return value * factor;
        case units::Rule::Form::FactorAndTenth:
            // The factor is reduced first; in float arithmetic another grouping may round
            // differently in the last digit.
            return value * (factor * 0.1f);
        case units::Rule::Form::Temperature:
            // 5 gives 9 + 32 = 41.
            return value * 1.8f + 32.0f;
        case units::Rule::Form::Difference:
            // No shift by 32: a difference of 10 degrees becomes 18, where the temperature rule
            // would give 50.
            return value * 1.8f;
        case units::Rule::Form::PerDegree:
            // An imperial degree is the smaller one, so a value per degree shrinks: 0.9 becomes
            // 0.5.
            return value / 1.8f;
    }
    // Reached only by a form outside the five cases, which leaves the value unchanged.
    return value;
}

}  // namespace ovt::testing
