/*
 * Picks one record of a structure library by zone and year, then spreads its members over the
 * shared LIBREC1 and LIBREC2. Both transfer functions take the index from chooseRecord, turn it
 * into a pointer and ask memberToFix whether the record may be used, all before copyRecord writes
 * anything. Numbers go through copyRecordNumbers, while roof types, codes and foundations are
 * placed by the helpers here, one foundation row per kind. TransferRecord tells the user about an
 * unknown location or a refusal; TransferNamedRecord just returns 0.
 */
#include "app/structure_library/library_transfer.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/structure_library/library_fix.h"
#include "app/structure_library/library_messages.h"
#include "app/structure_library/record_elements.h"
#include "core/include/ovtcore.h"

namespace ovt::structlib {
namespace {

// Starting bound of the year search: a year limit must lie less than 6000 years past the house's
// year to displace the zone's first record.
constexpr int32_t kNoBestDifference = 6000;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // toupper is undefined for negative values, which a plain char can hold for
               // accented letters, hence the casts.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Foundation kinds, the first index of LibFnd and LibTail.
enum FoundationKind : int32_t { kFull = 1, kShallow = 2, kWalkout = 3, kCrawl = 4, kSlab = 5 };

// These helpers return references, so assigning to their result writes straight into the shared
// records.
I4& opt(int32_t n) { return LIBREC1.LibOpt(n); }
I4& fnd(int32_t k, int32_t j) { return LIBREC1.LibFnd(k, j); }
Chars<10>& code(int32_t n) { return LIBREC2.LIBSTR(n); }

// Check boxes become 1 for yes and 2 for no, so 0 gives 2; adding 1, as for list choices, would
// turn them round.
int32_t yesNo(int32_t choice) { return choice != 0 ? 1 : 2; }

void copyMainMembers(const CLibRecord& r) {
    copyRecordNumbers(r);
    // Roof type numbers have gaps, so they need their own mappings instead of a fixed offset.
    opt(3) = flatRoofType(r.FlatCeilingRoofType);
    opt(5) = slopedRoofType(r.SlopedCeilingRoofType);
    CopyCodeText(r.FlatCeilingCode, code(1), 10);
    CopyCodeText(r.SlopedCeilingCode, code(2), 10);
    CopyCodeText(r.MainWallCode, code(3), 10);
    CopyCodeText(r.MainWallLintelCode, code(4), 3);
    CopyCodeText(r.ExposedFloorCode, code(5), 10);
    CopyCodeText(r.FloorAboveBasementCode, code(6), 10);
    CopyCodeText(r.SecondWallCode, code(7), 10);
    CopyCodeText(r.SecondWallLintelCode, code(8), 3);
    CopyCodeText(r.WindowCode, code(9), 6);
    CopyCodeText(r.BasementFloorHeaderCode, code(10), 10);
    CopyCodeText(r.MainFloorHeaderCode, code(11), 10);
    const std::string* crawlToKneewall[] = {&r.FloorAboveCrawlCode,   &r.CrawlSlabPerimeterCode,
                                            &r.CrawlSlabCentreCode,   &r.SlabPerimeterCode,
                                            &r.SlabCentreCode,        &r.BasementSlabPerimeterCode,
                                            &r.BasementSlabCentreCode, &r.KneewallCode};
    // The array order fixes the slots: k = 0 fills 12 and k = 7 fills 19, so a code put in the
    // middle would shift those after it.
    for (int32_t k = 0; k < 8; ++k) CopyCodeText(*crawlToKneewall[k], code(12 + k), 10);
}

// Each code has a run of slots in kind order: Code1 goes to 40, 41 and 42 for kinds 1 to 3, and
// the crawl space and slab carry on at 43 and 44.
void copyBasement(const BasementDefaults& b, int32_t k) {
    LIBREC1.LibTail(k) = b.Value1;
    fnd(k, 11) = b.Choice1 + 1;
    // Choice4 already counts from 1, so it is copied without the shift its neighbours get.
    fnd(k, 10) = b.Choice4;
    fnd(k, 9) = b.Choice5 + 1;
    fnd(k, 3) = b.Choice6 + 1;
    fnd(k, 5) = b.Choice7 + 1;
    fnd(k, 4) = b.Choice8 + 1;
    fnd(k, 6) = b.Choice9 + 1;
    fnd(k, 8) = b.Choice10 + 1;
    fnd(k, 7) = b.Choice11 + 1;
    // Choice13 is split into two yes/no columns: 0 gives 2 and 2, 1 gives 1 and 2, 2 gives 1 and
    // 1.
    fnd(k, 1) = b.Choice13 == 1 || b.Choice13 == 2 ? 1 : 2;
    fnd(k, 2) = b.Choice13 == 2 ? 1 : 2;
    LIBREC1.LibFndWord(k, 16) = b.Value2;
    LIBREC1.LibFndWord(k, 13) = b.Value3;
    LIBREC1.LibFndWord(k, 14) = b.Value4;
    LIBREC1.LibFndWord(k, 15) = b.Value5;
    CopyCodeText(b.Code1, code(39 + k), 5);
    CopyCodeText(b.Code2, code(24 + k), 6);
    CopyCodeText(b.Code3, code(29 + k), 10);
    CopyCodeText(b.Code4, code(34 + k), 10);
}

// Equal member names don't mean equal columns across kinds: Choice5 goes to column 1 here but to
// column 9 for a basement.
void copyCrawl(const CrawlDefaults& c) {
    LIBREC1.LibTail(kCrawl) = c.Value1;
    fnd(kCrawl, 11) = c.Choice1 + 1;
    fnd(kCrawl, 8) = yesNo(c.Choice2);
    fnd(kCrawl, 9) = yesNo(c.Choice3);
    fnd(kCrawl, 10) = c.Choice4;
    fnd(kCrawl, 1) = c.Choice5 + 1;
    fnd(kCrawl, 2) = c.Choice6 + 1;
    fnd(kCrawl, 12) = c.Choice7 + 1;
    LIBREC1.LibFndWord(kCrawl, 13) = c.Value2;
    LIBREC1.LibFndWord(kCrawl, 14) = c.Value3;
    CopyCodeText(c.Code1, code(43), 5);
    CopyCodeText(c.Code2, code(28), 10);
    CopyCodeText(c.Code3, code(33), 10);
}

void copySlab(const SlabDefaults& s) {
    LIBREC1.LibTail(kSlab) = s.Value1;
    fnd(kSlab, 11) = s.Choice1 + 1;
    fnd(kSlab, 8) = yesNo(s.Choice2);
    fnd(kSlab, 9) = yesNo(s.Choice3);
    fnd(kSlab, 10) = s.Choice4;
    CopyCodeText(s.Code1, code(44), 5);
}

}  // namespace

void CopyCodeText(const std::string& text, Chars<10>& field, std::size_t n) {
    field.blank();
    // The smallest of the three lengths keeps the copy inside both text and field; a three-letter
    // code leaves seven trailing blanks.
    std::memcpy(field.data(), text.data(), std::min({n, text.size(), field.size()}));
}

// Among the zone's records, the one with the lowest year limit not before `year` wins. With limits
// 1960, 1980 and 2000, a house of 1975 takes 1980; one of 2010 is past them all and takes the
// zone's first record.
RecordChoice chooseRecord(const StructureLibrary& library, const std::string& location, int32_t year) {
    RecordChoice choice;
    const std::vector<CLibRecord>& records = library.Records;
    if (records.empty()) return choice;
    const auto named = std::find_if(library.Locations.begin(), library.Locations.end(),
                                    [&](const CLibLocation& l) { return sameIgnoringCase(l.City, location); });
    choice.known = named != library.Locations.end();
    const std::string zone = choice.known ? named->ZoneKey : records[0].ZoneKey;
    int32_t best = kNoBestDifference;
    bool first = true;
    choice.index = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (!sameIgnoringCase(records[k].ZoneKey, zone)) continue;
        if (first) choice.index = int32_t(k);
        first = false;
        if (records[k].YearLimit >= year) {
            // Widened to 64 bits so that an extreme year can't overflow the subtraction; the cast
            // back is within range because d is below best.
            const int64_t d = int64_t(records[k].YearLimit) - year;
            // Strictly less, so of two records with the same limit the earlier one stays chosen.
            if (d < best) {
                best = int32_t(d);
                choice.index = int32_t(k);
            }
        }
    }
    return choice;
}

namespace {

// The record chosen, when there is one.
const CLibRecord* chosenRecord(const StructureLibrary& library, const RecordChoice& choice) {
    // Also catches the -1 of an empty library. The pointer returned is into Records and lasts only
    // while that vector is unchanged.
    if (choice.index < 0 || choice.index >= int32_t(library.Records.size())) return nullptr;
    return &library.Records[std::size_t(choice.index)];
}

// The member of a record that only the library fix makes one a house can
// take; empty when there is none.
std::string memberToFix(const StructureLibrary& library, const CLibRecord& r) {
    // Older versions skip the check because copyRecord doesn't copy their foundations.
    return library.Version >= kCurrentVersion ? coverageToFix(r) : std::string();
}

void copyRecord(const StructureLibrary& library, const CLibRecord& r, AppliedRecord& applied) {
    LIBREC2.LibTtl.assign(r.ZoneKey);
    opt(20) = library.Units + 1;
    applied.AppliedRecordKey = r.ZoneKey;
    applied.AppliedRecordYear = r.YearLimit;
    copyMainMembers(r);
    // For an older library the foundation rows and their codes keep whatever they held before.
    if (library.Version >= kCurrentVersion) {
        copyBasement(r.FullBasement, kFull);
        copyBasement(r.ShallowBasement, kShallow);
        copyBasement(r.WalkoutBasement, kWalkout);
        copyCrawl(r.Crawl);
        copySlab(r.Slab);
    }
}

}  // namespace

int32_t TransferRecord(const StructureLibrary& library, const std::string& location, int32_t year,
                       const LibraryMessages& messages, AppliedRecord& applied) {
    // Leaves before the location check: chooseRecord reports an empty library as unknown, which
    // would show a misleading message.
    if (library.Records.empty()) return 0;
    const RecordChoice choice = chooseRecord(library, location, year);
    if (!choice.known) showText(messages, location + coreMessage(kUnknownLocation));
    const CLibRecord* r = chosenRecord(library, choice);
    if (r == nullptr) return 0;
    if (const std::string member = memberToFix(library, *r); !member.empty()) {
        showText(messages, r->ZoneKey + " " + std::to_string(r->YearLimit) + ", " + member + coreMessage(kCoverageToFix));
        return kTransferRefused;
    }
    copyRecord(library, *r, applied);
    return 1;
}

int32_t TransferNamedRecord(const StructureLibrary& library, const std::string& location, int32_t year) {
    const RecordChoice choice = chooseRecord(library, location, year);
    // An unknown location stops here, whereas TransferRecord goes on with record 0's zone.
    const CLibRecord* r = choice.known ? chosenRecord(library, choice) : nullptr;
    if (r == nullptr || !memberToFix(library, *r).empty()) return 0;
    // copyRecord needs somewhere to note the key and year; this caller drops them.
    AppliedRecord applied;
    copyRecord(library, *r, applied);
    return 1;
}

}  // namespace ovt::structlib
