// RAWDAT, the numbers of one house as entered: section data and component
// values, windows, general reals GenDat and design switches GenDes, the
// house's temperatures, volumes and counts. The host and the house files
// address it by byte position; 4-byte values sit at even, not 4-aligned,
// offsets (TMAIN at 47242), which the field types allow.
//
// Component model: up to 64 entries of each component type t = 1..26
// (1 ceilings, 2 main walls, 3 doors, 4 exposed floors, 14 basement floor
// headers, 15 pony walls, 18..25 the eight window groups, 26 a kind kept in
// code slot 18); NCOMP(t) counts them.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t componentTypes = 26;
inline constexpr std::size_t maxEntries = 64;   // entries of each component type
inline constexpr std::size_t codeSlots = 18;    // types 1..17, and 26 in slot 18
inline constexpr std::size_t windowGroups = 8;
inline constexpr std::size_t lastGenDes = 324;  // GenDes(k) reaches VNTTYP
inline constexpr std::size_t lastGenDat = 366;  // GenDat(k) reaches the heater table

// The program modes of a house (programMode(), GenDes(87)); their labels are
// the items of selection list 37. A mode outside 1..7 is taken as the
// general mode.
enum ProgramMode : int16_t {
    kGeneralMode = 1,                  // the house as entered
    kNewHouseRating = 2,               // rating runs on the standard inputs
    kExistingHouseRating = 3,          // calculated as mode 5
    kStandardConditions = 4,           // standard operating conditions, no rating
    kExistingHouseStandardInputs = 5,  // standard inputs, rating runs and the target adjustment
    kNotCalculated = 6,                // the standard inputs without a rating calculation
    kCustomisedRating = 7,             // the rating run of the customised editions
};

// The mode a calculation of program mode m runs in, and whose standard
// inputs it takes: the existing-house rating runs as mode 5.
constexpr int32_t runModeOf(int32_t m) {
    return m == kExistingHouseRating ? int32_t{kExistingHouseStandardInputs} : m;
}

struct RawdatRecord {
    Array<R4, 11, 3, maxEntries> SectAD;           // section data (row SectSlot(t), value, entry)
    Array<R4, maxEntries> RoofSlp;                 // roof slope of each ceiling, rise over run
    Array<R4, maxEntries> ceilingBlockB;           // one value per ceiling
    Array<R4, codeSlots, 2, maxEntries> CmpRel;    // two reals per component entry (slot, k, entry)
    Array<R4, windowGroups, 8, maxEntries> WndRel; // eight reals per window (group, k, window)
    Array<R4, 10> ceilingBlockC;
    Array<R4, 18> workValues34600;
    // Written by the calculation set-up (positions within the working values).
    R4 HORANN;                                     // sum of the monthly horizontal radiation
    R4 DHWANN;                                     // annual hot-water energy, MJ
    R4 MASSDT;                                     // thermal-mass temperature swing, K
    Array<R4, 3> workValues34684;
    Array<R4, 12> DHWdat;                          // hot-water values
    Array<R4, 8, 12> DHWmDat;                      // monthly hot-water table
    Array<I2, 4> AIMSIT;                           // terrain and shielding classes (new house: 3, 7, 3, 2)
    Array<R4, 2> workValues35136;
    Array<R4, 8> houseValues35144;                 // (2) the ceiling height checked by the load
    Array<R4, 256> GenDatValues;                   // GenDat(1..256); GenDat(k) reads on past them
    Array<R4, 5, 12> SUPPCT;                       // monthly percentages of five systems
    Array<R4, 2, 2, 10> radiantValues;             // radiant panels, 16 bytes each
    Array<R4, 2, 5> supplementaryHeaters;          // per heater: area, capacity, efficiency, pilot, flue
    Array<I2, 2, 2, 10> radiantSettings;
    Array<I2, 2, 8> supplementaryHeaterSettings;
    Array<I2, 5> workValues36752;
    Array<R4, 3, 8, 3> values36762;
    Array<R4, 3, 8, 5, 3> values37050;
    Array<I2, 3, 8, 2> settings38490;
    Array<I2, 3, 8, 5> settings38586;
    Array<I2, 2, 12> applianceSettings;            // per appliance: fuel, zone (new house: all 1)
    Array<I2, maxEntries> LinRef;                  // foundation of each pony wall
    Array<I2, maxEntries> HdrFnd;                  // foundation of each floor header
    Array<R4, 3, 12> applianceValues;              // per appliance; (1) the daily energy, MJ
    Array<I2, 8> nDHWtyp;                          // hot-water settings (new house: 0, 0, 0, 0, 1, 1, 2, 2)
    Array<I2, windowGroups, maxEntries> WndInt;    // one integer per window (group, window)
    Array<I2, codeSlots, 3, maxEntries> CmpInt;    // three integers per component entry (slot, k, entry)
    Array<I2, 8> ceilingBlockD;
    R4 TMAIN;                                      // main-floor temperature
    R4 TBSMNT;                                     // basement temperature
    R4 TCRAWL;                                     // crawl-space temperature
    R4 value47254;                                 // a temperature difference
    R4 HSEVOL;                                     // house volume
    R4 VNTFLO;
    R4 VNTACH;
    R4 ABSVL1;
    R4 BLDAY;
    R4 DHWUSE;
    R4 HTGCAP;                                     // heating output capacity
    R4 BLFAC;
    R4 AIR50P;                                     // air change rate at 50 Pa
    R4 LEAKAR;                                     // leakage area
    R4 value47298;
    R4 BSMFRC;
    R4 BLXTRA;
    Array<R4, 4> values47310;                      // (4) the steady-state heating efficiency, percent
    Array<R4, 3> OCCPCT;
    Array<I2, componentTypes> NCOMP;               // entries of each component type, at most 64
    Array<I2, 4> settings47390;                    // (new house: 1, 1, 1, 1)
    Array<I2, 4> heatingSettings;                  // heating type, hot-water count and indexes
    Array<I2, 8> roomCounts;
    Array<I2, 256> GenDesWords;                    // GenDes(1..256); GenDes(k) reads on past them
    Array<I2, 3> designWords257;                   // GenDes(257..259) (new house: 2, 2, 0)
    Array<I2, 5, 12> FRSel;                        // fuel-rate pick of fuel j in rate row i (j, i)
    I2 WTHRF;                                      // GenDes(320), weather location; negative a user weather file, 0 none
    I2 WTHREG;                                     // GenDes(321), region of the weather location
    I2 RPTKND;                                     // report kind of the house, written by the host
    I2 HTGSUB;                                     // heating equipment type (new house: 1)
    I2 VNTTYP;                                     // ventilation type
    Array<R4, maxEntries> workValues48070;
    Array<R4, 4, 4> workValues48326;
    Array<I2, 481> workValues48390;

    // GenDes(k), k = 1..324, the I2 at byte 47420 + 2k. Past the 256 words
    // of GenDesWords the same numbering reaches the words stored after them:
    // 257..259 designWords257, 260..319 FRSel, then WTHRF, WTHREG, RPTKND,
    // HTGSUB and VNTTYP.
    I2& GenDes(std::size_t k) noexcept {
        assert(k >= 1 && k <= lastGenDes);
        if (k <= 256) return GenDesWords.v[k - 1];
        if (k <= 259) return designWords257.v[k - 257];
        if (k <= 319) return FRSel.v[k - 260];
        I2* const tail[] = {&WTHRF, &WTHREG, &RPTKND, &HTGSUB, &VNTTYP};
        return *tail[k - 320];
    }
    const I2& GenDes(std::size_t k) const noexcept { return const_cast<RawdatRecord*>(this)->GenDes(k); }

    // GenDat(k), k = 1..366, the R4 at byte 35172 + 4k. Past the 256 values
    // of GenDatValues the numbering reaches 257..316 SUPPCT, 317..356
    // radiantValues and 357..366 supplementaryHeaters.
    R4& GenDat(std::size_t k) noexcept {
        assert(k >= 1 && k <= lastGenDat);
        if (k <= 256) return GenDatValues.v[k - 1];
        if (k <= 316) return SUPPCT.v[k - 257];
        if (k <= 356) return radiantValues.v[k - 317];
        return supplementaryHeaters.v[k - 357];
    }
    const R4& GenDat(std::size_t k) const noexcept { return const_cast<RawdatRecord*>(this)->GenDat(k); }

    // The results flag GenDes(13), the status of the last calculation: above
    // 0 while the calculation records hold the results of a complete run, 0
    // when there are none or the run failed, -522 when the run had to raise
    // the entered heating capacity.
    I2& resultsFlag() noexcept { return GenDes(13); }
    const I2& resultsFlag() const noexcept { return GenDes(13); }
    // The program mode GenDes(87), one of ProgramMode.
    I2& programMode() noexcept { return GenDes(87); }
    const I2& programMode() const noexcept { return GenDes(87); }
    // The number of years of the house's reconciliation GenDes(90), 1..4
    // once the house was reconciled.
    I2& reconciliationYears() noexcept { return GenDes(90); }
    const I2& reconciliationYears() const noexcept { return GenDes(90); }
    // The region and location the house had before the energy-code mode
    // switch took it to a code city, GenDes(74) and GenDes(75).
    I2& regionBeforeCodeCity() noexcept { return GenDes(74); }
    I2& locationBeforeCodeCity() noexcept { return GenDes(75); }

    // Named values inside the arrays above, as the calculation and the unit
    // conversion address them (hot-water system s, supplementary heater s and
    // radiant panel e count from 1).
    R4& DHWOCC() noexcept { return DHWdat(1); }                          // occupants of the hot-water model
    R4& DHWTMP() noexcept { return DHWdat(2); }                          // hot-water temperature
    R4& DHWMON(std::size_t k, std::size_t m) noexcept { return DHWmDat(k, m); }
    I2& ABSOP1() noexcept { return GenDes(14); }                         // absorptance option (list 88)
    I2& ABSOP2() noexcept { return ceilingBlockD(7); }                   // second absorptance option
    R4& ABSVL2() noexcept { return ceilingBlockC(7); }                   // its absorptance
    I2& HTGTYP() noexcept { return heatingSettings(1); }                 // heating equipment type
    // Window j of wall group g: correction factor, solar heat gain factor,
    // height, overhang depth and the overhang's offset above the window top.
    R4& WINCF(std::size_t g, std::size_t j) noexcept { return WndRel(g, 2, j); }
    R4& WINSHG(std::size_t g, std::size_t j) noexcept { return WndRel(g, 5, j); }
    R4& WINHT(std::size_t g, std::size_t j) noexcept { return WndRel(g, 6, j); }
    R4& OHDEP(std::size_t g, std::size_t j) noexcept { return WndRel(g, 7, j); }
    R4& OHOFF(std::size_t g, std::size_t j) noexcept { return WndRel(g, 8, j); }
    R4& DHWPIL(std::size_t s) noexcept { return DHWdat(4 + s); }         // pilot energy, MJ a day
    R4& DHWFLU(std::size_t s) noexcept { return DHWdat(6 + s); }         // flue diameter, mm
    R4& DHWVOL(std::size_t s) noexcept { return DHWdat(8 + s); }         // tank volume
    R4& AIMHGT() noexcept { return houseValues35144(1); }                // anemometer height, m
    R4& BLDGHT() noexcept { return houseValues35144(2); }                // building height, m
    R4& FLUEHT() noexcept { return houseValues35144(3); }                // flue height, m
    R4& FF() noexcept { return houseValues35144(7); }                    // flue diameter, mm
    R4& FP1() noexcept { return houseValues35144(8); }                   // flue diameter, mm
    R4& wallLeakageShare() noexcept { return houseValues35144(5); }      // share of the leakage area in the walls
    R4& floorLeakageShare() noexcept { return houseValues35144(6); }     // share in the floor
    R4& SUPARE(std::size_t s) noexcept { return supplementaryHeaters(s, 1); }  // floor area served
    R4& SUPCAP(std::size_t s) noexcept { return supplementaryHeaters(s, 2); }  // capacity, kW or Btu/h (SUPUNT)
    R4& SUPPIL(std::size_t s) noexcept { return supplementaryHeaters(s, 4); }
    R4& SUPFLU(std::size_t s) noexcept { return supplementaryHeaters(s, 5); }  // flue diameter, mm
    // Hot-water system s: equipment type, fuel, system order, energy factor
    // and the seasonal efficiency the hot-water model leaves (percent); the
    // rating of a solar hot-water system.
    I2& DHWEQP(std::size_t s) noexcept { return nDHWtyp(s); }
    I2& DHWFUL(std::size_t s) noexcept { return nDHWtyp(2 + s); }
    I2& DHWIDX(std::size_t s) noexcept { return heatingSettings(2 + s); }
    I2& DHWLOC(std::size_t s) noexcept { return nDHWtyp(6 + s); }       // location, list 100
    R4& DHWEF(std::size_t s) noexcept { return DHWdat(10 + s); }
    R4& DHWEFF(std::size_t s) noexcept { return DHWdat(2 + s); }
    R4& CSIARA() noexcept { return value47298; }
    // Supplementary heater s: efficiency (percent) and fuel; appliance a:
    // fuel and daily energy, MJ.
    R4& SUPEFF(std::size_t s) noexcept { return supplementaryHeaters(s, 3); }
    I2& SUPFUL(std::size_t s) noexcept { return supplementaryHeaterSettings(s, 1); }
    // Supplementary heater s: system type (1..6 give its monthly share),
    // location (1 main floors, 2 basement; list 305), capacity unit (2 Btu/h).
    I2& SUPTYP(std::size_t s) noexcept { return supplementaryHeaterSettings(s, 4); }
    I2& SUPLOC(std::size_t s) noexcept { return supplementaryHeaterSettings(s, 5); }
    I2& SUPUNT(std::size_t s) noexcept { return supplementaryHeaterSettings(s, 6); }
    I2& APLFUL(std::size_t a) noexcept { return applianceSettings(1, a); }
    R4& APLMJD(std::size_t a) noexcept { return applianceValues(1, a); }
    R4& radiantPanelTemperature(std::size_t e) noexcept { return radiantValues(1, 1, e); }
    R4& radiantPanelShare(std::size_t e) noexcept { return radiantValues(1, 2, e); }  // percent
    // Leakage shares of the ceiling, the walls and the floor.
    R4& FRCCEL() noexcept { return houseValues35144(4); }
    R4& FRCWAL() noexcept { return houseValues35144(5); }
    R4& FRCFLR() noexcept { return houseValues35144(6); }
    R4& FP2() noexcept { return GenDat(23); }                            // flue diameter, mm
    R4& FUREFF() noexcept { return values47310(4); }                     // furnace efficiency, percent
    I2& NDHW() noexcept { return heatingSettings(2); }                   // hot-water systems
    // Monthly operating percentage of the scheduled fans.
    R4& SCHPCT(std::size_t m) noexcept { return SUPPCT(2, m); }
    // Room counts of the required ventilation capacity: five kinds of room,
    // the basement rooms and the total.
    I2& ROOMCT(std::size_t k) noexcept { assert(k >= 1 && k <= 5); return roomCounts(k); }
    I2& BSMRM() noexcept { return roomCounts(6); }
    I2& NROOMS() noexcept { return roomCounts(8); }
    // Attic: the nine values stand in ceilingBlockC(1..9) in this order:
    // gable-end area, its two layer resistances, roof area, its two layer
    // resistances, roof absorptance, attic volume and air-change rate. Their
    // codes and counts stand in ceilingBlockD.
    R4& ATCGBL() noexcept { return ceilingBlockC(1); }                   // gable-end area, m2
    R4& ATCROF() noexcept { return ceilingBlockC(4); }                   // roof area, m2
    R4& ATCVOL() noexcept { return ceilingBlockC(8); }                   // attic volume, m3
    R4& ATCACH() noexcept { return ceilingBlockC(9); }                   // attic air changes per hour
    // Attic terms of the calculation: ATTTRM(m), the monthly attic
    // temperature term, and the coefficients AtticC(1..6) after it.
    R4& ATTTRM(std::size_t m) noexcept { assert(m >= 1 && m <= 12); return workValues34600(m); }
    R4& ATSOL(std::size_t m) noexcept { return ATTTRM(m); }             // the attic's solar term
    R4& AtticC(std::size_t k) noexcept { assert(k >= 1 && k <= 6); return workValues34600(12 + k); }
    // Layer resistance k: 1, 2 the gable ends' two layers, 3, 4 the roof's.
    R4& RSCLG(std::size_t k) noexcept { assert(k >= 1 && k <= 4); return ceilingBlockC(k <= 2 ? k + 1 : k + 2); }
    // Flat and cathedral ceilings: conductance with their outer layers, W/K,
    // and their mean RSI.
    R4& CATUA() noexcept { return workValues34600(17); }
    R4& CATRSI() noexcept { return workValues34600(18); }
    I2& NATCLG() noexcept { return ceilingBlockD(1); }                   // attic ceilings
    I2& NFLCLG() noexcept { return ceilingBlockD(2); }                   // flat ceilings
    I2& ATCCOD(std::size_t k) noexcept { assert(k >= 1 && k <= 4); return ceilingBlockD(2 + k); }
    I2& ATCSW() noexcept { return ceilingBlockD(8); }                    // 2: attic values entered

    // Names other units use for the same storage.
    Array<R4, maxEntries>& CLGSLP() noexcept { return RoofSlp; }
    Array<R4, codeSlots, 2, maxEntries>& WCFrel() noexcept { return CmpRel; }
    Array<R4, codeSlots, 2, maxEntries>& SectDim() noexcept { return CmpRel; }
    Array<R4, codeSlots, 2, maxEntries>& CMPVAL() noexcept { return CmpRel; }
    Array<R4, windowGroups, 8, maxEntries>& WinDim() noexcept { return WndRel; }
    Array<R4, windowGroups, 8, maxEntries>& WINVAL() noexcept { return WndRel; }
    Array<R4, 5, 12>& MONTAB() noexcept { return SUPPCT; }
    Array<I2, maxEntries>& K15FND() noexcept { return LinRef; }
    Array<I2, windowGroups, maxEntries>& WinNum() noexcept { return WndInt; }
    Array<I2, windowGroups, maxEntries>& NWIN() noexcept { return WndInt; }
    Array<I2, codeSlots, 3, maxEntries>& WCFint() noexcept { return CmpInt; }
    Array<I2, codeSlots, 3, maxEntries>& SectInt() noexcept { return CmpInt; }
    Array<I2, codeSlots, 3, maxEntries>& CMPOPT() noexcept { return CmpInt; }
    R4& VENTR2() noexcept { return VNTFLO; }
    R4& VENTRT() noexcept { return VNTACH; }
    R4& SHCAP() noexcept { return HTGCAP; }
    Array<I2, componentTypes>& NTRIES() noexcept { return NCOMP; }
    Array<I2, componentTypes>& SectNum() noexcept { return NCOMP; }
    Array<I2, 5, 12>& FCSEL() noexcept { return FRSel; }

    // Names the house report gives to words of this record. The attic's
    // counts, selectors and values stand in ceiling blocks D and C (see the
    // attic names above); RAWV12 is the second absorptance option that
    // follows the selectors, AtcVal(7) its absorptance.
    // NumComp(t) reads on past the 26 counts into the words that follow
    // them, as the exports number them: 27..30 settings47390, 31..34 the
    // heating settings (31 HTFUEL, 32 NDHWS, 33 PDHWS), 35..42 the room counts.
    I2& NumComp(std::size_t t) noexcept {
        assert(t >= 1 && t <= 42);
        if (t <= componentTypes) return NCOMP(t);
        if (t <= 30) return settings47390(t - 26);
        if (t <= 34) return heatingSettings(t - 30);
        return roomCounts(t - 34);
    }
    I2& PonyFnd(std::size_t j) noexcept { return LinRef(j); }
    R4& RFSLOP(std::size_t j) noexcept { return RoofSlp(j); }
    I2& AtcCnt(std::size_t k) noexcept { assert(k >= 1 && k <= 2); return ceilingBlockD(k); }
    I2& AtcSel(std::size_t k) noexcept { assert(k >= 1 && k <= 4); return ceilingBlockD(2 + k); }
    R4& AtcVal(std::size_t k) noexcept { assert(k >= 1 && k <= 9); return ceilingBlockC(k); }
    I2& RAWV12() noexcept { return ceilingBlockD(7); }
    R4& RAWV11() noexcept { return ABSVL1; }                              // absorptance of option GenDes(14)
    R4& RAWV04() noexcept { return value47254; }                          // the temperature difference after TCRAWL
    R4& RAWV06() noexcept { return BSMFRC; }                              // basement share of the internal gains
    R4& HSEQ62() noexcept { return BLFAC; }                               // occupants' gains, kWh a day
    R4& BASLOD() noexcept { return BLDAY; }                               // daily base electrical load before fans, kWh
    R4& EXTUSE() noexcept { return BLXTRA; }                              // daily exterior electrical use, kWh
    // The seasonal heating efficiency (a fraction) the balance leaves for
    // a house without a heat pump.
    R4& HTGEFF() noexcept { return values47310(1); }
    // Four reals from byte 47322: (1) the steady-state heating efficiency,
    // percent (FUREFF); (2..4) the occupant groups' shares of time at home,
    // percent (OCCPCT), printed after the occupant counts GenDes(257..259).
    R4& RAWV07(std::size_t i) noexcept {
        assert(i >= 1 && i <= 4);
        return i == 1 ? values47310(4) : OCCPCT(i - 1);
    }

    // Names the systems and energy sections of the house report give to
    // words of this record. Heating: the primary fuel 1..5 and the heating
    // capacity; hot water: the system count, the system shown first and the
    // one shown second, each system's equipment type, and the hot-water
    // values (DHWdat); RAWV03(i) are the four settings after the two fuels,
    // (3) and (4) the tank locations.
    I2& HTFUEL() noexcept { return heatingSettings(1); }
    I2& HTTYPE() noexcept { return HTGSUB; }                            // heating equipment type, list HTLIST(HTFUEL)
    I2& SpcFuel() noexcept { return heatingSettings(1); }               // space-heating fuel 1..5
    R4& RAWV05() noexcept { return HTGCAP; }
    I2& NDHWS() noexcept { return heatingSettings(2); }
    I2& PDHWS() noexcept { return heatingSettings(3); }
    I2& SDHWS() noexcept { return heatingSettings(4); }
    I2& DHWTYP(std::size_t s) noexcept { return nDHWtyp(s); }
    R4& DHWVAL(std::size_t k) noexcept { return DHWdat(k); }
    I2& RAWV03(std::size_t i) noexcept { assert(i >= 1 && i <= 4); return nDHWtyp(4 + i); }
    // Air leakage and ventilation: the four terrain and shielding classes,
    // the eight house values from byte 35144 (anemometer and building
    // heights, flue height, the three leakage shares, flue diameters), the
    // ventilation rate and flow, and the exhaust devices of the required
    // capacity by type (6 the basement rooms).
    I2& RAWV01(std::size_t i) noexcept { return AIMSIT(i); }
    R4& RAWV02(std::size_t i) noexcept { return houseValues35144(i); }
    R4& RAWV08() noexcept { return VNTACH; }
    R4& RAWV09() noexcept { return VNTFLO; }
    I2& EXHCNT(std::size_t t) noexcept { assert(t >= 1 && t <= 6); return roomCounts(t); }
    // Supplementary heater k: its items SUPI2(k, j), j = 1..7, follow its
    // fuel SUPFUL(k). Radiant heating entry (i, j): its kind and its count.
    I2& SUPI2(std::size_t k, std::size_t j) noexcept { assert(j >= 1 && j <= 7); return supplementaryHeaterSettings(k, j + 1); }
    I2& RADI2(std::size_t i, std::size_t j) noexcept { return radiantSettings(i, 1, j); }
    I2& RADCNT(std::size_t i, std::size_t j) noexcept { return radiantSettings(i, 2, j); }
    // Energy results: the daily hot-water draw, the rating of a solar
    // hot-water system, and the first two appliance entries as the two
    // extra appliances: kind (fuel, list 96), location (list 100) and
    // energy, MJ a day.
    R4& DHWLPD() noexcept { return DHWUSE; }
    R4& DHWVA3() noexcept { return value47298; }
    I2& XAPKND(std::size_t k) noexcept { assert(k == 1 || k == 2); return applianceSettings(1, k); }
    I2& XAPSEL(std::size_t k) noexcept { assert(k == 1 || k == 2); return applianceSettings(2, k); }
    R4& XAPVAL(std::size_t k) noexcept { assert(k == 1 || k == 2); return applianceValues(1, k); }
};

static_assert(sizeof(RawdatRecord) == 49352);
static_assert(offsetof(RawdatRecord, SectAD) == 0);
static_assert(offsetof(RawdatRecord, RoofSlp) == 8448);
static_assert(offsetof(RawdatRecord, ceilingBlockB) == 8704);
static_assert(offsetof(RawdatRecord, CmpRel) == 8960);
static_assert(offsetof(RawdatRecord, WndRel) == 18176);
static_assert(offsetof(RawdatRecord, ceilingBlockC) == 34560);
static_assert(offsetof(RawdatRecord, workValues34600) == 34600);
static_assert(offsetof(RawdatRecord, HORANN) == 34672);
static_assert(offsetof(RawdatRecord, DHWANN) == 34676);
static_assert(offsetof(RawdatRecord, MASSDT) == 34680);
static_assert(offsetof(RawdatRecord, DHWdat) == 34696);
static_assert(offsetof(RawdatRecord, DHWmDat) == 34744);
static_assert(offsetof(RawdatRecord, AIMSIT) == 35128);
static_assert(offsetof(RawdatRecord, workValues35136) == 35136);
static_assert(offsetof(RawdatRecord, houseValues35144) == 35144);
static_assert(offsetof(RawdatRecord, GenDatValues) == 35176);
static_assert(offsetof(RawdatRecord, SUPPCT) == 36200);
static_assert(offsetof(RawdatRecord, radiantValues) == 36440);
static_assert(offsetof(RawdatRecord, supplementaryHeaters) == 36600);
static_assert(offsetof(RawdatRecord, radiantSettings) == 36640);
static_assert(offsetof(RawdatRecord, supplementaryHeaterSettings) == 36720);
static_assert(offsetof(RawdatRecord, workValues36752) == 36752);
static_assert(offsetof(RawdatRecord, values36762) == 36762);
static_assert(offsetof(RawdatRecord, values37050) == 37050);
static_assert(offsetof(RawdatRecord, settings38490) == 38490);
static_assert(offsetof(RawdatRecord, settings38586) == 38586);
static_assert(offsetof(RawdatRecord, applianceSettings) == 38826);
static_assert(offsetof(RawdatRecord, LinRef) == 38874);
static_assert(offsetof(RawdatRecord, HdrFnd) == 39002);
static_assert(offsetof(RawdatRecord, applianceValues) == 39130);
static_assert(offsetof(RawdatRecord, nDHWtyp) == 39274);
static_assert(offsetof(RawdatRecord, WndInt) == 39290);
static_assert(offsetof(RawdatRecord, CmpInt) == 40314);
static_assert(offsetof(RawdatRecord, ceilingBlockD) == 47226);
static_assert(offsetof(RawdatRecord, TMAIN) == 47242);
static_assert(offsetof(RawdatRecord, TBSMNT) == 47246);
static_assert(offsetof(RawdatRecord, TCRAWL) == 47250);
static_assert(offsetof(RawdatRecord, value47254) == 47254);
static_assert(offsetof(RawdatRecord, HSEVOL) == 47258);
static_assert(offsetof(RawdatRecord, VNTFLO) == 47262);
static_assert(offsetof(RawdatRecord, VNTACH) == 47266);
static_assert(offsetof(RawdatRecord, ABSVL1) == 47270);
static_assert(offsetof(RawdatRecord, BLDAY) == 47274);
static_assert(offsetof(RawdatRecord, DHWUSE) == 47278);
static_assert(offsetof(RawdatRecord, HTGCAP) == 47282);
static_assert(offsetof(RawdatRecord, BLFAC) == 47286);
static_assert(offsetof(RawdatRecord, AIR50P) == 47290);
static_assert(offsetof(RawdatRecord, LEAKAR) == 47294);
static_assert(offsetof(RawdatRecord, value47298) == 47298);
static_assert(offsetof(RawdatRecord, BSMFRC) == 47302);
static_assert(offsetof(RawdatRecord, BLXTRA) == 47306);
static_assert(offsetof(RawdatRecord, values47310) == 47310);
static_assert(offsetof(RawdatRecord, OCCPCT) == 47326);
static_assert(offsetof(RawdatRecord, NCOMP) == 47338);
static_assert(offsetof(RawdatRecord, settings47390) == 47390);
static_assert(offsetof(RawdatRecord, heatingSettings) == 47398);
static_assert(offsetof(RawdatRecord, roomCounts) == 47406);
static_assert(offsetof(RawdatRecord, GenDesWords) == 47422);
static_assert(offsetof(RawdatRecord, designWords257) == 47934);
static_assert(offsetof(RawdatRecord, FRSel) == 47940);
static_assert(offsetof(RawdatRecord, WTHRF) == 48060);
static_assert(offsetof(RawdatRecord, WTHREG) == 48062);
static_assert(offsetof(RawdatRecord, RPTKND) == 48064);
static_assert(offsetof(RawdatRecord, HTGSUB) == 48066);
static_assert(offsetof(RawdatRecord, VNTTYP) == 48068);
static_assert(offsetof(RawdatRecord, workValues48070) == 48070);
static_assert(offsetof(RawdatRecord, workValues48326) == 48326);
static_assert(offsetof(RawdatRecord, workValues48390) == 48390);
// Named values inside the arrays.
static_assert(offsetof(RawdatRecord, nDHWtyp) == 39274);                   // DHWEQP(1)
static_assert(offsetof(RawdatRecord, nDHWtyp) + 4 == 39278);               // DHWFUL(1)
static_assert(offsetof(RawdatRecord, heatingSettings) + 4 == 47402);       // DHWIDX(1)
static_assert(offsetof(RawdatRecord, nDHWtyp) + 12 == 39286);              // DHWLOC(1)
static_assert(offsetof(RawdatRecord, supplementaryHeaters) + 8 == 36604 + 4);      // SUPCAP(1)
static_assert(offsetof(RawdatRecord, supplementaryHeaterSettings) + 12 == 36730 + 2);  // SUPTYP(1)
static_assert(offsetof(RawdatRecord, supplementaryHeaterSettings) + 16 == 36734 + 2);  // SUPLOC(1)
static_assert(offsetof(RawdatRecord, supplementaryHeaterSettings) + 20 == 36738 + 2);  // SUPUNT(1)
static_assert(offsetof(RawdatRecord, workValues34600) + 4 * 16 == 34664);  // CATUA
static_assert(offsetof(RawdatRecord, workValues34600) + 4 * 17 == 34668);  // CATRSI
static_assert(offsetof(RawdatRecord, DHWdat) + 4 * 10 == 34736);           // DHWEF(1)
static_assert(offsetof(RawdatRecord, DHWdat) + 4 * 2 == 34704);            // DHWEFF(1)
static_assert(offsetof(RawdatRecord, value47298) == 47298);                // CSIARA
static_assert(offsetof(RawdatRecord, supplementaryHeaters) + 4 * 4 == 36612 + 4);  // SUPEFF(1)
static_assert(offsetof(RawdatRecord, supplementaryHeaterSettings) == 36718 + 2);   // SUPFUL(1)
static_assert(offsetof(RawdatRecord, applianceSettings) == 38822 + 4);     // APLFUL(1)
static_assert(offsetof(RawdatRecord, applianceValues) == 39118 + 12);      // APLMJD(1)
static_assert(offsetof(RawdatRecord, houseValues35144) + 4 * 3 == 35156);  // FRCCEL
static_assert(offsetof(RawdatRecord, houseValues35144) + 4 * 4 == 35160);  // FRCWAL
static_assert(offsetof(RawdatRecord, houseValues35144) + 4 * 5 == 35164);  // FRCFLR
static_assert(offsetof(RawdatRecord, houseValues35144) + 4 * 6 == 35168);  // FF
static_assert(offsetof(RawdatRecord, houseValues35144) + 4 * 7 == 35172);  // FP1
static_assert(offsetof(RawdatRecord, values47310) + 4 * 3 == 47322);       // FUREFF
static_assert(offsetof(RawdatRecord, heatingSettings) + 2 == 47400);       // NDHW
static_assert(offsetof(RawdatRecord, SUPPCT) + 4 == 36184 + 20);            // SCHPCT(1)
static_assert(offsetof(RawdatRecord, roomCounts) == 47406);                // ROOMCT(1)
static_assert(offsetof(RawdatRecord, roomCounts) + 2 * 5 == 47416);        // BSMRM
static_assert(offsetof(RawdatRecord, roomCounts) + 2 * 7 == 47420);        // NROOMS
static_assert(offsetof(RawdatRecord, ceilingBlockC) + 4 * 1 == 34564);     // RSCLG1
static_assert(offsetof(RawdatRecord, ceilingBlockC) + 4 * 3 == 34572);     // ATCROF
static_assert(offsetof(RawdatRecord, ceilingBlockC) + 4 * 4 == 34576);     // RSCLG3
static_assert(offsetof(RawdatRecord, ceilingBlockC) + 4 * 7 == 34588);     // ATCVOL
static_assert(offsetof(RawdatRecord, ceilingBlockC) + 4 * 8 == 34592);     // ATCACH
static_assert(offsetof(RawdatRecord, workValues34600) + 4 * 12 == 34648);  // AtticC(1)
static_assert(offsetof(RawdatRecord, ceilingBlockD) + 2 * 2 == 47230);     // ATCCOD(1)
static_assert(offsetof(RawdatRecord, ceilingBlockD) + 2 * 6 == 47238);     // ABSOP2
static_assert(offsetof(RawdatRecord, ceilingBlockD) + 2 * 7 == 47240);     // ATCSW
static_assert(offsetof(RawdatRecord, values47310) + 4 * 3 == 47322);       // RAWV07(1)
static_assert(offsetof(RawdatRecord, OCCPCT) == 47322 + 4);                // RAWV07(2)
static_assert(offsetof(RawdatRecord, ceilingBlockD) + 2 * 6 == 47238);     // RAWV12, after AtcSel(4)

}  // namespace ovt

OVT_API ovt::RawdatRecord RAWDAT;

namespace ovt {

// NCOMP(t) within 0..64: a count read from a file never reaches past the
// entries the records hold.
inline int entryCount(int t) { return std::clamp<int>(RAWDAT.NCOMP(t), 0, maxEntries); }

}  // namespace ovt
