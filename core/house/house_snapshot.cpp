#include "core/house/house_snapshot.h"

#include <cstring>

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
#include "core/records/reconciliation_tables.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt {
namespace {

template <typename T>
std::span<std::byte> whole(T& record) {
    return std::as_writable_bytes(std::span<T, 1>(&record, 1));
}

}  // namespace

std::vector<std::span<std::byte>> houseOwnedRecords() {
    FilnamRecord& names = FILNAM;
    return {whole(RAWDAT),        whole(RAWCHR),       whole(BSMT96),      whole(BSMT96C),
            whole(CODAT1),        whole(CODAT2),       whole(JUSTIFYDLG),  whole(CALDAT),
            whole(CALDATC),       whole(HRVDAT),       whole(HEATPM),      whole(COOLCM),
            whole(SUMMR1),        whole(RETSCR),       whole(ROOMDAT),     whole(ROOMDATC),
            whole(GARAGEDAT),     whole(GARAGEDATC),   whole(PARM),        whole(FUELC01),
            whole(FUELC02),       whole(FRSelID),      whole(QEM001),      whole(QEM002),
            whole(QEM005),        whole(ECODAT),       whole(ECODATC),     whole(ECODEA),
            whole(ECODEC),        whole(METER01),      whole(METER02),     whole(MCP002),
            whole(names.HFILE1),  whole(names.LSTHSE), whole(names.HOMPTH), whole(names.HFILN),
            whole(names.WTHPTH),  whole(names.FCPTH),  whole(names.IMPPTH), whole(names.USECTY),
            whole(names.USEPRV),  whole(names.OSNAME), whole(DEVICE.IVERRD)};
}

HouseSnapshot::HouseSnapshot() : records_(houseOwnedRecords()) {
    saved_.reserve(records_.size());
    for (const auto& record : records_) saved_.emplace_back(record.begin(), record.end());
}

void HouseSnapshot::restore() const {
    for (std::size_t k = 0; k < records_.size(); ++k) {
        std::memcpy(records_[k].data(), saved_[k].data(), saved_[k].size());
    }
}

}  // namespace ovt
