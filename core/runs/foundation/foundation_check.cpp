/*
 * Checks the foundations of a house and turns them into component entries, with areas, counts and
 * totals, in the shared records BSMT96, RAWDAT, RAWCHR and CALDAT. BsmChk is the way in: it first
 * checks the parameter table and sets the water table depth, then op 1 runs FoundationCheck and op
 * 2 works out the resistances from the insulation categories. Inside FoundationCheck the order
 * matters: the dimensions are completed first, since later steps read perimeters, sides and areas,
 * and the volumes come last because they use the pony wall entries. Some problems end the run at
 * once, others are only carried along in the status.
 */
#include "core/runs/foundation/foundation_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/codes/assembly_entry_points.h"
#include "core/codes/section_data.h"
#include "core/quickentry/walkout_geometry.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/foundation_kinds.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/foundation/foundation_resistances.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kFoundations = static_cast<int32_t>(maxFoundations);
constexpr int32_t kEntries = static_cast<int32_t>(maxEntries);
constexpr int32_t kParameterSets = 256;

constexpr int32_t kOtherBuilding = 25;  // adjoining word: a wall shared with another building

// Component types.
constexpr int32_t kCrawlWalls = 5;
constexpr int32_t kCrawlFloorsAbove = 7;
constexpr int32_t kSlabs = 8;
constexpr int32_t kHeaders = 14;
constexpr int32_t kPonyWalls = 15;
constexpr int32_t kWallsAbove = 10;
constexpr int32_t kWallsBelow = 11;
constexpr int32_t kFloors = 12;
constexpr int32_t kSlabParts = 13;
constexpr int32_t kFloorsAbove = 26;
constexpr int32_t kFloorsAboveSlot = 18;

// Statuses and messages.
constexpr int32_t kAdjoiningProblem = 234;
constexpr int32_t kNotSharedHouse = 1070;
constexpr int32_t kSharedLongerThanPerimeter = 1071;
constexpr int32_t kBadSet = 1072;
constexpr int32_t kSharedLengthsDiffer = 1518;
constexpr int32_t kSharedWallsTooLong = 1519;
constexpr int32_t kMixedCrawlSpaces = 1914;
constexpr int32_t kNoRectangle = 2207;
constexpr int32_t kFoundationLabels = 519;

constexpr float kLeastRsi = 0.01f;
constexpr float kLeastArea = 0.001f;
constexpr float kSharedTolerance = 0.1f;

// Water table GenDes(79) 1..3: the depth GenDat(66), m.
constexpr std::array<float, 3> kWaterTableDepth{5.0f, 8.0f, 12.0f};

// Columns as the code below uses them: 1 wall height, 2 the part of it below grade, 3 perimeter, 4
// and 18 the two sides, 5 floor area, 8 length of the shared wall, 33 to 37 the resulting areas,
// 38 the volume.
R4& r(int32_t i, int32_t k) { return BSMT96.rFndatn(i, k); }
int32_t type(int32_t i) { return BSMT96.iFndatn(i, 1); }
bool crawlSpace(int32_t t) { return t >= kClosedCrawlSpace && t <= kOpenCrawlSpace; }
void boxAndTrace(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

std::string message(int32_t number, std::initializer_list<format::Value> items) {
    return composeLine(messageText(number), items);
}

bool present(int32_t p, int32_t part) { return PARM.partPresent(p, part) >= 1; }

// Whether set p insulates its walls outside or its footing: the feature
// codes of exterior insulation (2, 4) or of insulation under the footing
// (12).
bool insulatedOutside(int32_t p) {
    int32_t n = 0;
    int32_t status = 0;
    std::array<int32_t, kFeatureCodes> codes{};
    BSMCFGL(p, n, codes.data(), status);
    return std::any_of(codes.begin(), codes.begin() + n, [](int32_t c) { return c == 2 || c == 4 || c == 12; });
}

// Whether set p's walls carry a second layer of insulation. The wood walls
// of a wood foundation (feature code 5) mark the second part of every wood
// set; walls insulated inside and not outside still hold one layer.
bool secondLayer(int32_t p, bool insulatedInside) {
    if (!present(p, 2)) return false;
    const bool woodWalls = PARM.categoryWord(p) == 1;
    return !insulatedInside || !woodWalls || insulatedOutside(p);
}

// 1 means no layer, 2 one layer, 3 one layer with part 3, and 4 two layers. A set with parts 1 and
// 3 gives 3; once parts 1 and 2 both count, the result is 4 whether or not part 3 is there.
int32_t categoryOf(int32_t p) {
    const bool a = present(p, 1);
    const bool b = secondLayer(p, a);
    const bool c = present(p, 3);
    if (!a && !b) return 1;
    if (!a) return c ? 3 : 2;
    if (!b) return c ? 3 : 2;
    return 4;
}

void entry(int32_t t, int32_t n, float area) { CALDAT.ARENT(t, n) = area; }

// One object serves one run: open_ and closed_ count up from 0 and reset() does not clear them.
class FoundationCheck {
public:
    // Units of 1 or less mean metric. This affects only the numbers shown in the message of
    // shapes(); the records stay in metres.
    FoundationCheck(int32_t units, AssemblyArguments& arguments) : metric_(units <= 1), arguments_(arguments) {}

    int32_t run() {
        reset();
        keepEnteredEntries();
        shapes();
        setPresence();
        int32_t status = adjoining();
        if (status == 0) status = perimeters();
        // A status from adjoining() does not stop the run: it skips perimeters() and is returned
        // after the entries are built. Only shared walls that are too long stop here.
        if (status == kSharedWallsTooLong) return status;
        crawlSpaces();
        // Needs the open_ and closed_ counts made by crawlSpaces(). From here on, an early return
        // replaces the status carried so far and leaves the later steps undone.
        if (const int32_t mixed = mixedCrawlSpaces(); mixed != 0) return mixed;
        slabs();
        if (const int32_t walkout = basements(); walkout != 0) return walkout;
        if (DEVICE.IODFLT(23) != kInteractiveProgram) ponyWalls();
        ponyWallOpenings();
        volumes();
        return status;
    }

private:
    static void reset() {
        CALDAT.BSMTFL = 0;
        RAWCHR.foundationLetters.assign("");
        // keepEnteredEntries adds pony wall areas to column 35, so without this a second run would
        // count them twice.
        for (int32_t i = 1; i <= kFoundations; ++i) r(i, 35) = 0.0f;
        RAWDAT.GenDat(2) = 0.0f;
        RAWDAT.GenDat(3) = 0.0f;
    }

    // Types 5..17 start empty; headers (9, 14) and pony walls (15) keep what
    // was entered.
    static void keepEnteredEntries() {
        // Only counts and totals are cleared; for the types the next loop does not handle, the
        // areas stay in ARENT until a later step writes over them.
        for (int32_t k = 5; k <= 17; ++k) {
            RAWDAT.NTRIES()(k) = 0;
            CALDAT.ARGROS(k) = 0.0f;
        }
        for (int32_t k : {9, kHeaders, kPonyWalls}) {
            int32_t count = 0;
            float total = 0.0f;
            for (int32_t j = 1; j <= kEntries; ++j) {
                const float a = CALDAT.ARENT(k, j);
                if (a <= kLeastArea) {
                    if (k == kPonyWalls) CALDAT.ARENT(k, j) = 0.0f;
                    continue;
                }
                const float rsi = std::max(CALDAT.ELANET(k, j).get(), kLeastRsi);
                // Pony walls stay in their slot because LinRef(j) ties the slot to a foundation,
                // while the other two types close up. Areas 0, 12, 0, 8 end as a count of 4 for
                // pony walls, with slots 2 and 4 in use, and as a count of 2 for headers.
                if (k == kPonyWalls) {
                    count = j;
                    CALDAT.ELANET(k, j) = rsi;
                    const int32_t f = RAWDAT.LinRef(j);
                    // For a plain basement this sum stands; walkoutAreas, crawlSpaces and slabs
                    // write column 35 anew.
                    if (f >= 1 && f <= kFoundations) r(f, 35) += a;
                } else {
                    // count never gets ahead of j, so moving an entry down cannot overwrite one
                    // not yet read.
                    ++count;
                    CALDAT.ARENT(k, count) = a;
                    CALDAT.ELANET(k, count) = rsi;
                    // A header keeps its foundation as it moves.
                    if (k == kHeaders) RAWDAT.HdrFnd(count) = RAWDAT.HdrFnd(j);
                }
                total += a;
            }
            if (total <= kLeastArea) count = 0;
            for (int32_t j = count + 1; j <= kEntries; ++j) {
                CALDAT.ARENT(k, j) = 0.0f;
                CALDAT.ELANET(k, j) = 0.0f;
            }
            RAWDAT.NTRIES()(k) = static_cast<int16_t>(count);
            CALDAT.ARGROS(k) = count == 0 ? 0.0f : total;
        }
    }

    void shapes() const {
        int32_t foundations = 0;
        for (int32_t i = 1; i <= kFoundations; ++i) {
            const int32_t t = type(i);
            if (t >= kBasement && t <= kWalkoutBasement) ++foundations;
            if (t < kBasement || t > kOpenCrawlSpace) continue;
            if (BSMT96.iFndatn(i, 12) == 2) {
                const float p = r(i, 3);
                const float a = r(i, 5);
                // The sides add up to p / 2 and multiply to a, so they are p plus or minus the
                // root of d, over 4: p 28 and a 48 give d = 16 and sides of 8 and 6.
                float d = p * p - 16.0f * a;
                // No rectangle has this area within this perimeter, for example p 20 and a 30,
                // where d is -80. After the message both sides become p / 4, here 5, while the
                // entered area stays in column 5.
                if (d < 0.0f) {
                    const float shownP = metric_ ? p : p * kFeetPerMetre;
                    const float shownA = metric_ ? a : a * kFeetPerMetre * kFeetPerMetre;
                    Chars<64> label;
                    int32_t item = 2;
                    GETTGL(kFoundationLabels, item, label);
                    COREMB(message(kNoRectangle, {std::string(trimmed(label.view())), i, shownP, shownA}));
                    d = 0.0f;
                }
                r(i, 4) = (p + std::sqrt(d)) / 4.0f;
                r(i, 18) = (p - std::sqrt(d)) / 4.0f;
            } else {
                // Any other value is set to 1, so that afterwards the word is either 1 or 2.
                BSMT96.iFndatn(i, 12) = 1;
                r(i, 3) = 2.0f * (r(i, 4) + r(i, 18));
                r(i, 5) = r(i, 4) * r(i, 18);
            }
        }
        RAWDAT.GenDes(78) = static_cast<int16_t>(foundations);
    }

    // A part of the insulation that the foundation's parameter set does not
    // have carries no resistance and no code. Otherwise the codes stand as
    // entered: iFndatn(i,2) is the input form (1 full, 2 short), so no
    // exterior code is derived from it.
    static void setPresence() {
        for (int32_t i = 1; i <= kFoundations; ++i) {
            const int32_t p = BSMT96.iFndatn(i, 11);
            // A set outside the table is passed over here without a message, since the lookups
            // below need a valid p; adjoining() reports numbers outside 1 to NPARM.
            if (p < 1 || p > DIRWTH.NPARM || p > kParameterSets) continue;
            if (!present(p, 1) && !crawlSpace(type(i))) {
                r(i, 15) = 0.0f;
                BSMT96C.cFnd7(i).assign("0000000");
            }
            if (!present(p, 2)) {
                r(i, 19) = 0.0f;
                BSMT96C.cFnd2(i, 2).assign("00");
            }
            if (!present(p, 3)) {
                r(i, 14) = 0.0f;
                BSMT96C.cFnd5(i).assign("00000");
            }
        }
    }

    static int32_t adjoining() {
        // Holds the last problem found: the loop goes on after each one so that later foundations
        // are checked too, and a later problem replaces an earlier code.
        int32_t status = 0;
        for (int32_t i = 1; i <= kFoundations; ++i) {
            const int32_t t = type(i);
            if (t < kBasement || t > kWalkoutBasement) continue;
            const int32_t other = BSMT96.iFndatn(i, 8);
            if (other == kOtherBuilding) {
                const int32_t house = RAWDAT.GenDes(1);
                if (house != 2 && house != 6 && house != 8) {
                    boxAndTrace(message(kNotSharedHouse, {i, t, kOtherBuilding, house}));
                    status = kAdjoiningProblem;
                } else if (r(i, 3) < r(i, 8)) {
                    boxAndTrace(message(kSharedLongerThanPerimeter, {i}));
                    status = kAdjoiningProblem;
                }
            } else if (other > i && other <= kFoundations && BSMT96.iFndatn(other, 8) == i) {
                // Reached once per pair, from the lower number, and only when both name each
                // other. The lower one's length wins: 6.0 and 6.5 both end as 6.0, with a message
                // but no status.
                if (std::fabs(r(i, 8) - r(other, 8)) > kSharedTolerance) {
                    boxAndTrace(message(kSharedLengthsDiffer, {i, r(i, 8), "m", other, r(other, 8), "m"}));
                    r(other, 8) = r(i, 8);
                }
            }
            const int32_t p = BSMT96.iFndatn(i, 11);
            if (p < 1 || p > DIRWTH.NPARM) {
                boxAndTrace(message(kBadSet, {i, p, DIRWTH.NPARM.get()}));
                status = kBadSet;
            }
        }
        return status;
    }

    // The shared walls of a plain basement cannot be longer than its
    // perimeter; each pair of foundations counts once.
    static int32_t perimeters() {
        std::array<std::array<bool, kOtherBuilding + 1>, kOtherBuilding + 1> counted{};
        for (int32_t i = 1; i <= kFoundations; ++i) {
            if (type(i) != kBasement) continue;
            float remainder = r(i, 3);
            // Takes one shared wall off the remaining perimeter and returns false only when it
            // does not fit: 30 less 12 and 10 leaves 8, so a further wall of 9 is refused. A pair
            // already counted passes without being taken off again.
            auto share = [&](int32_t a, int32_t b, float length) {
                if (counted[a][b] || counted[b][a]) return true;
                counted[a][b] = true;
                if (length > remainder) {
                    boxAndTrace(message(kSharedWallsTooLong, {i, remainder, "m", i == a ? b : a, length, "m"}));
                    return false;
                }
                remainder -= length;
                return true;
            };
            const int32_t named = BSMT96.iFndatn(i, 8);
            if (named >= 1 && named <= kOtherBuilding && !share(i, named, r(i, 8))) return kSharedWallsTooLong;
            for (int32_t k = 1; k <= kFoundations; ++k) {
                if (k == i || type(k) != kBasement || BSMT96.iFndatn(k, 8) != i) continue;
                if (!share(k, i, r(k, 8))) return kSharedWallsTooLong;
            }
        }
        return 0;
    }

    void crawlSpaces() {
        int32_t n = 0;
        float walls = 0.0f;
        float floors = 0.0f;
        float volume = 0.0f;
        bool walled = false;
        for (int32_t i = 1; i <= kFoundations; ++i) {
            const int32_t t = type(i);
            if (!crawlSpace(t)) continue;
            ++n;
            t == kOpenCrawlSpace ? ++open_ : ++closed_;
            const float h = r(i, 1);
            const float p = r(i, 3);
            const float a = r(i, 5);
            // An open crawl space gets a wall entry like the rest, but adds nothing to the wall
            // total; when all are open the wall count is set to 0.
            const float wall = t == kOpenCrawlSpace ? 0.0f : p * h;
            entry(kCrawlWalls, n, p * h);
            RAWDAT.WCFrel()(kCrawlWalls, 1, n) = h;
            RAWDAT.WCFrel()(kCrawlWalls, 2, n) = p;
            RAWCHR.CmpCod(kCrawlWalls, n) = BSMT96C.cFnd10(i, 1);
            RAWDAT.WCFint()(kCrawlWalls, 1, n) = 1;
            RAWDAT.WCFint()(kCrawlWalls, 2, n) = static_cast<int16_t>(BSMT96.iFndatn(i, 3).get());
            RAWDAT.WCFint()(kCrawlWalls, 3, n) = 0;
            entry(kCrawlFloorsAbove, n, a);
            RAWCHR.CmpCod(kCrawlFloorsAbove, n) = BSMT96C.cFnd10(i, 2);
            RAWDAT.WCFint()(kCrawlFloorsAbove, 2, n) = 2;
            r(i, 25) = a * h;
            // Links the foundation to its entry slot. Slots are counted separately for crawl
            // spaces, slabs and basements, so the same number can occur in each group.
            BSMT96.iFndatn(i, 10) = n;
            // There is one letter for the whole house, so the last crawl space decides it; the
            // subscript relies on three consecutive kinds, closed being 0.
            RAWCHR.crawlSpaceLetters(2) = "CVO"[t - kClosedCrawlSpace];
            RAWCHR.crawlSpaceLetters(3) = t == kClosedCrawlSpace ? 'G' : 'F';
            r(i, 33) = wall;
            r(i, 34) = r(i, 35) = r(i, 37) = 0.0f;
            r(i, 36) = a;
            r(i, 38) = a * h;
            walls += wall;
            walled = walled || t != kOpenCrawlSpace;
            floors += a;
            volume += a * h;
        }
        if (n == 0 || floors <= 0.5f) return;
        RAWDAT.NTRIES()(kCrawlWalls) = static_cast<int16_t>(walled ? n : 0);
        RAWDAT.NTRIES()(kCrawlFloorsAbove) = static_cast<int16_t>(n);
        CALDAT.ARGROS(kCrawlWalls) = walls;
        CALDAT.ARGROS(kCrawlFloorsAbove) = floors;
        RAWCHR.foundationLetters(1) = 'I';
        RAWDAT.GenDat(1) = volume;
    }

    // closed_ counts every kind but the open one, so any other kind beside an open crawl space
    // stops the run.
    int32_t mixedCrawlSpaces() const {
        if (open_ == 0 || closed_ == 0) return 0;
        COREMB(message(kMixedCrawlSpaces, {open_, closed_}));
        return kMixedCrawlSpaces;
    }

    static void slabs() {
        int32_t m = 0;
        float total = 0.0f;
        for (int32_t i = 1; i <= kFoundations; ++i) {
            if (type(i) != kSlabOnGrade || r(i, 5) <= 0.1f) continue;
            ++m;
            const float a = r(i, 5);
            entry(kSlabs, m, a);
            BSMT96.iFndatn(i, 10) = m;
            r(i, 36) = a;
            r(i, 33) = r(i, 34) = r(i, 35) = r(i, 37) = 0.0f;
            total += a;
        }
        if (total <= 0.1f) return;
        RAWCHR.foundationLetters(2) = 'I';
        RAWDAT.NTRIES()(kSlabs) = static_cast<int16_t>(m);
        CALDAT.ARGROS(kSlabs) = total;
    }

    // floor includes slabPart, so the floor entry is later written as floor less slabPart. A plain
    // basement leaves slabPart at 0 and has the same perimeter above and below.
    struct BasementAreas {
        float above = 0.0f;
        float below = 0.0f;
        float floor = 0.0f;
        float slabPart = 0.0f;
        float abovePerimeter = 0.0f;
        float belowPerimeter = 0.0f;
    };

    // The areas of walkout i; 0 or the status of the walkout routines.
    static int32_t walkoutAreas(int32_t i, BasementAreas& b) {
        const int32_t kind = BSMT96.iFndatn(i, 4);
        const float w = r(i, 18);
        int32_t status = 0;
        // The shape is tested first, so WALKAREA works only on dimensions that passed, and columns
        // 33 to 37 are written only when both calls give 0.
        TESTWALKOUT(kind, w, r(i, 28), r(i, 29), r(i, 30), r(i, 2), r(i, 3), r(i, 4), r(i, 5), r(i, 9), r(i, 1),
                    status);
        if (status != 0) return status;
        std::array<float, kWalkoutAreas> areas{};
        WALKAREA(kind, w, r(i, 28), r(i, 29), r(i, 30), r(i, 2), r(i, 3), r(i, 4), r(i, 5), r(i, 9), r(i, 1),
                 areas.data(), status);
        if (status != 0) return status;
        for (int32_t k = 0; k < kWalkoutAreas; ++k) r(i, 33 + k) = areas[k];
        b.above = areas[0];
        b.below = areas[1];
        b.slabPart = areas[4];
        b.floor = areas[3] + areas[4];
        // For these kinds the two perimeters split the full rectangle: r(i, 28) 10, w 8 and r(i,
        // 30) 3 give 20 above and 16 below, together 2 * (10 + 8) = 36. The other kinds use the
        // full perimeter for both.
        if (kind == 2 || kind == 4) {
            const int32_t p = BSMT96.iFndatn(i, 11);
            BSMT96.iFndatn(i, 6) = p >= 1 && p <= kParameterSets ? PARM.walkoutWord(p).get() : 1;
            b.abovePerimeter = 2.0f * (w - r(i, 30)) + r(i, 28);
            b.belowPerimeter = 2.0f * r(i, 30) + r(i, 28);
        } else {
            b.abovePerimeter = b.belowPerimeter = 2.0f * (r(i, 28) + w);
        }
        // Makes pony wall slot i belong to foundation i, which is how ponyWalls() finds the
        // walkout. keepEnteredEntries has run by then, so its sums are not affected.
        if (kind == 3 || kind == 4) RAWDAT.LinRef(i) = static_cast<int16_t>(i);
        if (diagnosticsOn()) {
            COREMB(composeLine("(a,i3,5f10.2)", {" Walkout areas", i, areas[0], areas[1], areas[2], areas[3], areas[4]}));
        }
        return 0;
    }

    // Basements and walkouts; 0 or the status of a walkout that fails.
    int32_t basements() {
        int32_t n = 0;
        int32_t lastWalkout = 0;
        float above = 0.0f, below = 0.0f, floors = 0.0f, slabParts = 0.0f, extra = 0.0f;
        for (int32_t i = 1; i <= kFoundations; ++i) {
            const int32_t t = type(i);
            if (t != kBasement && t != kWalkoutBasement) continue;
            ++n;
            BasementAreas b;
            if (t == kBasement) {
                const float p = r(i, 3);
                // Perimeter 36, height 2.4 and 1.8 below grade give 21.6 above and 64.8 below.
                b.above = p * r(i, 1) - p * r(i, 2);
                b.below = p * r(i, 2);
                b.floor = r(i, 5);
                b.abovePerimeter = b.belowPerimeter = p;
                r(i, 33) = b.above;
                r(i, 34) = b.below;
                r(i, 36) = b.floor;
                r(i, 37) = 0.0f;
            } else {
                if (const int32_t status = walkoutAreas(i, b); status != 0) return status;
                // With several walkouts, the kind of the last one decides how the totals are split
                // below.
                lastWalkout = BSMT96.iFndatn(i, 4);
            }
            const float volume = b.floor * r(i, 1);
            r(i, 38) = volume;
            if (b.above + b.below > 0.1f) {
                entry(kWallsAbove, n, b.above);
                RAWDAT.WCFrel()(kWallsAbove, 1, n) = b.above / std::max(b.abovePerimeter, 0.1f);
                RAWDAT.WCFrel()(kWallsAbove, 2, n) = b.abovePerimeter;
                RAWCHR.LinCod(2, n) = BSMT96C.cFnd3(i);
                entry(kWallsBelow, n, b.below);
                RAWDAT.WCFrel()(kWallsBelow, 1, n) = b.below / std::max(b.belowPerimeter, 0.1f);
                RAWDAT.WCFrel()(kWallsBelow, 2, n) = b.belowPerimeter;
                entry(kFloors, n, b.floor - b.slabPart);
                entry(kSlabParts, n, b.slabPart);
                entry(kFloorsAbove, n, b.floor);
                // The side of a square of the same area, about 8.94 for 80; a negative area counts
                // as 0.
                setSectionDatum(kFloorsAbove, n, std::sqrt(std::max(b.floor, 0.0f)));
                RAWCHR.CmpCod(kFloorsAboveSlot, n) = BSMT96C.cFnd10(i, 2);
                RAWDAT.WCFint()(kFloorsAboveSlot, 2, n) = 2;
                BSMT96.iFndatn(i, 10) = n;
                r(i, 25) = volume;
                CALDAT.ELANET(kFloorsAbove, n) = floorAboveRsi(i, n, b.floor);
            }
            above += b.above;
            below += b.below;
            floors += b.floor;
            slabParts += b.slabPart;
            extra += r(i, 6);
        }
        for (int32_t k : {kWallsAbove, kWallsBelow, kFloors}) RAWDAT.NTRIES()(k) = static_cast<int16_t>(n);
        CALDAT.ARGROS(kWallsAbove) = above;
        CALDAT.ARGROS(kWallsBelow) = below;
        CALDAT.ARGROS(kFloors) = floors;
        if (n == 0) return 0;
        CALDAT.BSMTFL = 1;
        RAWCHR.foundationLetters(3) = 'I';
        RAWDAT.GenDat(38) = extra;
        RAWDAT.NTRIES()(kFloorsAbove) = static_cast<int16_t>(n);
        CALDAT.ARGROS(kFloorsAbove) = floors;
        CALDAT.ARNET(kFloorsAbove) = floors;
        // The slab parts move out of the floor total into their own: floors of 100 with 30 of slab
        // become 70 and 30. For the other kinds the floor total keeps them.
        if (lastWalkout == 2 || lastWalkout == 4) {
            CALDAT.ARGROS(kSlabParts) = slabParts;
            CALDAT.ARGROS(kFloors) = CALDAT.ARGROS(kFloors) - slabParts;
            RAWDAT.GenDes(97) = 2;
            RAWDAT.NTRIES()(kSlabParts) = RAWDAT.NTRIES()(kFloorsAbove);
        } else {
            RAWDAT.GenDes(97) = static_cast<int16_t>(lastWalkout == 1 || lastWalkout == 3 ? 1 : 0);
        }
        return 0;
    }

    // The RSI of the floor above foundation i: its code's, or the value
    // entered when the code is blank or "0000000000".
    float floorAboveRsi(int32_t i, int32_t n, float area) {
        std::string code(BSMT96C.cFnd10(i, 2).view());
        if (trimmed(code).empty()) code = "0000000000";
        if (code != "0000000000") r(i, 16) = CALLAYH(arguments_, kFloorsAbove, n, code, 3, 0, area, area);
        return r(i, 16);
    }

    static void ponyWalls() {
        float total = 0.0f;
        for (int32_t j = 1; j <= kEntries; ++j) {
            const int32_t f = RAWDAT.LinRef(j);
            if (f < 1 || f > kFoundations) continue;
            const int32_t t = type(f);
            if (t != kBasement && t != kWalkoutBasement) continue;
            float perimeter = r(f, 3);
            float height = RAWDAT.WCFrel()(kPonyWalls, 1, j);
            float area = height * perimeter;
            // For a walkout the area is known, from column 35 as walkoutAreas left it, and the
            // height follows: 18 over a perimeter of 36 gives 0.5. For a plain basement the height
            // is given and the area follows.
            if (t == kWalkoutBasement) {
                perimeter = 2.0f * (r(f, 28) + r(f, 18));
                area = r(f, 35);
                height = area / std::max(perimeter, 0.1f);
                RAWDAT.WCFrel()(kPonyWalls, 1, j) = height;
            }
            RAWDAT.WCFrel()(kPonyWalls, 2, j) = perimeter;
            entry(kPonyWalls, j, area);
            RAWCHR.CmpNam(kPonyWalls, j) = BSMT96C.FndNam(f, 1);
            RAWCHR.LinCod(3, j) = BSMT96C.cFnd3(f);
            // Slots can have gaps, so the count is the highest slot in use, not the number of
            // walls.
            RAWDAT.NTRIES()(kPonyWalls) = std::max<int16_t>(RAWDAT.NTRIES()(kPonyWalls), static_cast<int16_t>(j));
            total += area;
        }
        if (total > 0.0f) CALDAT.ARGROS(kPonyWalls) = total;
    }

    static bool hasPonyWall(int32_t f) {
        for (int32_t j = 1; j <= RAWDAT.NTRIES()(kPonyWalls); ++j) {
            // The area test is needed because a gap inside the count has area 0 while its LinRef
            // may still name f.
            if (RAWDAT.LinRef(j) == f && CALDAT.ARENT(kPonyWalls, j) > 0.0f) return true;
        }
        return false;
    }

    // Openings in a basement with a pony wall stand in the pony wall.
    static void ponyWallOpenings() {
        if (RAWDAT.NTRIES()(kPonyWalls) == 0) return;
        for (int32_t row = 1; row <= 9; ++row) {
            const int32_t t = row == 9 ? 3 : 17 + row;
            for (int32_t j = 1; j <= RAWDAT.NTRIES()(t); ++j) {
                Chars<3>& address = RAWCHR.LocCod(row, j);
                if (address(1) != 'B') continue;
                int32_t f = 0;
                if (format::read(address.view(), "(1x,i2)", {f}) != format::kOk) continue;
                // B02 becomes P02 when foundation 2 has a pony wall; an address already starting
                // with P is passed over, so a repeated run changes nothing more.
                if (hasPonyWall(f)) address(1) = 'P';
            }
        }
    }

    // The perimeter-weighted mean height of the entries of type t that
    // belong to foundation f; 0 when their perimeters add up to 0.1 or less.
    static float meanHeight(int32_t t, int32_t f) {
        // A length of 20 at 0.3 and one of 10 at 0.6 give 12 / 30 = 0.4.
        float perimeter = 0.0f;
        float weighted = 0.0f;
        for (int32_t j = 1; j <= RAWDAT.NTRIES()(t); ++j) {
            const int32_t owner = t == kHeaders ? RAWDAT.HdrFnd(j).get() : RAWDAT.LinRef(j).get();
            if (owner != f) continue;
            const float p = RAWDAT.WCFrel()(t, 2, j);
            perimeter += p;
            weighted += p * RAWDAT.WCFrel()(t, 1, j);
        }
        return perimeter > 0.1f ? weighted / perimeter : 0.0f;
    }

    static void volumes() {
        float floor = 0.0f;
        float basementFloor = 0.0f;
        float volume = 0.0f;
        for (int32_t i = 1; i <= kFoundations; ++i) {
            const int32_t t = type(i);
            if (t < kBasement || t > kWalkoutBasement) continue;
            const float base = t == kWalkoutBasement ? r(i, 28) * r(i, 18) : r(i, 5).get();
            floor += base;
            if (t != kBasement && t != kWalkoutBasement) continue;
            basementFloor += base;
            // Unlike column 38, this height includes headers and, in a plain basement, pony walls:
            // a base of 80 with 2.4 of wall and a 0.2 header gives 208.
            float height = r(i, 1) + meanHeight(kHeaders, i);
            if (t == kBasement) height += meanHeight(kPonyWalls, i);
            r(i, 53) = base * height;
            volume += r(i, 53);
        }
        RAWDAT.GenDat(115) = floor;
        RAWDAT.GenDat(119) = basementFloor;
        RAWDAT.GenDat(2) = volume;
    }

    bool metric_;
    AssemblyArguments& arguments_;
    int32_t open_ = 0;
    int32_t closed_ = 0;
};

// Checks the uninsulated counterparts of the parameter sets; NPARM when one
// lies outside the table.
int32_t parameterSets() {
    const int32_t sets = std::min<int32_t>(DIRWTH.NPARM, kParameterSets);
    for (int32_t p = 1; p <= sets; ++p) {
        const int32_t u = PARM.iUnInsul(p);
        if (u < 0 || u > DIRWTH.NPARM) {
            COREMB(composeLine("(a,/,3i6)", {"The iUnInsul array is out to lunch. OvtCore ERROR", p, u,
                                             DIRWTH.NPARM.get()}));
            // NPARM is at least 1 whenever the loop runs, so this cannot be taken for the 0 of
            // success.
            return DIRWTH.NPARM;
        }
    }
    return 0;
}

void waterTable() {
    int32_t table = RAWDAT.GenDes(79);
    // Any other word is treated as 2, so the depth is then 8 m; GenDes(79) itself is not changed.
    if (table < 1 || table > 3) table = 2;
    RAWDAT.GenDat(66) = kWaterTableDepth[table - 1];
}

}  // namespace

// Set p stands at subscript p - 1. Places beyond NPARM stay 0, which categoryOf never returns.
InsulationCategories insulationCategories() {
    static_assert(std::tuple_size_v<InsulationCategories> == kParameterSets);
    InsulationCategories categories{};
    const int32_t sets = std::min<int32_t>(DIRWTH.NPARM, kParameterSets);
    for (int32_t p = 1; p <= sets; ++p) categories[p - 1] = categoryOf(p);
    return categories;
}

// The table check and the water table come first for either op, and a failed check ends the call
// before any record is written. Any op other than 1 or 2 gives status -1.
void BsmChk(int32_t& op, int32_t& units, int32_t& status, AssemblyArguments& arguments) {
    status = parameterSets();
    if (status != 0) return;
    waterTable();
    if (op == 1) {
        status = FoundationCheck(units, arguments).run();
        return;
    }
    if (op == 2) {
        status = foundationResistances(insulationCategories(), arguments);
        return;
    }
    COREMB("ill bbobobo");
    status = -1;
}

}  // namespace ovt
