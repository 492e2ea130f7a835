/*
 * Clears the typed mark of an exposed floor whose area matches the garage's. The model and the
 * base and upgrade case images are each copied into a GarageFloor, so that one test serves all
 * three, and each is judged on its own values: one may lose its mark while another keeps it.
 */
#include "core/house/garage_floor_marks.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/records/case_images.h"
#include "core/records/qem001.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr std::size_t kUnits = 6, kGarage = 8, kGarageFloor = 34;
constexpr std::size_t kAttachedWidth = 15, kAttachedDepth = 16, kExposedFloor = 59;
constexpr int32_t kMetric = 1, kGarageIncluded = 1, kFloorExposed = 2, kTyped = 1;
constexpr float kSameArea = 0.05f;  // m2, the generator's rule for a value of its own

// What the test reads of the model or of a case image.
struct GarageFloor {
    // ofModel and ofImage fill these members by position, so a change of order here must be made
    // in both; two swapped integers would still compile.
    int32_t units, garage, floorOverGarage;
    float attachedWidth, attachedDepth, exposedFloor;
    int32_t mark;
};

GarageFloor ofModel() {
    const Qem001Record& m = QEM001;
    return {m.QemOpt(kUnits),         m.QemOpt(kGarage),         m.QemOpt(kGarageFloor),       m.QemRel(kAttachedWidth),
            m.QemRel(kAttachedDepth), m.QemRel(kExposedFloor),   m.QemRelFlg(kExposedFloor)};
}

GarageFloor ofImage(std::size_t c) {
    return {caseOption(c, kUnits),         caseOption(c, kGarage),        caseOption(c, kGarageFloor),
            caseValue(c, kAttachedWidth),  caseValue(c, kAttachedDepth),  caseValue(c, kExposedFloor),
            caseValueFlag(c, kExposedFloor)};
}

bool garageAreaMarkedTyped(const GarageFloor& g) {
    if (g.garage != kGarageIncluded || g.floorOverGarage != kFloorExposed || g.mark != kTyped) return false;
    // The areas are in the house's units, so the difference is converted before the comparison. In
    // square feet, 400.4 against 20 x 20 differs by 0.4, about 0.037 m2, and still counts as the
    // same area.
    const float toSquareMetres = g.units == kMetric ? 1.0f : kSquareMetresPerSquareFoot;
    return std::fabs(g.exposedFloor - g.attachedWidth * g.attachedDepth) * toSquareMetres <= kSameArea;
}

}  // namespace

// Only the mark changes, not the area. A second call finds nothing to do, since a mark of 0 fails
// the test.
void forgetGarageFloorMarks() {
    if (garageAreaMarkedTyped(ofModel())) QEM001.QemRelFlg(kExposedFloor) = 0;
    for (const std::size_t c : {kBaseCase, kUpgradeCase})
        if (garageAreaMarkedTyped(ofImage(c))) setCaseValueFlag(c, kExposedFloor, 0);
}

}  // namespace ovt
