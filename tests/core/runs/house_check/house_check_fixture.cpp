/*
 * Builds the small house that the data-check tests start from and lets them add entries to it. The
 * constructor resets the global records and ceilingAndWallHouse fills them. The helpers then write
 * each component's count, area, resistance and code together, so that these agree when the check
 * reads them. The destructor puts back the records copied at construction.
 */
#include "house_check_fixture.h"

#include "core/house/new_house.h"
#include "core/records/dirwth.h"
#include "core/records/rawdat.h"

namespace ovt::testing {

HouseCheckTest::HouseCheckTest() {
    NEWHSE();
    RAWDAT.NCOMP = {};
    CALDAT = CaldatRecord{};
    SUMMR1.WHSTYP = {};
    SUMMR1.WHSENT = {};
    SUMMR1.WGROUP = {};
    BSMT96.iFndatn = {};
    for (std::size_t s = 1; s <= codeSlots; ++s) {
        for (std::size_t j = 1; j <= maxEntries; ++j) RAWCHR.CmpCod(s, j).blank();
    }
    CTLCHR.HSELET.assign("ABCDCMDBVPFS");
    ECODEA.RSIMIN = 0.1f;
    DEVICE.IODFLT(42) = 0;
    DEVICE.IODFLT(7) = 0;
}

HouseCheckTest::~HouseCheckTest() {
    // The copies come from the member initialisers, which run before the constructor body, so they
    // predate NEWHSE and the clearing.
    CALDAT = *caldat_;
    BSMT96 = *bsmt96_;
    ROOMDAT = *roomdat_;
    PARM = *parm_;
    DEVICE = *device_;
    CTLCHR = *ctlchr_;
    ECODEA.RSIMIN = rsiMin_;
}

void HouseCheckTest::ceilingAndWallHouse(float volume) {
    entry(1, 1, 100.0f, 5.0f);
    entry(2, 1, 120.0f, 3.0f);
    RAWDAT.GenDes(1) = 1;
    RAWDAT.WTHRF = 1;
    RAWDAT.VNTTYP = 1;
    RAWDAT.HSEVOL = volume;
    CALDAT.EffMF = 0.5f;
    DIRWTH.NPARM = 5;
    for (int32_t p = 1; p <= 5; ++p) {
        PARM.iUnInsul(p) = 0;
        for (int32_t k = 1; k <= 3; ++k) PARM.partPresent(p, k) = 1;
    }
}

void HouseCheckTest::entry(int32_t t, int32_t j, float area, float rsi) {
    // The larger value is kept, so rewriting entry 1 after entry 2 leaves the count at 2.
    RAWDAT.NCOMP(t) = static_cast<int16_t>(std::max<int32_t>(RAWDAT.NCOMP(t), j));
    CALDAT.ARENT(t, j) = area;
    CALDAT.ELANET(t, j) = rsi;
    // Types from 18 up are the window groups, whose codes window() puts in WndCod.
    if (t <= 17) RAWCHR.CmpCod(t, j).assign("0000000000");
}

void HouseCheckTest::window(int32_t g, int32_t j, std::string_view address, int32_t count, float width,
                            float height) {
    const int32_t t = 17 + g;
    RAWDAT.NCOMP(t) = static_cast<int16_t>(std::max<int32_t>(RAWDAT.NCOMP(t), j));
    RAWCHR.LocCod(g, j).assign(address);
    RAWCHR.WndCod(g, j).assign(kDoubleGlazedWindow);
    RAWDAT.WndInt(g, j) = static_cast<int16_t>(count);
    RAWDAT.WndRel(g, 1, j) = 181.1f;
    RAWDAT.WndRel(g, 3, j) = width;
    RAWDAT.WndRel(g, 6, j) = height;
    CALDAT.ARENT(t, j) = static_cast<float>(count) * width * height;
}

void HouseCheckTest::door(int32_t j, std::string_view address, float width, float height, float rsi) {
    entry(3, j, width * height, rsi);
    // Doors are component type 3, but their addresses use row 9 of the window address table.
    RAWCHR.LocCod(9, j).assign(address);
    RAWDAT.CmpRel(3, 1, j) = width;
    RAWDAT.CmpRel(3, 2, j) = height;
}

void HouseCheckTest::foundation(int32_t f, int32_t kind, int32_t wall, int32_t set) {
    BSMT96.iFndatn(f, 1) = kind;
    BSMT96.iFndatn(f, 10) = wall;
    BSMT96.iFndatn(f, 11) = set;
}

}  // namespace ovt::testing
