/*
 * Writes the index file and the file of 256-byte text records that the text store loads, and sets
 * up and restores the core state around each test. writeTextPair places the texts, which fills the
 * position tables in REPTCH; writeIndex then writes those tables through the index layout, and
 * after that the text records go out and REPTCH is cleared. The global records thus serve as the
 * source of the index, so they have to be filled before writeIndex runs. TextStoreTest starts this
 * from writeTexts, and load then reads the pair through LODLANG.
 */
#include "text_files_fixture.h"

#include <algorithm>
#include <fstream>

#include "core/records/case_list.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/index_layout.h"
#include "core/services/texts/text_store.h"

namespace ovt::testing {
namespace {

constexpr int32_t kWriterUnit = 12;
constexpr int32_t kRecordLength = 256;

std::string fourColumns(int32_t value) {
    std::string digits = std::to_string(value);
    return std::string(4 - std::min<std::size_t>(4, digits.size()), ' ') + digits;
}

// Lays the entries out one after the other in 256-byte records.
class TextLayout {
public:
    void place(const std::string& text, int32_t record, int32_t column, I4& rec, I4& col) {
        // A given place moves the position, and later entries with record 0 go on from there.
        // Record 5, column 200 gives 4 * 256 + 199 = 1223, which the next two lines turn back into
        // 5 and 200.
        if (record > 0) at_ = std::size_t(record - 1) * kRecordLength + std::size_t(column - 1);
        rec = int32_t(at_ / kRecordLength) + 1;
        col = int32_t(at_ % kRecordLength) + 1;
        // Fills a skipped gap with blanks and does not shorten what is already placed.
        if (bytes_.size() < at_ + text.size()) bytes_.resize(at_ + text.size(), ' ');
        std::copy(text.begin(), text.end(), bytes_.begin() + std::ptrdiff_t(at_));
        at_ += text.size();
    }
    std::string records() const {
        std::string whole = bytes_;
        // Rounds up to whole records: 600 bytes become 768.
        whole.resize((whole.size() + kRecordLength - 1) / kRecordLength * kRecordLength, ' ');
        return whole;
    }

private:
    std::string bytes_;
    std::size_t at_ = 0;
};

void put(ItemWriter& out, const texts::IndexItems& items) {
    for (const texts::IndexItem& item : items) out.put(item);
}

void writeIndex(const TextPairSource& source, const std::filesystem::path& path, int32_t messages,
                int32_t fileLists) {
    ASSERT_EQ(openUnit(kWriterUnit, path.string(),
                       {.status = OpenStatus::New, .form = FileForm::Unformatted}),
              0);
    // Forced counts go into the count items alone; the entries below are still written for the
    // real numbers of messages and lists.
    I4 messageCount = source.forcedMessageCount.value_or(messages);
    I4 listCount = fileLists;
    I4 slotCount = source.forcedListSlots.value_or(fileLists + source.extraListSlots);
    ItemWriter record1;
    put(record1, texts::textIndexCounts(messageCount, listCount, slotCount));
    put(record1, texts::textIndexEntries(messages, fileLists));
    ASSERT_EQ(writeRecord(kWriterUnit, record1.bytes()), 0);

    REPTCHC.FILEXT(texts::kKindMarkExtension).assign(source.sixthExtension);
    CONDAT.NF = 0;
    ItemWriter record2;
    const texts::IndexItems resources = texts::resourceItems();
    const std::size_t written = source.resourceItemsWritten.value_or(resources.size());
    put(record2, texts::IndexItems(resources.begin(), resources.begin() + std::ptrdiff_t(written)));
    // A shortened record stops right after its first items, without the groups.
    // resourceItemsWritten may not exceed the number of items, or the range above would run past
    // the end.
    if (written == resources.size()) {
        record2.put(texts::resourceGroupCount());
        put(record2, texts::resourceGroups(0));
    }
    ASSERT_EQ(writeRecord(kWriterUnit, record2.bytes()), 0);

    ItemWriter record3;
    put(record3, texts::menuCounts());
    put(record3, texts::menuTables({}));
    ASSERT_EQ(writeRecord(kWriterUnit, record3.bytes()), 0);

    PFILE1.NumVar = 0;
    ItemWriter record4;
    record4.put(texts::catalogueCount());
    put(record4, texts::catalogueItems(0));
    ASSERT_EQ(writeRecord(kWriterUnit, record4.bytes()), 0);
    ASSERT_EQ(closeUnit(kWriterUnit), 0);
}

}  // namespace

std::string listEntry(const std::vector<std::string>& items) {
    const int32_t count = int32_t(items.size());
    std::string header = fourColumns(count) + fourColumns(0) + fourColumns(0) + fourColumns(0) +
                         fourColumns(0);
    std::string text;
    // End columns count from the start of the entry, header included: five fields and one per
    // item, four columns each. Items ab and cde give a header of 28 columns and the ends 30 and
    // 33.
    int32_t end = 4 * count + 20;
    for (const std::string& item : items) {
        end += int32_t(item.size());
        header += fourColumns(end);
        text += item;
    }
    return header + text;
}

std::string continuationItem(int32_t next) {
    const std::string digits = std::to_string(next);
    // Fifteen characters in total; next may have five digits at most, since the count of blanks is
    // unsigned.
    return std::string(10, ' ') + std::string(5 - digits.size(), ' ') + digits;
}

void writeTextPair(const TextPairSource& source, const std::filesystem::path& folder, char letter) {
    std::filesystem::create_directories(folder);
    TextLayout layout;
    int32_t i = 0;
    for (const auto& [number, message] : source.messages) {
        // The map is in ascending order of number, so the slots are too, whatever order a test
        // lists the messages in.
        ++i;
        REPTCH.STRNUM(i) = number;
        REPTCH.STRLEN(i) = int32_t(message.text.size());
        layout.place(message.text, message.record, message.column, REPTCH.STRREC(i), REPTCH.STRCOL(i));
    }
    // Overrides the length in the index alone; the text has already been laid out at its true
    // length.
    if (source.forcedMessageLength && i >= 1) REPTCH.STRLEN(1) = *source.forcedMessageLength;
    int32_t j = 0;
    for (const auto& [number, entry] : source.lists) {
        ++j;
        REPTCH.QUENUM(j) = number;
        REPTCH.QUELEN(j) = int32_t(entry.size());
        layout.place(entry, 0, 0, REPTCH.QUEREC(j), REPTCH.QUECOL(j));
    }
    writeIndex(source, folder / (std::string(1, letter) + "OVTNDX8.DAT"), i, j);
    const std::string records = layout.records();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // load opens it.
    std::ofstream(folder / (std::string(1, letter) + "OVTres8.DAT"), std::ios::binary)
        .write(records.data(), std::streamsize(records.size()));

    // The store must find everything in the files, not in what was left here.
    const int32_t recordLength = REPTCH.TXTREC;
    REPTCH = ReptchRecord{};
    REPTCH.TXTREC = recordLength;
    REPTCHC.FILEXT(texts::kKindMarkExtension).blank();
}

Chars<36> textFileTemplate() { return chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >"); }

void TextStoreTest::SetUp() {
    savedDevice_ = DEVICE;
    savedFilnam_ = FILNAM;
    savedReptch_ = REPTCH;
    savedReptchc_ = REPTCHC;
    savedCtlchr_ = CTLCHR;
    savedCondat_ = CONDAT;
    for (int k : {6, 7, 42, 43, 44}) DEVICE.IODFLT(k) = 0;
    // Appending an empty name leaves a separator at the end of the path.
    const std::filesystem::path folder = home.path() / "";
    FILNAM.HOMDIR.assign(folder.native());
    FILNAM.AltPath(1).assign((folder / "Dat/").native());
    FILNAM.AltPath(2).assign((folder / "User/").native());
    FILNAM.AltPath(3).assign(folder.native());
    REPTCH.TXTREC = 256;
    resetTextStore();
    resetDiagnosticRouter();
}

void TextStoreTest::TearDown() {
    resetTextStore();
    resetDiagnosticRouter();
    DEVICE = savedDevice_;
    FILNAM = savedFilnam_;
    REPTCH = savedReptch_;
    REPTCHC = savedReptchc_;
    CTLCHR = savedCtlchr_;
    CONDAT = savedCondat_;
}

void TextStoreTest::writeTexts(const TextPairSource& source, char letter) {
    writeTextPair(source, home / "Dat", letter);
}

int32_t TextStoreTest::load() {
    Chars<36> names = textFileTemplate();
    // Starts at a value that is neither 0 nor 1, so a flag left unset shows.
    int32_t ok = -1;
    LODLANG(std::span<char, 36>(names.c, 36), ok);
    return ok;
}

std::string TextStoreTest::message(int32_t number) { return messageText(number); }

std::vector<std::string> TextStoreTest::boxTexts() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : boxes.shown()) texts.push_back(box.text);
    return texts;
}

}  // namespace ovt::testing
