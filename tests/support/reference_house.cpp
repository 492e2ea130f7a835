#include "support/reference_house.h"

#include <string>

#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/units/units.h"
#include "core/services/weather/weather.h"

namespace ovt::testing {

namespace {

constexpr float kSide = 10.0f;          // m, square plan
constexpr float kStoreyHeight = 2.4f;   // m
constexpr float kBasementHeight = 2.5f; // m, 1.8 m of it below grade
constexpr const char* kWindowCode = "200000";  // double glazed, of the library
constexpr float kWindowWidth = 1.2f, kWindowHeight = 1.2f;

void component(int t, int j, float area, float rsi) {
    RAWDAT.NCOMP(t) = static_cast<int16_t>(std::max<int>(RAWDAT.NCOMP(t), j));
    CALDAT.ARENT(t, j) = area;
    CALDAT.ELANET(t, j) = rsi;
    RAWCHR.CmpCod(t, j).assign("0000000000");
}

// Window group g (1 south, 3 east, 5 north, 7 west) on main wall 1.
void windows(int g, int16_t count) {
    const int t = 17 + g;
    RAWDAT.NCOMP(t) = 1;
    RAWCHR.LocCod(g, 1).assign("M1");
    RAWCHR.WndCod(g, 1).assign(kWindowCode);
    RAWDAT.WndInt(g, 1) = count;
    RAWDAT.WndRel(g, 1, 1) = 181.1f;
    RAWDAT.WndRel(g, 3, 1) = kWindowWidth;
    RAWDAT.WndRel(g, 6, 1) = kWindowHeight;
    CALDAT.ARENT(t, 1) = static_cast<float>(count) * kWindowWidth * kWindowHeight;
}

void envelope() {
    const float floorArea = kSide * kSide;
    component(1, 1, floorArea, 7.0f);
    RAWDAT.WCFint()(1, 1, 1) = 2;  // a gabled attic ceiling
    RAWDAT.RoofSlp(1) = 0.33f;
    component(2, 1, 4.0f * kSide * 2.0f * kStoreyHeight, 3.0f);
    component(3, 1, 0.9f * 2.0f, 0.8f);
    RAWCHR.LocCod(9, 1).assign("M1");
    RAWDAT.CmpRel(3, 1, 1) = 0.9f;
    RAWDAT.CmpRel(3, 2, 1) = 2.0f;
    windows(1, 4);
    RAWDAT.OHDEP(1, 1) = 0.6f;
    RAWDAT.OHOFF(1, 1) = 0.3f;
    windows(3, 2);
    windows(5, 2);
    windows(7, 2);
    // The attic as the house check sums it from the ceiling: its area and
    // RSI, and the resistances of its gable ends and roof.
    RAWDAT.GenDat(4) = floorArea;
    RAWDAT.GenDat(5) = 7.0f;
    RAWDAT.GenDat(6) = 0.45f;
    RAWDAT.GenDat(7) = 0.35f;
}

void basement() {
    BSMT96.iFndatn(1, 1) = 2;
    BSMT96.iFndatn(1, 11) = 1;
    BSMT96.iFndatn(1, 12) = 1;
    BSMT96.rFndatn(1, 4) = kSide;
    BSMT96.rFndatn(1, 18) = kSide;
    BSMT96.rFndatn(1, 1) = kBasementHeight;
    BSMT96.rFndatn(1, 2) = 1.8f;
    BSMT96.rFndatn(1, 15) = 2.1f;
    BSMT96C.cFnd10(1, 2).assign("0000000000");
    RAWCHR.foundationLetters(3) = 'B';
}

void heating() {
    RAWDAT.HTGTYP() = 2;     // natural gas
    RAWDAT.HTGSUB = 5;       // a condensing furnace: no part-load loss
    RAWDAT.FUREFF() = 92.0f;
    RAWDAT.HTGCAP = 40.0f;
    RAWDAT.GenDes(71) = 1;   // capacity entered
    HEATPM.FURFANY = 0;      // no furnace fan
    RAWCHR.HTPUMP.assign("N");
    HEATPM.Cop = 2.0f;       // the house check's value without a heat pump
    RAWCHR.AIRCON.assign("N");
    COOLCM.COOLCAP = 0.0f;
    COOLCM.COP = 3.0f;       // the house check's value for a house without an air conditioner
}

void hotWater() {
    RAWDAT.NDHW() = 1;
    RAWDAT.DHWEQP(1) = 2;
    RAWDAT.DHWFUL(1) = 2;
    RAWDAT.DHWVOL(1) = 151.0f;
    RAWDAT.DHWEF(1) = 0.6f;
    RAWDAT.nDHWtyp(7) = 2;   // tank in the basement
    RAWDAT.DHWFUL(2) = 7;    // no second system
}

// One flat rate per fuel, in the fuel's own unit: electricity per kWh,
// natural gas per m3, oil and propane per litre, wood per tonne.
void fuelRates() {
    constexpr float kPrice[5] = {0.13f, 0.35f, 1.25f, 0.85f, 260.0f};
    for (int f = 1; f <= 5; ++f) {
        FUELC01.FCFUEL()(f) = f;
        FUELC01.FCKIND()(f) = 1;
        for (int c = 1; c <= 10; ++c) FUELC01.FCOST()(f, c) = 0.0f;
        FUELC01.FCOST()(f, 3) = 99999.0f;
        FUELC01.FCOST()(f, 4) = kPrice[f - 1];
        FUELC02.FuelID(f).assign(std::string(1, char('A' + f)));
        FUELC02.FUELNM(f).assign("reference rate");
        for (int m = 1; m <= 12; ++m) RAWDAT.FCSEL()(f, m) = 1;
    }
    FUELC01.NUMFUEL = 5;
    FUELC01.FCFLdd = 1;
    FUELC01.FRSet = 1;
    FUELC01.FCLBOK() = 1;
}

void station(int16_t location) {
    RAWDAT.WTHRF = location;
    RAWDAT.WTHREG = DIRWTH.LOCREG(location);
    RAWCHR.WTHCTY.blank();
    int32_t status = -1;
    LODWTH(1, status);
}

}  // namespace

void buildReferenceHouse() {
    NEWHSE();
    if (RAWCHR.IUNITS(1) != 'M') ::CVUNIT(RAWCHR.IUNITS.data(), 1, "M", 1);
    RAWCHR.IUNITS.assign("M");
    RAWDAT.GenDes(1) = 1;
    RAWDAT.TMAIN = 21.0f;
    RAWDAT.TBSMNT = 19.0f;
    RAWDAT.TCRAWL = 15.0f;
    RAWDAT.GenDat(10) = 22.0f;
    RAWDAT.GenDat(11) = 24.0f;
    RAWDAT.DHWTMP() = 55.0f;
    RAWDAT.AIR50P = 3.5f;    // measured: no leakage class letter
    RAWCHR.HSETYP.assign(" ");
    RAWDAT.GenDes(58) = 1;  // air tightness as entered at 10 Pa
    RAWDAT.HSEVOL = kSide * kSide * (2.0f * kStoreyHeight + kBasementHeight);
    envelope();
    basement();
    heating();
    hotWater();
    fuelRates();
    station(kReferenceStation);
}

void setMainWallRsi(float rsi) { CALDAT.ELANET(2, 1) = rsi; }

void setSouthWindows(int16_t count) { windows(1, count); }

void fitAirConditioner() {
    RAWCHR.AIRCON.assign("Y");
    COOLCM.COOLCAP = 0.0f;  // sized from the house's design gain
    COOLCM.COP = 3.0f;
    COOLCM.COOLTS = 24.0f;
    COOLCM.ACSHRU = 0.75f;
    COOLCM.DesACa = 1;
    COOLCM.ACFAN = 300.0f;
}

void setBasementWallCode() { BSMT96C.FndBsmCode(1).assign("0010000"); }

bool saveHouse(const std::string& path) {
    FILNAM.HFILE1.assign(path);
    int32_t saved = 0;
    HSEHND(HSEHND_SAVE, saved);
    return saved == 1;
}

}  // namespace ovt::testing
