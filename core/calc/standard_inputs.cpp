/*
 * Overwrites fields of the shared house records with fixed figures chosen by application mode.
 * SetSTDin picks a helper and a column; both helpers first let writeColumn fill the fields common
 * to these modes, then set switches of their own. The unit letter in IUNITS(1) must be settled
 * before the call, since it decides the units of the temperatures, the site height and the
 * hot-water draw. The old values are not kept here, so a caller that wants them back must save
 * them first.
 */
#include "core/calc/standard_inputs.h"

#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {

namespace {

constexpr float kLitresToImperialGallons = 0.2199692f;
constexpr float kImperialToUsGallons = 1.20095f;

// One value in the house's units: metric or Fahrenheit/feet.
struct Value {
    float metric;
    float imperial;
    float in(bool metricHouse) const { return metricHouse ? metric : imperial; }
};

// The values that differ between the columns of the modes.
struct Column {
    float hotWaterLitres;
    Value basement;
    // baseLoad is the sum of the other four: 4 + 3 + 14 + 3 = 24, or 2 + 1.5 + 7 + 1.5 = 12 at
    // half load, so change them together.
    float baseLoad, extra, part12, part13, part14;
};

constexpr Column kRatingColumn{225.0f, {19.0f, 66.2f}, 24.0f, 4.0f, 3.0f, 14.0f, 3.0f};
constexpr Column kReferenceColumn{225.0f, {20.0f, 68.0f}, 24.0f, 4.0f, 3.0f, 14.0f, 3.0f};
constexpr Column kHalfLoadColumn{112.5f, {20.0f, 68.0f}, 12.0f, 2.0f, 1.5f, 7.0f, 1.5f};

constexpr Value kMainFloor{21.0f, 69.8f};
constexpr Value kCrawlSpace{15.0f, 59.0f};
constexpr Value kTank{55.0f, 131.0f};
constexpr Value kFirstSetPoint{22.0f, 71.6f};
constexpr Value kSecondSetPoint{24.0f, 75.2f};
constexpr Value kSiteHeight{10.0f, 32.808f};

void writeColumn(const Column& column) {
    RawdatRecord& r = RAWDAT;
    const char units = RAWCHR.IUNITS(1);
    const bool metric = units == 'M';
    float draw = column.hotWaterLitres;
    // Converted in two steps: 225 L become 49.49 imperial gallons for any letter but M, and U then
    // takes them on to 59.44 US gallons.
    if (!metric) draw *= kLitresToImperialGallons;
    if (units == 'U') draw *= kImperialToUsGallons;
    r.DHWUSE = draw;
    r.TMAIN = kMainFloor.in(metric);
    r.TBSMNT = column.basement.in(metric);
    r.TCRAWL = kCrawlSpace.in(metric);
    // The tank temperature is replaced only while GenDes(132) is 0; otherwise the stored one
    // stands.
    if (r.GenDes(132) == 0) r.DHWTMP() = kTank.in(metric);
    r.GenDat(10) = kFirstSetPoint.in(metric);
    r.GenDat(11) = kSecondSetPoint.in(metric);
    r.AIMHGT() = kSiteHeight.in(metric);
    r.GenDes(257) = 2;
    r.GenDes(258) = 2;
    r.OCCPCT(1) = 50.0f;
    r.OCCPCT(2) = 50.0f;
    r.GenDes(259) = 0;
    r.OCCPCT(3) = 0.0f;
    r.GenDes(32) = 4;
    r.DHWOCC() = 4.0f;
    r.BLDAY = column.baseLoad;
    r.BLFAC = 2.4f;
    r.BLXTRA = column.extra;
    r.GenDat(12) = column.part12;
    r.GenDat(13) = column.part13;
    r.GenDat(14) = column.part14;
    r.AIMSIT(2) = 7;
    r.GenDes(15) = 2;
    r.GenDes(17) = 2;
}

void ratingInputs(int32_t mode) {
    RawdatRecord& r = RAWDAT;
    writeColumn(kRatingColumn);
    // Outside the interactive program these two site codes keep the house's own values, whereas
    // referenceInputs sets them in either case.
    if (DEVICE.IODFLT(23) == kInteractiveProgram) {
        r.AIMSIT(3) = 3;
        r.AIMSIT(4) = 2;
    }
    HRVDAT.HRVF326 = 0;
    r.GenDes(18) = 1;
    r.GenDes(22) = 2;
    r.GenDes(43) = 1;
    r.GenDes(42) = 1;
    // Mode 5 shares the rest of this routine but leaves the cooling equipment as entered.
    if (mode == 2) {
        RAWCHR.AIRCON.assign("N");
        COOLCM.COOLCAP = 0.0f;
        COOLCM.ACTYPE = 4;
    }
}

void referenceInputs(const Column& column) {
    RawdatRecord& r = RAWDAT;
    writeColumn(column);
    r.AIMSIT(1) = 3;
    r.AIMSIT(3) = 3;
    r.AIMSIT(4) = 2;
    r.GenDes(16) = 1;
}

}  // namespace

void SetSTDin(int32_t mode) {
    switch (mode) {
        case 2:
        case 5:
            ratingInputs(mode);
            break;
        case 3:
        case 6: {
            const std::string line = composeLine("('SetSTDin BUG, Wrong App Mode',I6)", {mode});
            COREMB(line);
            ROUTSTR(line);
            referenceInputs(kReferenceColumn);
            break;
        }
        case 4:
            referenceInputs(kHalfLoadColumn);
            break;
        default:
            break;
    }
    RAWDAT.GenDes(26) = 0;
}

}  // namespace ovt
