#include "core/services/config/language_file.h"

#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr std::string_view kEnglish = "ENGLISH";
constexpr std::size_t kComparedCharacters = 16;  // of which the first 7 decide
constexpr int32_t kKeptLines = 127;
constexpr int32_t kLanguageNames = 205;  // list: name of language word + 1
constexpr int kPreferChannel = 4;        // LUNTAB(4)
// With the 12 characters of LANGUAGE.OVT this makes a path of at most 256.
constexpr std::size_t kLongestLanguageHome = 244;

// Reads up to 127 lines of 64 characters into FILTXT; the number kept, at
// least 1 (an empty file keeps one blank line).
int32_t readKeptLines(int32_t unit) {
    int32_t kept = 0;
    while (kept < kKeptLines) {
        Chars<64>& line = FILNAM.FILTXT(kept + 1);
        line.blank();
        // The line is blanked before the read, so a failed read leaves no old text in it. With
        // three lines in the file, the fourth read fails and 3 are kept.
        if (readFormatted(unit, "(a)", {line}) != kIoOk) break;
        ++kept;
    }
    return kept < 1 ? 1 : kept;
}

// Writes the kept lines and closes the unit, which puts the new file in
// place; a failure is shown and leaves the previous file.
void writeKeptLines(int32_t unit, int32_t kept) {
    int32_t status = kIoOk;
    for (int32_t k = 1; k <= kept && status == kIoOk; ++k) {
        status = writeFormatted(unit, "(a)", {trimmed(FILNAM.FILTXT(k).view())});
    }
    // The unit is closed even after a failed write, to free it; the write's status is then
    // reported rather than the close's.
    const int32_t closed = closeUnit(unit);
    if (status == kIoOk) status = closed;
    if (status != kIoOk) COREMB(composeLine("(a,i9)", {"PREFER : failed to Write=", status}));
}

}  // namespace

int32_t languageOfLanguageFile() {
    const int32_t unit = DEVICE.LUNTAB(kPreferChannel);
    const FileOpen reading{.status = OpenStatus::Old, .access = FileAccess::Read};
    int32_t status = openUnit(unit, kLanguageFileName, reading);
    if (status != kIoOk) {
        FIXPATH(FILNAM.HOMDIR.c);
        const std::string_view home = trimmed(FILNAM.HOMDIR.view());
        if (home.size() >= 2 && home.size() <= kLongestLanguageHome) {
            status = openUnit(unit, std::string(home) + std::string(kLanguageFileName), reading);
        }
    }
    int32_t language = 0;
    Chars<kComparedCharacters> firstLine;
    firstLine.blank();
    if (status == kIoOk && readFormatted(unit, "(a)", {firstLine}) == kIoOk) {
        // A blank first line gives 1, while a file that cannot be opened or read leaves the 0 set
        // above.
        language = languageNamedBy(firstLine.view());
    }
    closeUnit(unit);
    return language;
}

Chars<36> textFileTemplate() { return chars<36>(kTextFileTemplate); }

int32_t languageNamedBy(std::string_view firstLine) {
    Chars<kComparedCharacters> name;
    name.assign(firstLine);
    UPCASE(name);
    return name.view().substr(0, kEnglish.size()) == kEnglish ? 0 : 1;
}

}  // namespace ovt

void OVTHOST_REMEMBERED_LANGUAGE(int32_t& language) { language = ovt::languageOfLanguageFile(); }

void PREFER() {
    using namespace ovt;
    Chars<36> names = textFileTemplate();
    int32_t loaded = 0;
    LODLANG(std::span<char, 36>(names.c), loaded);

    FIXPATH(FILNAM.HOMDIR.c);
    const std::string_view home = trimmed(FILNAM.HOMDIR.view());
    // The name is appended without a separator, so HOMDIR must already end in one here.
    const std::string path = std::string(home) + std::string(kLanguageFileName);
    const int32_t unit = DEVICE.LUNTAB(kPreferChannel);
    int32_t status = kIoFileNotFound;
    // With a shorter home folder no open is tried, and the message below shows kIoFileNotFound.
    if (home.size() >= 2) {
        status = openUnit(unit, path, {.status = OpenStatus::Old, .access = FileAccess::Read});
    }
    if (status != kIoOk) {
        COREMB(composeLine("(2a,i9)", {"PREFER : Failed to open=", path, status}));
        return;
    }
    const int32_t kept = readKeptLines(unit);
    closeUnit(unit);

    // The rewrite replaces the file only once it is complete.
    if (openUnit(unit, path, {.status = OpenStatus::New}) != kIoOk) return;
    // IODFLT(6) counts from 0 and the list from 1: English, 0, is item 1.
    int32_t item = DEVICE.IODFLT(6) + 1;
    GETTGL(kLanguageNames, item, FILNAM.FILTXT(1));
    writeKeptLines(unit, kept);
}
