/*
 * Walks the user code slots and checks each one in place, writing repaired values straight back
 * into CODAT1 and CODAT2, so it has to run before those layers are used. CODCHK clears the status
 * once and hands it by reference to a SlotCheck per slot, which checks the name, counts bad layer
 * types and then sends each layer to the routine for its type. Those routines overwrite the status
 * on failure and never reset it, so a later failure replaces an earlier one. Within a layer, user
 * resistivities are raised to a floor and library ones are looked up again by material code.
 */
#include "core/codes/code_check.h"

#include <algorithm>
#include <string>

#include "core/codes/code_alphabet.h"
#include "core/codes/code_lists.h"
#include "core/codes/layer_slots.h"
#include "core/codes/material_values.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// Each value serves both as the alert number given to ALERT and as the status CODCHK returns.
enum Problem : int32_t {
    kBadStrapping = 491,
    kNoTrussType = 475,
    kRoofTrussOutsideCeiling = 498,
    kNoSteelGauge = 443,
};
// A text number for messageText, not a status; a bad name is reported as 3000 + slot.
constexpr int32_t kBadName = 1601;
enum List : int32_t { kConstructionTypes = 414, kWallFrameTypes = 429, kSteelGauges = 431, kStructureTypes = 470,
                      kTrussTypes = 471 };
// Compared with the first character of the code, where 2 is a ceiling and 1 a wall; the assembly
// kind passed to NCALLAY numbers these two the other way round.
constexpr int32_t kCeilingConstruction = 2;
constexpr float kLeastResistivity = 1.0e-6f;
constexpr float kDefaultRidgeBoard = 50.8f;

bool userMaterial(const Chars<8>& code) { return code.view() == kUserMaterial; }

// A "UserDef " material keeps its resistivity, raised to the least one.
void userResistivity(int32_t i, int32_t j, LayerMaterial m, LayerReal value) {
    if (userMaterial(CODAT2.uCodID(i, j, m)) && CODAT1.uCodRel(i, j, value) < kLeastResistivity) {
        CODAT1.uCodRel(i, j, value) = kLeastResistivity;
    }
}

// Complements userResistivity: for a given material only one of the two acts, so calling both is
// harmless. Whatever resistivity was stored for a library material is overwritten.
void libraryResistivity(int32_t i, int32_t j, LayerMaterial m, LayerReal value) {
    if (!userMaterial(CODAT2.uCodID(i, j, m))) {
        CODAT1.uCodRel(i, j, value) = materialResistivity(CODAT2.uCodID(i, j, m).view());
    }
}

void showAlert(int32_t problem, int32_t value) {
    // ALERT gets a local copy, so an answer written there does not reach the caller's value.
    int32_t answer = value;
    ALERT(problem, kAlertOk, answer);
}

class SlotCheck {
public:
    SlotCheck(int32_t slot, int32_t& status)
        : i_(slot), status_(status), code_(CODAT2.uStrCd(slot).view()), construction_(digitValue(code_[0])) {}

    void run() {
        if (std::string_view("1234").find(code_[0]) == std::string_view::npos || code_[1] != '1') {
            // For example, a bad name in slot 4 gives 3004. The return below leaves the layers of
            // that slot unchecked and unrepaired.
            status_ = 3000 + i_;
            const std::string line = composeLine(messageText(kBadName), {i_, code_});
            COREMB(line);
            ROUTSTR(line);
            return;
        }
        if (tracing()) {
            ROUTSTR(composeLine("(a,a,1x,a,i4)", {"===---> Code Type: ", listItemText(kConstructionTypes, construction_),
                                                  code_, slotLayers(i_)}));
        }
        // Has to precede the layer loop, because checkLayer replaces out-of-range types and the
        // count would then miss them.
        countBadTypes();
        // Covers every layer position of the slot, not just the slotLayers(i_) in use that
        // countBadTypes looks at.
        for (int32_t j = 1; j <= static_cast<int32_t>(codeLayers); ++j) checkLayer(j);
    }

private:
    void countBadTypes() {
        int32_t bad = 0;
        std::string types;
        for (int32_t j = 1; j <= slotLayers(i_); ++j) {
            const int32_t t = CODAT1.uCodInt(i_, j, kLayerTypeWord);
            types += composeLine("(i4)", {t});
            if (t < 1 || t > 6) ++bad;
        }
        if (bad == 0) return;
        // Two bad types in slot 5 give 5002.
        status_ = 1000 * i_ + bad;
        ROUTSTR(composeLine("(a,a,a)", {" At least one layer type is below 1 or above 6, code ", code_, types}));
    }

    void checkLayer(int32_t j) {
        const int32_t t = CODAT1.uCodInt(i_, j, kLayerTypeWord);
        if (t < kWoodFramedLayer || t > kInsulationLayer) {
            CODAT1.uCodInt(i_, j, kLayerTypeWord) = kUndefinedLayer;
        } else if (t == kStrappingLayer) {
            strapping(j);
        } else if (t == kWoodFramedLayer || t == kSteelFramedLayer) {
            framed(j, t);
        } else {
            uniform(j);
        }
    }

    void strapping(int32_t j) {
        int32_t error = 0;
        // Strapping dimensions are reported but not repaired, unlike those of framed layers. Each
        // short one is traced, while error keeps only the last: if thickness and spacing both
        // fail, the alert receives the index of kSpacing.
        for (const LayerReal k : {kThickness, kMemberWidth, kSpacing, kCavityThickness}) {
            if (CODAT1.uCodRel(i_, j, k) < 0.009f) {
                error = k;
                ROUTSTR(composeLine("(a,i3)", {" 491 error Strapping", static_cast<int32_t>(k)}));
            }
        }
        userResistivity(i_, j, kCavityMaterial, kCavityResistivity);
        userResistivity(i_, j, kLayerMaterial, kResistivity);
        if (error != 0) {
            showAlert(kBadStrapping, error);
            status_ = kBadStrapping;
            ROUTSTR(composeLine("(a,a,i4)", {" 491 error Code=", code_, i_}));
        }
        libraryResistivity(i_, j, kLayerMaterial, kResistivity);
        libraryResistivity(i_, j, kCavityMaterial, kCavityResistivity);
    }

    void framed(int32_t j, int32_t t) {
        int32_t error = 0;
        if (t == kWoodFramedLayer) {
            userResistivity(i_, j, kLayerMaterial, kResistivity);
            // Structure type 2 needs a truss type of at least 2, and truss type 3 is accepted only
            // when the code starts with '2'.
            if (CODAT1.uCodInt(i_, j, kStructureType) == 2) {
                const int32_t truss = CODAT1.uCodInt(i_, j, kTrussType);
                if (truss < 2) {
                    error = kNoTrussType;
                } else if (construction_ != kCeilingConstruction && truss == 3) {
                    error = kRoofTrussOutsideCeiling;
                }
            }
        } else {
            // For steel the kStructureType word holds the gauge. A gauge below 2 picks nothing
            // from the list, so the layer must then carry its own kSteelValue of at least 1.0e-6.
            const int32_t gauge = CODAT1.uCodInt(i_, j, kStructureType);
            if (gauge < 2 && CODAT1.uCodRel(i_, j, kSteelValue) < kLeastResistivity) error = kNoSteelGauge;
            ROUTSTR(composeLine("(a,4i4,f8.3)", {"Steel Gauge Feb/00->", i_, j, construction_, gauge,
                                                 CODAT1.uCodRel(i_, j, kSteelValue)}));
        }
        // Dimensions that are zero, negative or tiny become 1.0e-4 without an alert or a change of
        // status, so later arithmetic never meets a zero here.
        for (const LayerReal k : {kThickness, kMemberWidth, kSpacing, kCavityThickness}) {
            if (CODAT1.uCodRel(i_, j, k) < 1.0e-5f) CODAT1.uCodRel(i_, j, k) = 1.0e-4f;
        }
        userResistivity(i_, j, kCavityMaterial, kCavityResistivity);
        if (error != 0) {
            // The alert carries the layer number, where the strapping alert carries the index of
            // the failing value. The repairs below still go ahead after it.
            showAlert(error, j);
            status_ = error;
        }
        if (t == kWoodFramedLayer) {
            libraryResistivity(i_, j, kLayerMaterial, kResistivity);
        } else {
            steelValue(j);
        }
        libraryResistivity(i_, j, kCavityMaterial, kCavityResistivity);
        if (construction_ == kCeilingConstruction && CODAT1.uCodRel(i_, j, kRidgeBoard) < 0.001f) {
            CODAT1.uCodRel(i_, j, kRidgeBoard) = kDefaultRidgeBoard;
        }
        // Traced last, so the output shows the values after repair and lookup.
        if (tracing()) describeFramed(j, t);
    }

    // A steel layer has no member material; a gauge from the list gives its
    // steel thickness.
    void steelValue(int32_t j) {
        CODAT2.uCodID(i_, j, kLayerMaterial).blank();
        const int32_t gauge = CODAT1.uCodInt(i_, j, kStructureType);
        if (gauge >= 2) {
            float thickness = CODAT1.uCodRel(i_, j, kSteelValue);
            // The thickness is stored only when the list text reads cleanly; otherwise the value
            // already in the layer stays.
            if (readListNumbers(kSteelGauges, gauge, "(f5.0)", {thickness}) == format::kOk) {
                CODAT1.uCodRel(i_, j, kSteelValue) = thickness;
            }
        }
        // Steel has no truss, so the word is set to 1, below the 2 from which the wood check
        // counts a truss type.
        CODAT1.uCodInt(i_, j, kTrussType) = int16_t{1};
    }

    void describeFramed(int32_t j, int32_t t) {
        const auto& r = CODAT1;
        if (t == kWoodFramedLayer) {
            ROUTSTR(composeLine("(a,i3,1x,a,1x,a)", {" Layer", j, listItemText(kStructureTypes, r.uCodInt(i_, j, kStructureType)),
                                                     listItemText(kTrussTypes, r.uCodInt(i_, j, kTrussType))}));
        } else {
            ROUTSTR(composeLine("(a,i3,1x,a)", {" Layer", j, listItemText(kSteelGauges, r.uCodInt(i_, j, kStructureType))}));
        }
        ROUTSTR(composeLine("(2(1x,a),6f10.4)", {CODAT2.uCodID(i_, j, kLayerMaterial), CODAT2.uCodID(i_, j, kCavityMaterial),
                                                 r.uCodRel(i_, j, kResistivity), r.uCodRel(i_, j, kThickness),
                                                 r.uCodRel(i_, j, kMemberWidth), r.uCodRel(i_, j, kSpacing),
                                                 r.uCodRel(i_, j, kCavityResistivity), r.uCodRel(i_, j, kCavityThickness)}));
        if (construction_ == 1) {
            ROUTSTR(composeLine("(1x,a,4i4)", {listItemText(kWallFrameTypes, r.uCodInt(i_, j, kFrameType)),
                                               r.uCodInt(i_, j, kCornerStuds), r.uCodInt(i_, j, kTopPlates),
                                               r.uCodInt(i_, j, kIntersectionStuds), r.uCodInt(i_, j, kDoubleFraming)}));
        } else if (construction_ == kCeilingConstruction) {
            ROUTSTR(composeLine("(a,2f8.1)", {" Ridge board, blocking", r.uCodRel(i_, j, kRidgeBoard),
                                              r.uCodRel(i_, j, kBlocking)}));
        }
    }

    void uniform(int32_t j) {
        if (CODAT1.uCodRel(i_, j, kThickness) < 1.0e-5f) CODAT1.uCodRel(i_, j, kThickness) = 1.0e-4f;
        userResistivity(i_, j, kLayerMaterial, kResistivity);
        if (userMaterial(CODAT2.uCodID(i_, j, kLayerMaterial))) return;
        // The thickness passes through a local and is written back, so one set by
        // materialResistivity replaces the stored one. User materials have returned by now and
        // keep their own.
        float thickness = CODAT1.uCodRel(i_, j, kThickness);
        materialResistivity(CODAT2.uCodID(i_, j, kLayerMaterial).view(), thickness);
        CODAT1.uCodRel(i_, j, kThickness) = thickness;
    }

    int32_t i_;
    int32_t& status_;
    std::string_view code_;
    // Initialised from code_, so it must stay declared after it. It may be -1 for a bad first
    // character, but run() returns before using it.
    int32_t construction_;
};

}  // namespace

void CODCHK(int32_t& status) {
    status = 0;
    // Stops at slot 31, since slot 32 is the working slot for expanded library codes.
    const int32_t count = std::clamp<int32_t>(CODAT1.NumCds(), 0, kWorkingSlot - 1);
    codeTrace("(a,i4)", {"Check Wall ceiling floor codes, Total # =", count});
    for (int32_t i = 1; i <= count; ++i) {
        if (CODAT1.NumLay()(i) < 1) continue;
        SlotCheck(i, status).run();
    }
}

}  // namespace ovt
