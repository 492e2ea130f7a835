/*
 * Sets the shared records to one known house before each test and offers changes to it, which
 * tests call after SetUp because it would overwrite them. The AIM-2 set-up then reads the records
 * as they stand.
 */
#include "aim2_fixture.h"

#include "core/records/caldat.h"
#include "core/records/ctlchr.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt::testing {

void Aim2Test::SetUp() {
    CalcTest::SetUp();
    RawdatRecord& r = RAWDAT;
    CALDAT.C = 0.04f;
    CALDAT.E1 = 0.65f;
    CALDAT.VolHse = 400.0f;
    RAWCHR.HSETYP(1) = CTLCHR.HSELET(1);
    r.GenDes(103) = 0;
    r.FRCCEL() = 0.3f;
    r.FRCWAL() = 0.5f;
    r.FRCFLR() = 0.2f;
    r.BLDGHT() = 4.25f;
    r.FLUEHT() = 5.75f;
    r.AIMHGT() = 10.0f;
    r.AIMSIT(1) = 3;
    r.AIMSIT(2) = 7;
    r.AIMSIT(3) = 3;
    r.AIMSIT(4) = 2;
    // No opening takes any leakage until a test enters a diameter.
    r.FF() = 0.0f;
    r.FP1() = 0.0f;
    r.FP2() = 0.0f;
    r.NDHW() = 0;
    r.GenDes(24) = 0;
    r.GenDes(25) = 0;
    r.GenDes(117) = 0;
    r.GenDes(169) = 0;
    r.HTGTYP() = 1;
    r.HTGSUB = 1;
    r.FUREFF() = 80.0f;
    r.TMAIN = 21.0f;
    r.GenDes(43) = 1;
    r.GenDes(27) = 0;
    r.SCHPCT(1) = 50.0f;
    r.GenDat(63) = 0.0f;
    HRVDAT.HRVACS = 0.0f;
    HRVDAT.HRVACE = 0.0f;
    HRVDAT.HRVSUP2 = 0.0f;
}

void Aim2Test::makeQuickBlowerDoor() {
    RAWCHR.HSETYP(1) = 'X';
    RAWDAT.GenDes(103) = 1;
}

void Aim2Test::makeTallChimney() {
    RAWDAT.FLUEHT() = 12.0f;
    // Both shielding classes change with the height: the flue stands open while the walls are
    // sheltered.
    RAWDAT.AIMSIT(3) = 1;
    RAWDAT.AIMSIT(4) = 5;
}

Aim2Record Aim2Test::setUp(int32_t month, int32_t& status, float capacity) {
    Aim2Record aim{};
    aim.FurnaceCapacity = capacity;
    // The record comes back even when the set-up fails, so callers check status first.
    AIM2SET(month, aim, status);
    return aim;
}

}  // namespace ovt::testing
