#include "core/quickentry/ceiling_height_check.h"

#include <algorithm>
#include <string>

#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kTooLowMessage = 1579;
constexpr int32_t kCaptionMessage = 10005;
constexpr int32_t kHighestCeiling = 241;
constexpr int32_t kLengthLabel = 1;  // UNTLBL pair of lengths
constexpr float kToleranceMetres = 1.0f;

float rel(int32_t n) { return QEM001.QemRel(n); }

// The floor header above the foundation, kept in metres.
float basementHeader(bool metric) {
    return metric ? rel(130) : rel(130) / kMetresPerFoot;
}

// The height from the foundation's lowest floor (or grade) to the top of
// the first storey's floor: foundation walls counted and the header.
float foundationPart(bool metric) {
    const int32_t kind = qem::foundationKind(QEM001.QemOpt(7));
    if (kind == qem::kFullBasementKind || kind == qem::kShallowBasementKind) {
        return rel(176) + basementHeader(metric);
    }
    if (kind >= qem::kFirstWalkoutKind) {
        // Walkouts counted from the lowest grade: a walkout of kind 2 or 4
        // (QemOpt(82) = 2) has its floor at grade on the low side.
        float h = rel(234) + basementHeader(metric);
        if (QEM001.QemOpt(82) != 2) {
            float lowest = std::min(rel(235), rel(236));
            if (QEM001.QemOpt(81) == 1) lowest = std::min({lowest, rel(237), rel(238)});
            h -= lowest;
        }
        return h;
    }
    if (kind == qem::kCrawlSpaceKind && qem::yes(QEM001.QemOpt(29))) return rel(178);
    return 0.0f;
}

std::string lengthLabel(bool metric) {
    return std::string(trimmed(REPTCHC.UNTLBL(metric ? 1 : 2, kLengthLabel).view().substr(0, 3)));
}

// A highest ceiling the user typed is told of and corrected; one the user
// did not type is the house's own height, which the correction only brings
// up to date, without a word of a ceiling no one entered.
void correct(float entered, float computed, bool metric) {
    const bool typed = QEM001.QemRelFlg(kHighestCeiling) == 1;
    if (typed) {
        const std::string label = lengthLabel(metric);
        const std::string text = composeLine(messageText(kTooLowMessage), {entered, label, computed, label});
        CAPMB(messageText(kCaptionMessage), text);
        ROUTSTR(text);
    }
    QEM001.QemRel(kHighestCeiling) = computed;
    if (DEVICE.IODFLT(43) == 0) {
        ECODAT.CaseRel(1, kHighestCeiling) = computed;
        ECODAT.CaseRel(2, kHighestCeiling) = computed;
        DEVICE.CALDON = 1;
    } else if (typed) {
        COREMB(composeLine("(a,2f10.3,L4)", {" HHCeil xxx=", entered, computed, format::Value::logical(metric)}));
    }
}

}  // namespace

float qem::houseHeight(bool metric) {
    // Only the storeys the model has: a height kept from a storey model
    // with more storeys is no part of the house.
    const int32_t storeys = storeysOfModel(QEM001.QemOpt(3));
    float height = 0.0f;
    for (int32_t k = 0; k < storeys; ++k) height += rel(180 + k);
    const float headers = rel(131) * float(storeys - 1);
    return height + foundationPart(metric) + (metric ? headers : headers / kMetresPerFoot);
}

}  // namespace ovt

void CHECK_CEILING_HT(const int32_t& show, const float& height, float& total, int32_t& ok) {
    using namespace ovt;
    const float entered = height;  // the caller may pass the model's own element
    const bool metric = qem::metricModel();
    const float h = qem::houseHeight(metric);
    total = h;
    ROUTSTR(composeLine("(a,i3,9f10.3)", {" Check_Ceiling_Ht", qem::storeysOfModel(QEM001.QemOpt(3)), rel(180),
                                          rel(181), rel(182), rel(176), rel(130), rel(131), h, total, entered}));
    const float tolerance = metric ? kToleranceMetres : kToleranceMetres / kMetresPerFoot;
    ok = h - entered > tolerance ? 0 : 1;
    if (ok == 0 && show != 0) correct(entered, h, metric);
}
