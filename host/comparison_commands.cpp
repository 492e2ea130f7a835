#include "host/comparison_commands.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

constexpr int32_t kHouses = 4, kSections = 11, kUnitsWord = 12;
constexpr int32_t kMetric = 1, kUs = 3;

struct ComparedHouse {
    std::string file;  // the absolute name as the core stores it (Windows-1252)
    bool upgrade = false;
};

// The houses this run's commands named, in their order. The comparison
// records hold the list the interactive program keeps in the configuration
// file: a run compares none of it, and leaves it as it was, for a later
// write of the configuration. (A house that cannot be compared ends the
// run, so the list never needs the core's compaction.)
std::vector<ComparedHouse> comparedHouses;

// Puts this run's houses into the comparison records, from an empty list.
void enterHouses() {
    CmpdatRecord& c = CMPDAT;
    for (int32_t s = 1; s <= kHouses; ++s) {
        c.CasPos(std::size_t(s)) = 0;
        c.CasPtr(std::size_t(s)) = 0;
        CMPDA2.CMPFIL(std::size_t(s)).blank();
    }
    c.NumCase = int32_t(comparedHouses.size());
    for (std::size_t k = 0; k < comparedHouses.size(); ++k) {
        CMPDA2.CMPFIL(k + 1).assign(comparedHouses[k].file);
        c.CasPtr(k + 1) = comparedHouses[k].upgrade ? 1 : 0;
    }
}

}  // namespace

std::string addToComparison(const std::filesystem::path& file, bool upgrade) {
    // Other hosts calculate each file's house as it stands, its base case;
    // the upgrade case lives in the quick-entry model.
    if (upgrade && DEVICE.IODFLT(23) != kInteractiveProgram) {
        return "compare-upgrade needs --type 2001, which calculates a file's upgrade case from its quick-entry model";
    }
    if (comparedHouses.size() >= std::size_t(kHouses)) return "at most four houses are compared";
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    const platform::Cp1252Text stored = platform::utf8ToCp1252(absolute.string());
    if (stored.unmapped != 0 || stored.bytes.size() > CMPDA2.CMPFIL(1).size()) {
        return "the name " + absolute.string() + " cannot be stored as a house of the comparison";
    }
    comparedHouses.push_back({stored.bytes, upgrade});
    std::printf("Compare %d: %s%s\n", int(comparedHouses.size()), file.c_str(), upgrade ? " (upgrade case)" : "");
    return {};
}

std::string writeComparison(const std::filesystem::path& out) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(out.string());
    if (stored.unmapped != 0) return "the name " + out.string() + " cannot be stored as a file name of the core";
    const CmpdatRecord keptComparison = CMPDAT;
    const Cmpda2Record keptFiles = CMPDA2;
    const int32_t keptUnits = DEVICE.IODFLT(4);
    const int32_t units = keptUnits >= kMetric && keptUnits <= kUs ? keptUnits : kMetric;
    CmpdatRecord& c = CMPDAT;
    enterHouses();
    for (int32_t k = 1; k <= kSections; ++k) c.CmpFlg(std::size_t(k)) = 1;
    c.CmpFlg(kUnitsWord) = units;
    DEVICE.IODFLT(4) = units;
    const int32_t added = c.NumCase;
    int32_t status = 0;
    OVTHOST_COMPARISON(stored.bytes.c_str(), status);
    const int32_t compared = c.NumCase;
    CMPDAT = keptComparison;
    CMPDA2 = keptFiles;
    DEVICE.IODFLT(4) = keptUnits;
    if (status == 1) return "no house could be compared (see the core's messages)";
    if (status != 0) return "cannot write the comparison into " + out.string() + ": " + whyUnsaved(out);
    std::printf("Comparison of %d %s %s\n", int(compared), compared == 1 ? "house" : "houses", out.c_str());
    if (compared < added) {
        return "the comparison in " + out.string() + " leaves out " + std::to_string(added - compared) + " of the " +
               std::to_string(added) + " houses, which could not be compared (see the core's messages)";
    }
    return {};
}

}  // namespace ovt::host
