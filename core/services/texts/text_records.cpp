/*
 * Gathers text entries that may run across several 256-byte records. An entry is copied piece by
 * piece through GETREC, which leaves each record in RECLIN, taking it from the cache or, failing
 * that, from the open file. The first GETREC after a load or a language change fills the cache,
 * sized from the index tables as they stand then. Opening or closing the text file drops the
 * cache, so records of an earlier file are not served for a new one.
 */
#include "core/services/texts/text_records.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

#include "core/records/device.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/index_layout.h"
#include "core/services/texts/text_file.h"
#include "core/services/texts/text_store.h"

namespace ovt::texts {
namespace {

using TextRecord = std::array<char, kTextRecordLength>;

constexpr int32_t kNoLanguage = -999;

// The whole text file as read for `language`; records are served from here
// while `usable`, else read from the file on each request.
struct RecordCache {
    int32_t language = kNoLanguage;
    bool usable = false;
    std::vector<TextRecord> records;
};

RecordCache cache;
TextFile textFile;

}  // namespace

int32_t lastRecordInUse(int32_t messageCount) {
    int32_t last = 0;
    for (int32_t i = 1; i <= std::min<int32_t>(messageCount, kMaxMessages); ++i) {
        last = std::max(last, lastRecordOf(REPTCH.STRREC(i), REPTCH.STRCOL(i), REPTCH.STRLEN(i)));
    }
    // Only the file lists count here: the slots after NaxQue have their texts in VIRMEM, not in
    // the file.
    for (int32_t j = 1; j <= std::min<int32_t>(REPTCH.NaxQue, kMaxListSlots); ++j) {
        last = std::max(last, lastRecordOf(REPTCH.QUEREC(j), REPTCH.QUECOL(j), REPTCH.QUELEN(j)));
    }
    return last;
}

namespace {

// The whole file for the current language; left unused (records read on
// each request) when it cannot be allocated or read.
void fillCache() {
    // Set before anything can fail: a fill that fails is not tried again on each request, and a
    // GETREC made while reporting does not start another fill.
    cache.language = DEVICE.IODFLT(6);
    cache.usable = false;
    const int32_t count = std::min(lastRecordInUse(REPTCH.NUMSTR), textFileRecords());
    try {
        cache.records.resize(count);
    } catch (const std::bad_alloc&) {
        cache.records.clear();
        ROUTSTR(composeLine("(a,2i5)", {" buffer NOT Allocated", count}));
        return;
    }
    ROUTSTR(composeLine("(a,i5,2h =,i7,a)", {" Allocating string buffer", count,
                                             count * kTextRecordLength, " bytes"}));
    for (int32_t r = 1; r <= count; ++r) {
        if (const int32_t status = textFile.read(r, cache.records[r - 1]); status != 0) {
            const std::string line = composeLine("(a,2i5)", {" buffer in Err", r, status});
            ROUTSTR(line);
            COREMB(line);
            return;
        }
    }
    // Set last, so a cache that was read only in part is never served.
    cache.usable = true;
}

}  // namespace

int32_t openTextFile(std::string_view path) {
    dropRecordCache();
    return textFile.open(path);
}

void closeTextFile() {
    dropRecordCache();
    textFile.close();
}

int32_t textFileRecords() { return textFile.records(); }

void dropRecordCache() {
    cache.language = kNoLanguage;
    cache.usable = false;
}

// Column 250 with length 10 gives (250 + 10 - 2) / 256 = 1, so the entry ends in the next record.
// An empty entry ends in the record where it starts.
int32_t lastRecordOf(int32_t record, int32_t column, int32_t length) {
    return record + std::max(0, column + length - 2) / kTextRecordLength;
}

void copyEntry(int32_t record, int32_t column, int32_t length, std::span<char> destination,
               void (*onReadError)(int32_t record)) {
    std::fill(destination.begin(), destination.end(), ' ');
    length = std::clamp<int32_t>(length, 0, int32_t(destination.size()));
    column = std::clamp<int32_t>(column, 1, kTextRecordLength);
    int32_t p = 1;
    while (true) {
        // Keep the record before a report of a failed read can fetch others.
        int32_t status = 0;
        GETREC(record, status);
        TextRecord line;
        std::copy_n(REPTCHC.RECLIN.data(), kTextRecordLength, line.begin());
        // GETREC blanks RECLIN on failure, so this piece becomes blanks and the later pieces keep
        // their places.
        if (status != 0) onReadError(record);
        // The last destination position this record can fill. With column 250 and length 10, e is
        // 7 and seven characters are copied; the next round starts at p = 8, column 1, and copies
        // the other three.
        const int32_t e = kTextRecordLength - column + p;
        const int32_t last = length <= e ? length : e;
        std::copy_n(line.begin() + column - 1, last - p + 1, destination.begin() + p - 1);
        if (length <= e) return;
        p = e + 1;
        column = 1;
        ++record;
    }
}

}  // namespace ovt::texts

namespace ovt {

void GETREC(int32_t record, int32_t& status) {
    using namespace texts;
    if (cache.language != DEVICE.IODFLT(6)) fillCache();
    status = 0;
    // Records outside the cache are not refused here but read from the file, whose status then
    // decides.
    if (cache.usable && record >= 1 && record <= int32_t(cache.records.size())) {
        const TextRecord& cached = cache.records[record - 1];
        std::copy(cached.begin(), cached.end(), REPTCHC.RECLIN.data());
        return;
    }
    TextRecord line;
    status = textFile.read(record, line);
    if (status != 0) {
        REPTCHC.RECLIN.blank();
        COREMB(composeLine("(//a,2i5//)", {" bufferIN error @", record, status}));
        return;
    }
    std::copy(line.begin(), line.end(), REPTCHC.RECLIN.data());
}

}  // namespace ovt
