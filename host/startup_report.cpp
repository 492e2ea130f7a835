#include "host/startup_report.h"

#include <string>
#include <string_view>

#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

std::string shown(std::string_view field) {
    const std::size_t end = field.find_last_not_of(std::string_view(" \0", 2));
    return platform::cp1252ToUtf8(field.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void line(std::FILE* out, const char* label, const std::string& value) {
    std::fprintf(out, "%-28s %s\n", label, value.c_str());
}

}  // namespace

void printStartupReport(std::FILE* out) {
    line(out, "Home folder:", shown(FILNAM.HOMDIR.view()));
    line(out, "Configuration file:", shown(FILNAM.CFGPTH.view()));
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

}  // namespace ovt::host
