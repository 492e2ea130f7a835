/*
 * Reduces the plan to one rectangle, either solved from its area and perimeter or scaled from its
 * width and depth, and stores the result in the model as well as in the arguments. A pair that
 * fits no rectangle returns early with the arguments for width, depth and area unchanged.
 */
#include "core/quickentry/generator/footprint.h"

#include <cmath>
#include <optional>

#include "core/quickentry/footprint_dimensions.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/units/length_constants.h"

namespace ovt::generator {

void FootPrint(float shape, float& width, float& depth, float& area, int32_t& status) {
    Qem001Record& m = QEM001;
    status = 0;
    if (m.QemOpt(80) == 1) {
        const float a = m.QemRel(92);
        const float p = m.QemRel(93);
        // The model is in metres here; the pair is judged, and named, in
        // the units the house was described in.
        const bool metric = qem::metricModel();
        const float toUnits = metric ? 1.0f : kFeetPerMetre;
        const float units = p * toUnits, squareUnits = a * toUnits * toUnits;
        const std::optional<float> root = qem::rectangleRoot(units, squareUnits);
        if (!root) {
            status = kNoRectangle;
            COREMB(qem::noRectangleText(units, squareUnits, metric));
            return;
        }
        // The root is a length, so one division brings it back to metres. Perimeter 36 and area 80
        // give a root of 4, hence depth 10 and width 8; depth is the longer side.
        const float s = *root / toUnits;
        depth = (p + s) / 4.0f;
        width = (p - s) / 4.0f;
    } else {
        const bool walkoutPlan = m.QemOpt(81) != 0;
        const float planWidth = walkoutPlan ? m.QemRel(231) : m.QemRel(1);
        const float planDepth = walkoutPlan ? m.QemRel(230) : m.QemRel(2);
        const float scale = std::sqrt(shape);
        width = scale * planWidth;
        depth = scale * planDepth;
    }
    area = width * depth;
    m.QemRel(97) = width;
    m.QemRel(98) = depth;
}

}  // namespace ovt::generator
