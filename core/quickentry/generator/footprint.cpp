#include "core/quickentry/generator/footprint.h"

#include <cmath>

#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::generator {

void FootPrint(float shape, float& width, float& depth, float& area, int32_t& status) {
    Qem001Record& m = QEM001;
    status = 0;
    if (m.QemOpt(80) == 1) {
        const float a = m.QemRel(92);
        const float p = m.QemRel(93);
        const float d = p * p - 16.0f * a;
        if (d < 0.0f) {
            status = kNoRectangle;
            COREMB(composeLine(messageText(kNoRectangle), {p, a}));
            return;
        }
        const float s = std::sqrt(d);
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
