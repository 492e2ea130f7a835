#include "host/results_commands.h"

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/include/ovtcore.h"
#include "host/offered_program_mode.h"
#include "host/report_calculation.h"
#include "platform/cp1252.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ovt::host {
namespace {

constexpr int32_t kBasicReport = 1, kUpgradeReport = 2;
constexpr std::string_view kPassFile = "TolvarTabulo.OVT";
// QEMFUN's operations on the temporary house file: keep the open house,
// put it back, remove the file.
constexpr int32_t kKeepHouse = 34, kPutHouseBack = 35, kDropKeptHouse = 36;

std::string trimmedText(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// A file the core wrote, named as it is spelled on disk: a file whose name
// differed only in letter case was the one replaced.
std::string writtenFile(std::string_view stored) { return platform::cp1252ToUtf8(platform::spelledAsOnDisk(stored)); }

// Prints the pass file of the home folder line by line: its first line, then
// the paths of the tables.
void printPassFile() {
    const std::filesystem::path path =
        std::filesystem::path(trimmedText(FILNAM.HOMDIR.view())) / std::filesystem::path(kPassFile);
    const platform::WholeFile pass = platform::readWholeFile(path);
    std::string_view rest = pass.bytes;
    for (bool first = true; !rest.empty(); first = false) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string shown = first ? platform::cp1252ToUtf8(line) : writtenFile(line);
        std::printf("%s\n", shown.c_str());
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
}

std::string report(const std::filesystem::path& file, int32_t menu) {
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    const platform::Cp1252Text stored = platform::utf8ToCp1252(absolute.string());
    if (stored.unmapped != 0 || stored.bytes.size() > PFILE1.CASFIL(1).size()) {
        return "the name " + absolute.string() + " cannot be stored as a case of the report";
    }
    const int32_t cases = menu == kUpgradeReport ? 2 : 1;
    for (int32_t k = 1; k <= cases; ++k) {
        PFILE1.CASFIL(std::size_t(k)).assign(stored.bytes);
        AUDECM.CASFLG(std::size_t(k)) = k == 2 ? 1 : 0;
    }
    int32_t status = 0;
    HOMRPT(&menu, &status);
    std::printf("Results tables status %d\n", status);
    if (status == 0) return "the results tables of " + file.string() + " were not written (see the core's messages)";
    printPassFile();
    return {};
}

// Whether the house file has an upgrade case: the file is read into the
// records, the open house kept in the temporary house file around the look.
bool hasUpgradeCase(const std::string& stored) {
    const bool open = DEVICE.NOHSE == 0;
    int32_t status = 0;
    if (open) {
        QEMFUN(kKeepHouse, status);
        if (status != 0) return false;
    }
    const PathField houseFile = FILNAM.HFILE1;
    FILNAM.HFILE1.assign(stored);
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    const bool upgrade = loaded != 0 && QEM001.QemOpt(66) >= 1;
    FILNAM.HFILE1 = houseFile;
    if (open) {
        QEMFUN(kPutHouseBack, status);
        if (status == 0) QEMFUN(kDropKeptHouse, status);
    }
    return upgrade;
}

}  // namespace

std::string writeResults(const std::filesystem::path& file) { return report(file, kBasicReport); }

std::string writeUpgradeResults(const std::filesystem::path& file) { return report(file, kUpgradeReport); }

std::string writeExportRow(const std::filesystem::path& file) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(file.string());
    if (stored.unmapped != 0 || stored.bytes.size() > FILNAM.HFILE1.size()) {
        return "the name " + file.string() + " cannot be stored as the export file";
    }
    // The export only reads the calculation's figures (as zeros where there
    // are none): the house is calculated first.
    if (std::string refusal = calculateForReport(); !refusal.empty()) return refusal;
    FILNAM.HFILE1.assign(stored.bytes);
    int32_t status = 0;
    FILEXP(&status);
    std::printf("Export row status %d\n", status);
    if (status != 0) return "the export row of the house was not written into " + file.string();
    return {};
}

std::string writeUpgradeExport(const std::filesystem::path& file) {
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    const platform::Cp1252Text stored = platform::utf8ToCp1252(absolute.string());
    if (stored.unmapped != 0 || stored.bytes.size() > PFILE1.CASFIL(1).size()) {
        return "the name " + absolute.string() + " cannot be stored as a case of the export";
    }
    const bool upgrade = hasUpgradeCase(stored.bytes);
    for (std::size_t k = 1; k <= 2; ++k) PFILE1.CASFIL(k).assign(stored.bytes);
    AUDECM.CASFLG(1) = 0;
    AUDECM.CASFLG(2) = upgrade ? 1 : 0;
    // The export calculates the cases in the rating mode.
    int32_t status = 0;
    {
        const OfferedProgramMode rating(kNewHouseRating);
        UPGRPT(&status);
    }
    // A refused export names no file: it wrote none.
    if (status == 0) return "the export of " + file.string() + " was not written (see the core's messages)";
    const std::string tsv = stored.bytes.substr(0, stored.bytes.size() - std::min<std::size_t>(3, stored.bytes.size())) + "TSV";
    std::printf("Upgrade export status %d\n%s\n", status, writtenFile(tsv).c_str());
    return {};
}

}  // namespace ovt::host
