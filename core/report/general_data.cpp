// The general data of the house description: identification and address,
// house type and shape, soil, thermal mass, occupants, temperatures, the
// basement zone and the design temperatures.
#include <cmath>
#include <string>

#include "core/house/provinces.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/description_blocks.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

// Text numbers go to writeNumbered or messageText, while the List numbers below go to
// listItemText. The two are separate numberings.
enum Text : int32_t {
    kIdentification = 1249,
    kClient = 1250,
    kMailingAddress = 1362,
    kHouseType = 1363,
    kPlanAndFront = 1371,
    kYearBuilt = 1364,
    kAbsorptances = 1368,
    kSoilAndWaterTable = 1367,
    kThermalMassFirst = 2016,  // + the thermal mass level 1..4
    kThermalMassLabel = 10146,
    kMassFraction = 1514,
    kOccupants = 1370,
    kTemperatures = 1253,
    kUnheatedCrawlSpace = 1254,
    kHeatedCrawlSpace = 1255,
    kCrawlSpaceMean = 1420,
    kTemperatureDifference = 1256,
    kCoolingSetPoint = 1359,
    kCoolingSetPointWithBasement = 1360,
    kBasementZone = 1486,
    kBasementGainShare = 1517,
    kDesignTemperatures = 1487,
};
enum List : int32_t {
    kSoils = 2,
    kYesNo = 18,
    kOrientations = 34,
    kHouseTypes = 62,
    kStoreys = 63,
    kYearClasses = 64,
    kAbsorptanceOptions = 88,
    kPlanShapes = 544,
    kWaterTables = 681,
};
constexpr int32_t kThermalMassLevels = 4;

std::string scale() { return std::string(1, REPTCHC.TSCALE(1)); }

std::string yearBuilt() {
    // A selection below 2 means that the year itself was entered. The i5 field pads it on the
    // left, so 1987 comes out as " 1987" and is trimmed to "1987".
    if (RAWDAT.GenDes(6) < 2) return std::string(trimmed(composeLine("(i5)", {RAWDAT.GenDes(7)})));
    return listItemText(kYearClasses, RAWDAT.GenDes(6));
}

// The day-weighted mean of the crawl space's monthly temperatures.
float annualCrawlSpaceTemperature() {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += CONDAT.DAYMON(m) * CALDAT.ZTMP(m);
    // The divisor fits month lengths that add up to 365: a constant 10 degrees then gives a mean
    // of 10.
    return sum / 365.0f;
}

void crawlSpaceTemperature() {
    // A blank first character means no crawl space lines at all. With 'U' as the second character
    // the unheated text stands alone, and with any other value the heated text gives the
    // temperature.
    if (RAWCHR.VOLLT1() == ' ') return;
    if (RAWCHR.VOLLT2() == 'U') {
        writeNumbered(kUnheatedCrawlSpace, {});
        return;
    }
    writeNumbered(kHeatedCrawlSpace, {RAWDAT.TCRAWL, scale()});
    const float mean = annualCrawlSpaceTemperature();
    // The mean needs calculated results. One within 0.01 of zero is left out too, so a true mean
    // of 0.005 degrees prints no line.
    if (RAWDAT.resultsFlag() >= 1 && std::fabs(mean) > 0.01f) writeNumbered(kCrawlSpaceMean, {mean, scale()});
}

// The first three characters of the yes/no label a switch picks (an
// unknown switch picks the first).
std::string yesNo(int32_t which) {
    return listItemText(kYesNo, which == 2 ? 2 : 1).substr(0, 3);
}

}  // namespace

void writeThermalMass(const Description& d) {
    // The level selects both the message number and a character of HSELET, so it is checked before
    // either is used. Level 3, for instance, writes text 2019 with the third character. A level
    // outside the range goes to the diagnostics and the report carries on without the line.
    const int32_t level = RAWDAT.GenDes(4);
    if (level < 1 || level > kThermalMassLevels) {
        ROUTSTR(composeLine("(3a,i6)", {" ", d.routine, ": thermal mass level outside 1..4, line left out:", level}));
        return;
    }
    const std::string label = messageText(kThermalMassLabel);
    writeNumbered(kThermalMassFirst + level, {d.M, label, std::string_view(&CTLCHR.HSELET(std::size_t(level)), 1)});
}

void writePlanAndFront() {
    writeNumbered(kPlanAndFront,
                  {listItemText(kPlanShapes, RAWDAT.GenDes(68)), listItemText(kOrientations, RAWDAT.GenDes(69))});
}

void writeGeneralData(Description& d) {
    // The items of each call below must keep the order and the types that the numbered text
    // expects, since they are matched by position.
    RawdatRecord& r = RAWDAT;
    RawchrRecord& c = RAWCHR;
    writeNumbered(kIdentification, {c.FileID, c.BLDNAM(), r.GenDes(67), r.GenDes(66), r.GenDes(65), c.Company});
    writeNumbered(kClient, {c.HseId0(1), c.HseId0(2), c.CLTCTY, provinceName(kClientProvinceWord, c.CLTPRV, d.french),
                            c.CLTPC, c.CLTPHN});
    // An address of fewer than two characters after trimming counts as not given, so a lone stray
    // character prints no mailing line.
    if (trimmed(c.MALADR().view()).size() >= 2)
        writeNumbered(kMailingAddress,
                      {c.MALADR(), c.MALCTY, provinceName(kMailingProvinceWord, c.MALPRV, d.french), c.MALPC});
    writeNumbered(kHouseType, {d.S, listItemText(kHouseTypes, r.GenDes(1)), listItemText(kStoreys, r.GenDes(2))});
    writePlanAndFront();
    writeNumbered(kYearBuilt, {yearBuilt()});
    writeNumbered(kAbsorptances, {listItemText(kAbsorptanceOptions, r.GenDes(14)), r.RAWV11(),
                                  listItemText(kAbsorptanceOptions, r.RAWV12()), r.AtcVal(7)});
    writeNumbered(kSoilAndWaterTable, {listItemText(kSoils, r.GenDes(5)), listItemText(kWaterTables, r.GenDes(79))});
    writeThermalMass(d);
    writeNumbered(kMassFraction, {CALDAT.EffMF});
    // Three count and value pairs, GenDes(257) to GenDes(259) with RAWV07(2) to RAWV07(4),
    // followed by one closing figure.
    writeNumbered(kOccupants, {d.M, r.GenDes(257), r.RAWV07(2), r.GenDes(258), r.RAWV07(3), r.GenDes(259), r.RAWV07(4),
                               r.HSEQ62()});
    writeNumbered(kTemperatures, {d.S, r.TMAIN, scale(), r.TBSMNT, scale()});
    crawlSpaceTemperature();
    writeNumbered(kTemperatureDifference, {r.TMAIN, scale(), r.RAWV04(), scale()});
    const bool basementZone = CALDAT.ZONFLG() != 0;
    if (c.AIRCON(1) == 'Y') {
        // The wording that includes the basement needs both the basement zone and switch 19 at
        // something other than 2. The same switch is printed as the second yes/no of the basement
        // zone line, so the two lines agree.
        const bool withBasement = basementZone && r.GenDes(19) != 2;
        writeNumbered(withBasement ? kCoolingSetPointWithBasement : kCoolingSetPoint, {COOLCM.COOLTS, scale()});
    }
    if (basementZone) {
        writeNumbered(kBasementZone, {d.M, yesNo(r.GenDes(18)), yesNo(r.GenDes(19)), yesNo(r.GenDes(22))});
        writeNumbered(kBasementGainShare, {r.RAWV06()});
    }
    writeNumbered(kDesignTemperatures, {d.M, r.GenDat(10), scale(), r.GenDat(11), scale()});
}

}  // namespace ovt::report
