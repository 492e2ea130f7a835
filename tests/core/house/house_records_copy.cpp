/*
 * Copies the records of a house by value and puts them back on request. One list of references,
 * houseRecords, serves for the type of the copy, for taking it and for restoring it, so the three
 * cannot disagree.
 */
#include "house_records_copy.h"

#include <tuple>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/garagedat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/justifydlg.h"
#include "core/records/meters.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt::testing {
namespace {

// A record added here is copied and restored without further changes. Of FILNAM and DEVICE only
// the named fields take part.
auto houseRecords() {
    return std::tie(RAWDAT, RAWCHR, BSMT96, BSMT96C, CODAT1, CODAT2, JUSTIFYDLG, CALDAT, CALDATC,
                    HRVDAT, HEATPM, COOLCM, SUMMR1, RETSCR, ROOMDAT, ROOMDATC, GARAGEDAT,
                    GARAGEDATC, PARM, FUELC01, FUELC02, QEM001, QEM002, QEM005, ECODAT, ECODATC,
                    ECODEA, ECODEC, METER01, METER02, FRSelID, FILNAM.WTHPTH, FILNAM.USECTY,
                    FILNAM.USEPRV, FILNAM.OSNAME, DEVICE.IVERRD);
}

// Declared only for decltype. It strips the references from the tuple type; with them, the copy
// would just refer to the live records.
template <typename... T>
std::tuple<T...> valuesOf(std::tuple<T&...>);

}  // namespace

struct HouseRecordsCopy::Records {
    decltype(valuesOf(houseRecords())) values;
};

HouseRecordsCopy::HouseRecordsCopy() : records_(std::make_unique<Records>()) {
    records_->values = houseRecords();
}

// Defaulted here, where Records is complete, as unique_ptr needs to delete it.
HouseRecordsCopy::~HouseRecordsCopy() = default;

// Assigning to a tuple of references writes through to the records.
void HouseRecordsCopy::restore() const { houseRecords() = records_->values; }

}  // namespace ovt::testing
