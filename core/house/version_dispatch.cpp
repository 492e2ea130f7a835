#include "core/house/version_dispatch.h"

#include <cmath>
#include <string>

#include "core/house/current_reader.h"
#include "core/house/house_file_format.h"
#include "core/house/house_items.h"
#include "core/house/older_readers.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/format/format.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr int32_t kOlderVersionAlert = 31;
constexpr int32_t kNotAHouseFileAlert = 32;
constexpr float kEarlyEditionLastTag = 2.205f;
constexpr float k87xTag = 9.02f;
constexpr FileOpen kOpenHouseFile{
    .status = OpenStatus::Old, .form = FileForm::Binary, .access = FileAccess::Read};
constexpr FileOpen kReopenRecordFile{
    .status = OpenStatus::Old, .form = FileForm::Unformatted, .access = FileAccess::Read};

struct Header {
    CheckPoint point{blanks<kTagLength>(), 0};
    float value = 0.0f;  // the tag read as a number; 0 when it is not one
    bool numeric = false;

    std::string_view tag() const { return point.tag.view(); }
    int32_t version() const { return point.version; }
    bool tagHolds(std::string_view text) const { return tag().find(text) != std::string_view::npos; }
    // The file says which version of the program wrote it, only not one
    // with a reader of its own here: its tag is a version number, or holds
    // "7." after the marks of a version-7 record file.
    bool versionMark() const { return (numeric && value > 0.0f) || tagHolds("7."); }
};

int32_t readHeader(int32_t unit, Header& header) {
    const int32_t status = HouseStream(unit, Direction::Read).moveAlone([&header](Statement& s) {
        checkPointItems(s, header.point);
    });
    float value = 0.0f;
    header.numeric = format::read(header.tag(), "(f5.0)", {value}) == format::kOk;
    header.value = header.numeric ? value : 0.0f;
    return status;
}

void diagnostic(std::string_view line) {
    if (diagnosticsOn()) ROUTSTR(line);
}

// The edition letter: the tag's first character, or "x" for a tag that
// reads within 0.01 of 9.02 (compared in single precision).
char editionLetter(const Header& header) {
    if (header.numeric && std::fabs(header.value - k87xTag) < 0.01f) return 'x';
    return header.tag().front();
}

using Reader = void (*)(int32_t unit, int32_t& version, int32_t& status, HouseRead& read);

struct Choice {
    Reader reader = nullptr;
    const char* after = nullptr;  // the diagnostic after the reader, if any
};

Choice chooseReader(char letter, const Header& header) {
    const bool edition = header.version() >= kFileVersion;
    if ((letter == '8' || letter == '9') && edition) return {LV9InBufs, " InBufs Root 2 >"};
    if (letter == 'x') return {IN87x, " LV87x Root >"};
    if (letter == '2' && edition) {
        if (header.value <= kEarlyEditionLastTag) return {LV8InBufs, " LV8InBufs Root >"};
        return {LV9InBufs, " LV9InBufs Root >"};
    }
    if (letter == '1' && edition) return {LV9InBufs, nullptr};
    return {};
}

// A version-7 record file: read in import mode, or by a host other than the
// interactive program when its tag says so; refused otherwise. False when it
// was refused (status kOlderFileRefused, nothing to report). The interactive
// program sends the user to the import command only for a file whose tag is
// a version number; any other file is no house file at all.
bool readVersion7(int32_t unit, const Header& header, int32_t& status, HouseRead& read) {
    closeUnit(unit);
    status = openUnit(unit, trimmed(FILNAM.HFILE1.view()), kReopenRecordFile);
    if (status != kIoOk) return true;
    const bool interactive = DEVICE.IODFLT(23) == kInteractiveProgram;
    if (DEVICE.IODFLT(25) > 0 || (header.tagHolds("7.") && !interactive)) {
        int32_t version = header.version();
        In71x(unit, version, status, read);
        const std::string line = composeLine("(a,2i5)", {" In71x called", header.version(), status});
        diagnostic(line);
        if (diagnosticsOn() && DEVICE.IODFLT(43) != 0) COREMB(line);
        return true;
    }
    int32_t answer = 0;
    ALERT(interactive && header.versionMark() ? kOlderVersionAlert : kNotAHouseFileAlert, kAlertOk, answer);
    status = kOlderFileRefused;
    return false;
}

}  // namespace

void InBufs(int32_t unit, int32_t& status, HouseRead& read) {
    Header header;
    // The version a dispatch to an edition reader leaves for the report of a
    // failure; 0 when the file went to no edition reader.
    int32_t expectedVersion = 0;
    status = readHeader(unit, header);
    diagnostic(composeLine("(3a,2i5,f9.3)",
                           {" InBufs Root 1 >", header.tag(), "<", header.version(), status, header.value}));
    DEVICE.IVERRD = header.version();
    FILNAM.OSNAME.assign(header.tag());
    if (status == kIoOk) {
        const char letter = editionLetter(header);
        if (const Choice choice = chooseReader(letter, header); choice.reader != nullptr) {
            if (letter == '1') {
                diagnostic(composeLine("(a,a,2i5)", {" Ovt v8 or LV Version ???" "?=",  // not a trigraph
                                                     header.tag(), header.version(), status}));
            }
            int32_t version = header.version();
            choice.reader(unit, version, status, read);
            if (choice.after != nullptr) {
                diagnostic(composeLine("(a,2i5)", {choice.after, header.version(), status}));
            }
            expectedVersion = kFileVersion;
        } else if (!readVersion7(unit, header, status, read)) {
            return;
        }
    }
    if (status != kIoOk) {
        ROUTSTR(composeLine(messageText(kFileNotReadMessage), {header.tag(), status}));
        ROUTSTR(composeLine(messageText(kVersionExpectedMessage), {expectedVersion}));
    }
}

}  // namespace ovt::house

void WHATVER(int32_t& result) {
    using namespace ovt;
    using namespace ovt::house;
    const int32_t unit = DEVICE.LUNTAB(6);
    result = 0;
    Header header;
    int32_t status = openUnit(unit, trimmed(FILNAM.HFILE1.view()), kOpenHouseFile);
    if (status == kIoOk) {
        status = readHeader(unit, header);
        closeUnit(unit);
    }
    if (status == kIoOk) {
        const char letter = header.tag().front();
        const bool edition = header.version() >= kFileVersion;
        if (letter == '2' && edition) {
            result = 2;
        } else if ((letter == '8' || letter == '9') && edition) {
            result = 2;
            DEVICE.IODFLT(26) = header.version();
        } else if (header.tagHolds("7.")) {
            result = 7;
        } else if (header.tagHolds("1.")) {
            result = 1;
        }
    }
    diagnostic(
        composeLine("(3a,3i5)", {" WhatVer Root >", header.tag(), "<", header.version(), result, status}));
}
