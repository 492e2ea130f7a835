// Loading a language's text files: the index into the tables of REPTCH and
// the records it fills, and the text file opened for the requests.
//
// The text file is looked for in the folder in which the first load found
// it, so that a later load (a language switch) does not depend on where
// AltPath(3) points by then: opening a house in another folder moves it.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/texts/index_layout.h"
#include "core/services/texts/memory_lists.h"
#include "core/services/texts/menu_tables.h"
#include "core/services/texts/text_records.h"
#include "core/services/texts/text_store.h"
#include "platform/paths.h"

namespace ovt {
namespace {

constexpr int32_t kOutsideDatAlert = 40;
constexpr int32_t kKindMarkStatus = 9019;
constexpr int kWorkChannel = 4;  // LUNTAB(4)
enum { kRecordContainer = 3 };   // OPNFIL mode

// Entries can span records but no text file comes near this many.
constexpr int32_t kMaxTextRecords = 1 << 20;

// Where the first successful load found the text file (a native folder
// ending in "/"); empty until then.
std::string textFolder;

std::string fieldText(std::string_view field) { return std::string(trimmed(field)); }

// One record of the index, taken apart item by item.
class IndexRecord {
public:
    int32_t read(int32_t unit) {
        status_ = readRecord(unit, bytes_);
        reader_ = ItemReader(bytes_);
        return status_;
    }
    int32_t take(const texts::IndexItems& items) {
        for (const texts::IndexItem& item : items) reader_.get(item);
        return status();
    }
    int32_t take(texts::IndexItem item) { return take(texts::IndexItems{item}); }
    int32_t status() const { return status_ != 0 ? status_ : reader_.status(); }

private:
    std::vector<std::byte> bytes_;
    ItemReader reader_{bytes_};
    int32_t status_ = 0;
};

bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// Every entry of record 1 lies where the tables and buffers can take it.
bool entriesFit(int32_t messages, int32_t fileLists) {
    const auto fits = [](int32_t length, int32_t maxLength, int32_t record, int32_t column) {
        return within(length, 0, maxLength) && within(record, 1, kMaxTextRecords) &&
               within(column, 1, texts::kTextRecordLength);
    };
    for (int32_t i = 1; i <= messages; ++i) {
        if (!fits(REPTCH.STRLEN(i), int32_t(REPTCHC.MSGTXT.size()), REPTCH.STRREC(i), REPTCH.STRCOL(i)))
            return false;
    }
    for (int32_t j = 1; j <= fileLists; ++j) {
        if (!fits(REPTCH.QUELEN(j), int32_t(REPTCHC.LSTTXT.size()), REPTCH.QUEREC(j), REPTCH.QUECOL(j)))
            return false;
    }
    return true;
}

// Record 1: the counts and the number tables. The message count, 0 when
// the record is refused (after its message).
int32_t readTextIndex(int32_t unit) {
    IndexRecord record;
    I4 messages = 0, fileLists = 0, listSlots = 0;
    int32_t status = record.read(unit);
    if (status == 0) status = record.take(texts::textIndexCounts(messages, fileLists, listSlots));
    if (status == 0 && messages > texts::kMaxMessages) {
        COREMB(composeLine("(' Max # of STRINGS exceeded',I6)", {messages}));
        return 0;
    }
    const bool countsFit = within(messages, 0, texts::kMaxMessages) &&
                           within(listSlots, 0, texts::kMaxListSlots) &&
                           within(fileLists, 0, listSlots);
    if (status == 0 && !countsFit) status = kIoBadRecordFile;
    if (status == 0) status = record.take(texts::textIndexEntries(messages, fileLists));
    if (status == 0 && !entriesFit(messages, fileLists)) status = kIoBadRecordFile;
    if (status != 0) {
        COREMB(composeLine("(' Bad Text Read',I6)", {status}));
        return 0;
    }
    REPTCH.NaxQue = fileLists;
    REPTCH.MaxQue = listSlots;
    return messages;
}

// Record 2: the resource texts and tables. The read status.
int32_t readResources(int32_t unit) {
    IndexRecord record;
    int32_t status = record.read(unit);
    if (status == 0) status = record.take(texts::resourceItems());
    if (status == 0) status = record.take(texts::resourceGroupCount());
    if (status == 0 && !within(CONDAT.NF, 0, texts::kMaxResourceGroups)) status = kIoBadRecordFile;
    if (status == 0) status = record.take(texts::resourceGroups(CONDAT.NF));
    return status;
}

// Records 3 and 4: the menu and dialog tables and the export catalogue.
int32_t readMenusAndCatalogue(int32_t unit) {
    IndexRecord menus;
    int32_t status = menus.read(unit);
    if (status == 0) status = menus.take(texts::menuCounts());
    const texts::MenuCounts counts = texts::loadedMenuCounts();
    const bool countsFit =
        within(counts.menus, 0, texts::kMaxMenus) && within(counts.pointers, 0, texts::kMaxMenuPointers) &&
        within(counts.formats, 0, texts::kMaxMenuFormats) &&
        within(counts.dialogItems, 0, texts::kMaxDialogItems) &&
        within(counts.dialogs, 0, texts::kMaxDialogs) && within(counts.dialogLines, 0, texts::kMaxDialogLines);
    if (status == 0 && !countsFit) status = kIoBadRecordFile;
    if (status == 0) status = menus.take(texts::menuTables(counts));
    if (status != 0) return status;

    IndexRecord catalogue;
    status = catalogue.read(unit);
    if (status == 0) status = catalogue.take(texts::catalogueCount());
    const int32_t variables = PFILE1.NumVar;
    if (status == 0 && !within(variables, 0, texts::kMaxCatalogueVariables)) status = kIoBadRecordFile;
    if (status == 0) status = catalogue.take(texts::catalogueItems(variables));
    return status;
}

void reportLoaded(std::string_view path, int32_t messages) {
    if (DEVICE.IODFLT(7) <= 1 && !diagnosticsOn()) return;
    ROUTSTR(composeLine("(1X,A,' Loaded with',I5,' Strings',I5,' Questions')",
                        {path, messages, REPTCH.NaxQue}));
    const auto& c = texts::menuDialogTables().counts;
    ROUTSTR(composeLine("(a,7i5)", {" MAXMEN,MAXPTR,MAXFMT,NDITEM,NDIALG,MAXDLI", c(1), c(2), c(3),
                                    c(4), c(5), c(6), c(8)}));
}

// The path of a file of the text pair: `composed` when it exists, else (with
// the search switch IODFLT(43) set) where GETFIL finds `name` from `folder`
// on. Empty after reporting that the search failed.
std::string locate(const std::string& composed, std::string_view name, std::string_view folder) {
    bool exists = false;
    inquireFileExists(composed, exists);
    if (exists || DEVICE.IODFLT(43) == 0) return composed;
    Chars<256> dir, path;
    dir.assign(folder);
    int32_t status = 0;
    GETFIL(1, name, dir.c, path.c, status);
    if (status == 0) return fieldText(path.view());
    COREMB(composeLine("(2X,A,a)", {name, " Not Found (PAS TROUVe)"}));
    for (int32_t i = 1; i <= 3; ++i) {
        const std::string line =
            composeLine("(a,i2,2a)", {"AltPath(", i, ")=", FILNAM.AltPath(i).view()});
        COREMB(line);
        ROUTSTR(line);
    }
    return {};
}

// A text file outside a folder named DAT is used, after an alert.
bool insideDatFolder(std::string path) {
    for (char& c : path) c = c == '/' ? '\\' : char(std::toupper(static_cast<unsigned char>(c)));
    const std::size_t at = path.find("\\DAT\\", 2);
    return at != std::string::npos;
}

std::string folderOf(const std::string& path) {
    const std::filesystem::path folder =
        std::filesystem::absolute(platform::nativePath(path)).parent_path();
    return folder.string() + "/";
}

}  // namespace

void LODRES(std::string_view path, int32_t& count) {
    count = 0;
    const int32_t unit = DEVICE.LUNTAB(kWorkChannel);
    int32_t status = 0;
    OPNFIL(kRecordContainer, unit, path, status);
    if (status != 0) {
        COREMB(composeLine("(' Unable to open core resources',I6)", {status}));
        COREMB(composeLine("(i4,2a)", {int32_t(path.size()), "  File not Found=", path}));
        return;
    }
    REPTCH.NUMSTR = 0;
    const int32_t messages = readTextIndex(unit);
    if (messages == 0) {
        closeUnit(unit);
        return;
    }
    status = readResources(unit);
    if (trimmed(REPTCHC.FILEXT(texts::kKindMarkExtension).view()) != texts::kKindMark) {
        COREMB(composeLine("(' Stop > .OVT Seq Err',I6)", {kKindMarkStatus}));
        closeUnit(unit);
        return;
    }
    if (status == 0) status = readMenusAndCatalogue(unit);
    closeUnit(unit);
    if (status != 0) {
        COREMB(composeLine("(a,i6)", {" Bad Program resource file format", status}));
        return;
    }
    reportLoaded(path, messages);
    count = messages;
}

void LODLANG(std::span<char, 36> nameTemplate, int32_t& ok) {
    ok = 0;
    const char letter = DEVICE.IODFLT(6) == 0 ? 'E' : 'F';
    nameTemplate[1] = letter;
    nameTemplate[19] = letter;
    const std::string indexName = fieldText({nameTemplate.data() + 1, 16});
    const std::string textName = fieldText({nameTemplate.data() + 19, 16});

    FIXPATH(FILNAM.HOMDIR.c);
    const std::string home = fieldText(FILNAM.HOMDIR.view());
    const std::string indexPath = locate(home + "Dat\\" + indexName, indexName, home);
    if (indexPath.empty()) return;

    int32_t count = 0;
    LODRES(indexPath, count);
    texts::closeTextFile();
    if (count < 1) {
        REPTCH.NUMSTR = 0;
        return;
    }

    const std::string folder = fieldText(FILNAM.AltPath(3).view());
    const std::string composed = textFolder.empty() ? folder + "Dat\\" + textName : textFolder + textName;
    const std::string textPath = locate(composed, textName, folder);
    if (textPath.empty()) return;
    int32_t status = texts::openTextFile(textPath);
    // Every entry must lie within the file, which the cache is sized by.
    if (status == 0 && texts::lastRecordInUse(count) > texts::textFileRecords()) status = kIoNoSuchRecord;
    if (status != 0) {
        texts::closeTextFile();
        COREMB(composeLine("(' File Not Found',I5,' =',A)", {status, textPath}));
        return;
    }

    ROUTSTR(composeLine("(2a)", {" File LODLANG OK=", textPath}));
    if (!insideDatFolder(textPath)) {
        int32_t answer = 0;
        ALERT(kOutsideDatAlert, kAlertOk, answer);
    }
    if (textFolder.empty()) textFolder = folderOf(textPath);
    REPTCH.NUMSTR = count;
    ok = 1;
}

void resetTextStore() {
    texts::closeTextFile();
    textFolder.clear();
    REPTCH.NUMSTR = 0;
    REPTCH.NaxQue = 0;
    REPTCH.MaxQue = 0;
    for (I4& number : REPTCH.QUENUM) number = 0;
    texts::clearVirtualMemory();
}

}  // namespace ovt
