/*
 * Keeps the favourite codes in a text file of their own and guards the counts that index them.
 * FAVFIL opens the file on the unit from LUNTAB(6), moves the counts line and then the rows
 * between file and records, and closes it. CONFIG takes its unit from the same word, so neither
 * may leave it open for the other.
 */
#include "core/services/config/favourites.h"

#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"

namespace ovt {
namespace {

constexpr std::string_view kCountsFormat = "(6i6)";
constexpr std::string_view kFavouriteFormat = "(I4,1X,A10,1X,A30)";
constexpr int kFavouritesChannel = 6;  // LUNTAB(6)

// The first failed write ends both loops. Counts 2, 0, 1, 0, 0, 0 give the counts line and three
// rows, two of kind 1 and one of kind 3; readFavouritesFile relies on this order.
int32_t writeFavourites(int32_t unit) {
    const Array<I4, kCodeKinds>& n = CONDAT.FAVNUM;
    int32_t status = writeFormatted(unit, kCountsFormat, {n(1), n(2), n(3), n(4), n(5), n(6)});
    for (int32_t k = 1; k <= kCodeKinds && status == kIoOk; ++k) {
        for (int32_t j = 1; j <= n(k) && status == kIoOk; ++j) {
            status = writeFormatted(unit, kFavouriteFormat,
                                    {CONDAT.FAVVAL(k, j), CONDATC.FAVCOD(k, j), CONDATC.FAVDSC(k, j)});
        }
    }
    return status;
}

int32_t readFavouritesFile(int32_t unit) {
    Array<I4, kCodeKinds> n{};
    int32_t status = readFormatted(unit, kCountsFormat, {n(1), n(2), n(3), n(4), n(5), n(6)});
    // The counts must be accepted before the rows are read, since they bound j: a count of 11
    // would reach past the ten places of a kind.
    if (status == kIoOk) status = storeFavouriteCounts(n);
    for (int32_t k = 1; k <= kCodeKinds && status == kIoOk; ++k) {
        for (int32_t j = 1; j <= n(k) && status == kIoOk; ++j) {
            status = readFormatted(unit, kFavouriteFormat,
                                   {CONDAT.FAVVAL(k, j), CONDATC.FAVCOD(k, j), CONDATC.FAVDSC(k, j)});
        }
    }
    return status;
}

bool countsFit(const Array<I4, kCodeKinds>& counts) {
    for (const I4& count : counts) {
        // Only the upper bound is tested: a count of 0 or below passes, and the loops over it do
        // nothing.
        if (count > kMaxFavourites) return false;
    }
    return true;
}

}  // namespace

std::string favouritesPath() {
    const std::string_view folder = trimmed(FILNAM.AltPath(1).view());
    // 244 characters plus the 12 of the file name make 256. No separator is added, so the folder
    // must bring its own.
    if (folder.size() < 2 || folder.size() > 244) return std::string(kFavouritesFileName);
    return std::string(folder) + std::string(kFavouritesFileName);
}

int32_t storeFavouriteCounts(const Array<I4, kCodeKinds>& counts) {
    if (!countsFit(counts)) return kFavouriteCountRefused;
    CONDAT.FAVNUM = counts;
    return kIoOk;
}

}  // namespace ovt

void FAVFIL(const int32_t& op, int32_t& status) {
    using namespace ovt;
    const int32_t unit = DEVICE.LUNTAB(kFavouritesChannel);
    if (op == 1) {
        // The counts index the records' ten favourites per kind.
        status = countsFit(CONDAT.FAVNUM) ? openUnit(unit, favouritesPath(), {.status = OpenStatus::New})
                                          : kFavouriteCountRefused;
        if (status != kIoOk) return;
        status = writeFavourites(unit);
        const int32_t closed = closeUnit(unit);
        if (status == kIoOk) status = closed;
        // Set only once the close has succeeded too; from 23400 up, the configuration reader looks
        // for no favourites behind its records.
        if (status == kIoOk) DEVICE.IODFLT(8) = kFavouritesWritten;
        return;
    }
    status = openUnit(unit, favouritesPath(), {.status = OpenStatus::Old, .access = FileAccess::Read});
    if (status != kIoOk) return;
    status = readFavouritesFile(unit);
    closeUnit(unit);
}
