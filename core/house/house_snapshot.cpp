#include "core/house/house_snapshot.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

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
#include "core/records/as_operated_flues.h"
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
            whole(names.USEPRV),  whole(names.OSNAME), whole(DEVICE.IVERRD), whole(AS_OPERATED_FLUES)};
}

void populateHouseRecords() {
    static const bool populated = [] {
        for (const std::span<std::byte> record : houseOwnedRecords()) platform::populateForWriting(record);
        return true;
    }();
    (void)populated;
}

namespace {

// The snapshot buffers the process keeps: each at the size of every record
// the house owns, so that any snapshot fits, and as many as snapshots were
// ever alive at once (a run's snapshot, and the one of a load inside it).
//
// A buffer's pages are asked for in one call before the snapshot writes
// them (platform/memory_pages.h): a command of the plain host takes one or
// two snapshots of megabytes in a fresh process, where a page fault each
// cost more than the copying.
class SnapshotBuffers {
public:
    // A buffer whose first `needed` bytes have their pages.
    KeptBuffer take(std::size_t needed) {
        KeptBuffer buffer;
        {
            const std::lock_guard lock(mutex_);
            if (free_.empty()) {
                buffer.bytes = std::make_unique_for_overwrite<std::byte[]>(allRecordsSize());
            } else {
                buffer = std::move(free_.back());
                free_.pop_back();
            }
        }
        if (buffer.populated < needed) {
            platform::populateForWriting(std::span(buffer.bytes.get() + buffer.populated, needed - buffer.populated));
            buffer.populated = needed;
        }
        return buffer;
    }
    void giveBack(KeptBuffer buffer) {
        const std::lock_guard lock(mutex_);
        free_.push_back(std::move(buffer));
    }

private:
    static std::size_t allRecordsSize() {
        std::size_t size = 0;
        for (const std::span<std::byte> record : houseOwnedRecords()) size += record.size();
        return size;
    }

    std::mutex mutex_;
    std::vector<KeptBuffer> free_;
};

SnapshotBuffers& snapshotBuffers() {
    static SnapshotBuffers buffers;
    return buffers;
}

}  // namespace

HouseSnapshot::HouseSnapshot() : records_(houseOwnedRecords()) {
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const std::span<const std::byte> record = records_[k];
        for (std::size_t offset = 0; offset < record.size(); offset += kBlockBytes) {
            const std::size_t size = std::min(kBlockBytes, record.size() - offset);
            if (!allZero(record.subspan(offset, size))) blocks_.push_back({k, offset, size});
        }
    }
    if (blocks_.empty()) return;
    std::size_t needed = 0;
    for (const KeptBlock& block : blocks_) needed += block.size;
    buffer_ = snapshotBuffers().take(needed);
    std::byte* kept = buffer_.bytes.get();
    for (const KeptBlock& block : blocks_) {
        std::memcpy(kept, records_[block.record].data() + block.offset, block.size);
        kept += block.size;
    }
}

HouseSnapshot::~HouseSnapshot() {
    if (buffer_.bytes) snapshotBuffers().giveBack(std::move(buffer_));
}

// Every byte of a record is written once: a kept block from the buffer, the
// stretches between them with zeros.
void HouseSnapshot::restore() const {
    const std::byte* kept = buffer_.bytes.get();
    auto block = blocks_.begin();
    for (std::size_t k = 0; k < records_.size(); ++k) {
        const std::span<std::byte> record = records_[k];
        std::size_t done = 0;
        for (; block != blocks_.end() && block->record == k; ++block) {
            std::memset(record.data() + done, 0, block->offset - done);
            std::memcpy(record.data() + block->offset, kept, block->size);
            kept += block->size;
            done = block->offset + block->size;
        }
        std::memset(record.data() + done, 0, record.size() - done);
    }
}

}  // namespace ovt
