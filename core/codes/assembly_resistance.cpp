/*
 * Computes the effective resistance of one assembly from its ten-character code. The code is
 * resolved to a slot of layers, the layers are reduced one after another to resistances and summed
 * with the surface films, and the sum is then adjusted for steel framing, lintels or compressed
 * eaves where they apply. Geometry must be set before the layers, because framing fractions depend
 * on it, and the layer loop may still change the films. The result goes to the third real; a
 * failure leaves a negative value there. Nominal and effective values also go to SUMMR1.
 */
#include "core/codes/assembly_resistance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/codes/code_lists.h"
#include "core/codes/compressed_eaves.h"
#include "core/codes/framing_fraction.h"
#include "core/codes/layer_generation.h"
#include "core/codes/layer_slots.h"
#include "core/codes/lintel_correction.h"
#include "core/records/device.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

enum Message : int32_t {
    kNotAnAssemblyCode = 1633,
    kComponentLine = 2055,
    kBasementFloorLine = 2056,
    kDropFramingLine = 2136,
};
enum Alert : int32_t { kDropFramingAlert = 219, kUnknownUserCode = 525, kUnknownLintel = 526 };
constexpr int32_t kComponentNames = 521;
constexpr int32_t kBasementFloorItem = 15;

constexpr int32_t kLastType = 26;
constexpr int32_t kLastSlotType = 18;
constexpr int32_t kMaxOpenings = 180;

// Surface films, RSI: outside and inside of ceilings and floors, outside of
// walls and exposed floors, inside of walls and of floors.
constexpr float kStillAirFilm = 0.11f;
constexpr float kMovingAirFilm = 0.037f;
constexpr float kWallInsideFilm = 0.12f;
constexpr float kFloorInsideFilm = 0.16f;
// Air space of a cavity more than 12 mm deeper than its insulation, RSI,
// by kind: ceiling, wall, floor.
constexpr float kAirSpace[3] = {0.15f, 0.17f, 0.18f};
constexpr float kAirSpaceGap = 12.0f;
// Wood resistivities of engineered structures, RSI per mm: trusses, I-joists,
// open-web trusses, low-density framing.
constexpr float kTrussWood = 0.01f;
constexpr float kIJoistWood = 0.00714f;
constexpr float kOpenWebWood = 0.0125f;
constexpr float kLowDensityWood = 0.01304f;
constexpr float kLeastLayerResistance = 1.0e-6f;
constexpr float kLeastCavityResistance = 1.0e-4f;
// What an undefined layer inside the layer count contributes, RSI.
constexpr float kUndefinedLayerResistance = 1.0e-4f;

// Shapes below 4 and shape 6. woodResistivity treats these ceilings as structure type 1 whatever
// the layer record says, so truss and I-joist values do not apply to them.
bool atticCeiling(int32_t kind, int32_t shape) { return kind == kCeilingAssembly && (shape < 4 || shape == 6); }

std::string typeName(int32_t c) {
    if (c >= kLastSlotType) return listItemText(kComponentNames, kBasementFloorItem);
    return std::string(trimmed(REPTCHC.RESC40(c).view()));
}

// The component's name for messages: only types 1-4 have one.
std::string componentName(int32_t type, std::string_view name) {
    if (type > 4) return "~";
    std::string text(name);
    std::replace(text.begin(), text.end(), '\0', ' ');
    return std::string(trimmed(text));
}

void alertWith(int32_t alert, const std::string& line) {
    REPTCHC.MSGTXT.assign(line);
    int32_t answer = 0;
    ALERT(alert, -kAlertOk, answer);
}

struct Films {
    float air = 0.0f;
    float outside = kStillAirFilm;
    float inside = kStillAirFilm;
};

// What the layer loop leaves for the steel weighting and the lintels.
struct LayerSums {
    float isothermal = 0.0f;  // S
    float nominal = 0.0f;     // N
    float thickness = 0.0f;   // T
    bool log = false;
    bool continuousInsulation = false;
    bool steel = false;
    float steelSpacing = 0.0f;
    int32_t steelCount = 0;
    // Totals over the framed layers from the first steel one onward; steelWeighted takes sumLayer
    // out of the whole and puts the framing or cavity resistance in its place.
    float sumLayer = 0.0f, sumFraming = 0.0f, sumCavity = 0.0f, sumFraction = 0.0f;
    bool haveFramed = false;  // the first framed layer the lintels replace
    float framedLayer = 0.0f, framedCavityResistivity = 0.0f, framedDepth = 0.0f;
};

// Serves one calculation and is then discarded. It holds the caller's arrays and texts by
// reference, so they must outlive it; heel_ and lintels_ are decided early and steer the later
// steps.
class Assembly {
public:
    Assembly(std::span<const int32_t> ip, std::span<float> rp, bool crawl, std::string_view code,
             std::string_view lintel, std::string_view name)
        : ip_(ip), rp_(rp), crawl_(crawl), code_(code), lintel_(lintel), name_(name) {}

    void run() {
        // Type 25 is handled as type 26, and both then use place 18 for names and results.
        type_ = ip_[0] == 25 ? kLastType : ip_[0];
        n_ = ip_[1];
        kind_ = ip_[2];
        openings_ = std::max(ip_[3], 0);
        shape_ = ip_[4];
        // These limits keep the subscripts into the records and opening arrays in range. They are
        // tested before c_ is formed, and a failure leaves the malformed-code result without a
        // message box.
        if (type_ < 1 || type_ > kLastType || n_ < 1 || n_ > 64 || openings_ > kMaxOpenings) {
            ROUTSTR(composeLine("(a,a,4i6)", {" CalLay arguments out of range, code=", code_, ip_[0], ip_[1], ip_[3], kind_}));
            rp_[2] = kMalformedCode;
            return;
        }
        c_ = std::min(type_, kLastSlotType);
        heel_ = kind_ == kCeilingAssembly && (shape_ == 2 || shape_ == 3 || shape_ == 6);
        if (!validFirstCharacter()) return;
        if (!resolveSlot()) return;
        codeTrace("(a,a,2i4)", {" CalLay code, slot, layers", code_, slot_, slotLayers(slot_)});
        HeelScan heelScan;
        // Needs the slot and the heel thickness that resolveSlot has just set; its result is held
        // for the eave correction at the end.
        if (heel_) heelScan = scanHeel(slot_, rp_[3], heelMinimum_);
        setGeometry();
        LayerSums sums = combineLayers();
        const float effective = steelWeighted(sums);
        // Both figures are stored before lintels and eaves are applied, so the record can differ
        // from the value returned.
        SUMMR1.BldAss(1, c_, n_) = sums.nominal;
        SUMMR1.BldAss(2, c_, n_) = effective;
        codeTrace("(a,2f10.4)", {"CalLay BldAss = ", sums.nominal, effective});
        float result = effective;
        if (lintels_) {
            if (!applyLintels(sums, result)) return;
        }
        if (heel_) {
            // Shape 6 passes half its roof slope: a slope of 0.5 is used as 0.25.
            const float slope = shape_ == 6 ? rp_[7] * 0.5f : rp_[7];
            result = eaveCorrected(heelScan, result, slope, rp_[5], rp_[1]);
        }
        rp_[2] = result;
    }

private:
    bool validFirstCharacter() {
        if (!code_.empty() && std::string_view("1234").find(code_[0]) != std::string_view::npos) return true;
        const std::string line = composeLine(messageText(kNotAnAssemblyCode), {code_});
        ROUTSTR(line);
        COREMB(line);
        rp_[2] = kMalformedCode;
        return false;
    }

    bool resolveSlot() {
        slot_ = resolveLayerSlot(code_);
        if (!isUserCode(code_)) {
            const CodeDigits d = decodeAssemblyCode(code_);
            // A zero in d[4] gives thickness 0 without touching the table. For a heel ceiling the
            // thickness then serves as the least insulation depth of its heel layer.
            const float cavityThickness = d[4] > 0 ? LAYTHK(LAYBAS(4) + d[4]) : 0.0f;
            if (heel_) heelMinimum_ = cavityThickness;
            // Refuses a floor code with d[4] and d[9] both set when the thickness found for d[4]
            // is practically nothing; a d[1] above 5 is exempt.
            if (kind_ == kFloorAssembly && d[1] <= 5 && d[9] > 0 && d[4] > 0 && cavityThickness < 0.02f) {
                alertWith(kDropFramingAlert,
                          composeLine(messageText(kDropFramingLine), {typeName(c_), n_, code_}));
                rp_[2] = kReportedFailure;
                return false;
            }
            return true;
        }
        if (slot_ > 0) return true;
        const bool basementFloor = c_ >= kLastSlotType;
        const std::string line =
            composeLine(messageText(basementFloor ? kBasementFloorLine : kComponentLine),
                        {basementFloor ? std::string() : typeName(c_), n_, componentName(type_, name_), code_});
        alertWith(kUnknownUserCode, line);
        rp_[2] = kReportedFailure;
        if (diagnosticsOn()) {
            const std::string text = composeLine(
                "(a,i4,1x,a,1x,a)", {"CalLay # User Def Codes=", CODAT1.NumCds(), code_, CODAT2.uStrCd(1)});
            ROUTSTR(text);
            COREMB(text);
        }
        return false;
    }

    void setGeometry() {
        g_.type = type_;
        g_.number = n_;
        g_.kind = kind_;
        g_.shape = shape_;
        g_.framingMode = ip_[5];
        g_.gross = rp_[0];
        g_.net = rp_[1];
        g_.dimension1 = rp_[5];
        g_.dimension2 = rp_[6];
        g_.code = code_;
        g_.integerArguments = ip_.first(7);
        g_.realArguments = rp_.first(8);
        g_.openingArea = (rp_[0] - rp_[1]) * 1.0e6f;
        if (kind_ >= kCeilingAssembly && kind_ <= kFloorAssembly) films_.air = kAirSpace[kind_ - 1];
        if (kind_ == kWallAssembly) wallGeometry();
        if (kind_ == kFloorAssembly) floorFilms();
    }

    void wallGeometry() {
        // Metres become millimetres. Height and perimeter are held to at least 10 mm, so that a
        // missing one does not reach the framing fractions as 0, while heightAsGiven keeps the
        // entered value: 0 m stays 0 there and becomes 10 in height.
        g_.heightAsGiven = rp_[3] * 1000.0f;
        g_.height = g_.heightAsGiven;
        g_.perimeter = rp_[4] * 1000.0f;
        if (g_.height < 10.0f || g_.perimeter < 10.0f) {
            codeTrace("(a/7i6/6f10.3)", {"nCalLay Wall H or P zero", ip_[0], ip_[1], ip_[2], ip_[3], ip_[4], ip_[5], ip_[6],
                                     rp_[0], rp_[1], rp_[2], rp_[3], rp_[4], rp_[5]});
            g_.height = std::max(g_.height, 10.0f);
            g_.perimeter = std::max(g_.perimeter, 10.0f);
        }
        g_.corners = ip_[5];
        g_.intersections = ip_[6];
        const bool lintelType = type_ == 2 || type_ == 10 || type_ == 15;
        // Lintels need one of the three wall types with a lintel field, a field not marked N/A,
        // more than 100 mm2 of openings and at least one counted opening; failing any of these,
        // the widths stay empty and applyLintels is skipped.
        lintels_ = lintelType && lintel_.substr(0, 3) != "N/A" && g_.openingArea > 100.0f && openings_ >= 1;
        films_.outside = (type_ > 10 && type_ != 14 && type_ != 15) ? 0.0f : kMovingAirFilm;
        films_.inside = kWallInsideFilm;
        if (lintels_) {
            for (int32_t k = 1; k <= openings_; ++k) {
                widths_.push_back(ROOMDAT.OPNWID(k));
                heights_.push_back(ROOMDAT.OPNHGT(k));
            }
            for (const float w : widths_) g_.openingWidths += w;
            g_.lintels = true;
            g_.widths = widths_;
            g_.heights = heights_;
        }
    }

    void floorFilms() {
        films_.outside = kStillAirFilm;
        films_.inside = kFloorInsideFilm;
        // Types 6 and 7 depend on the crawl space: an open one gives them the moving-air film,
        // otherwise they keep still air like the remaining types.
        if (type_ == 4 || ((type_ == 6 || type_ == 7) && crawl_)) {
            films_.outside = kMovingAirFilm;
        } else if (type_ >= 8 && type_ <= 17) {
            films_.outside = 0.0f;
        }
    }

    float woodResistivity(int32_t e, int32_t l, float k) const {
        // Returns k, the layer's own value, for structures other than 2 and 3. For structure 2 the
        // truss word picks trusses below 4 and I-joists at 4; above 4 the third code character
        // decides, A to C meaning I-joists and anything else open-web.
        const int32_t structure = atticCeiling(kind_, shape_) ? 1 : CODAT1.uCodInt(e, l, kStructureType).get();
        if (structure == 3) return kLowDensityWood;
        if (structure != 2) return k;
        const int32_t truss = CODAT1.uCodInt(e, l, kTrussType);
        if (truss < 4) return kTrussWood;
        if (truss == 4) return kIJoistWood;
        const char size = code_.size() > 2 ? code_[2] : ' ';
        return (size == 'A' || size == 'B' || size == 'C') ? kIJoistWood : kOpenWebWood;
    }

    // The films of a log layer, once: its own value with both films, times
    // the log factor of its profile.
    float logLayer(int32_t e, int32_t l, float layer, LayerSums& sums) {
        // In the working slot the profile comes from the third character of the code, elsewhere
        // from the material identifier. A 1.0 wall layer with films 0.12 and 0.037 and profile 9
        // gives 1.157 x 0.77 = 0.891; sums.log then keeps combineLayers from adding the films
        // again.
        const Chars<8>& material = CODAT2.uCodID(e, l, kLayerMaterial);
        char profile = ' ';
        bool log = false;
        if (slot_ == kWorkingSlot) {
            profile = code_.size() > 2 ? code_[2] : ' ';
            log = std::string_view("9ABCE").find(profile) != std::string_view::npos;
        } else {
            profile = material(5);
            log = profile == '9' || profile == 'A';
        }
        // A second panel of the same kind inside a log wall is a plain layer:
        // the films belong to the wall once.
        if (!log || sums.log) return layer;
        sums.log = true;
        const float factor = profile == 'A' ? 0.97f : profile == 'E' ? 0.98f : 0.77f;
        return (layer + films_.inside + films_.outside) * factor;
    }

    float strappingLayer(int32_t e, int32_t l, float layer, LayerSums& sums) {
        const float d = CODAT1.uCodRel(e, l, kThickness);
        const float kc = CODAT1.uCodRel(e, l, kCavityResistivity);
        const float dc = CODAT1.uCodRel(e, l, kCavityThickness);
        const float f = strappingFraction(g_, CODAT1.uCodRel(e, l, kMemberWidth), CODAT1.uCodRel(e, l, kSpacing));
        float cavity = 0.0f, insulation = 0.0f;
        // Cavity and strapping act in parallel. With 19 mm strapping and an empty cavity in a
        // wall, the 19 mm gap exceeds 12 mm and counts 0.17; at fraction 0.1 and strapping
        // resistance 0.16 the layer is 1 / (0.9 / 0.17 + 0.1 / 0.16) = 0.169. The air space does
        // not enter the nominal value.
        if (dc < d) {
            insulation = dc * kc;
            cavity = insulation + (d - dc > kAirSpaceGap ? films_.air : 0.0f);
        } else {
            insulation = cavity = kc * d;
        }
        cavity = std::max(cavity, kLeastCavityResistance);
        sums.nominal += insulation;
        return 1.0f / ((1.0f - f) / cavity + f / layer);
    }

    float framedLayer(int32_t e, int32_t l, LayerSums& sums, bool& heelLayerDone) {
        const int32_t type = CODAT1.uCodInt(e, l, kLayerTypeWord);
        const bool steel = type == kSteelFramedLayer;
        const float d = CODAT1.uCodRel(e, l, kThickness);
        const float k = CODAT1.uCodRel(e, l, kResistivity);
        const float kc = CODAT1.uCodRel(e, l, kCavityResistivity);
        float dc = CODAT1.uCodRel(e, l, kCavityThickness);
        FramedLayer frame;
        frame.width = steel ? CODAT1.uCodRel(e, l, kSteelValue).get() : CODAT1.uCodRel(e, l, kMemberWidth).get();
        frame.spacing = CODAT1.uCodRel(e, l, kSpacing);
        frame.cornerStuds = CODAT1.uCodInt(e, l, kCornerStuds);
        frame.topPlates = CODAT1.uCodInt(e, l, kTopPlates);
        frame.intersectionStuds = CODAT1.uCodInt(e, l, kIntersectionStuds);
        frame.doubleFraming = CODAT1.uCodInt(e, l, kDoubleFraming);
        frame.ridgeBoard = CODAT1.uCodRel(e, l, kRidgeBoard);
        frame.blocking = CODAT1.uCodRel(e, l, kBlocking);
        frame.workingSlot = slot_ == kWorkingSlot;
        float kf = k;
        if (steel) {
            kf = kAboveGradeSteelResistivity;
            sums.steel = true;
            sums.steelSpacing = frame.spacing;
        } else {
            kf = woodResistivity(e, l, k);
        }
        float framing = std::max(kf * d, kLeastLayerResistance);
        float f = framedFraction(g_, frame);
        if (kind_ == kCeilingAssembly && (shape_ == kCathedralCeiling || shape_ == kFlatRoof)) {
            // These roofs change the films for the rest of the loop: the outside film is added
            // only after the last layer, and cavities from here on get no air space.
            films_.outside = kMovingAirFilm;
            films_.air = 0.0f;
        }
        // Only the first framed layer of a heel ceiling gets the heel treatment: at least
        // heelMinimum_ of insulation, no air space, and credit for insulation above the members.
        const bool heelLayer = heel_ && !heelLayerDone;
        heelLayerDone = heelLayerDone || heel_;
        if (heelLayer) dc = std::max(dc, heelMinimum_);
        float insulation = 0.0f, cavity = 0.0f, above = 0.0f;
        // Cavity not full: in a ceiling the framing path is cut to the insulation depth as well.
        // Cavity full or more: insulation beyond the member depth counts only in the heel layer,
        // as a blanket over both paths; 300 mm at 0.024 over 89 mm members adds 211 x 0.024 =
        // 5.06.
        if (dc < d) {
            insulation = dc * kc;
            cavity = insulation + (d - dc > kAirSpaceGap && !heelLayer ? films_.air : 0.0f);
            if (kind_ == kCeilingAssembly) framing = std::max(dc * kf, kLeastLayerResistance);
        } else {
            insulation = cavity = kc * d;
            if (heelLayer) above = std::max((dc - d) * kc, 0.0f);
        }
        cavity = std::max(cavity, kLeastCavityResistance);
        f = std::clamp(f, 0.0f, 1.0f);
        const float layer = 1.0f / ((1.0f - f) / cavity + f / framing) + above;
        sums.nominal += insulation + above;
        codeTrace("(a,i3,6f10.4)", {" CalLay framed layer", l, f, framing, cavity, insulation, above, layer});
        // Lintels replace the first framed layer; in a wall it must also have frame type 1, so
        // others are passed over until one matches.
        const bool lintelLayer = kind_ != kWallAssembly || CODAT1.uCodInt(e, l, kFrameType) == 1;
        if (!sums.haveFramed && lintelLayer) {
            sums.haveFramed = true;
            sums.framedLayer = layer;
            sums.framedCavityResistivity = kc;
            sums.framedDepth = d;
        }
        if (sums.steel) {
            sums.sumLayer += layer;
            sums.sumFraming += framing;
            sums.sumCavity += cavity;
            sums.sumFraction += f;
            ++sums.steelCount;
        }
        return layer;
    }

    // Layers run in slot order because the heel, log and first-framed rules depend on which comes
    // first. A type not listed in the switch adds 0.0001 to the sum and nothing to the nominal
    // value, though its thickness still counts.
    LayerSums combineLayers() {
        LayerSums sums;
        bool heelLayerDone = false;
        const int32_t e = slot_;
        for (int32_t l = 1; l <= slotLayers(e); ++l) {
            const int32_t type = CODAT1.uCodInt(e, l, kLayerTypeWord);
            const float d = CODAT1.uCodRel(e, l, kThickness);
            // Kept above zero since strapping divides by it: a layer of zero thickness would
            // otherwise give a division by 0.
            const float own = std::max(CODAT1.uCodRel(e, l, kResistivity) * d, kLeastLayerResistance);
            sums.thickness += d;
            float layer = kUndefinedLayerResistance;
            switch (type) {
                case kStrappingLayer: layer = strappingLayer(e, l, own, sums); break;
                case kInsulationLayer:
                    sums.nominal += own;
                    sums.continuousInsulation = true;
                    layer = own;
                    break;
                case kHomogeneousLayer:
                    layer = CODAT2.uCodID(e, l, kLayerMaterial).view().substr(0, 4) == "MLA5" ? logLayer(e, l, own, sums)
                                                                                              : own;
                    break;
                case kWoodFramedLayer:
                case kSteelFramedLayer: layer = framedLayer(e, l, sums, heelLayerDone); break;
                default: break;
            }
            codeTrace("(a,2i3,a,3f10.4)", {" CalLay layer", l, type, CODAT2.uCodID(e, l, kLayerMaterial), d, own, layer});
            sums.isothermal += layer;
        }
        if (!sums.log) sums.isothermal += films_.inside + films_.outside;
        codeTrace("(a,3f8.3)", {" CalLay films Ro, Ri, air", films_.outside, films_.inside, films_.air});
        return sums;
    }

    float steelWeighted(const LayerSums& sums) const {
        const float S = sums.isothermal;
        if (!sums.steel) return S;
        const float fm = sums.sumFraction / static_cast<float>(std::max(sums.steelCount, 1));
        // Each path swaps the framed layers for their framing or cavity alone. With S = 3,
        // sumLayer 0.735, sumFraming 0.1 and sumCavity 2.5 the paths are 2.365 and 4.765; at
        // framing fraction 0.1 they combine to 4.326, and a share of one third gives 1.442 + 2 =
        // 3.442.
        const float framingPath = std::max(S - sums.sumLayer + sums.sumFraming, kLeastLayerResistance);
        const float cavityPath = std::max(S - sums.sumLayer + sums.sumCavity, kLeastLayerResistance);
        const float parallel = std::max(1.0f / ((1.0f - fm) / cavityPath + fm / framingPath), kLeastLayerResistance);
        float share = 1.0f / 3.0f;
        // Wide spacing is tested first, so at 500 mm or more the share is one half even with
        // continuous insulation.
        if (sums.steelSpacing >= 500.0f) {
            share = 0.5f;
        } else if (sums.continuousInsulation) {
            share = 0.4f;
        }
        const float result = share * parallel + (1.0f - share) * S;
        codeTrace("(a,3f10.4)", {" CalLay steel Rp, S, R", parallel, S, result});
        return result;
    }

    bool applyLintels(const LayerSums& sums, float& result) {
        Lintel lintel;
        std::string field(lintel_.substr(0, 16));
        field.resize(16, ' ');
        const LintelLookup found =
            findLintel(field, sums.framedCavityResistivity, kAboveGradeSteelResistivity, lintel);
        // A lintel that cannot be found fails the whole assembly: the user is told, the result
        // becomes the failure value and run stops there.
        if (found != LintelLookup::Found) {
            if (found == LintelLookup::UnknownUserLintel) ROUTSTR(unknownLintelLine(field));
            codeTrace("(a,a)", {" CalLay lintel not found: ", field});
            alertWith(kUnknownLintel,
                      composeLine(messageText(kComponentLine), {typeName(c_), n_, componentName(type_, name_), field}));
            rp_[2] = kReportedFailure;
            return false;
        }
        LintelWall wall;
        wall.effective = result;
        wall.framedLayerResistance = sums.framedLayer;
        // A framed depth of 10 mm or less, including 0 when no layer qualified, is replaced by the
        // thickness of all layers together.
        wall.insulationDepth = sums.framedDepth > 10.0f ? sums.framedDepth : sums.thickness;
        wall.netArea = rp_[1];
        wall.openingWidths = widths_;
        result = lintelCorrected(lintel, wall);
        codeTrace("(a,i3,l2,4f10.4)", {" CalLay lintel m, steel, tL, kL, ki, R", lintel.members,
                                   format::Value::logical(lintel.steel), lintel.memberThickness,
                                   lintel.memberResistivity, lintel.insulationResistivity, result});
        return true;
    }

    std::span<const int32_t> ip_;
    std::span<float> rp_;
    bool crawl_;
    std::string_view code_, lintel_, name_;
    int32_t type_ = 0, n_ = 0, kind_ = 0, openings_ = 0, shape_ = 0, c_ = 0;
    int32_t slot_ = 0;
    bool heel_ = false;
    float heelMinimum_ = 0.0f;
    bool lintels_ = false;
    Films films_;
    ComponentGeometry g_;
    std::vector<float> widths_, heights_;
};

}  // namespace

void NCALLAY(std::span<const int32_t> integers, std::span<float> reals, bool crawlSpace, std::string_view code,
             std::string_view lintel, std::string_view name) {
    Assembly(integers, reals, crawlSpace, code, lintel, name).run();
}

}  // namespace ovt
