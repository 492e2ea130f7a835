// Identification texts and general switches of a generated house: the
// equipment texts, the company stamp, the program and rating switches,
// house and wall classes and the set points.
#include <algorithm>

#include "core/quickentry/generator/systems/systems_steps.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/dates/report_stamps.h"

namespace ovt::generator::systems {
namespace {

constexpr std::string_view kCompanyStem = "GVDEP Lumiva gen3 -";

// Heating design class GenDes(3) by main-wall choice QemOpt(17) = 1..11.
constexpr int16_t kDesignClassByWalls[11] = {1, 1, 1, 1, 1, 1, 2, 7, 7, 8, 6};

// House types GenDes(1) by attachment QemOpt(4).
constexpr int16_t kDetachedHouse = 1;
constexpr int16_t kRowEndHouse = 6;
constexpr int16_t kRowMiddleHouse = 8;
constexpr int32_t kDetached = 1;
constexpr int32_t kRowMiddle = 4;

// Rating applications a of QemOpt(165) and QemOpt(62).
constexpr int32_t kNewHousesEdition = 5;
constexpr int32_t kFirstCustomEdition = 10;

int16_t yesNo(bool yes) { return yes ? int16_t{1} : int16_t{2}; }

void writeRatingApplication() {
    int32_t a = opt(165) != 0 ? opt(165).get() : opt(62).get();
    int32_t v = 2;
    if (a < 1) {
        const int32_t edition = DEVICE.IODFLT(17);
        a = edition >= kFirstCustomEdition || edition == kNewHousesEdition ? 2 : 1;
    }
    if (a == 4) {
        a = 2;
        v = 1;
    } else if (a == 5) {
        a = 3;
    }
    RAWDAT.programMode() = int16_t(a);
    opt(62) = a;
    opt(162) = v;
    RAWDAT.GenDes(166) = int16_t(v);
    // A house made for no application chosen is made for the one of the
    // mode it is generated in, as it is when saved and opened again.
    if (opt(165) < 1) opt(165) = applicationOfMode(a);
}

}  // namespace

void writeIdentificationTexts() {
    RAWCHR.HseId0(3).assign("DHW man");
    RAWCHR.HseId0(4).assign("DHW mod");
    Chars<10> time{};
    DATTIM(REPTCHC.RPTDAT, time);
    RAWCHR.Company.assign(std::string(kCompanyStem) + std::string(REPTCHC.RPTDAT.view()));
}

void writeGeneralSwitches() {
    RawdatRecord& r = RAWDAT;
    r.GenDes(5) = int16_t(opt(108) < 2 ? 1 : opt(108).get());
    r.GenDes(6) = 1;
    if (opt(2) >= 1) r.GenDes(7) = int16_t(opt(2).get());
    r.GenDes(62) = 1;
    r.GenDes(63) = 1;
    r.GenDes(84) = 0;
    writeRatingApplication();

    r.GenDes(18) = yesNo(opt(29) == 1);
    if (opt(38) < 1 || opt(38) > 3) opt(38) = kNoAirConditioner;
    r.GenDes(19) = yesNo(opt(30) == 1 && opt(38) != kNoAirConditioner);
    r.GenDes(22) = yesNo(opt(31) == 1);
    r.TMAIN = rel(7);
    r.TBSMNT = rel(8);

    const int32_t walls = std::clamp<int32_t>(opt(17), 1, 11);
    r.GenDes(3) = kDesignClassByWalls[walls - 1];
    const int32_t attachment = opt(4);
    r.GenDes(1) = attachment == kDetached ? kDetachedHouse : attachment == kRowMiddle ? kRowMiddleHouse : kRowEndHouse;
    if (diagnosticsOn()) ROUTSTR(composeLine("(a,2i5,4f10.2)", {" LVbuild House type", r.GenDes(1), opt(4)}));
    r.GenDes(69) = int16_t(opt(9).get());
    const int16_t wallClass = opt(17) < 6 ? int16_t{1} : opt(17) == 6 ? int16_t{2} : int16_t{3};
    r.GenDes(4) = wallClass;
    CALDAT.MASSTB = CONDAT.wallClassValues(wallClass);
}

}  // namespace ovt::generator::systems
