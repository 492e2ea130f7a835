// The results of the last calculation: annual losses and energies, monthly
// basement and crawl-space temperatures, fuel consumption, design loads of
// the rooms and of the house, and the photovoltaic results.
#include "core/records/caldat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/units/house_conversion.h"

namespace ovt::units {
namespace {

// Fuels of the consumption table; electricity (1) keeps its unit.
constexpr int kNaturalGas = 2;
constexpr int kOil = 3;
constexpr int kPropane = 4;
constexpr int kWood = 5;

bool hasCrawlSpace() { return RAWCHR.foundationLetters(1) != ' '; }

// ANNBAL is converted entry by entry, 1 to 4; no other entry of it is touched here.
void convertAnnualLosses(const Converter& to) {
    to.convert(CALDAT.CMPANN, kEnergy);
    for (int k = 1; k <= 4; ++k) to.convert(CALDAT.ANNBAL(k), kEnergy);
}

void convertBasementResults(const Converter& to) {
    // With BSMTFL at 0 the three values below and TBSMON keep what they hold. The flag is read at
    // each conversion, so it has to be the same on the way there and on the way back, or these
    // fields would change units one way only.
    if (CALDAT.BSMTFL == 0) return;
    to.convert({{RAWDAT.GenDat(22), kEnergy}, {CALDAT.AUXADD(1, 13), kEnergy}, {CALDAT.AUXADD(2, 13), kEnergy}});
    to.convert(PARM.TBSMON, temperature);
}

void convertCrawlSpaceTemperatures(const Converter& to) {
    // The foundation letter is read afresh on each call, so a foundation edited after the
    // calculation decides whether TCRAWLM still converts.
    if (hasCrawlSpace()) to.convert(CALDAT.TCRAWLM, temperature);
}

// GenDat(79) is the required ventilation capacity of the rating run, an air
// flow whichever way the conversion goes.
void convertVentilationCapacity(const Converter& to) { to.convert(RAWDAT.GenDat(79), kAirFlow); }

void convertEndUses(const Converter& to) {
    to.convert(SUMMR1.ENDUSE, kEnergy);
    // endUseTail is a field of its own that converting ENDUSE does not reach, so both need the
    // energy rule.
    to.convert(SUMMR1.endUseTail, kEnergy);
}

void convertFuelConsumption(const Converter& to) {
    for (int v = 1; v <= 5; ++v) {
        // One pass converts the same column v of four fuels, each by its own rule: gas and the two
        // liquids by volume, wood by mass.
        to.convert({{SUMMR1.fuelUse(kNaturalGas, v), timesTenth(Kind::GasVolume)},
                    {SUMMR1.fuelUse(kOil, v), kLiquidVolume},
                    {SUMMR1.fuelUse(kPropane, v), kLiquidVolume},
                    {SUMMR1.fuelUse(kWood, v), kMass}});
    }
}

void convertWindowLosses(const Converter& to) { to.convert(SUMMR1.QWINORI, kEnergy); }

void convertDesignLoads(const Converter& to) {
    to.convert({{ROOMDAT.VENTHL, kPower}, {ROOMDAT.VENTHG, kPower}});
    to.convert(ROOMDAT.FNDHL, kPower);
    to.convert(ROOMDAT.FNDHG, kPower);
}

void convertDesignValues(const Converter& to) {
    // GenDat mixes kinds of values, here a power at 114 and areas at 115 and 119, so it cannot be
    // converted as a whole: each entry is named with its own rule.
    to.convert({{RAWDAT.GenDat(114), kPower}, {RAWDAT.GenDat(115), kArea}, {RAWDAT.GenDat(119), kArea}});
}

void convertHouseTotals(const Converter& to) {
    // Loads and air flows lie side by side, and similar names do not mean the same rule: BSMHL
    // converts as power, BSMHL2 as air flow.
    to.convert({{ROOMDAT.TOTFLA, kArea},
                {ROOMDAT.FNDTHL, kPower},
                {ROOMDAT.FNDTHG, kPower},
                {ROOMDAT.TOTHL, kPower},
                {ROOMDAT.TOTHG, kPower},
                {ROOMDAT.TOTHAF, kAirFlow},
                {ROOMDAT.TOTCAF, kAirFlow},
                {ROOMDAT.TOTCLD, kPower},
                {ROOMDAT.TOTCF2, kAirFlow},
                {ROOMDAT.BSMHL, kPower},
                {ROOMDAT.BSMHG, kPower},
                {ROOMDAT.BSMHL2, kAirFlow},
                {ROOMDAT.BSMHG2, kAirFlow}});
}

void convertPhotovoltaicResults(const Converter& to) {
    // A count of 0 leaves the photovoltaic fields as they are; from 1 on they all convert.
    if (RETSCR.PVCNT < 1) return;
    to.convert(RETSCR.PV_MonRad, kRadiation);
    to.convert({{RETSCR.PV_AnnHorRad, kRadiation}, {RETSCR.PV_AnnRad, kRadiation}, {RETSCR.PV_AnnTemp, temperature}});
}

}  // namespace

// Passes one converter through every group, so all of them go the same way. Values change in place
// and nothing here records that they did, so the caller must know which system the records hold
// before calling. The room loads come from rooms.cpp and stop at NROOM, while the house totals
// convert whatever the room count.
void convertResults(const Converter& to) {
    convertAnnualLosses(to);
    convertBasementResults(to);
    convertCrawlSpaceTemperatures(to);
    convertVentilationCapacity(to);
    convertEndUses(to);
    convertFuelConsumption(to);
    convertWindowLosses(to);
    convertRoomLoads(to);
    convertDesignLoads(to);
    convertDesignValues(to);
    convertHouseTotals(to);
    convertPhotovoltaicResults(to);
}

}  // namespace ovt::units
