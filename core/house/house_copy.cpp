/*
 * Copies the raw bytes of fifteen global records when constructed and writes them back when
 * destroyed, including when an exception unwinds the scope. Changes to a record outside the list,
 * such as QEM001, are not undone.
 */
#include "core/house/house_copy.h"

#include <cstring>
#include <utility>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/fuel/rate_picks.h"

namespace ovt {
namespace {

// A byte copy restores a record only if it holds its data directly; a member owning memory
// elsewhere would not be duplicated.
template <typename Record>
std::pair<void*, std::size_t> bytesOf(Record& record) {
    return {static_cast<void*>(&record), sizeof record};
}

}  // namespace

HouseCopy::HouseCopy() {
    const std::pair<void*, std::size_t> records[] = {
        bytesOf(RAWCHR),  bytesOf(RAWDAT),  bytesOf(CALDAT),  bytesOf(CALDATC), bytesOf(CODAT1),
        bytesOf(CODAT2),  bytesOf(HRVDAT),  bytesOf(HEATPM),  bytesOf(COOLCM),  bytesOf(FUELC01),
        bytesOf(FUELC02), bytesOf(BSMT96),  bytesOf(BSMT96C), bytesOf(FILNAM),  bytesOf(FRSelID),
    };
    for (const auto& [record, size] : records) {
        // The size is passed explicitly, so zero bytes inside a record do not end the copy.
        kept_.push_back({record, std::string(static_cast<const char*>(record), size)});
    }
}

// Everything written to these records during the copy's lifetime is lost here, so results to be
// kept must go elsewhere.
HouseCopy::~HouseCopy() {
    for (const Kept& k : kept_) std::memcpy(k.record, k.bytes.data(), k.bytes.size());
}

}  // namespace ovt
