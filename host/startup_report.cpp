/*
 * Reads back the core's records once start-up has filled them. One function prints a labelled line
 * for each setting or table, the other turns a count of no foundation configurations or no weather
 * locations into a message. Neither changes a record. The folders are searched again only after a
 * count shows a failure, because the count alone cannot tell a missing file from an unreadable
 * one.
 */
#include "host/startup_report.h"

#include <string>
#include <string_view>

#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace ovt::host {
namespace {

// Cuts trailing blanks and NULs. The explicit length 2 keeps the NUL in the set, since a plain
// literal would end before it. A field holding "AB", a blank and a NUL gives "AB"; one of padding
// alone gives an empty view.
std::string_view stored(std::string_view field) {
    const std::size_t end = field.find_last_not_of(std::string_view(" \0", 2));
    return field.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

std::string shown(std::string_view field) { return platform::cp1252ToUtf8(stored(field)); }

const char* applicationName(int32_t type) {
    switch (type) {
        case kInteractiveProgram: return "the interactive program";
        case kEnergyCodeApplication: return "the energy-code application";
        default: return "the plain core host";
    }
}

// Whether start-up finds the data file `name` where it looks for one: the
// home folder, then the alternate folders.
bool foundByStartUp(std::string_view name) {
    for (const PathField* folder : {&FILNAM.HOMDIR, &FILNAM.AltPath(1), &FILNAM.AltPath(2), &FILNAM.AltPath(3)}) {
        // Folder and name are joined with no separator added, so the folder field has to end in
        // its own.
        if (platform::resolveExisting(std::string(stored(folder->view())) + std::string(stored(name)))) return true;
    }
    return false;
}

constexpr const char* kMissing = "is missing";
constexpr const char* kUnreadable = "could not be read";

std::string notLoaded(const char* what, std::string_view name, const char* why) {
    return std::string(what) + " " + shown(name) + " " + why;
}

void line(std::FILE* out, const char* label, const std::string& value) {
    std::fprintf(out, "%-28s %s\n", label, value.c_str());
}

}  // namespace

void printStartupReport(std::FILE* out) {
    line(out, "Home folder:", shown(FILNAM.HOMDIR.view()));
    line(out, "Application type:", std::to_string(DEVICE.IODFLT(23)) + ", " + applicationName(DEVICE.IODFLT(23)));
    line(out, "Configuration file:", shown(FILNAM.CFGPTH.view()));
    // Any value other than 0 prints as French.
    line(out, "Language:", DEVICE.IODFLT(6) == 0 ? "English" : "French");
    line(out, "Numbered texts:", std::to_string(REPTCH.NUMSTR) + " messages, " +
                                     std::to_string(REPTCH.NaxQue) + " lists");
    line(out, "Parameter file:", shown(FILNAM.CURFIL(1).view()) + ", " + std::to_string(DIRWTH.NPARM) +
                                     " foundation configurations");
    line(out, "Weather directory:", shown(FILNAM.CURFIL(2).view()) + ", " + std::to_string(DIRWTH.NUMCTY) +
                                        " locations");
    line(out, "Energy-code tables:", DEVICE.IODFLT(15) == 1 ? "loaded" : "not loaded");
    line(out, "Export variables:", std::to_string(PFILE1.NumVar) + " in " + std::to_string(PFILE1.NumFmp) +
                                       " formats");
}

std::string dataFilesNotLoaded() {
    const std::string_view parameters = FILNAM.OVTFIL(1).view();
    // The parameter file is checked first, so when neither was loaded only this one is named.
    if (DIRWTH.NPARM <= 0) {
        const char* why = foundByStartUp(parameters) ? kUnreadable : kMissing;
        return notLoaded("the foundation parameter file", parameters, why);
    }
    if (DIRWTH.NUMCTY > 0) return {};
    // The data file is the one the directory names; OVTFIL(4) is the name
    // the shipped directory gives.
    const std::string_view directory = FILNAM.OVTFIL(2).view(), data = FILNAM.OVTFIL(4).view();
    if (!foundByStartUp(directory)) return notLoaded("the weather directory", directory, kMissing);
    if (!foundByStartUp(data)) return notLoaded("the weather data file", data, kMissing);
    // Both files were found, so what is left is a failure to read them; the message names the
    // directory whichever of the two it was.
    return notLoaded("the weather library", directory, kUnreadable);
}

}  // namespace ovt::host
