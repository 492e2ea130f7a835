// The end of the house description: the attic, the resistances of each
// element's construction, the heat-loss summary by zone and the closing
// line with the house volume and the total heat loss.
//
// The basement zone shares the loss of the basement walls above grade among
// those walls, the floor headers and the pony walls by the conductances the
// calculation gave them (a wall's code resistance counts insulation below
// grade, which the wall above grade may not have); the resistances it
// prints, with their floors, are the report's own copies, so the
// calculation's results stay as the calculation left them.
#include <array>
#include <string>
#include <utility>

#include "core/calc/foundation/basement_envelope.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/report_tables.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/report/description_blocks.h"
#include "core/report/house_elements.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kAtticHeading = 1111,
    kAtticFirst = 2024,
    kAtticRoof = 2025,
    kAtticGableLayer = 2026,
    kAtticRoofLayer = 2027,
    kAtticVolume = 2028,
    kNoResistances = 2054,
    kResistancesHeading = 2045,
    kResistanceColumns = 2046,
    kResistanceLine = 2048,
    kSummaryHeading = 1260,
    kSummaryColumns = 1261,
    kMainZone = 2035,
    kBasementZone = 2036,
    kCrawlSpaceZone = 2037,
    kComponentLine = 2038,
    kWindowLine = 2039,
    kTwoValueLine = 2070,
    kZoneTotal = 2040,
    kFloorsAboveBasementsLine = 1337,
    kClosingLine = 1265,
};
enum List : int32_t {
    kAtticLayers = 486,
    kAtticRoofs = 487,
    kAtticRoofLayers = 488,
    kComponentLabels = 519,  // item k - 3 names component type k (4..17)
    kResistanceGroups = 520,
};
enum Label : int32_t { kAreaLabel = 2, kVolumeLabel = 3, kResistanceLabel = 5 };
// Marks an element without a coded construction. The comparison takes in the whole code field, so
// the ten zeros must match exactly.
constexpr std::string_view kNoCode = "0000000000";
constexpr float kRValuePerRsi = 5.678263f;
constexpr float kPresentArea = 0.01f;

// Any setting other than 1 counts as system 2, which keeps the label lookup within its two rows.
int32_t unitSystem() { return ECODEA.UNTSYS == 1 ? 1 : 2; }
// Column headings use the label with its padding, which keeps the columns in place; running text
// uses the trimmed one.
std::string_view wholeLabel(int32_t pair) { return REPTCHC.UNTLBL(unitSystem(), pair).view(); }
std::string_view trimmedLabel(int32_t pair) { return trimmed(wholeLabel(pair)); }

// Turns a number into text with a format chosen at run time, so that a numbered text can take it
// as a ready string whatever the number of decimals.
std::string fixed(std::string_view format, float value) { return composeLine(format, {value}); }

// --- component resistances --------------------------------------------

// A group of the component resistances: the elements of a kind, or the
// foundations of some types with one of their codes.
struct ResistanceGroup {
    int32_t kind;  // component type, for foundations the type the values are kept under
    bool foundations;
    // The three function pointers are null in the element groups, so the foundations flag must be
    // tested before one of them is called.
    bool (*ofType)(int32_t t);
    std::string_view (*code)(int32_t i);
    std::string_view (*name)(int32_t i);
    int32_t resistance;  // rFndatn column of a foundation's effective resistance
};

bool basementOrWalkout(int32_t t) { return t == 2 || t == 7; }
bool closedOrVentedCrawlSpace(int32_t t) { return t == 4 || t == 5; }
bool crawlSpace(int32_t t) { return t >= 4 && t <= 6; }

// The position in this array also picks the group's title: index 0 takes item 1 of
// kResistanceGroups. A group that is moved or inserted needs its list item moved with it. Crawl
// spaces of type 6 appear in the last group but not in the one before it.
const std::array<ResistanceGroup, 6> kGroups{{
    {kCeilings, false, nullptr, nullptr, nullptr, 0},
    {kMainWalls, false, nullptr, nullptr, nullptr, 0},
    {kExposedFloors, false, nullptr, nullptr, nullptr, 0},
    {18, true, basementOrWalkout, [](int32_t i) { return BSMT96C.FndFlrCode(i).view(); },
     [](int32_t i) { return BSMT96C.FndFlrNm(i).view(); }, 16},
    {5, true, closedOrVentedCrawlSpace, [](int32_t i) { return BSMT96C.FndCrwCode(i).view(); },
     [](int32_t i) { return BSMT96C.FndWallNm(i).view(); }, 15},
    {7, true, crawlSpace, [](int32_t i) { return BSMT96C.FndFlrCode(i).view(); },
     [](int32_t i) { return BSMT96C.FndFlrNm(i).view(); }, 16},
}};

// The slot picks where the codes are kept and the kind gives the number of elements to look
// through; with no elements the answer is false.
bool anyCode(int32_t slot, int32_t kind) {
    for (int32_t j = 1; j <= elementCount(kind); ++j) {
        if (RAWCHR.CmpCod(slot, j).view() != kNoCode) return true;
    }
    return false;
}

// The two resistances of the construction in the report's units; the
// effective one as stored.
void resistanceLine(const ResistanceGroup& g, int32_t j, std::string_view label, std::string_view name, float effective) {
    // The stored values are in RSI. In system 1 they print unchanged; otherwise an RSI of 2.0
    // becomes 2.0 * 5.678263, about 11.36.
    const float factor = ECODEA.UNTSYS != 1 ? kRValuePerRsi : 1.0f;
    writeNumbered(kResistanceLine, {label, name, SUMMR1.CodRsi(1, g.kind, j) * factor,
                                    SUMMR1.CodRsi(2, g.kind, j) * factor, effective});
}

// --- heat-loss summary ------------------------------------------------

// The zone tables' working values: the resistances of types 10..15 with
// their floors, and the shares of the loss above grade of types 10, 14 and 15.
struct ZoneValues {
    std::array<float, 6> rsi{};        // types 10..15
    std::array<float, 3> shares{};     // types 10, 14, 15

    // Types 10 to 15 read the floored copy at index k - 10, so type 12 is rsi[2]. Other types read
    // the calculation's value directly.
    float resistance(int32_t k) const { return k >= 10 && k <= 15 ? rsi[std::size_t(k - 10)] : CALDAT.CmpA(k, 0).get(); }
    float loss(int32_t k) const {
        if (k == 10) return shares[0];
        if (k == 14) return shares[1];
        if (k == 15) return shares[2];
        // Types 11 to 13 have a floored resistance but no share, so their loss comes straight from
        // the calculation.
        return CALDAT.HTLOSS(k);
    }
};

ZoneValues zoneValues() {
    ZoneValues v;
    for (int32_t k = 10; k <= 15; ++k) {
        const float r = CALDAT.CmpA(k, 0);
        // A resistance below 0.01 is replaced: type 10 by 0.346, the others by 0.01. So 0.004
        // prints as 0.01 for type 12 but as 0.346 for type 10, while 0.2 stays as it is for both.
        v.rsi[std::size_t(k - 10)] = r >= 0.01f ? r : k == 10 ? 0.346f : 0.01f;
    }
    const foundation::AboveGradeShares shares = foundation::basementAboveGradeShares(CALDAT.HTLOSS(10));
    // The order must match ZoneValues::loss, which takes index 0 for type 10, 1 for type 14 and 2
    // for type 15.
    v.shares = {shares.walls, shares.headers, shares.ponyWalls};
    return v;
}

std::string componentLabel(int32_t k, bool basementZone) {
    // Types 14 and 15 go by their own component name in the basement zone, but by the list in the
    // other zones. A listed type 8 takes item 5.
    const bool named = k <= 3 || k >= kFirstWindowKind || (basementZone && (k == 14 || k == 15));
    if (named) return std::string(trimmed(REPTCHC.CMPNAM()(k).view()));
    return listItemText(kComponentLabels, k - 3);
}

// One zone table's running state.
class ZoneTable {
public:
    // The table keeps references to the description and the zone values, so both must outlive it.
    // Each zone function makes its own table, which starts the total at zero.
    ZoneTable(const Description& d, int32_t zone, const ZoneValues& values) : d_(d), z_(zone), v_(values) {}

    bool present(int32_t k) const {
        // Doors and windows are judged by their area in this zone, and an area of exactly 0.01
        // counts as absent. The other types are judged by their element count for the whole house,
        // so the zone's component list decides where they appear.
        if (k == kDoors) return SUMMR1.WinA(z_, 9) > kPresentArea;
        if (k >= kFirstWindowKind) return SUMMR1.WinA(z_, k - 17) > kPresentArea;
        return elementCount(k) >= 1;
    }

    // The component's line; its loss adds to the zone total.
    void line(int32_t k) {
        // Each branch sets all four figures: two leading values, the resistance and the loss.
        // Windows have one area, which fills both leading columns.
        float q1, q2, q3, h;
        int32_t text = kComponentLine;
        if (k == kDoors) {
            q1 = SUMMR1.WinA(z_, 9), q2 = CALDAT.ARNET(kDoors), q3 = SUMMR1.WinR(z_, 9), h = SUMMR1.DORHL(z_);
        } else if (k >= kFirstWindowKind) {
            const int32_t w = k - 17;
            q1 = q2 = SUMMR1.WinA(z_, w), q3 = SUMMR1.WinR(z_, w), h = SUMMR1.WINHL(z_, w);
            text = kWindowLine;
        } else if (z_ == 2 && k == 15) {
            // In the basement zone the leading values of type 15 come from GenDat, and its loss is
            // its share of the loss above grade.
            q1 = RAWDAT.GenDat(138), q2 = RAWDAT.GenDat(139), q3 = v_.resistance(k), h = v_.loss(k);
        } else {
            q1 = CALDAT.CmpP(k), q2 = CALDAT.ARNET(k), q3 = v_.resistance(k), h = v_.loss(k);
        }
        const std::string label = componentLabel(k, z_ == 2);
        // These lines have no resistance column. For type 10 the leading values set above are
        // replaced here, before the line is written; type 8 keeps them.
        if (k == 8 || (z_ == 2 && k == 10)) {
            if (k == 10) q1 = RAWDAT.GenDat(136), q2 = RAWDAT.GenDat(137);
            writeNumbered(kTwoValueLine, {label, q1, q2, fixed(d_.realFormat, h), h / d_.designLoss});
        } else {
            // The last item is the loss as a fraction of the design loss: 500 out of 10000 gives
            // 0.05. The design loss must therefore not be zero.
            writeNumbered(text, {label, q1, q2, q3, fixed(d_.realFormat, h), h / d_.designLoss});
        }
        add(h);
    }
    void add(float loss) {
        // Also called directly for components without a line of their own, so the zone total
        // covers them. A loss of zero still marks the table as having content.
        total_ += loss;
        any_ = true;
    }
    // A part of the zone given by two values and a loss.
    void partLine(int32_t labelItem, float first, float second, float loss) const {
        // Leaves the total alone. The caller has already added the parts one by one, and adding
        // the sum here would count them twice.
        writeNumbered(kTwoValueLine, {listItemText(kComponentLabels, labelItem), first, second,
                                      fixed(d_.realFormat, loss), loss / d_.designLoss});
    }
    bool any() const { return any_; }
    void totalLine() const {
        writeNumbered(kZoneTotal, {z_, fixed(d_.realFormat, total_), total_ / d_.designLoss});
    }

private:
    const Description& d_;
    int32_t z_;
    const ZoneValues& v_;
    float total_ = 0.0f;
    bool any_ = false;
};

void mainZone(const Description& d, const ZoneValues& values) {
    writeNumbered(kMainZone, {d.M});
    ZoneTable table(d, 1, values);
    // The component list sets the order of the lines. With nothing present the zone heading stands
    // without a total.
    for (const int32_t k : kMainZoneComponents) {
        if (table.present(k)) table.line(k);
    }
    if (table.any()) table.totalLine();
}

void basementZone(const Description& d, const ZoneValues& values) {
    // Written ahead of the basement heading, and its loss goes into none of the zone totals.
    if (elementCount(kFloorsAboveBasements) >= 1) {
        writeNumbered(kFloorsAboveBasementsLine, {CALDAT.CmpP(26), CALDAT.ARNET(26), CALDAT.CmpA(26, 0),
                                              fixed(d.realFormat, RAWDAT.GenDat(22))});
    }
    writeFormat("(1x)", {});
    writeNumbered(kBasementZone, {d.M});
    ZoneTable table(d, 2, values);
    float belowGrade = 0.0f;
    for (const int32_t k : kBasementZoneComponents) {
        if (!table.present(k)) continue;
        // These types get a line each, which also adds their loss. The rest are gathered without a
        // line of their own.
        if (k == kDoors || k >= kFirstWindowKind || k == 10 || k == 14 || k == 15) {
            table.line(k);
            continue;
        }
        // Type 10 has already had its line, so types 9 and 11 to 13 make up this sum. With losses
        // of 300 for type 11 and 200 for type 12, the line below grade shows 500 and the total
        // rises by 500. Another type that gets here counts in the total but not in that line.
        if (k >= 9 && k <= 13) belowGrade += CALDAT.HTLOSS(k);
        table.add(CALDAT.HTLOSS(k));
    }
    if (!table.any()) return;
    // One figure fills both leading columns of the line below grade.
    table.partLine(13, RAWDAT.GenDat(140), RAWDAT.GenDat(140), belowGrade);
    table.totalLine();
}

void crawlSpaceZone(const Description& d, const ZoneValues& values) {
    writeFormat("(1x)", {});
    writeNumbered(kCrawlSpaceZone, {d.M});
    ZoneTable table(d, 3, values);
    float crawlSpaceParts = 0.0f;
    for (const int32_t k : kCrawlSpaceZoneComponents) {
        if (!table.present(k)) continue;
        if (k >= kFirstWindowKind) {
            table.line(k);
        } else {
            // Whatever is not a window is merged into one crawl space line, while the total takes
            // each loss as it comes.
            crawlSpaceParts += CALDAT.HTLOSS(k);
            table.add(CALDAT.HTLOSS(k));
        }
    }
    if (!table.any()) return;
    table.partLine(4, RAWDAT.GenDat(141), RAWDAT.GenDat(142), crawlSpaceParts);
    table.totalLine();
}

}  // namespace

void writeAttic(Description& d) {
    RawdatRecord& r = RAWDAT;
    // Either count opens the block. The first line depends on AtcCnt(1) alone, while the roof,
    // gable, roof layer and volume lines follow in both cases.
    if (!Description::flag(3) || (r.AtcCnt(1) < 1 && r.AtcCnt(2) < 1)) return;
    writeFormat("(1x)", {});
    writeNumbered(kAtticHeading, {d.M});
    const std::string_view area = trimmedLabel(kAreaLabel), resistance = trimmedLabel(kResistanceLabel);
    if (r.AtcCnt(1) >= 1) {
        writeNumbered(kAtticFirst, {r.AtcVal(1), area, listItemText(kAtticLayers, r.AtcSel(1)), r.AtcVal(2), resistance,
                                    listItemText(kAtticRoofs, r.AtcSel(2)), r.AtcVal(3), resistance});
    }
    writeNumbered(kAtticRoof, {r.AtcVal(4), area});
    writeNumbered(kAtticGableLayer, {listItemText(kAtticLayers, r.AtcSel(3)), r.AtcVal(5), resistance});
    writeNumbered(kAtticRoofLayer, {listItemText(kAtticRoofLayers, r.AtcSel(4)), r.AtcVal(6), resistance});
    writeNumbered(kAtticVolume, {r.AtcVal(8), trimmedLabel(kVolumeLabel), r.AtcVal(9)});
}

void writeComponentResistances(Description& d) {
    if (!Description::flag(20)) return;
    // Without the GenDes(61) switch or without results there is nothing to list, and one line says
    // so in place of the tables.
    if (RAWDAT.GenDes(61) == 0 || RAWDAT.resultsFlag() < 1) {
        writeNumbered(kNoResistances, {d.M});
        return;
    }
    writeFormat("(1x)", {});
    // The general heading comes before the group headings, so the codes are searched once in
    // advance to learn whether it is needed.
    const bool anyCoded = anyCode(kCeilings, kCeilings) || anyCode(kMainWalls, kMainWalls) ||
                          anyCode(kExposedFloors, kExposedFloors) || anyCode(18, kFloorsAboveBasements) ||
                          anyCode(5, 5) || anyCode(7, 7);
    if (anyCoded) writeNumbered(kResistancesHeading, {d.S});
    std::string groupMark(kBlank);
    for (std::size_t g = 0; g < kGroups.size(); ++g) {
        const ResistanceGroup& group = kGroups[g];
        bool first = true;
        // Called before each row but acts on the first one alone, so a group without coded rows
        // prints neither title nor columns.
        auto heading = [&] {
            if (!first) return;
            first = false;
            // The exchange hands out the current mark and leaves d.M for later: the first group
            // printed gets kBlank, the following ones d.M. Groups that are skipped do not use up
            // the blank.
            writeFormat("(/a1,1x,a)", {std::exchange(groupMark, d.M), listItemText(kResistanceGroups, int32_t(g) + 1)});
            writeNumbered(kResistanceColumns, {wholeLabel(kResistanceLabel), wholeLabel(kResistanceLabel),
                                               wholeLabel(kResistanceLabel)});
        };
        if (!group.foundations) {
            for (int32_t j = 1; j <= elementCount(group.kind); ++j) {
                if (RAWCHR.CmpCod(group.kind, j).view() == kNoCode) continue;
                heading();
                resistanceLine(group, j, RAWCHR.componentLabel(group.kind, j).view(),
                               RAWCHR.componentCodeName(group.kind, j).view(), CALDAT.ELANET(group.kind, j));
            }
            continue;
        }
        for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) {
            // Goes through all the foundation slots and passes over those of another type or
            // without a code. The same slot number i then indexes the name and the resistances.
            if (!group.ofType(BSMT96.iFndatn(i, 1)) || group.code(i) == kNoCode) continue;
            heading();
            resistanceLine(group, i, BSMT96C.FndName(i).view(), group.name(i), BSMT96.rFndatn(i, group.resistance));
        }
    }
}

void writeHeatLossSummary(Description& d) {
    if (!Description::flag(2)) return;
    writeFormat("(1x)", {});
    writeNumbered(kSummaryHeading, {d.S});
    writeNumbered(kSummaryColumns, {wholeLabel(kAreaLabel), wholeLabel(kResistanceLabel), d.U8});
    // The floors and shares are worked out once, so the three zone tables print from the same
    // figures.
    const ZoneValues values = zoneValues();
    mainZone(d, values);
    // The main zone is always written; the basement zone depends on the zone flag and the crawl
    // space zone on its type letter.
    if (CALDAT.ZONFLG() != 0) basementZone(d, values);
    if (RAWCHR.VOLLT1() != ' ') crawlSpaceZone(d, values);
}

void writeClosingLine(Description& d) {
    // Either the summary flag or the flag of this line is enough, so a report without the summary
    // can still close with the totals.
    if (!Description::flag(9) && !Description::flag(2)) return;
    const float loss = CALDAT.HTLOSS(27);
    writeNumbered(kClosingLine, {d.M, d.U8, fixed(d.volumeFormat, RAWDAT.HSEVOL), wholeLabel(kVolumeLabel),
                                 CALDAT.ZONAUX(2, 13), fixed(d.realFormat, loss), loss / d.designLoss});
}

}  // namespace ovt::report
