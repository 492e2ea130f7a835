// The foundations of the house description: each foundation's lines (full or
// short form, by type), its exposed or attached parts and the text of its
// configuration; then one description of each foundation code in use, by
// kind, and the house's own codes that the foundations use.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/ctlchr.h"
#include "core/records/reptch.h"
#include "core/report/code_list.h"
#include "core/report/description_blocks.h"
#include "core/report/layer_details.h"
#include "core/report/report_lines.h"
#include "core/report/user_codes.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

// Values of iFndatn(i, 1). Types 4 to 6 are three sorts of crawl space; a slot with a value
// outside 2 to 7 holds no foundation and is skipped throughout.
enum Type : int32_t { kBasement = 2, kSlab = 3, kFirstCrawlSpace = 4, kLastCrawlSpace = 6, kWalkout = 7 };
enum List : int32_t {
    kOptionFallback = 4,
    kFoundationKinds = 501,
    kInputForms = 554,
    kFoundationTypes = 644,
    kConfigurationParts = 671,
    kOptions = 675,
};
// Serves both as the value of iFndatn(i, 2) that means the short form and as the item of
// kInputForms that names it.
constexpr int32_t kShortForm = 2;
constexpr int32_t kSecondDimensions = 2;
constexpr int32_t kItself = 10003;
// Sizes the buffer given to BSMCFG and limits the lines read back from it, so the two stay in
// step.
constexpr std::size_t kMaxConfigurationLines = 9;
// rFndatn(i, k): the floor's (a slab's, a crawl space's ground) resistance,
// and the floor area the foundation check works out at each calculation.
constexpr int32_t kFloorResistance = 14;
constexpr int32_t kCheckedFloorArea = 36;

bool isFoundation(int32_t t) { return t >= kBasement && t <= kWalkout; }
bool isCrawlSpace(int32_t t) { return t >= kFirstCrawlSpace && t <= kLastCrawlSpace; }
bool hasBasementWall(int32_t t) { return t == kBasement || t == kWalkout; }
// A slab is the one foundation type without a floor above, so its floor code is not looked at.
bool hasFloorAbove(int32_t t) { return t != kSlab && isFoundation(t); }

int32_t type(int32_t i) { return BSMT96.iFndatn(i, 1); }

std::string padded(std::string_view code) {
    std::string text(code);
    // Brings the shorter configuration and basement wall codes to the ten characters of the
    // structure codes; a five-character code gains five blanks, and anything past ten would be
    // cut.
    text.resize(10, ' ');
    return text;
}

// One foundation slot's lines.
class FoundationLines {
public:
    // Keeps a reference to the description, which must outlive this object, and reads the type
    // once, so the object belongs to one slot for its whole life.
    FoundationLines(Description& d, int32_t slot) : d_(d), i_(slot), t_(type(slot)) {}

    void write() {
        const bool shortForm = BSMT96.iFndatn(i_, 2) == kShortForm;
        if (shortForm) {
            shortFormLines();
            // The short form prints r(10) to r(13) in the report itself; the full form sends the
            // same four figures to the diagnostics instead.
            writeNumbered(2142, {d_.M, BSMT96C.FndNote1(i_), BSMT96C.FndNote2(i_), r(10), r(11), r(12), r(13)});
        } else {
            fullFormLines();
            diagnostics();
        }
        // Applies to both forms, while the configuration text below belongs to the full form.
        if (d_.exposedFoundationParts) exposedParts();
        if (!shortForm) configurationText();
    }

private:
    float r(int32_t k) const { return BSMT96.rFndatn(i_, k); }
    // Has a meaning for walkouts, where 1 to 4 choose the set of dimensions to print.
    int32_t walkoutType() const { return BSMT96.iFndatn(i_, 4); }
    bool secondDimensions() const { return BSMT96.iFndatn(i_, 12) == kSecondDimensions; }
    std::string name() const { return std::string(trimmed(BSMT96C.FndName(i_).view())); }
    std::string form() const { return listItemText(kInputForms, BSMT96.iFndatn(i_, 2)); }
    // Valid for crawl spaces alone: types 4, 5 and 6 become labels 1, 2 and 3, while other types
    // would index outside that range.
    std::string_view crawlSpaceKind() const { return REPTCHC.LBL10()(t_ - 3).view(); }

    // Each value followed by the unit label that goes with it.
    void dimensions(int32_t text, std::initializer_list<std::pair<int32_t, std::string_view>> values) {
        std::vector<format::Value> items;
        // Turns pairs into a flat run of values: {{3, U2}, {5, U3a}} gives r(3), U2, r(5), U3a.
        // The order of the pairs therefore has to be the order of the fields in the text.
        for (const auto& [k, label] : values) {
            items.emplace_back(r(k));
            items.emplace_back(label);
        }
        writeNumbered(text, items);
    }

    // Line 2 of basements, slabs and crawl spaces: the first or the second
    // set of dimensions.
    void secondLine(int32_t first, int32_t second) {
        const std::string_view U2 = d_.U2, U3a = d_.U3a;
        if (t_ == kBasement) {
            // The second set gives r(3) and an area, r(5), where the first gives the two lengths
            // r(4) and r(18). The caller passes a text for both sets because the number of fields
            // or their units differ.
            if (secondDimensions()) dimensions(second, {{1, U2}, {2, U2}, {3, U2}, {5, U3a}});
            else dimensions(first, {{1, U2}, {2, U2}, {4, U2}, {18, U2}});
        } else if (t_ == kSlab) {
            if (secondDimensions()) dimensions(second, {{3, U2}, {5, U3a}});
            else dimensions(first, {{4, U2}, {18, U2}});
        } else {
            // Reached by whatever is neither basement nor slab, so callers must keep walkouts
            // away; those have walkoutDimensions.
            if (secondDimensions()) dimensions(second, {{1, U2}, {3, U2}, {5, U3a}});
            else dimensions(first, {{1, U2}, {4, U2}, {18, U2}});
        }
    }

    void walkoutDimensions() {
        const std::string_view U2 = d_.U2;
        // Types 1 and 3 include r(3), types 2 and 4 have r(30) instead; types 1 and 2 end with
        // r(5), types 3 and 4 with r(9). A value outside 1 to 4 prints no dimension line.
        switch (walkoutType()) {
            case 1: dimensions(2164, {{1, U2}, {18, U2}, {2, U2}, {28, U2}, {3, U2}, {29, U2}, {4, U2}, {5, U2}}); break;
            case 2: dimensions(2165, {{1, U2}, {18, U2}, {2, U2}, {28, U2}, {29, U2}, {30, U2}, {5, U2}}); break;
            case 3: dimensions(2203, {{1, U2}, {18, U2}, {2, U2}, {28, U2}, {3, U2}, {29, U2}, {9, U2}}); break;
            case 4: dimensions(2204, {{1, U2}, {18, U2}, {2, U2}, {28, U2}, {29, U2}, {30, U2}, {9, U2}}); break;
            default: break;
        }
    }

    // The heading lines print the figures the calculation takes: the air
    // volume, the floor area the foundation check worked out and the
    // floor's (or slab's) resistance, the one the configuration line shows.
    void basementFirstLine(int32_t text, int32_t t) {
        // Shared by basements and walkouts, which differ in the text and in t, the item of
        // kFoundationTypes that names them.
        writeNumbered(text, {name(), listItemText(kFoundationTypes, t), r(26), d_.U3c, form(), r(kCheckedFloorArea),
                             d_.U3a, r(kFloorResistance), d_.U3b});
    }

    void basementThirdLine() {
        // Also used for both basements and walkouts. Wall, option, configuration and floor names
        // are each followed by their own resistance and unit, so a name and its figure must be
        // moved together.
        writeNumbered(2156, {BSMT96C.FndWallNm(i_), r(15), d_.U3b, optionText(), r(19), d_.U3b, BSMT96.iFndatn(i_, 3),
                             BSMT96C.FndLntNm(i_), configurationName(), r(14), d_.U3b, BSMT96C.FndFlrNm(i_), r(16),
                             d_.U3b});
    }

    void fullFormLines() {
        if (t_ == kBasement) {
            basementFirstLine(2153, kBasement);
            secondLine(2154, 2155);
            basementThirdLine();
        } else if (t_ == kSlab) {
            // A slab has neither an air volume nor wall, lintel or floor names to show, so its
            // lines carry resistances, dimensions and the configuration.
            writeNumbered(2161, {name(), listItemText(kFoundationKinds, 3), r(kFloorResistance), d_.U3b, form(), r(9),
                                 d_.U3b});
            secondLine(2162, 2163);
            writeNumbered(2166, {configurationName(), r(14), d_.U3b});
        } else if (isCrawlSpace(t_)) {
            writeNumbered(2157, {name(), listItemText(kFoundationKinds, 2), r(26), d_.U3c, form(), crawlSpaceKind(),
                                 r(kFloorResistance), d_.U3b, r(9), d_.U3b});
            secondLine(2158, 2159);
            writeNumbered(2160, {BSMT96C.FndWallNm(i_), r(15), d_.U3b, BSMT96.iFndatn(i_, 3), BSMT96C.FndLntNm(i_),
                                 configurationName(), r(14), d_.U3b, BSMT96C.FndFlrNm(i_), r(16), d_.U3b});
        } else {
            // What remains here is the walkout, because writeFoundations lets through just types 2
            // to 7.
            basementFirstLine(2184, kWalkout);
            walkoutDimensions();
            basementThirdLine();
        }
    }

    void shortFormLines() {
        const std::string shortForm = listItemText(kInputForms, kShortForm);
        if (t_ == kBasement || t_ == kWalkout) {
            // The notice comes in addition to the walkout's lines, which are still written below
            // it.
            if (t_ == kWalkout) writeFormat("(a)", {" USER DEFINED WALKOUTS NOT allowed"});
            writeNumbered(2177, {name(), listItemText(kFoundationTypes, t_), r(26), d_.U3c, shortForm,
                                 r(kCheckedFloorArea), d_.U3a});
            if (t_ == kBasement) {
                secondLine(2178, 2179);
            } else if (walkoutType() == 2 || walkoutType() == 4) {
                dimensions(2165, {{1, d_.U2}, {8, d_.U2}, {2, d_.U2}, {9, d_.U2}, {3, d_.U2}, {4, d_.U2}});
            } else {
                dimensions(2164, {{1, d_.U2}, {8, d_.U2}, {2, d_.U2}, {9, d_.U2}, {3, d_.U2}, {4, d_.U2}, {5, d_.U2}});
            }
            writeNumbered(2180, {BSMT96C.FndLntNm(i_), BSMT96C.FndFlrNm(i_), r(16), d_.U3b});
        } else if (t_ == kSlab) {
            writeNumbered(2181, {name(), listItemText(kFoundationKinds, 3), shortForm});
            // The short-form slab ends here; its dimension texts are the ones the full form uses.
            secondLine(2162, 2163);
        } else {
            writeNumbered(2182, {name(), listItemText(kFoundationKinds, 2), r(26), d_.U3c, shortForm, crawlSpaceKind()});
            secondLine(2158, 2159);
            writeNumbered(2183, {BSMT96C.FndWallNm(i_), r(15), d_.U3b, BSMT96C.FndLntNm(i_), BSMT96C.FndFlrNm(i_), r(16),
                                 d_.U3b});
        }
    }

    void diagnostics() const {
        // These lines go to the diagnostic router rather than into the report, and nothing is
        // composed when diagnostics are off.
        if (!diagnosticsOn()) return;
        ROUTSTR(composeLine("(A,4F10.4)", {" Foundation ", r(10), r(11), r(12), r(13)}));
        if ((t_ == kWalkout && walkoutType() == 2) || walkoutType() == 4) {
            ROUTSTR(composeLine("(A,4F10.4)", {" WalkoutSlab", r(20), r(21), r(22), r(23)}));
        }
    }

    // The option of the basement's exterior insulation ("F" reads as "A").
    std::string optionText() const {
        char option = BSMT96C.FndOptCh(i_)(1);
        if (option == 'F') option = 'A';
        const std::size_t at = CTLCHR.DIGITS.view().find(option);
        // The position in DIGITS, counted from 1, is the item number, with 0 for a character that
        // is not there. A character found at index 3 gives p = 4 and so item 4 of kOptions; a p
        // outside 2 to 11 falls back to item 2 of list 4.
        const int32_t p = at == std::string_view::npos ? 0 : int32_t(at) + 1;
        return p >= 2 && p <= 11 ? listItemText(kOptions, p) : listItemText(kOptionFallback, 2);
    }

    // The configuration code's name, or for a code of a single part its
    // description; a code of no part is not applicable, in the report's
    // language.
    std::string configurationName() const {
        const std::string_view code = BSMT96C.FndCfgCode(i_).view();
        // Looks at characters 1, 2, 4 and 5. If one of them is not '0', the code has several parts
        // and its stored name is used; "00300" has just the middle character and goes on to the
        // lookup.
        if (code.substr(0, 2) != "00" || code.substr(3, 2) != "00") return std::string(BSMT96C.FndCfgNm(i_).view());
        const std::size_t at = CTLCHR.DIGITS.view().find(code[2]);
        const int32_t p = at == std::string_view::npos ? 0 : int32_t(at) + 1;
        // Covers both a character that is not in DIGITS (p = 0) and the one in its first place (p
        // = 1).
        if (p < 2) return d_.notApplicable;
        Chars<64> label;
        int32_t item = p;
        GETTGL(kConfigurationParts, item, label);
        // The first four characters of the list item are dropped. An item of 12 characters gives
        // 8, from the fifth on; the lower limit of 5 means that a shorter item still yields one
        // character instead of a negative length.
        const std::size_t e = std::max<std::size_t>(trimmed(label.view()).size(), 5);
        return std::string(label.view().substr(4, e < 6 ? 1 : e - 4));
    }

    void exposedParts() {
        // Mode 1 prints the exposed parts and mode 2 the attachments to other foundations; with
        // another value nothing is written.
        const int32_t mode = BSMT96.iSpecExposed(i_);
        if (mode == 1) {
            writeNumbered(1919, {name()});
            if (t_ == kWalkout) {
                writeNumbered(1921, {BSMT96.rSpecExposed(i_, 1), d_.U2, BSMT96.rSpecExposed(i_, 2), d_.U3a,
                                     BSMT96.rSpecExposed(i_, 3), d_.U3a});
                // Walkout types 1 and 2 have no fourth figure; the blank line takes the place of
                // that line.
                if (walkoutType() < 3) writeFormat("(1x)", {});
                else writeNumbered(1923, {BSMT96.rSpecExposed(i_, 4), d_.U3a});
            } else {
                writeNumbered(1920, {BSMT96.rSpecExposed(i_, 1), d_.U2});
            }
        } else if (mode == 2) {
            bool first = true;
            for (int32_t j = 1; j <= int32_t(maxFoundations); ++j) {
                if (BSMT96.iAttach(i_, j) < 1) continue;
                // Written at the first attachment found, so a foundation in mode 2 without
                // attachments gets no heading.
                if (first) writeNumbered(1915, {name(), d_.U3a, d_.U3a, d_.U2});
                first = false;
                // A foundation can be attached to its own slot; a fixed wording then stands in for
                // its name.
                const std::string other = j == i_ ? messageText(kItself) : std::string(trimmed(BSMT96C.FndName(j).view()));
                writeNumbered(1916, {other, BSMT96.FndAtt(i_, j, 1), BSMT96.FndAtt(i_, j, 2), BSMT96.FndAtt(i_, j, 3)});
            }
        }
    }

    // The configuration's description: its title after the mark, its
    // features each after a blank mark (the feature texts carry none).
    void configurationText() {
        int32_t set = BSMT96.iFndatn(i_, 11);
        // Goes in as the foundation type and comes back as the number of lines, so it must be set
        // anew before a call.
        int32_t count = t_;
        int32_t status = 0;
        std::array<char, kMaxConfigurationLines * kDescriptionLineSize> text;
        // BSMCFG gets a bare character buffer with no terminators. Filling it with blanks lets the
        // unused rest of a line be trimmed away.
        text.fill(' ');
        BSMCFG(&set, &count, text.data(), &status);
        // Keeps the loop inside the buffer: a count above nine is cut to nine, and a negative one
        // gives no lines.
        count = std::clamp<int32_t>(count, 0, int32_t(kMaxConfigurationLines));
        for (int32_t k = 1; k <= count; ++k) {
            const std::string_view line =
                trimmed(std::string_view(text.data() + std::size_t(k - 1) * kDescriptionLineSize, kDescriptionLineSize));
            if (k == 1) writeFormat("(/a1,a)", {d_.M, line});
            else writeFormat("(1x,a)", {line});
        }
    }

    Description& d_;
    int32_t i_;
    int32_t t_;
};

// The code kinds of the code summary.
struct SummaryKind {
    int32_t heading;
    std::string_view banner;  // empty: no layer details
    // Whether a slot has a code to describe in this kind; slotsTaking asks this after it has
    // checked that the slot holds a foundation.
    bool (*taken)(int32_t slot);
    std::string (*code)(int32_t slot);
    std::string_view (*name)(int32_t slot);
    void (*describe)(std::string_view, int32_t&, std::span<char>);
};

bool configurationTaken(int32_t i) {
    const std::string_view c = BSMT96C.FndCfgCode(i).view();
    // The third character is left out of the test on purpose of the rule in configurationName: a
    // single-part code such as "00300" already shows its description on the foundation's line and
    // is not listed again.
    return c != "00000" && (c[0] != '0' || c[1] != '0' || c[3] != '0' || c[4] != '0');
}
bool basementWallTaken(int32_t i) {
    const std::string_view c = BSMT96C.FndBsmCode(i).view().substr(0, 6);
    // Only the first six characters count; six zeros or six blanks mean that there is no code.
    return hasBasementWall(type(i)) && c != "000000" && c != "      ";
}
// Ten zeros stand for no code, and '1' in second place marks one of the house's own codes, which
// foundationUserCodes lists instead.
bool libraryCode(std::string_view c) { return c != "0000000000" && c[1] != '1'; }
bool crawlWallTaken(int32_t i) { return isCrawlSpace(type(i)) && libraryCode(BSMT96C.FndCrwCode(i).view()); }
bool floorAboveTaken(int32_t i) { return hasFloorAbove(type(i)) && libraryCode(BSMT96C.FndFlrCode(i).view()); }

// The order here is the order of printing. Configurations and basement walls have no banner and so
// no layer details. Basement and crawl-space walls share the name field FndWallNm, while their
// codes come from separate fields.
const std::array<SummaryKind, 4> kSummaryKinds{{
    {2173, "", configurationTaken, [](int32_t i) { return padded(BSMT96C.FndCfgCode(i).view()); },
     [](int32_t i) { return BSMT96C.FndCfgNm(i).view(); }, describeConfiguration},
    {2174, "", basementWallTaken, [](int32_t i) { return padded(BSMT96C.FndBsmCode(i).view()); },
     [](int32_t i) { return BSMT96C.FndWallNm(i).view(); }, describeBasementWall},
    {2175, "(//a1,'  *** Crawl Space Wall Code Layer Details demo Jan/2001 ***')", crawlWallTaken,
     [](int32_t i) { return std::string(BSMT96C.FndCrwCode(i).view()); },
     [](int32_t i) { return BSMT96C.FndWallNm(i).view(); }, describeStructure},
    {2176, "(//a1,'  *** Floor Above Basement Code Layer Details demo Jan/2001 ***')", floorAboveTaken,
     [](int32_t i) { return std::string(BSMT96C.FndFlrCode(i).view()); },
     [](int32_t i) { return BSMT96C.FndFlrNm(i).view(); }, describeStructure},
}};

std::vector<int32_t> slotsTaking(const SummaryKind& kind) {
    std::vector<int32_t> slots;
    for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) {
        // The type is checked first so that codes left in a slot without a foundation are not
        // listed.
        if (isFoundation(type(i)) && kind.taken(i)) slots.push_back(i);
    }
    return slots;
}

void codeSummary(Description& d) {
    std::size_t total = 0;
    // A first pass that just counts, so that the summary heading is left out when no kind has a
    // code.
    for (const SummaryKind& kind : kSummaryKinds) total += slotsTaking(kind).size();
    if (total == 0) return;
    writeNumbered(2172, {d.M});
    // Must come after the summary heading and before the first takeBlockMark below.
    d.B = std::string(kBlank);
    for (const SummaryKind& kind : kSummaryKinds) {
        const std::vector<int32_t> slots = slotsTaking(kind);
        if (slots.empty()) continue;
        writeNumbered(kind.heading, {d.takeBlockMark()});
        CodeList list;
        for (const int32_t i : slots) list.add(kind.name(i), kind.code(i), kind.describe);
        list.write(1501, 1502);
        if (d.layerDetails && !kind.banner.empty()) writeLayerDetails(list, kind.banner, d.S);
    }
}

// The house's own codes of the full-form foundations: crawl-space walls,
// then floors above.
void foundationUserCodes(Description& d) {
    std::vector<int32_t> walls, floors;
    for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) {
        const int32_t t = type(i);
        // Short-form foundations are skipped here, although codeSummary does include their library
        // codes.
        if (!isFoundation(t) || BSMT96.iFndatn(i, 2) == kShortForm) continue;
        // A crawl space can enter both lists, once for its floor above and once for its wall.
        if (hasFloorAbove(t) && BSMT96C.FndFlrCode(i)(2) == '1') floors.push_back(i);
        if (isCrawlSpace(t) && BSMT96C.FndCrwCode(i)(2) == '1') walls.push_back(i);
    }
    // Counts uses, not different codes: two foundations with the same floor code count as 2. It is
    // stored before the return, so it also becomes 0 when there are none.
    d.foundationUserCodes = int32_t(walls.size() + floors.size());
    if (d.foundationUserCodes < 1) return;
    writeNumbered(1510, {d.M});
    int32_t next = 1;
    UserCodeUse use;
    for (const auto& [slots, wall] : {std::pair{walls, true}, std::pair{floors, false}}) {
        if (slots.empty()) continue;
        // Without this the floors' listing would repeat the wall codes marked in the first round.
        use.clear();
        for (const int32_t i : slots) use.mark(wall ? BSMT96C.FndCrwCode(i).view() : BSMT96C.FndFlrCode(i).view());
        // The number returned is passed to the next call, so the floors carry on from the walls
        // instead of starting again at 1.
        next = writeUserCodeLines(use, next);
    }
}

}  // namespace

void writeFoundations(Description& d) {
    int32_t described = 0;
    for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) {
        if (!isFoundation(type(i))) continue;
        // Written at the first real foundation, so a house without one gets no heading.
        if (++described == 1) writeNumbered(1029, {d.S});
        writeFormat("(a1)", {d.P});
        // The first foundation prints the mark that d.P came in with; from the second on it is
        // d.M, and d.P keeps that value after the return.
        d.P = d.M;
        FoundationLines(d, i).write();
    }
    // Both calls go over the slots again by themselves, so the code descriptions follow the last
    // foundation's lines.
    codeSummary(d);
    foundationUserCodes(d);
}

}  // namespace ovt::report
