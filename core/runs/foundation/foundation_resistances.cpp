/*
 * Turns the foundation records into thermal resistances in two passes. The first takes the
 * foundations in turn: codes or stored values give the RSI of walls and floors, which goes into
 * the component table ELANET and, for input way 1, into the below-grade correlation. The second
 * combines the entries of a component type into one effective RSI, so it has to run after the
 * first. The steps talk through shared records: columns of a foundation's row in BSMT96 carry
 * values from one step to the next, and columns 10 to 13 hold the correlation's four results,
 * overwritten by the next correlation of that foundation.
 */
#include "core/runs/foundation/foundation_resistances.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/calc/foundation/basement_areas.h"
#include "core/calc/foundation/basesimp.h"
#include "core/codes/assembly_entry_points.h"
#include "core/codes/code_alphabet.h"
#include "core/codes/foundation_layers.h"
#include "core/codes/foundation_resistance.h"
#include "core/codes/layer_generation.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/foundation_kinds.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/runs/foundation/foundation_check.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kFoundations = static_cast<int32_t>(maxFoundations);
constexpr int32_t kEntries = static_cast<int32_t>(maxEntries);
constexpr int32_t kParameterSets = 256;


// Component type numbers, used as the first index of ARENT, ELANET and CmpCod. The loop in
// typeResistances runs over 5 to 17 and picks its special cases by these values.
constexpr int32_t kCrawlWalls = 5;
constexpr int32_t kCrawlFloors = 7;
constexpr int32_t kSlabs = 8;
constexpr int32_t kWallsAbove = 10;
constexpr int32_t kWallsBelow = 11;
constexpr int32_t kBasementFloors = 12;
constexpr int32_t kSlabParts = 13;
constexpr int32_t kHeaders = 14;
constexpr int32_t kPonyWalls = 15;

// Host kinds of the net-area table: foundation walls, crawl-space walls,
// pony walls.
constexpr int32_t kFoundationHosts = 4;
constexpr int32_t kCrawlHosts = 5;
constexpr int32_t kPonyHosts = 6;
constexpr int32_t kFoundationOpenings = 90;

// The first two are message numbers looked up through messageText; kEmptyStatus is the status
// handed back to the caller.
constexpr int32_t kBadInsulationCharacter = 1073;
constexpr int32_t kEmptyAreaSum = 1418;
constexpr int32_t kEmptyStatus = 2;

// Added insulation RSI by option 1..10.
constexpr std::array<float, 10> kInsulationRsi{1.285f, 1.0526f, 2.1052f, 0.6593f, 1.3186f,
                                               2.2208f, 0.7625f, 0.7771f, 1.5f, 1.4035f};
// Soil conductivity by GenDes(5) 1..3, W/(m K).
constexpr std::array<float, 3> kSoilConductivity{0.85f, 1.275f, 1.9f};

// In metres, like the other results of FNDTHK.
constexpr float kDefaultThickness = 0.6f;
constexpr float kLeastHeight = 0.01f;
constexpr float kGuardHeight = 1.76f;
constexpr float kLeastArea = 0.01f;
// The correlation is interpolated between R 0 and R 1.5 of a set.
constexpr float kInterpolatedRsi = 1.5f;

// While this is null, callCorrelation uses BASESIMP; setCorrelationCall puts another routine in
// its place for later runs.
CorrelationCall correlation = nullptr;

// Gives a reference into the shared record, so an assignment through r() changes the foundation's
// stored data. Both indices start at 1.
R4& r(int32_t i, int32_t k) { return BSMT96.rFndatn(i, k); }
int32_t type(int32_t i) { return BSMT96.iFndatn(i, 1); }
// A range test: it relies on the crawl-space kinds being numbered consecutively from closed to
// open.
bool crawlSpace(int32_t t) { return t >= kClosedCrawlSpace && t <= kOpenCrawlSpace; }
float rsiMin() { return ECODEA.RSIMIN; }
float atLeastMin(float rsi) { return std::max(rsi, rsiMin()); }
bool validEntry(int32_t e) { return e >= 1 && e <= kEntries; }

void boxAndTrace(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// A blank code and ten zeros both mean "no code"; mapping the first to the second lets callers
// make a single comparison. Other codes come back untrimmed.
std::string codeOrZeros(std::string_view code) {
    return trimmed(code).empty() ? std::string("0000000000") : std::string(code);
}

// The added RSI of the exterior insulation character: "0" keeps `kept`.
float addedRsi(char c, float kept) {
    if (c == '0') return kept;
    int32_t option = 1;
    // The letters A and F share option 10 (RSI 1.4035), and digits 1 to 9 are their own option, so
    // '3' gives 2.1052. Any other character is reported and then counts as option 1, RSI 1.285,
    // which keeps the table index in range.
    if (c == 'A' || c == 'F') {
        option = 10;
    } else if (c >= '1' && c <= '9') {
        option = c - '0';
    } else {
        boxAndTrace(messageText(kBadInsulationCharacter));
    }
    return kInsulationRsi[option - 1];
}

// Copies the openings recorded on host entry e into the wall's opening list.
int32_t loadOpenings(const Array<R4, 64, 180>& sizes, int32_t counter, int32_t e) {
    // The count is capped at the 90 openings the lists hold. The loop still copies all 90 slots,
    // so no size from the wall handled before stays in the shared lists. Widths sit in columns 1
    // to 90 of the source row and heights in 91 to 180.
    const int32_t count = std::min<int32_t>(ROOMDAT.OPNCNT(counter, e), kFoundationOpenings);
    for (int32_t c = 1; c <= kFoundationOpenings; ++c) {
        ROOMDAT.OPNWID(c) = sizes(e, c);
        ROOMDAT.OPNHGT(c) = sizes(e, c + kFoundationOpenings);
    }
    return count;
}

// The correlation's insulation R of the slab-like sets 28..33; others keep R.
float slabSetRsi(int32_t p, int32_t i, float rsi, float last) {
    // Sets 28 and 29 are run without insulation, 30 and 31 take the RSI in column 7, and 32 and 33
    // take the value the caller passes as `last`.
    if (p == 28 || p == 29) return 0.0f;
    if (p == 30 || p == 31) return r(i, 7);
    if (p == 32 || p == 33) return last;
    return rsi;
}

// What one run of the correlation needs to know of a foundation, lengths in metres. Members left
// unset stay 0, which is how the slab runs pass no height and no insulation depth.
struct Geometry {
    float height = 0.0f;
    float depth = 0.0f;
    float length = 0.0f;
    float width = 0.0f;
    float insulationDepth = 0.0f;
    float rsi = 0.0f;
};

void callCorrelation(int32_t i, int32_t p, const Geometry& g, float rsi) {
    int32_t soilClass = RAWDAT.GenDes(5);
    // A soil class outside 1 to 3 falls back to the middle one, 1.275, so the table is not read
    // out of bounds.
    if (soilClass < 1 || soilClass > 3) soilClass = 2;
    const float soil = kSoilConductivity[soilClass - 1];
    const float water = RAWDAT.GenDat(66);
    float r2 = rsi;
    (correlation ? correlation : BASESIMP)(i, p, g.height, g.depth, g.length, g.width, g.insulationDepth, r2, soil,
                                           water);
}

// One correlation, or, for an insulation within the correlation's range,
// the interpolation between the set at R 1.5 and its uninsulated set.
void correlate(int32_t i, int32_t p, const Geometry& g) {
    // Practically bare foundations and those above RSI 1.5 use their own value directly; what lies
    // between is blended from two runs.
    if (g.rsi < 0.01f || g.rsi > kInterpolatedRsi) {
        callCorrelation(i, p, g, g.rsi);
        return;
    }
    std::array<float, 4> insulated{};
    std::array<float, 4> bare{};
    callCorrelation(i, p, g, kInterpolatedRsi);
    // The second run writes to the same columns 10 to 13, so the first results must be copied out
    // before it.
    for (int32_t k = 0; k < 4; ++k) insulated[k] = r(i, 10 + k);
    const int32_t uninsulated = p >= 1 && p <= kParameterSets ? PARM.iUnInsul(p).get() : 0;
    callCorrelation(i, uninsulated, g, 0.0f);
    for (int32_t k = 0; k < 4; ++k) bare[k] = r(i, 10 + k);
    const bool basementSet = p >= 1 && p <= kParameterSets && PARMCH.PRMNAM(p)(1) == 'B';
    // The weight of the bare result decays exponentially with the insulation. For a basement set
    // at RSI 1.0, f = exp(2.29) = 9.87, so the result is the insulated value plus about a tenth of
    // the gap to the bare one. Near RSI 0, f is close to 1 and the bare result dominates.
    const float f = std::exp((basementSet ? 2.29f : 1.77f) * g.rsi);
    for (int32_t k = 0; k < 4; ++k) r(i, 10 + k) = insulated[k] + (bare[k] - insulated[k]) / f;
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,i3,4e12.4)", {"Interpolation of basement parameters", i, r(i, 10).get(),
                                               r(i, 11).get(), r(i, 12).get(), r(i, 13).get()}));
    }
}

// The RSI of a crawl-space wall from its code; its thickness into `t`.
float crawlWallRsi(AssemblyArguments& arguments, int32_t i, int32_t e, float gross, float net, float& t) {
    // Without a code the RSI stored in column 15 stands and the thickness is estimated as RSI /
    // 15, so RSI 3.0 gives 0.2 m. With a code the calculated RSI replaces column 15 and the
    // thickness comes from the layers.
    const std::string code = codeOrZeros(RAWCHR.CmpCod(kCrawlWalls, e).view());
    if (code == "0000000000") {
        t = r(i, 15) / 15.0f;
        return r(i, 15);
    }
    r(i, 15) = CALLAYH(arguments, kCrawlWalls, e, code, 2, 0, gross, net);
    t = FNDTHK(code);
    return r(i, 15);
}

// The floor above crawl space i from its code, as the RSI of entry e.
void crawlFloorAbove(AssemblyArguments& arguments, int32_t i, int32_t e) {
    // Without a code the RSI already in column 16 is used. The record keeps the unlimited value;
    // the minimum RSI is applied just to the component entry.
    const std::string code = codeOrZeros(BSMT96C.cFnd10(i, 2).view());
    const float area = CALDAT.ARENT(kCrawlFloors, e);
    if (code != "0000000000") r(i, 16) = CALLAYH(arguments, kCrawlFloors, e, code, 3, 0, area, area);
    CALDAT.ELANET(kCrawlFloors, e) = atLeastMin(r(i, 16));
}

// Handles one foundation of input way 1. The members carry results between the steps: openings_
// and thickness_ are set by the above-grade wall and read later by the below-grade wall and the
// crawl-space slab. The entry index e_ may be out of range, so it is tested before it is used as
// an index.
class InputWayOne {
public:
    InputWayOne(int32_t i, int32_t t, const InsulationCategories& categories, AssemblyArguments& arguments)
        : i_(i),
          t_(t),
          e_(BSMT96.iFndatn(i, 10)),
          p_(BSMT96.iFndatn(i, 11)),
          categories_(categories),
          arguments_(arguments) {}

    void run() {
        // The order matters. The below-grade wall reuses the openings counted here, basement()
        // reads the below-grade RSI from ELANET, and the correlations read the floor's RSI from
        // column 14, so the correlation step comes last.
        if (t_ != kSlabOnGrade && validEntry(e_)) aboveGradeWall();
        if ((t_ == kBasement || t_ == kWalkoutBasement) && validEntry(e_)) belowGradeWall();
        floor();
        if (t_ == kSlabOnGrade) {
            slab();
        } else if (t_ == kBasement || t_ == kWalkoutBasement) {
            basement();
        } else {
            crawl();
        }
    }

private:
    void aboveGradeWall() {
        const bool crawl = crawlSpace(t_);
        const int32_t k = crawl ? kCrawlWalls : kWallsAbove;
        const float gross = CALDAT.ARENT(k, e_);
        if (gross <= kLeastArea) return;
        float net = CALDAT.ARNETH(crawl ? kCrawlHosts : kFoundationHosts, e_);
        // A net area under 1 is replaced by the gross area: a wall of 20 with a net 0.4 is
        // calculated with 20.
        if (net < 1.0f) net = gross;
        float rsi = rsiMin();
        if (crawl) {
            rsi = crawlWallRsi(arguments_, i_, e_, gross, net, thickness_);
        } else if (BSMT96C.cFnd7(i_).view() != "0000000") {
            openings_ = loadOpenings(ROOMDAT.OPNFND, 2, e_);
            rsi = BSMLAY(kWallsAbove, i_, 2, openings_, gross, net);
            thickness_ = rsi / 15.0f;
        }
        CALDAT.ELANET(k, e_) = atLeastMin(rsi);
    }

    void belowGradeWall() {
        const float area = CALDAT.ARENT(kWallsBelow, e_);
        if (area <= kLeastArea) return;
        // Column 19 keeps the added exterior RSI. Because '0' returns the stored value, writing it
        // back leaves the record unchanged in that case.
        const float rx = addedRsi(BSMT96C.cFnd2(i_, 2)(1), r(i_, 19));
        r(i_, 19) = rx;
        // The replacement height goes into the record itself, so basement() later hands 1.76 to
        // the correlation as well.
        if (r(i_, 1) < kLeastHeight) {
            r(i_, 1) = kGuardHeight;
            COREMB("Hey, it is less than 0.01, so it will be set to 1.76 to avoid a divide by zero in BSMLAY. "
                   "where is the bug rFndatn(1,1)?");
        }
        float rsi = 0.0f;
        if (BSMT96C.cFnd7(i_).view() == "0000000") {
            rsi = r(i_, 15) + rx;
        } else {
            rsi = BSMLAY(kWallsBelow, i_, 2, openings_, area, area);
            // Column 15 holds the wall without the exterior addition, matching the branch above
            // that adds it. A total of 3.0 with character '2' (1.0526) leaves 1.9474 here.
            r(i_, 15) = rsi - rx;
        }
        CALDAT.ELANET(kWallsBelow, e_) = atLeastMin(rsi);
        CALDAT.ELANET(kWallsAbove, e_) = atLeastMin(rsi);
    }

    void floor() {
        const int32_t k = t_ == kSlabOnGrade ? kSlabs : crawlSpace(t_) ? kCrawlFloors : kBasementFloors;
        int32_t e = e_;
        // An index below 1 is reported and entry 1 is used in its place, while an index beyond the
        // table ends the step with column 14 as it was.
        if (e < 1) {
            ROUTSTR(composeLine("(a,i3)", {"Hey, iFndatn(i,10) < 1, i=", i_}));
            e = 1;
        }
        if (e > kEntries) return;
        const float area = CALDAT.ARENT(k, e);
        if (area <= kLeastArea) return;
        const std::string_view code = BSMT96C.cFnd5(i_).view();
        float rsi = r(i_, 14);
        if (code != "00000") {
            // A code with something in its first, second, fourth or fifth place describes a full
            // assembly and goes to BSMLAY. If just the third place is set, it selects a table
            // option directly.
            if (code[0] != '0' || code[1] != '0' || code[3] != '0' || code[4] != '0') {
                rsi = BSMLAY(k, i_, 3, 0, area, area);
            } else {
                // Digits 6 and up map to options 1 and up: '7' gives option 2, RSI 1.0526. Results
                // outside 1 to 10, such as those of digits 1 to 5, fall back to option 1.
                int32_t option = digitValue(code[2]) + 1 - 6;
                if (option < 1 || option > 10) option = 1;
                rsi = kInsulationRsi[option - 1];
            }
        }
        r(i_, 14) = rsi;
        CALDAT.ELANET(k, e) = atLeastMin(rsi);
    }

    // A slab, or a crawl space's floor, correlated as a slab of the outer
    // size with wall thickness t.
    void slabLike(float t) {
        // Height and insulation depth stay 0, and the slab lies 0.05 m deep. The inside length and
        // width grow by a wall thickness on both sides.
        Geometry g;
        g.depth = 0.05f;
        g.length = r(i_, 4) + 2.0f * t;
        g.width = r(i_, 18) + 2.0f * t;
        g.rsi = slabSetRsi(p_, i_, r(i_, 14), r(i_, 9));
        correlate(i_, p_, g);
    }

    void slab() {
        float sum = 0.0f;
        for (int32_t j = 1; j <= RAWDAT.NTRIES()(2); ++j) {
            const std::string code = codeOrZeros(RAWCHR.CmpCod(2, j).view());
            sum += code == "0000000000" ? CALDAT.ELANET(2, j) / 15.0f
                                        : FNDTHK(code) / std::max(CALDAT.ARENT(2, j).get(), 1.0f);
        }
        // The thickness is held at 0.05 or more, so the outer size exceeds the inner by at least
        // 0.1 in both directions. It is also published in GenDat(125).
        const float t = std::max(sum / std::max(CALDAT.ARGROS(2).get(), 0.1f), 0.05f);
        RAWDAT.GenDat(125) = t;
        ROUTSTR(composeLine("(a,f10.4)", {" Slab: Main Wall Thickness=", t}));
        slabLike(t);
    }

    void crawl() {
        // floor() has already written the ground floor's RSI to this same entry. It is replaced
        // here by the floor above, while column 14 keeps the ground floor's value for slabLike.
        if (validEntry(e_)) crawlFloorAbove(arguments_, i_, e_);
        slabLike(thickness_);
    }

    // The correlation's RSI of basement walls over an insulated floor, from
    // the floor's RSI rf and the whole below-grade wall's rb (both layers of
    // a wall insulated on both sides). Walls of two layers take the
    // weighting of walls of one: weighted at 0.44 rb they took half their
    // RSI as soon as the floor was insulated, so a floor or a second layer
    // added raised the loss.
    static float wallOverInsulatedFloor(float rf, float rb) { return 0.12f * rf + 0.88f * rb; }

    // Picks the insulation RSI by the category of the parameter set. A set number outside 1 to 256
    // counts as category 0, which ends in the error message and RSI 0.
    float basementRsi() const {
        const float rb = validEntry(e_) ? CALDAT.ELANET(kWallsBelow, e_).get() : 0.0f;
        const float rf = r(i_, 14);
        switch (p_ >= 1 && p_ <= kParameterSets ? categories_[p_ - 1] : 0) {
            case 1: return 0.0f;
            case 2: return rb;
            // With a floor of RSI 1.0 and a wall of 3.0 this gives 0.12 + 2.64 = 2.76.
            case 3: return wallOverInsulatedFloor(rf, rb);
            case 4: {
                // The returned RSI is dropped; the call is made for the message it issues on a bad
                // character.
                addedRsi(BSMT96C.cFnd2(i_, 2)(1), r(i_, 19));  // the character is checked again
                // Stored in the record because basement() reads the depth from there. Negative
                // depths become 0: set 92 with a depth of 0.4 would give -0.2.
                r(i_, 17) = std::max(insulationDepth(), 0.0f);
                const bool thirdPart = p_ >= 1 && p_ <= kParameterSets && PARM.partPresent(p_, 3) >= 1;
                return thirdPart ? wallOverInsulatedFloor(rf, rb) : rb;
            }
            default:
                boxAndTrace("PROGRAM ERROR-call the interface police @iInsulFlag");
                return 0.0f;
        }
    }

    // Depth of the insulation for category 4. Some sets keep the depth already in column 17, some
    // use a fixed 0.6, and some stop short of the full depth: at 2.0 deep, set 94 gives 1.8 and
    // set 68 gives 1.4. Other sets get 0.
    float insulationDepth() const {
        const float d = r(i_, 2);
        switch (p_) {
            case 11: case 12: case 116: case 117: return r(i_, 17);
            case 93: case 95: case 114: case 115: return 0.6f;
            case 94: case 96: return d - 0.2f;
            case 68: case 69: case 92: return d - 0.6f;
            default: return 0.0f;
        }
    }

    void basement() {
        Geometry g;
        // Must come before column 17 is read on the next line, since category 4 fills that column
        // here.
        g.rsi = basementRsi();
        g.insulationDepth = r(i_, 17);
        const float t = FNDWTH(i_);
        const float w = r(i_, 18);
        const float l28 = r(i_, 28);
        const int32_t kind = BSMT96.iFndatn(i_, 4);
        if (t_ == kBasement) {
            g.height = r(i_, 1);
            g.depth = r(i_, 2);
            g.length = r(i_, 4) + 2.0f * t;
            g.width = w + 2.0f * t;
        } else {
            const float area2 = r(i_, 34);
            // These kinds are split into a basement part and a slab part, the latter handled by
            // walkoutSlabPart. The basement part loses the strip in column 30 and has three outer
            // sides, so its depth is the area over those sides. With w = 8, strip 3, l28 = 10 and
            // area 40, it is 40 / (2 x 5 + 10) = 2.0.
            if (kind == 2 || kind == 4) {
                const float narrow = w - r(i_, 30);
                g.depth = area2 / std::max(2.0f * narrow + l28, 0.1f);
                g.length = l28 + 2.0f * t;
                // One wall thickness is added here, not two, because the fourth side adjoins the
                // slab part. The swap keeps the longer side as the length.
                g.width = narrow + t;
                if (g.width > g.length) std::swap(g.width, g.length);
            } else {
                // Half the area over half the perimeter, that is, the mean depth around all four
                // sides: area 30 with sides 8 and 7 gives 15 / 15 = 1.0. The lower limit of 0.1
                // avoids a division by zero.
                g.depth = 0.5f * area2 / std::max(l28 + w, 0.1f);
                g.length = w + 2.0f * t;
                g.width = l28 + 2.0f * t;
            }
            g.height = r(i_, 1) - r(i_, 35) / std::max(2.0f * (l28 + w), 0.1f);
        }
        correlate(i_, p_, g);
        if (t_ == kWalkoutBasement && (kind == 2 || kind == 4)) walkoutSlabPart(t);
    }

    void walkoutSlabPart(float t) {
        // correlate() writes to columns 10 to 13, which hold the basement part's results at this
        // point. They are saved, the slab part's results are moved to columns 20 to 23, and the
        // basement's are put back.
        std::array<float, 4> basement{};
        for (int32_t k = 0; k < 4; ++k) basement[k] = r(i_, 10 + k);
        const int32_t p2 = BSMT96.iFndatn(i_, 6);
        Geometry g;
        const float above = validEntry(e_) ? CALDAT.ELANET(kWallsAbove, e_).get() : 0.0f;
        g.rsi = slabSetRsi(p2, i_, above, 1.0f);
        g.depth = 0.05f;
        const float a = 2.0f * t + r(i_, 28);
        const float b = r(i_, 30) + t;
        g.length = std::max(a, b);
        g.width = std::min(a, b);
        correlate(i_, p2, g);
        for (int32_t k = 0; k < 4; ++k) {
            r(i_, 20 + k) = r(i_, 10 + k);
            r(i_, 10 + k) = basement[k];
        }
    }

    int32_t i_;
    int32_t t_;
    int32_t e_;
    int32_t p_;
    const InsulationCategories& categories_;
    AssemblyArguments& arguments_;
    int32_t openings_ = 0;
    float thickness_ = 0.0f;
};

// Input way 2: resistances only, no correlation.
void inputWayTwo(AssemblyArguments& arguments, int32_t i, int32_t t) {
    const int32_t e = BSMT96.iFndatn(i, 10);
    if (!validEntry(e)) return;
    if (t == kClosedCrawlSpace || t == kVentedCrawlSpace) {
        float thickness = 0.0f;
        const float gross = CALDAT.ARENT(kCrawlWalls, e);
        // The gross area is passed as the net area too, and the thickness is discarded, as this
        // input way runs no correlation.
        CALDAT.ELANET(kCrawlWalls, e) = atLeastMin(crawlWallRsi(arguments, i, e, gross, gross, thickness));
    } else if (t == kOpenCrawlSpace) {
        CALDAT.ELANET(kCrawlWalls, e) = atLeastMin(CALDAT.ELANET(kCrawlWalls, e));
    } else if (t == kBasement || t == kWalkoutBasement) {
        CALDAT.ELANET(kWallsAbove, e) = atLeastMin(CALDAT.ELANET(kWallsAbove, e));
        CALDAT.ELANET(kWallsBelow, e) = atLeastMin(CALDAT.ELANET(kWallsBelow, e));
    }
    if (crawlSpace(t) && CALDAT.ARENT(kCrawlFloors, e) > kLeastArea) crawlFloorAbove(arguments, i, e);
}

// If several walkout basements exist, the one with the highest number decides; without one the
// result is 0.
int32_t lastWalkoutKind() {
    int32_t kind = 0;
    for (int32_t i = 1; i <= kFoundations; ++i) {
        if (type(i) == kWalkoutBasement) kind = BSMT96.iFndatn(i, 4);
    }
    return kind;
}

// The effective RSI of each foundation type.
int32_t typeResistances(AssemblyArguments& arguments) {
    int32_t status = 0;
    const int32_t walkout = lastWalkoutKind();
    for (int32_t k = 5; k <= 17; ++k) {
        const int32_t entries = RAWDAT.NTRIES()(k);
        float netSum = 0.0f;
        float conductance = 0.0f;
        for (int32_t j = 1; j <= entries; ++j) {
            // Types without openings count their full area. The four types with a net-area table
            // replace it below.
            const float a = CALDAT.ARENT(k, j);
            float net = a;
            if (k == kCrawlWalls) net = CALDAT.ARNETH(kCrawlHosts, j);
            if (k == kWallsAbove) net = CALDAT.ARNETH(kFoundationHosts, j);
            if (k == kPonyWalls) net = CALDAT.ARNETH(kPonyHosts, j);
            if (k == kCrawlWalls || k == kWallsAbove || k == kHeaders || k == kPonyWalls) {
                const std::string code = codeOrZeros(RAWCHR.CmpCod(k, j).view());
                // A coded entry is recalculated with its openings, which replaces whatever the
                // per-foundation pass left in ELANET. The opening lists are shared, so they are
                // loaded immediately before the call.
                if (code != "0000000000") {
                    int32_t openings = 0;
                    if (k == kWallsAbove) openings = loadOpenings(ROOMDAT.OPNFND, 2, j);
                    if (k == kPonyWalls) openings = loadOpenings(ROOMDAT.OPNPNY, 3, j);
                    CALDAT.ELANET(k, j) = CALLAYH(arguments, k, j, code, 2, openings, a, net);
                }
            }
            netSum += net;
            // Conductances add up, not resistances: areas 10 at RSI 2 and 30 at RSI 3 give 40 / (5
            // + 10) = 2.67. The divisor is held at the minimum RSI, and at 0.0001 should that
            // minimum be zero.
            conductance += net / std::max({CALDAT.ELANET(k, j).get(), rsiMin(), 1.0e-4f});
        }
        if (entries == 0) continue;
        // A type with entries but no area is reported and sets the status, yet the loop goes on,
        // so the other types still get their RSI and this one keeps its old value. Walkout kind 2
        // excuses any type, kind 4 just the slab parts.
        if (netSum < kLeastArea) {
            if (walkout == 2 || (walkout == 4 && k == kSlabParts)) continue;
            const std::string name(trimmed(REPTCHC.RESC40(k).view()));
            boxAndTrace(composeLine(messageText(kEmptyAreaSum), {name}));
            status = kEmptyStatus;
            continue;
        }
        CALDAT.RSITYP(k) = netSum / (conductance + 1.0e-6f);
    }
    return status;
}

// Adds up the layer thicknesses of one code slot, in millimetres; a slot without layers gives 0.
float layerThickness(int32_t slot) {
    float sum = 0.0f;
    for (int32_t l = 1; l <= CODAT1.NumLay()(slot); ++l) sum += CODAT1.uCodRel(slot, l, 2);
    return sum;
}

}  // namespace

void setCorrelationCall(CorrelationCall call) { correlation = call; }

// Thickness in metres of a coded assembly. A '1' in the second place marks a user code, looked up
// among the codes that have layers; if it is not found, the default 0.6 is returned. Other codes
// are expanded into the working slot, overwriting what was there.
float FNDTHK(std::string_view code) {
    if (code == "0000000000") return kDefaultThickness;
    if (code.size() >= 2 && code[1] == '1') {
        for (int32_t u = 1; u <= std::min<int32_t>(CODAT1.NumCds(), userCodeEntries); ++u) {
            if (CODAT1.NumLay()(u) > 0 && trimmed(CODAT2.uStrCd(u).view()) == trimmed(code)) {
                return layerThickness(u) / 1000.0f;
            }
        }
        return kDefaultThickness;
    }
    expandLibraryCode(kWorkingSlot, code);
    return layerThickness(kWorkingSlot) / 1000.0f;
}

float FNDWTH(int32_t i) {
    const std::string_view wall = BSMT96C.cFnd7(i).view();
    float millimetres = 0.0f;
    if (wall != "0000000") {
        const char c1 = wall[0];
        // The second character of the built code depends on the first of the wall: '0' stays '0',
        // '1' to '7' become '2', anything higher '3'.
        const char k = c1 > '7' ? '3' : c1 == '0' ? '0' : '2';
        // The wall's third character moves to the end and its seventh is not used: "2345678"
        // becomes "1223567004".
        const std::string code{'1', k, wall[0], wall[1], wall[3], wall[4], wall[5], '0', '0', wall[2]};
        LAYTAB1(kWorkingSlot, code);
        millimetres = layerThickness(kWorkingSlot);
    } else {
        millimetres = r(i, 15) / 15.0f;
    }
    const int32_t set = BSMT96.iFndatn(i, 11);
    const bool lightCategory = set >= 1 && set <= kParameterSets && PARM.categoryWord(set) == 1;
    // Sets whose category word is 1 get 50 mm on top of the layers, others 200 mm: layers of 100
    // mm give 0.15 m or 0.30 m.
    return (millimetres + (lightCategory ? 50.0f : 200.0f)) / 1000.0f;
}

// Kinds outside the basement-to-walkout range are passed over. Basement areas are worked out
// before the resistances for both input ways. A foundation with another input way gets no
// resistances here, but its component entries still count in typeResistances, whose status is
// returned.
int32_t foundationResistances(const InsulationCategories& categories, AssemblyArguments& arguments) {
    for (int32_t i = 1; i <= kFoundations; ++i) {
        const int32_t t = type(i);
        if (t < kBasement || t > kWalkoutBasement) continue;
        if (t == kBasement || t == kWalkoutBasement) BASEMENT_AREAS(i, diagnosticsOn() ? 1 : 0);
        const int32_t way = BSMT96.iFndatn(i, 2);
        if (way == 1) {
            InputWayOne(i, t, categories, arguments).run();
        } else if (way == 2) {
            inputWayTwo(arguments, i, t);
        }
    }
    return typeResistances(arguments);
}

}  // namespace ovt
