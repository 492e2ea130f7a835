/*
 * Turns a laid-out text file and the shared records into the four byte records of an index file,
 * and writes them between a file mark and an end mark. Record 1 comes from the image by way of the
 * REPTCH tables; the others copy what the shared records hold at that moment. So indexRecords must
 * run after putResources for its language and before the next language is put.
 */
#include "tools/texts/index_file.h"

#include <cstdio>
#include <memory>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/reptch.h"
#include "core/services/files/io_status.h"
#include "core/services/files/record_container.h"
#include "core/services/texts/index_layout.h"

namespace ovt::texts_tool {

namespace {

// Copies the bytes as they lie in memory, so numbers keep the byte order of the machine that runs
// the tool.
void append(std::vector<std::byte>& record, const texts::IndexItem& item) {
    const auto bytes = std::as_bytes(item);
    record.insert(record.end(), bytes.begin(), bytes.end());
}

void append(std::vector<std::byte>& record, const texts::IndexItems& items) {
    for (const texts::IndexItem& item : items) append(record, item);
}

std::vector<std::byte> textIndex(const TextFileImage& image) {
    // The index items refer to storage rather than hold values, so these counts must live until
    // append has copied them. The slot count is the store's full room, not the number of lists in
    // the file.
    I4 messageCount = int32_t(image.messages.size());
    I4 fileListCount = int32_t(image.lists.size());
    I4 listSlotCount = texts::kMaxListSlots;
    const auto note = [](const PlacedEntry& entry, I4& number, I4& length, I4& record, I4& column) {
        number = entry.number;
        length = entry.length;
        record = entry.record;
        column = entry.column;
    };
    // The REPTCH tables count from 1 and the image from 0, so row 1 takes messages[0]. The room of
    // the tables is not tested here; checkEntries limits the totals beforehand.
    for (std::size_t k = 1; k <= image.messages.size(); ++k) {
        note(image.messages[k - 1], REPTCH.STRNUM(k), REPTCH.STRLEN(k), REPTCH.STRREC(k), REPTCH.STRCOL(k));
    }
    for (std::size_t k = 1; k <= image.lists.size(); ++k) {
        note(image.lists[k - 1], REPTCH.QUENUM(k), REPTCH.QUELEN(k), REPTCH.QUEREC(k), REPTCH.QUECOL(k));
    }
    std::vector<std::byte> record;
    append(record, texts::textIndexCounts(messageCount, fileListCount, listSlotCount));
    append(record, texts::textIndexEntries(messageCount, fileListCount));
    return record;
}

std::vector<std::byte> resources() {
    std::vector<std::byte> record;
    append(record, texts::resourceItems());
    append(record, texts::resourceGroupCount());
    append(record, texts::resourceGroups(CONDAT.NF));
    return record;
}

std::vector<std::byte> menus() {
    std::vector<std::byte> record;
    append(record, texts::menuCounts());
    append(record, texts::menuTables(texts::loadedMenuCounts()));
    return record;
}

std::vector<std::byte> catalogue() {
    std::vector<std::byte> record;
    append(record, texts::catalogueCount());
    append(record, texts::catalogueItems(PFILE1.NumVar));
    return record;
}

}  // namespace

// The order of the calls fixes the record numbers 1 to 4.
IndexRecords indexRecords(const TextFileImage& image) {
    return {textIndex(image), resources(), menus(), catalogue()};
}

int32_t writeIndexFile(const std::filesystem::path& path, const IndexRecords& records) {
    std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!out) return kIoCannotOpen;
    int32_t status = record_container::writeFileMark(out.get());
    for (const auto& record : records) {
        if (status == kIoOk) status = record_container::writeRecord(out.get(), record);
    }
    if (status == kIoOk) status = record_container::writeEndMark(out.get());
    // release() hands the file over so that it is closed once, here, where a failure of the last
    // buffered write can still be seen. An earlier error keeps its own status.
    if (std::fclose(out.release()) != 0 && status == kIoOk) status = kIoWriteError;
    return status;
}

}  // namespace ovt::texts_tool
