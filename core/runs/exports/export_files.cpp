/*
 * Gives an export its path, its line writing, its marker-file switches and its English wording.
 * The pieces meet only in shared records: the markers are looked for in HOMDIR, and the language
 * guard changes IODFLT(6). Refused paths and failed writes are reported here, so the caller has
 * only to stop.
 */
#include "core/runs/exports/export_files.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "core/cases/export_line.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/config/language_file.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/startup/per_startup.h"
#include "core/services/texts/text_store.h"
#include "platform/paths.h"

namespace ovt {
namespace {

constexpr int32_t kExportPathRefused = 10243;
constexpr int32_t kWrittenFile = 1000;
constexpr std::string_view kChecksOffMarker = "NoTSV_Check.Ovt";
constexpr std::string_view kRoundingOffMarker = "NoRound.Ovt";
constexpr int32_t kEnglish = 0;

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower takes values of unsigned char; a plain char above 127 could arrive
               // negative.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Whether the home folder holds the file `name`.
bool inHomeFolder(std::string_view name) {
    // The name is appended with nothing between, so HOMDIR has to end in a separator.
    FIXPATH(std::span<char>(FILNAM.HOMDIR.c));
    bool exists = false;
    inquireFileExists(std::string(trimmed(FILNAM.HOMDIR.view())) + std::string(name), exists);
    return exists;
}

}  // namespace

std::string writtenExportText(std::string_view path) {
    const std::string written = platform::spelledAsOnDisk(path);
    return composeLine(messageText(kWrittenFile), {std::string_view(written)});
}

std::string exportPathBeside(std::string_view house, std::string_view extension) {
    // A house lake.hse with Tsv gives lake.Tsv; a house already named lake.tsv gives its own name
    // and is refused.
    const std::string path = std::string(house.substr(0, house.size() - 3)) + std::string(extension);
    if (path.size() > PathField{}.size() || sameIgnoringCase(path, house)) {
        COREMB(composeLine(messageText(kExportPathRefused), {std::string_view(path)}));
        return {};
    }
    return path;
}

bool writeExportLine(int32_t unit, std::string_view path) {
    const int32_t io = writeLine(unit, exportLine());
    if (io != kIoOk) FILERR(path, io);
    return io == kIoOk;
}

bool exportChecksOff() {
    // A lambda without captures converts to the function pointer PerStartup is declared with.
    static PerStartup<bool, bool (*)()> off([] {
        const bool exists = inHomeFolder(kChecksOffMarker);
        if (exists) COREMB(" TSV Checking has been turned OFF");
        return exists;
    });
    return off.get();
}

bool exportRoundingOff() {
    static PerStartup<bool, bool (*)()> off([] { return inHomeFolder(kRoundingOffMarker); });
    return off.get();
}

// A language of 2 becomes 0 here and 2 again in the destructor; at 0 neither one acts.
EnglishWhileWriting::EnglishWhileWriting() : language_(DEVICE.IODFLT(6)) {
    if (language_ > kEnglish) {
        DEVICE.IODFLT(6) = kEnglish;
        PREFER();
    }
}

EnglishWhileWriting::~EnglishWhileWriting() {
    // Tests the saved language, since IODFLT(6) was set to 0 by the constructor.
    if (language_ > kEnglish) {
        DEVICE.IODFLT(6) = language_;
        PREFER();
    }
}

}  // namespace ovt
