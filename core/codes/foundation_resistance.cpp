/*
 * Works out the thermal resistance (RSI) of a foundation wall or floor from its construction code
 * and its dimensions. BSMLAY takes its input from the foundation records, NBSMLAY from the
 * caller's arrays, and NBSMLAYX wraps NBSMLAY with unit conversion and preset values. BSMLAY and
 * NBSMLAY fill a FoundationCall and hand it to a FoundationResistance, which expands the code into
 * layers, adds them in series and corrects the sum for steel, lintels and user-given insulation.
 * The layers pass through the working slot of CODAT1, which a new calculation overwrites, and the
 * opening sizes must already be in ROOMDAT when lintels count.
 */
#include "core/codes/foundation_resistance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/codes/code_lists.h"
#include "core/codes/foundation_layers.h"
#include "core/codes/layer_slots.h"
#include "core/codes/lintel_correction.h"
#include "core/records/bsmt96.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// The values also index kAirSpace as kind - 1, which gives 0.17 for a wall and 0.18 for a floor.
enum Kind : int32_t { kFoundationWall = 2, kFoundationFloor = 3 };
constexpr int32_t kLintelWall = 10;
constexpr int32_t kLastComponent = 25;
constexpr int32_t kMaxOpenings = 180;
constexpr int32_t kComponentLine = 2055;
constexpr int32_t kUnknownLintel = 526;

// Air space behind a cavity insulation more than 12 mm thinner than its
// cavity, RSI, by kind 1-3.
constexpr float kAirSpace[3] = {0.15f, 0.17f, 0.18f};
constexpr float kAirSpaceGap = 12.0f;
constexpr float kOpeningStuds = 1.5f;  // extra full-height studs per opening
constexpr float kPlates = 3.0f;
constexpr float kFloorRim = 89.0f;     // mm of a framed floor's length taken by the rim
constexpr float kSteelResistivity = 2.1e-5f;
constexpr float kLeastResistance = 1.0e-6f;
constexpr float kLeastCavity = 1.0e-4f;
constexpr float kUndefinedLayer = 1.0e-4f;
constexpr float kLeastSpacing = 1.0e-6f;
constexpr float kLeastSteel = 0.01f;
constexpr float kLeastFramedArea = 0.1f;     // mm2 of wall left for framing
constexpr float kStandInFraction = 0.9f;     // framing fraction of a wall without area
constexpr float kNoFramedLayer = 0.001f;
constexpr float kLeastWalkoutHeight = 0.5f;  // mm
// Wood resistivities of engineered structures, RSI per mm.
constexpr float kTrussWood = 0.01f;
constexpr float kIJoistWood = 0.00714f;
constexpr float kOpenWebWood = 0.0125f;
constexpr float kLowDensityWood = 0.01304f;
constexpr float kRPerRsi = 5.678263f;

// Preset RSI values of the exported entry, by preset 1..10.
constexpr std::array<float, 10> kPresets{1.285f, 1.0526f, 2.1052f, 0.6593f, 1.3186f,
                                         2.2208f, 0.7625f, 0.7771f, 1.5f, 1.4035f};

// Dimensions are in metres and areas in m2; setUp() turns them into mm and mm2. For a wall,
// exterior must point to a value, because the calculation may read it or write the board's RSI to
// it.
struct FoundationCall {
    std::string_view routine;
    int32_t kind = 0, component = 0, foundation = 0, openings = 0;
    bool shape7 = false;
    int32_t corners = 0;
    float height = 0.0f, perimeter = 0.0f, floorLength = 0.0f, length = 0.0f, width = 0.0f;
    float interior = 0.0f;
    float* exterior = nullptr;
    float gross = 0.0f, net = 0.0f;
    std::string wallCode;      // 8 characters
    std::string exteriorCode;  // 2
    std::string floorCode;     // 5
    std::string lintelCode;    // 3
    std::string lintelField;   // 16, as the lintel look-up reads it
    float wallAddition = 0.0f;
    float secondWallAddition = 0.0f;
    bool crawlFloor = false;
    bool walkoutPart = false;      // a walkout's wall beside its pony wall
    float heightReduction = 0.0f;  // the pony wall's height, m
};

std::string padded(std::string_view text, std::size_t n) {
    std::string s(text.substr(0, n));
    s.resize(n, ' ');
    return s;
}

// Gives the framing digit that the layer expansion reads at position 2: '3' selects steel, '2'
// wood. The test compares characters, so letters, which sort after the digits, count as steel as
// well.
char frameStructure(char c1) {
    if (c1 == '0') return '0';
    return c1 >= '7' ? '3' : '2';
}

// Keeps the divisions by the spacing finite; a smaller value is reported and replaced.
float guardedSpacing(float s, std::string_view routine) {
    if (s >= kLeastSpacing) return s;
    ROUTSTR(composeLine("(a,a,e12.4)", {routine, " framing spacing below 1e-6 taken as 1e-6:", s}));
    return kLeastSpacing;
}

class FoundationResistance {
public:
    explicit FoundationResistance(FoundationCall& call) : c_(call) {}

    // The steps depend on each other: the layers must be in the slot and the geometry in mm before
    // combineLayers(), and steelWeighted() needs the sums gathered there. On bad arguments or a
    // failed lintel look-up, a failure value takes the place of the RSI.
    float run() {
        if (!validArguments()) return kFoundationArgumentsOutOfRange;
        expandCode();
        setUp();
        combineLayers();
        float result = steelWeighted();
        if (lintels_ && !applyLintels(result)) return kFoundationLintelFailure;
        return withAdditions(result);
    }

private:
    // Must pass before anything else runs, since kind, foundation, component and openings are used
    // as indexes or loop limits further on.
    bool validArguments() {
        const bool valid = (c_.kind == kFoundationWall || c_.kind == kFoundationFloor) && c_.foundation >= 1 &&
                           c_.foundation <= int32_t(maxFoundations) && c_.component >= 1 &&
                           c_.component <= kLastComponent && c_.openings >= 0 && c_.openings <= kMaxOpenings;
        if (!valid) {
            ROUTSTR(composeLine("(a,a,4i6)", {c_.routine, " arguments out of range: kind, foundation, component, openings",
                                              c_.kind, c_.foundation, c_.component, c_.openings}));
        }
        return valid;
    }

    void expandCode() {
        if (c_.kind == kFoundationWall) {
            const std::string& w = c_.wallCode;
            // The leading digit is 1 for a wall and 3 for a floor. Wall code "213104" with
            // exterior code "00" becomes "1221104003": the third wall character moves to position
            // 10, and the fourth to sixth move to positions 5 to 7.
            code_ = "1000000000";
            code_[1] = frameStructure(w[0]);
            code_[2] = w[0];
            code_[3] = w[1];
            code_[4] = w[3];
            code_[5] = w[4];
            code_[6] = w[5];
            code_[8] = c_.exteriorCode[0];
            code_[9] = w[2];
            LAYTAB1(kWorkingSlot, code_);
            // The board is layer 1 of the slot, so resistivity times thickness there is its RSI,
            // which goes back to the caller. With '0' no board was added and the caller's value
            // stays as it was.
            if (code_[8] != '0') {
                *c_.exterior = CODAT1.uCodRel(kWorkingSlot, 1, kResistivity) * CODAT1.uCodRel(kWorkingSlot, 1, kThickness);
            }
        } else {
            const std::string& f = c_.floorCode;
            code_ = "3000000000";
            code_[1] = frameStructure(f[0]);
            code_[2] = f[0];
            code_[3] = f[1];
            code_[4] = f[2];
            code_[6] = f[3];
            code_[7] = f[4];
            LAYTAB2(kWorkingSlot, code_);
        }
        codeTrace("(a,a,a,3i4)", {c_.routine, " Code = ", code_, kWorkingSlot, slotLayers(kWorkingSlot), c_.component});
    }

    void setUp() {
        air_ = kAirSpace[c_.kind - 1];
        // Gross less net area is the area of the openings, here in mm2.
        openingArea_ = (c_.gross - c_.net) * 1.0e6f;
        if (c_.kind == kFoundationWall) {
            H_ = c_.height * 1000.0f;
            // The pony wall's height is taken off, with 0.5 mm as the least, so that the height
            // stays positive.
            if (c_.walkoutPart) H_ = std::max(H_ - c_.heightReduction * 1000.0f, kLeastWalkoutHeight);
            // For shape 7 the perimeter is twice length plus width: 10 m by 8 m gives 36000 mm.
            P_ = c_.shape7 ? (c_.length + c_.width) * 2000.0f : c_.perimeter * 1000.0f;
            C_ = float(c_.corners);
            if (c_.component == kLintelWall) {
                // Needs component 10, at least one opening and more than 100 mm2 of opening area.
                // Otherwise Wo_ stays 0 and the opening terms of the framing formulas drop out.
                lintels_ = c_.lintelCode != "N/A" && openingArea_ > 100.0f && c_.openings >= 1;
            }
            if (c_.component < 8) A1_ = c_.wallAddition;
            A2_ = c_.secondWallAddition;
        } else {
            A2_ = c_.crawlFloor ? 0.037f : 0.0f;
            // For shape 7 the floor length is the mean of length and width: 10 m by 8 m gives 9000
            // mm.
            L_ = (c_.shape7 ? (c_.length + c_.width) / 2.0f : c_.floorLength) * 1000.0f;
        }
        if (lintels_) {
            for (int32_t k = 1; k <= c_.openings; ++k) Wo_ += ROOMDAT.OPNWID(k);
            codeTrace("(a,a,f12.1)", {c_.routine, " opening width sum", Wo_});
        }
    }

    float strappingFraction(float w, float s) {
        // A floor takes the plain ratio of member width to spacing, at most 1.
        if (c_.kind != kFoundationWall) return std::min(w / std::max(s, kLeastSpacing), 1.0f);
        s = guardedSpacing(s, c_.routine);
        // Extra strapping length around openings. The area over the summed width is the mean
        // opening height; two strips run along the width, less the rows the opening interrupts,
        // plus two sides. One opening 1000 wide and 1200 high at 400 spacing gives (2 - 3) * 1000
        // + 2400 = 1400 mm.
        const float Ew = Wo_ > 0.01f ? (2.0f - openingArea_ / (s * Wo_)) * Wo_ + 2.0f * openingArea_ / Wo_ : 0.0f;
        const float area = c_.net * 1.0e6f;
        if (area == 0.0f) {
            ROUTSTR(composeLine("(a,a)", {c_.routine, " strapping of a wall without net area: fraction 1"}));
            return 1.0f;
        }
        const float rows = H_ / s + 1.0f;
        // Rows run along the perimeter, and two uprights per corner fill the height between them.
        // With H 2400, spacing 400, P 36000, 4 corners, width 38 and 86.4 m2 net without openings:
        // 7 rows, 269072 mm of strapping, fraction about 0.118.
        return (rows * P_ + 2.0f * C_ * (H_ - rows * w) + Ew) * w / area;
    }

    // Engineered members replace the material's own resistivity. Structure 3 is the low-density
    // wood; structure 2 goes by truss type, and above type 4 by the size character in position 3
    // of the code. Other structures keep r.
    float framedResistivity(float r, int32_t j) {
        const int16_t structure = CODAT1.uCodInt(kWorkingSlot, j, kStructureType);
        if (structure == 3) return kLowDensityWood;
        if (structure != 2) return r;
        const int16_t truss = CODAT1.uCodInt(kWorkingSlot, j, kTrussType);
        if (truss < 4) return kTrussWood;
        if (truss == 4) return kIJoistWood;
        const char size = code_[2];
        return size == 'A' || size == 'B' || size == 'C' ? kIJoistWood : kOpenWebWood;
    }

    float framingFraction(int32_t j, float w, float s) {
        float f = 0.0f;
        if (c_.kind == kFoundationWall) {
            s = guardedSpacing(s, c_.routine);
            // One less than the stored corner studs, and the formula below takes off another: 3
            // stored studs add one stud per corner to those at regular spacing.
            const float Nc = float(CODAT1.uCodInt(kWorkingSlot, j, kCornerStuds) - 1);
            const float D = CODAT1.uCodInt(kWorkingSlot, j, kDoubleFraming) == 2 ? 0.0f : 1.0f;
            float E = 0.0f;
            if (lintels_) {
                E = (H_ - kPlates * w) * float(c_.openings) * kOpeningStuds + Wo_;
                for (int32_t k = 1; k <= c_.openings; ++k) {
                    // The opening width in stud spacings, rounded half up: 1000 mm at 400 gives
                    // 2.5, so 3.
                    const float m = std::floor(ROOMDAT.OPNWID(k) / s + 0.5f);
                    E += m * ROOMDAT.OPNHGT(k) + (H_ - 2.0f * w - ROOMDAT.OPNHGT(k)) * D;
                }
            }
            float framedArea = P_ * H_ - openingArea_;
            // Openings that use up the whole wall would make the division below meaningless, so a
            // fixed fraction stands in.
            if (framedArea < kLeastFramedArea) {
                ROUTSTR(composeLine("(a,a,e12.4)", {c_.routine, " wall without area for framing: fraction 0.9", framedArea}));
                f = kStandInFraction;
            } else {
                // Three plates along the perimeter plus the studs between them. With P 36000, H
                // 2400, spacing 400, width 38, 4 corners, Nc 2 and no openings: 108000 + 2286 * 95
                // = 325170 mm, times 38 over 86.4 million mm2, about 0.143.
                f = (kPlates * P_ + (H_ - kPlates * w) * (P_ / s + (Nc - 1.0f) * C_ + 1.0f) + E) * w / framedArea;
            }
        } else if (L_ <= kFloorRim) {
            ROUTSTR(composeLine("(a,a,f10.1)", {c_.routine, " floor length of 89 mm or less: fraction 1", L_}));
            f = 1.0f;
        } else {
            // The rim is taken off the length, and the test above keeps the divisor positive. A
            // 9000 mm floor with 38 mm members at 400 gives 21.5 * 38 / 8911, about 0.092.
            f = (L_ / guardedSpacing(s, c_.routine) - 1.0f) * w / (L_ - kFloorRim);
        }
        return std::clamp(f, 0.0f, 1.0f);
    }

    // Turns each layer of the slot into one resistance and adds them in series. The tests rely on
    // the numeric order of the layer types: homogeneous types from kHomogeneousLayer up, framed
    // and strapped ones from kWoodFramedLayer up to there. A lower type adds just 1e-4.
    void combineLayers() {
        const int32_t layers = slotLayers(kWorkingSlot);
        for (int32_t j = 1; j <= layers; ++j) {
            const auto rel = [&](int32_t k) { return CODAT1.uCodRel(kWorkingSlot, j, k).get(); };
            const int16_t type = CODAT1.uCodInt(kWorkingSlot, j, kLayerTypeWord);
            float r = rel(kResistivity);
            const float t = rel(kThickness), w = rel(kMemberWidth), s = rel(kSpacing);
            const float rc = rel(kCavityResistivity), tc = rel(kCavityThickness);
            float Rs = r * t <= kLeastResistance ? kLeastResistance : r * t;
            T_ += t;
            float Rj = kUndefinedLayer;
            if (type >= kHomogeneousLayer) {
                Rj = Rs;
            } else if (type >= kWoodFramedLayer) {
                float f = 0.0f;
                const bool framed = type != kStrappingLayer;
                if (framed) {
                    if (type == kSteelFramedLayer) {
                        float g = rel(kSteelValue);
                        if (g < kLeastSteel) {
                            ROUTSTR(composeLine("(a,a,e12.4)", {c_.routine, " steel thickness below 0.01 taken as 1.0:", g}));
                            g = 1.0f;
                        }
                        // Spreads the thin steel over the full member width, because the framing
                        // fraction is counted with that width. A width of 41 mm and steel of 1 mm
                        // give 0.000861 per mm.
                        r = w * kSteelResistivity / g;
                        steel_ = true;
                    } else {
                        r = framedResistivity(r, j);
                    }
                    // Worked out again because r has changed since the first time.
                    Rs = r * t <= kLeastResistance ? kLeastResistance : r * t;
                    f = framingFraction(j, w, s);
                } else {
                    f = strappingFraction(w, s);
                }
                // Insulation thinner than the cavity gets an air space only when the gap exceeds
                // 12 mm: 65 mm in an 89 mm wall cavity leaves 24 mm and adds 0.17, while 140 in
                // 152 leaves just 12 and adds nothing. Otherwise the insulation counts over the
                // whole depth.
                float Rc = tc < t ? tc * rc + (t - tc > kAirSpaceGap ? air_ : 0.0f) : rc * t;
                Rc = std::max(Rc, kLeastCavity);
                const float conductance = f / Rs + (1.0f - f) / Rc;
                // Members and cavity conduct side by side: f 0.1, Rs 1 and Rc 4 give 1 / 0.325,
                // about 3.08. A wall's strapping fraction has no upper limit, so the conductance
                // can fall to zero or below; the layer then counts as Rs.
                Rj = conductance > 0.0f ? 1.0f / conductance : Rs;
                if (framed) noteFramedLayer(j, t, rc, Rj, Rs, Rc, f);
                codeTrace("(a,a,i3,6e12.4)", {c_.routine, " layer, f, Rs, Rc, Rj", j, f, Rs, Rc, Rj, w, s});
            }
            sum_ += Rj;
        }
        // These additions belong to the series sum, so the steel weighting sees them too; those of
        // withAdditions() come after it.
        sum_ += A1_ + A2_;
        codeTrace("(a,a,3f10.4)", {c_.routine, " series sum, additions", sum_, A1_, A2_});
    }

    // Keeps depth, cavity resistivity and resistance of the first framed layer for the lintel
    // correction; in a wall it must have frame type 1. Once steel has been met, this layer and
    // later framed ones also enter the sums for steelWeighted(), so steel_ must be set before the
    // call.
    void noteFramedLayer(int32_t j, float t, float rc, float Rj, float Rs, float Rc, float f) {
        const bool first = c_.kind == kFoundationWall ? CODAT1.uCodInt(kWorkingSlot, j, kFrameType) == 1 : true;
        if (first && !haveFramed_) {
            haveFramed_ = true;
            t1_ = t;
            rc1_ = rc;
            R1_ = Rj;
        }
        if (!steel_) return;
        sumRs_ += Rs;
        sumRj_ += Rj;
        sumRc_ += Rc;
        sumF_ += f;
        ++steelLayers_;
    }

    // Weighs the layer-by-layer sum two to one against two paths through the whole assembly, RA
    // through the members and RB through the cavities. With f 0.1, Rs 0.08, Rc 2.5 and 1.5 in
    // other layers, the sum is 2.12, RA 1.58, RB 4.0 and RC 3.47, so the result is about 2.57.
    float steelWeighted() const {
        if (!steel_) return sum_;
        const float fm = sumF_ / float(std::max(steelLayers_, 1));
        const float RA = std::max(sum_ - sumRj_ + sumRs_, kLeastResistance);
        const float RB = std::max(sum_ - sumRj_ + sumRc_, kLeastResistance);
        const float RC = std::max(1.0f / (fm / RA + (1.0f - fm) / RB), kLeastResistance);
        codeTrace("(a,a,3f10.4)", {c_.routine, " steel paths RA, RB, RC", RA, RB, RC});
        return (2.0f * sum_ + RC) / 3.0f;
    }

    // Changes result only when the lintel is found. Otherwise it reports the problem and returns
    // false, and run() gives up the calculation.
    bool applyLintels(float& result) {
        Lintel lintel;
        const LintelLookup found =
            c_.lintelCode == "   " ? LintelLookup::Blank : findLintel(c_.lintelField, rc1_, kSteelResistivity, lintel);
        if (found != LintelLookup::Found) {
            reportLintel(found);
            return false;
        }
        LintelWall wall;
        wall.effective = result;
        wall.framedLayerResistance = haveFramed_ ? R1_ : kNoFramedLayer;
        // The total thickness of the layers stands in when there is no framed layer deeper than 10
        // mm.
        wall.insulationDepth = (haveFramed_ && t1_ > 10.0f) ? t1_ : T_;
        wall.netArea = c_.net;
        std::vector<float> widths;
        for (int32_t k = 1; k <= c_.openings; ++k) widths.push_back(ROOMDAT.OPNWID(k));
        wall.openingWidths = widths;
        result = lintelCorrected(lintel, wall);
        codeTrace("(a,a,i3,4f10.4)", {c_.routine, " lintel members, tm, rm, ri, R", lintel.members, lintel.memberThickness,
                                  lintel.memberResistivity, lintel.insulationResistivity, result});
        return true;
    }

    void reportLintel(LintelLookup found) {
        const std::string routine(trimmed(c_.routine));
        if (found == LintelLookup::Blank) {
            ROUTSTR(composeLine("(a,a,2i4)", {"LCD was BLANK 526 ", upper(routine), c_.component, c_.foundation}));
        } else {
            ROUTSTR(upper(routine) + " " + unknownLintelLine(c_.lintelField));
        }
        const std::string label(trimmed(REPTCHC.RESC40(c_.component).view()));
        const std::string name(trimmed(BSMT96C.FndNam(c_.foundation, 1).view()));
        // The message text is composed before ALERT is called. The answer is not looked at: the
        // calculation fails either way.
        REPTCHC.MSGTXT.assign(composeLine(messageText(kComponentLine),
                                          {label, c_.foundation, name, BSMT96C.FndNam(c_.foundation, 5).view()}));
        int32_t answer = 0;
        ALERT(kUnknownLintel, -kAlertOk, answer);
    }

    static std::string upper(std::string s) {
        // The cast is needed because toupper is undefined for negative char values.
        for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        return s;
    }

    float withAdditions(float result) const {
        float interior = 0.0f, exterior = 0.0f;
        if (c_.kind == kFoundationWall) {
            // User-given values count only where the code describes no construction. The
            // comparison covers all eight characters, so the last must be blank. With exterior
            // code "00" no board was expanded, so the board and the user's value are never added
            // together.
            if (c_.wallCode == "0000000 ") interior = c_.interior;
            if (c_.exteriorCode == "00") exterior = *c_.exterior;
        }
        result += interior + exterior;
        codeTrace("(a,a,3f10.4)", {c_.routine, " additions and result", interior, exterior, result});
        return result;
    }

    FoundationCall& c_;
    std::string code_;
    float air_ = 0.0f, openingArea_ = 0.0f, A1_ = 0.0f, A2_ = 0.0f;
    float H_ = 0.0f, P_ = 0.0f, C_ = 0.0f, L_ = 0.0f, Wo_ = 0.0f;
    bool lintels_ = false, steel_ = false, haveFramed_ = false;
    float T_ = 0.0f, sum_ = 0.0f, t1_ = 0.0f, rc1_ = 0.0f, R1_ = kNoFramedLayer;
    float sumRs_ = 0.0f, sumRj_ = 0.0f, sumRc_ = 0.0f, sumF_ = 0.0f;
    int32_t steelLayers_ = 0;
};

}  // namespace

// Takes the wall code from characters 1-8, the exterior code from 11-12 and the floor code from
// 21-25; padding keeps short text within range. rv[6] is read and may be replaced by the board's
// RSI, and rv[9] receives the result or a failure value.
void NBSMLAY(std::span<const int32_t, 10> iv, std::span<float, 10> rv, std::string_view codes30, bool openCrawlSpace) {
    const std::string codes = padded(codes30, 30);
    FoundationCall c;
    c.routine = " nBsmLay";
    c.shape7 = iv[0] == 7;
    c.wallAddition = iv[1] == 1 ? 0.12f : 0.0785f;
    c.corners = iv[2];
    c.kind = iv[3];
    c.foundation = iv[4];
    c.component = iv[5];
    c.openings = iv[6];
    c.height = rv[0];
    c.perimeter = rv[1];
    c.floorLength = rv[2];
    c.length = rv[3];
    c.width = rv[4];
    c.interior = rv[5];
    c.exterior = &rv[6];
    c.gross = rv[7];
    c.net = rv[8];
    c.wallCode = codes.substr(0, 8);
    c.exteriorCode = codes.substr(10, 2);
    c.floorCode = codes.substr(20, 5);
    c.crawlFloor = openCrawlSpace;
    // The names are indexed by foundation, so they are read only within range; run() refuses the
    // rest.
    if (c.foundation >= 1 && c.foundation <= int32_t(maxFoundations)) {
        c.lintelField = std::string(BSMT96C.FndNam(c.foundation, 5).view());
        c.lintelCode = c.lintelField.substr(0, 3);
    }
    rv[9] = FoundationResistance(c).run();
}

float BSMLAY(int32_t component, int32_t F, int32_t kind, int32_t openings, float gross, float net) {
    FoundationCall c;
    c.routine = " BsmLay";
    c.component = component;
    c.foundation = F;
    c.kind = kind;
    c.openings = openings;
    c.gross = gross;
    c.net = net;
    // run() rejects such a foundation before it touches the records or the exterior pointer, which
    // is still null here.
    if (F < 1 || F > int32_t(maxFoundations)) return FoundationResistance(c).run();
    c.shape7 = BSMT96.iFndatn(F, 1) == 7;
    c.corners = BSMT96.iFndatn(F, 3);
    c.height = BSMT96.rFndatn(F, 1);
    c.perimeter = BSMT96.rFndatn(F, 3);
    c.floorLength = BSMT96.rFndatn(F, 4);
    c.length = BSMT96.rFndatn(F, 28);
    c.width = BSMT96.rFndatn(F, 18);
    c.interior = BSMT96.rFndatn(F, 15);
    // A local copy serves as the in-out value and is written back to the record after the run.
    float exterior = BSMT96.rFndatn(F, 19);
    c.exterior = &exterior;
    // The record holds seven characters; the added blank makes the eight that withAdditions()
    // compares.
    c.wallCode = std::string(BSMT96C.cFnd7(F).view()) + " ";
    c.exteriorCode = std::string(BSMT96C.cFnd2(F, 2).view());
    c.floorCode = std::string(BSMT96C.cFnd5(F).view());
    c.lintelCode = std::string(BSMT96C.cFnd3(F).view());
    // A code that begins with L takes the full lintel text from the foundation names; any other is
    // looked up as it stands, padded to 16.
    c.lintelField = c.lintelCode[0] == 'L' ? std::string(BSMT96C.FndNam(F, 5).view()) : padded(c.lintelCode, 16);
    const char crawlLetter = RAWCHR.crawlSpaceLetters(2), crawlFloor = RAWCHR.crawlSpaceLetters(3);
    c.wallAddition = crawlLetter == 'C' ? 0.12f : 0.0785f;
    c.secondWallAddition = component <= 10 ? 0.0037f : 0.0f;
    c.crawlFloor = (component == 6 || component == 7) && crawlLetter == 'O' && crawlFloor == 'F';
    // Component 11 of a shape 7 foundation may share its height with a pony wall. Its entry number
    // is checked before its height is read.
    const int32_t pony = RAWDAT.LinRef(F);
    if (kind == 2 && c.shape7 && BSMT96.iFndatn(F, 4) > 2 && component == 11 && pony >= 1 &&
        pony <= int32_t(maxEntries)) {
        c.walkoutPart = true;
        c.heightReduction = RAWDAT.WCFrel()(15, 1, pony);
    }
    const float rsi = FoundationResistance(c).run();
    BSMT96.rFndatn(F, 19) = exterior;
    return rsi;
}

}  // namespace ovt

void NBSMLAY(int32_t* IntVal, float* RealVal, char* CodVal30, int32_t* CRWFLG) {
    ovt::NBSMLAY(std::span<const int32_t, 10>(IntVal, 10), std::span<float, 10>(RealVal, 10),
                 std::string_view(CodVal30, 30), *CRWFLG != 0);
}

void BSMLAY(int32_t* component, int32_t* foundation, int32_t* kind, int32_t* openings, float* gross, float* net,
            float* rsi) {
    *rsi = ovt::BSMLAY(*component, *foundation, *kind, *openings, *gross, *net);
}

void NBSMLAYX(int32_t* IntVal10, float* RealVal10, char* CodVal30) {
    using namespace ovt;
    const int32_t units = IntVal10[7];
    const bool imperial = units == 2 || units == 3;
    std::array<float, 10> work{};
    // Conversion works on a copy, so the caller's inputs keep their units and just RealVal10[9] is
    // written back.
    std::copy(RealVal10, RealVal10 + 10, work.begin());
    if (imperial) {
        for (int k : {0, 1, 2, 3, 4}) work[std::size_t(k)] *= CONDAT.CNVFAC(kFeetToMetres).get();
        for (int k : {5, 6}) work[std::size_t(k)] *= CONDAT.CNVFAC(kRToRsi).get();
        for (int k : {7, 8}) work[std::size_t(k)] *= CONDAT.CNVFAC(kSquareFeetToSquareMetres).get();
    }
    // Set before the call because NBSMLAY picks the wall addition by this element: shape 6 gives
    // 0.12, others 0.0785.
    IntVal10[1] = IntVal10[0] == 6 ? 1 : 0;
    const bool crawl = IntVal10[1] == 1;
    const int32_t preset = IntVal10[9];
    float rsi = 0.0f;
    if (preset <= 0) {
        const int32_t level = DEVICE.IODFLT(7);
        // The level is raised for this one calculation and put back right after it.
        DEVICE.IODFLT(7) = 7;
        ovt::NBSMLAY(std::span<const int32_t, 10>(IntVal10, 10), std::span<float, 10>(work),
                     std::string_view(CodVal30, 30), crawl);
        DEVICE.IODFLT(7) = level;
        rsi = work[9];
    } else if (preset <= 10) {
        rsi = kPresets[std::size_t(preset - 1)];
    } else {
        // A preset above 10 is reported, and the result stays 0.
        COREMB(composeLine("(a,i9)", {"NBSMLAYX - IntVal(10) is out of range", preset}));
    }
    // The result goes back in the caller's units: preset 1, RSI 1.285, becomes about R 7.30 for
    // units 2 or 3.
    RealVal10[9] = imperial ? rsi * kRPerRsi : rsi;
    if (imperial) ROUTSTR(composeLine("(a,3f12.4)", {" NBSMLAYX R per RSI, RSI, R", kRPerRsi, rsi, RealVal10[9]}));
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,10i6/10e12.4/3(1x,a))",
                            {"NBSMLAYX", IntVal10[0], IntVal10[1], IntVal10[2], IntVal10[3], IntVal10[4], IntVal10[5],
                             IntVal10[6], IntVal10[7], IntVal10[8], IntVal10[9], RealVal10[0], RealVal10[1],
                             RealVal10[2], RealVal10[3], RealVal10[4], RealVal10[5], RealVal10[6], RealVal10[7],
                             RealVal10[8], RealVal10[9], std::string_view(CodVal30, 10),
                             std::string_view(CodVal30 + 10, 10), std::string_view(CodVal30 + 20, 10)}));
    }
}
