#include "core/services/config/configuration_file.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/records/comparison.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/config/favourites.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/file_units.h"

namespace ovt {
namespace {

constexpr int kConfigurationChannel = 6;  // LUNTAB(6)
constexpr int32_t kLowestApplicationType = kPlainHost;

// The twelve path fields of FILNAM from LSTHSE to the one at byte 11136.
static_assert(offsetof(FilnamRecord, keptPaths10624) + 3 * sizeof(PathField) ==
              offsetof(FilnamRecord, HFILE1));
std::span<std::byte> filnamPaths() {
    auto* first = reinterpret_cast<std::byte*>(&FILNAM.LSTHSE);
    return {first, offsetof(FilnamRecord, HFILE1) - offsetof(FilnamRecord, LSTHSE)};
}

std::span<I4> optionWords(int first, int last) { return {&DEVICE.IODFLT(first), std::size_t(last - first + 1)}; }

// The reserved word of record 1 is written back as the last read found it.
int32_t reservedWord = 0;
bool fileKept = false;

// Record 1, item by item, for a write (`transfer` puts) or a read (gets).
// `listun` is LISTUN for a write and a scratch word for a read.
template <typename Transfer>
void transferRecord1(Transfer&& transfer, I4& listun, I4& reserved) {
    transfer(FILNAM.CFGPTH);
    transfer(FILNAM.AltPath);
    transfer(filnamPaths());
    transfer(FILNAM.OVTFIL);
    transfer(DEVICE.IVERRD);
    transfer(DEVICE.PAGLEN);
    transfer(listun);
    transfer(DEVICE.LUNTAB);
    transfer(optionWords(1, 32));
    transfer(DEVICE.RptFlag);
    transfer(optionWords(33, 48));
    transfer(REPTCHC.RPTDAT);
    transfer(REPTCHC.RPTTIM);
    transfer(reserved);
}

// Record 2, the comparison settings: CMPDAT bytes 2048-2143 (CmpFlg and the
// eight words after it), CMPDA2 bytes 0-1183, CMPDAT bytes 2144-2159, then
// NumCase and CasPtr.
template <typename Transfer>
void transferRecord2(Transfer&& transfer) {
    transfer(CMPDAT.CmpFlg);
    transfer(CMPDAT.reserved2112);
    transfer(CMPDA2.CMPFIL);
    transfer(CMPDA2.CmpTag);
    transfer(CMPDA2.CmpLbl);
    transfer(CMPDAT.CasPos);
    transfer(CMPDAT.NumCase);
    transfer(CMPDAT.CasPtr);
}

int32_t writeRecord1(int32_t unit) {
    ItemWriter out;
    I4 reserved = reservedWord;
    transferRecord1([&](const auto& item) { out.put(item); }, DEVICE.LISTUN, reserved);
    return writeRecord(unit, out.bytes());
}

int32_t writeRecord2(int32_t unit) {
    ItemWriter out;
    transferRecord2([&](const auto& item) { out.put(item); });
    return writeRecord(unit, out.bytes());
}

// Reads one record into the items `transfer` visits; the items before a
// short record's end receive their bytes, the others stay as they were.
template <typename Items>
int32_t readRecordItems(int32_t unit, Items&& items) {
    std::vector<std::byte> bytes;
    const int32_t status = readRecord(unit, bytes);
    if (status != kIoOk) return status;
    ItemReader in(bytes);
    items([&](auto&& item) { in.get(item); });
    return in.status();
}

int32_t readRecord1(int32_t unit) {
    I4 listun = 0;
    I4 reserved = reservedWord;
    const int32_t status =
        readRecordItems(unit, [&](auto&& transfer) { transferRecord1(transfer, listun, reserved); });
    reservedWord = reserved;
    return status;
}

int32_t readRecord2(int32_t unit) {
    return readRecordItems(unit, [&](auto&& transfer) { transferRecord2(transfer); });
}

// The favourites that an older file keeps after its records.
int32_t readOlderFavourites(int32_t unit) {
    Array<I4, kCodeKinds> counts{};
    int32_t status = readRecordItems(unit, [&](auto&& transfer) { transfer(counts); });
    if (status == kIoOk) status = storeFavouriteCounts(counts);
    for (int32_t k = 1; k <= kCodeKinds && status == kIoOk; ++k) {
        if (counts(k) <= 0) continue;
        status = readRecordItems(unit, [&](auto&& transfer) {
            for (int32_t j = 1; j <= counts(k); ++j) {
                transfer(CONDAT.FAVVAL(k, j));
                transfer(CONDATC.FAVCOD(k, j));
                transfer(CONDATC.FAVDSC(k, j));
            }
        });
    }
    return status;
}

// Sections not printed are 2; the three words after the units are 2; an
// out-of-range sum word prints every section.
void normaliseComparisonFlags() {
    for (int k = 1; k <= 11; ++k) {
        if (CMPDAT.CmpFlg(k) != 1) CMPDAT.CmpFlg(k) = 2;
    }
    for (int k = 13; k <= 15; ++k) CMPDAT.CmpFlg(k) = 2;
    if (CMPDAT.CmpFlg(16) > 21) {
        for (int k = 1; k <= 11; ++k) CMPDAT.CmpFlg(k) = 1;
    }
}

bool olderFavouritesFollow() { return DEVICE.IODFLT(8) >= 1 && DEVICE.IODFLT(8) < kFavouritesInFile; }

int32_t writeConfiguration(int32_t unit) {
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    int32_t status = writeRecord1(unit);
    if (status == kIoOk && DEVICE.IODFLT(38) != 0) status = writeRecord2(unit);
    const int32_t closed = closeUnit(unit);
    if (status == kIoOk) status = closed;
    if (status != kIoOk) FILERR(FILNAM.CFGPTH.view(), status);
    return status;
}

int32_t readConfiguration(int32_t unit, const Array<I4, 6>& hostWords) {
    const int32_t diagnostics = DEVICE.diagnosticsSwitch();
    const int32_t secondDiagnostics = DEVICE.IODFLT(44);
    int32_t status = readRecord1(unit);
    DEVICE.diagnosticsSwitch() = diagnostics;
    DEVICE.IODFLT(44) = secondDiagnostics;
    for (int k = 18; k <= 23; ++k) DEVICE.IODFLT(k) = hostWords(k - 17);
    if (status == kIoOk && DEVICE.IODFLT(38) != 0) {
        status = readRecord2(unit);
        if (status != kIoOk) DEVICE.IODFLT(38) = 0;
    }
    normaliseComparisonFlags();
    if (status == kIoOk && olderFavouritesFollow()) status = readOlderFavourites(unit);
    if (status != kIoOk) {
        DEVICE.IODFLT(8) = 0;
        DEVICE.IODFLT(12) = 0;
    }
    closeUnit(unit);
    return status;
}

// The language word IODFLT(6) in record 1: its first byte.
constexpr int kLanguageWord = 6;
std::size_t languageWordOffset() {
    return itemBytes(FILNAM.CFGPTH) + itemBytes(FILNAM.AltPath) + filnamPaths().size() + itemBytes(FILNAM.OVTFIL) +
           itemBytes(DEVICE.IVERRD) + itemBytes(DEVICE.PAGLEN) + itemBytes(DEVICE.LISTUN) +
           itemBytes(DEVICE.LUNTAB) + itemBytes(optionWords(1, kLanguageWord - 1));
}

// Every record of the file open on `unit`; the status of a read that failed
// before the end of the file.
int32_t readAllRecords(int32_t unit, std::vector<std::vector<std::byte>>& records) {
    for (;;) {
        std::vector<std::byte> record;
        const int32_t status = readRecord(unit, record);
        if (status == kIoEndOfFile) return kIoOk;
        if (status != kIoOk) return status;
        records.push_back(std::move(record));
    }
}

}  // namespace

int32_t writeLanguageIntoConfiguration() {
    int32_t status = kIoOk;
    if (fileKept) {
        CONFIG(1, status);  // which leaves a file kept for the program that reads it as it is
        return status;
    }
    const int32_t unit = DEVICE.LUNTAB(kConfigurationChannel);
    const std::string path(trimmed(FILNAM.CFGPTH.view()));
    status = openUnit(unit, path, {.status = OpenStatus::Old, .form = FileForm::Unformatted, .access = FileAccess::Read});
    std::vector<std::vector<std::byte>> records;
    if (status == kIoOk) status = readAllRecords(unit, records);
    closeUnit(unit);
    const std::size_t at = languageWordOffset();
    const I4 language = DEVICE.IODFLT(kLanguageWord);
    if (status != kIoOk || records.empty() || records.front().size() < at + itemBytes(language)) {
        // No file, or none that holds a language word: the whole
        // configuration, as every write makes it.
        CONFIG(1, status);
        return status;
    }
    std::memcpy(records.front().data() + at, &language, itemBytes(language));
    status = openUnit(unit, path, {.status = OpenStatus::New, .form = FileForm::Unformatted,
                                   .access = FileAccess::ReadWrite});
    if (status != kIoOk) return status;
    for (const std::vector<std::byte>& record : records) {
        if (status == kIoOk) status = writeRecord(unit, record);
    }
    const int32_t closed = closeUnit(unit);
    if (status == kIoOk) status = closed;
    if (status != kIoOk) FILERR(FILNAM.CFGPTH.view(), status);
    return status;
}

void resetConfigurationFile() {
    reservedWord = 0;
    fileKept = false;
}

void keepConfigurationFile(bool keep) { fileKept = keep; }

}  // namespace ovt

void CONFIG(const int32_t& op, int32_t& status) {
    using namespace ovt;
    if (DEVICE.IODFLT(23) < kLowestApplicationType) DEVICE.IODFLT(23) = kLowestApplicationType;
    Array<I4, 6> hostWords;
    for (int k = 18; k <= 23; ++k) hostWords(k - 17) = DEVICE.IODFLT(k);

    const int32_t unit = DEVICE.LUNTAB(kConfigurationChannel);
    const std::string path(trimmed(FILNAM.CFGPTH.view()));
    const bool write = op == 1;
    if (write && fileKept) {
        status = 0;
        ROUTSTR(" CONFIG: " + path + " belongs to a program that reads it; left as it is");
        return;
    }
    const FileOpen how{.status = write ? OpenStatus::New : OpenStatus::Old,
                       .form = FileForm::Unformatted,
                       .access = write ? FileAccess::ReadWrite : FileAccess::Read};
    status = openUnit(unit, path, how);
    if (status != kIoOk) return;
    status = write ? writeConfiguration(unit) : readConfiguration(unit, hostWords);
}

void OVTHOST_REMEMBER_LANGUAGE(int32_t& status) { status = ovt::writeLanguageIntoConfiguration(); }
