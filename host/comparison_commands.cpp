#include "host/comparison_commands.h"

#include <cstdint>
#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

constexpr int32_t kHouses = 4, kSections = 11, kUnitsWord = 12;
constexpr int32_t kMetric = 1, kUs = 3;

}  // namespace

std::string addToComparison(const std::filesystem::path& file, bool upgrade) {
    // Other hosts calculate each file's house as it stands, its base case;
    // the upgrade case lives in the quick-entry model.
    if (upgrade && DEVICE.IODFLT(23) != kInteractiveProgram) {
        return "compare-upgrade needs --type 2001, which calculates a file's upgrade case from its quick-entry model";
    }
    CmpdatRecord& c = CMPDAT;
    if (c.NumCase < 0) c.NumCase = 0;
    if (c.NumCase >= kHouses) return "at most four houses are compared";
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    const platform::Cp1252Text stored = platform::utf8ToCp1252(absolute.string());
    if (stored.unmapped != 0 || stored.bytes.size() > CMPDA2.CMPFIL(1).size()) {
        return "the name " + absolute.string() + " cannot be stored as a house of the comparison";
    }
    c.NumCase += 1;
    CMPDA2.CMPFIL(std::size_t(c.NumCase)).assign(stored.bytes);
    c.CasPtr(std::size_t(c.NumCase)) = upgrade ? 1 : 0;
    std::printf("Compare %d: %s%s\n", int(c.NumCase.get()), file.c_str(), upgrade ? " (upgrade case)" : "");
    return {};
}

std::string writeComparison(const std::filesystem::path& out) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(out.string());
    if (stored.unmapped != 0) return "the name " + out.string() + " cannot be stored as a file name of the core";
    CmpdatRecord& c = CMPDAT;
    const int32_t keptUnits = DEVICE.IODFLT(4);
    const int32_t units = keptUnits >= kMetric && keptUnits <= kUs ? keptUnits : kMetric;
    for (int32_t k = 1; k <= kSections; ++k) c.CmpFlg(std::size_t(k)) = 1;
    c.CmpFlg(kUnitsWord) = units;
    DEVICE.IODFLT(4) = units;
    const int32_t added = c.NumCase;
    int32_t status = 0;
    OVTHOST_COMPARISON(stored.bytes.c_str(), status);
    DEVICE.IODFLT(4) = keptUnits;
    if (status == 1) return "no house could be compared (see the core's messages)";
    if (status != 0) return "cannot write the comparison into " + out.string() + ": " + whyUnsaved(out);
    const int32_t compared = c.NumCase;
    std::printf("Comparison of %d %s %s\n", int(compared), compared == 1 ? "house" : "houses", out.c_str());
    if (compared < added) {
        return "the comparison in " + out.string() + " leaves out " + std::to_string(added - compared) + " of the " +
               std::to_string(added) + " houses, which could not be compared (see the core's messages)";
    }
    return {};
}

}  // namespace ovt::host
