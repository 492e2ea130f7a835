// The heading of the energy-code report and the identification of the house:
// builder, client and mailing address, house type, plan and soil, thermal
// mass.
#include <string>

#include "core/house/provinces.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/description_blocks.h"
#include "core/report/energy_code_envelope.h"
#include "core/report/report_heading.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kVersion = 2090,
    kHouseFile = 1251,
    kComparedHouses = 1011,
    kIdentification = 1249,
    kClient = 2115,
    kMailingAddress = 2116,
    kHouseType = 1363,
    kSoilAndWaterTable = 1367,
    kMassFraction = 1514,
};
enum List : int32_t {
    kSoils = 2,
    kHouseTypes = 62,
    kStoreys = 63,
    kWaterTables = 681,
};

}  // namespace

void writeEnergyCodeHeading(const Description& d) {
    // Only the first five characters of the version number are printed.
    writeNumbered(kVersion, {FILNAM.VERNUM.view().substr(0, 5)});
    // IODFLT(10) chooses the name that stands for the house: at 0 the house reference HSEREF,
    // otherwise the ECFILE path up to its file extension.
    if (DEVICE.IODFLT(10) == 0) {
        writeNumbered(kHouseFile, {RAWCHR.HSEREF});
    } else {
        writeNumbered(kHouseFile, {pathThroughFileExtension(FILNAM.ECFILE().view())});
    }
    writeNumbered(kComparedHouses, {});
    writeWeatherLocation(d.french);
}

// The identification line carries the company as the house report's does:
// the line's text names it.
void writeEnergyCodeIdentification(const Description& d) {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& c = RAWCHR;
    // The items fill the fields of the numbered line in sequence, so GenDes is read here as 67,
    // 66, 65; another order would put values into the wrong fields.
    writeNumbered(kIdentification, {c.FileID, c.BLDNAM(), r.GenDes(67), r.GenDes(66), r.GenDes(65), c.Company});
    writeNumbered(kClient, {c.HseId0(1), c.HseId0(2), c.CLTCTY, provinceName(kClientProvinceWord, c.CLTPRV, d.french),
                            c.CLTPC, c.CLTPHN});
    // An address of one character or none after trimming counts as absent. The whole mailing line
    // then drops out, even if its city, province and postal code are filled in.
    if (trimmed(c.MALADR().view()).size() > 1) {
        writeNumbered(kMailingAddress, {c.MALADR(), c.MALCTY, provinceName(kMailingProvinceWord, c.MALPRV, d.french),
                                        c.MALPC, ECODEC.houseText, c.Company});
    }
    writeNumbered(kHouseType, {d.S, listItemText(kHouseTypes, r.GenDes(1)), listItemText(kStoreys, r.GenDes(2))});
    writePlanAndFront();
    writeNumbered(kSoilAndWaterTable, {listItemText(kSoils, r.GenDes(5)), listItemText(kWaterTables, r.GenDes(79))});
    // A thermal mass level outside 1..4 gives a diagnostic in this block, and the mass fraction
    // line still follows.
    writeThermalMass(d);
    writeNumbered(kMassFraction, {CALDAT.EffMF});
}

}  // namespace ovt::report
