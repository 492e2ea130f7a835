/*
 * Repairs the foundation defaults of version 2 records in place. FixLibrary sends the crawl space
 * and the three basements of each record through fixCrawl and fixBasement, which check each choice
 * against the code that belongs to it and fall back to new-record values; the slab is left alone.
 * coverageToFix changes nothing and only names the first coverage that needs the repair.
 */
#include "app/structure_library/library_fix.h"

#include <utility>

namespace ovt::structlib {
namespace {

constexpr const char* kResetCode = "0000000000";
constexpr const char* kNoInsulationCode = "00000";

// An empty code has no first character, so it never matches.
bool startsWith(const std::string& code, char c) { return !code.empty() && code.front() == c; }

}  // namespace

void fixCrawl(CrawlDefaults& c) {
    if (c.Choice4 == 1 && c.Choice1 != 0) {
        c.Choice1 = 0;
        c.Code1 = kNoInsulationCode;
        c.Value1 = 0;
    }
    if (c.Code1.empty()) c.Code1 = kNoInsulationCode;
    // A choice of 1 needs a code that begins with '3'; a choice of 2 stays even when the next line
    // resets the code.
    if (c.Choice7 == 0 || (c.Choice7 == 1 && !startsWith(c.Code3, '3'))) c.Choice7 = 3;
    if (!startsWith(c.Code3, '3')) c.Code3 = kResetCode;
    if (c.Choice5 == 0 && !startsWith(c.Code2, '1')) {
        c.Choice5 = 4;
        c.Choice6 = 0;
    }
    if (!startsWith(c.Code2, '1')) c.Code2 = kResetCode;
    // Done last, so a coverage of 0 is not taken for 1 by the first test of this run.
    if (c.Choice4 < 1) c.Choice4 = 1;
}

void fixBasement(BasementDefaults& b) {
    if (b.Choice4 == 1 && b.Choice1 != 0) {
        b.Choice1 = 0;
        b.Code1 = kNoInsulationCode;
        b.Value1 = 0;
    }
    if (b.Code1.empty()) b.Code1 = kNoInsulationCode;
    // Unlike Choice8 and Choice11 below, a 0 here is replaced whatever the code holds.
    if (b.Choice5 == 0 || (b.Choice5 == 1 && !startsWith(b.Code4, '1'))) {
        b.Choice5 = 4;
        b.Value2 = 0;
        b.Code4 = kResetCode;
    }
    if (!startsWith(b.Code4, '1')) b.Code4 = kResetCode;
    if (b.Choice8 == 0 && !startsWith(b.Code2, '1')) {
        b.Choice6 = 0;
        b.Choice8 = 1;
        b.Value3 = 0;
        b.Code2 = kResetCode;
    }
    if (!startsWith(b.Code2, '1')) b.Code2 = kResetCode;
    if (b.Choice11 == 0 && !startsWith(b.Code3, '1')) {
        b.Choice10 = 0;
        b.Choice11 = 2;
        b.Code3 = kResetCode;
    }
    if (!startsWith(b.Code3, '1')) b.Code3 = kResetCode;
    if (b.Choice4 < 1) b.Choice4 = 1;
}

std::string coverageToFix(const CLibRecord& r) {
    const std::pair<const char*, int32_t> coverages[] = {{"FullBasement", r.FullBasement.Choice4},
                                                         {"ShallowBasement", r.ShallowBasement.Choice4},
                                                         {"WalkoutBasement", r.WalkoutBasement.Choice4},
                                                         {"Crawl", r.Crawl.Choice4}};
    // The first match wins, so basements are reported before the crawl space.
    for (const auto& [group, coverage] : coverages) {
        if (coverage < 1) return std::string(group) + ".Choice4";
    }
    return {};
}

bool FixLibrary(StructureLibrary& library) {
    // Other versions are left alone because the foundation members belong to version 2.
    if (library.Version != 2) return false;
    for (CLibRecord& record : library.Records) {
        fixCrawl(record.Crawl);
        fixBasement(record.FullBasement);
        fixBasement(record.ShallowBasement);
        fixBasement(record.WalkoutBasement);
    }
    return true;
}

}  // namespace ovt::structlib
