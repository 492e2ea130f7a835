#include "core/house/house_snapshot.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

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
#include "platform/memory_pages.h"

namespace ovt {
namespace {

constexpr std::size_t kBlockBytes = 4096;

bool allZero(std::span<const std::byte> block) {
    static constexpr std::array<std::byte, kBlockBytes> zeros{};
    return std::memcmp(block.data(), zeros.data(), block.size()) == 0;
}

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

void populateHouseRecords() {
    static const bool populated = [] {
        for (const std::span<std::byte> record : houseOwnedRecords()) platform::populateForWriting(record);
        return true;
    }();
    (void)populated;
}

HouseSnapshot::HouseSnapshot() : records_(houseOwnedRecords()) {
    std::size_t keptBytes = 0;
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const std::span<const std::byte> record = records_[k];
        for (std::size_t offset = 0; offset < record.size(); offset += kBlockBytes) {
            const std::size_t size = std::min(kBlockBytes, record.size() - offset);
            if (allZero(record.subspan(offset, size))) continue;
            blocks_.push_back({k, offset, size});
            keptBytes += size;
        }
    }
    // Allocated at its full size: grown block by block, its reallocations
    // would take fresh pages from the system on every snapshot.
    bytes_ = std::make_unique_for_overwrite<std::byte[]>(keptBytes);
    std::byte* kept = bytes_.get();
    for (const KeptBlock& block : blocks_) {
        std::memcpy(kept, records_[block.record].data() + block.offset, block.size);
        kept += block.size;
    }
}

void HouseSnapshot::restore() const {
    for (const std::span<std::byte> record : records_) std::memset(record.data(), 0, record.size());
    const std::byte* kept = bytes_.get();
    for (const KeptBlock& block : blocks_) {
        std::memcpy(records_[block.record].data() + block.offset, kept, block.size);
        kept += block.size;
    }
}

}  // namespace ovt
