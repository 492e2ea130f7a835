/*
 * Tests one integer or real against its bounds and, on failure, composes a single alert line from
 * a stored message text, the variable's label and the numbers. The flag argument carries the
 * display conversion in and the result out, so a caller must set it again before each test. A
 * failed real test may also leave its value and bounds converted in the caller's variables.
 */
#include "core/cases/range_check.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/records/case_list.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kAlertCaption = 10004;
constexpr int32_t kYearOfStandard = 1581;
constexpr int32_t kIntegerOutOfRange = 1582;
constexpr int32_t kRealOutOfRange = 1583;
constexpr int32_t kYearBuiltVariable = 244;
constexpr std::size_t kLabelWidth = 16;
constexpr int32_t kMetricUnits = 1;

// A number outside the label table gives an empty label instead of an index outside VarNam, so the
// alert still appears.
std::string labelOf(int32_t variable) {
    if (variable < 1 || variable > Pfile1Record::kVariables) return std::string();
    return std::string(trimmed(PFILE1.VarNam(variable).view()));
}

// The real alert's format: small values show one decimal more.
std::string realFormat(float rvalue, float min, float max) {
    std::string format = messageText(kRealOutOfRange);
    // All three numbers must be below 100. Up to three ".1" in the text become ".3", so F8.1 would
    // turn into F8.3, fine enough to show a miss just above the 0.001 tolerance.
    if (rvalue < 100.0f && min < 100.0f && max < 100.0f) {
        std::size_t at = 0;
        for (int k = 0; k < 3; ++k) {
            at = format.find(".1", at);
            if (at == std::string::npos) break;
            format[at + 1] = '3';
            at += 2;
        }
    }
    return format;
}

float displayed(float value, int32_t conversion) {
    if (conversion == kFahrenheitDisplay) return value * 1.8f + 32.0f;
    // Conversion n uses factor 2n, so 3 reads CNVFAC(6); zero must be kept out by the caller.
    return value * CONDAT.CNVFAC(2 * conversion);
}

}  // namespace

std::string rangeAlertCaption() { return std::string(trimmed(messageText(kAlertCaption))); }

void TSVRNG(int32_t kind, int32_t code, int32_t low, int32_t high, float& min, float& max, int32_t ivalue,
            float& rvalue, int32_t& flag) {
    const bool standard = code < 0;
    const int32_t variable = std::abs(code);
    const int32_t conversion = flag;
    std::string line;
    bool failed = false;
    if (kind == kIntegerRangeTest) {
        // Fails without looking at ivalue or the bounds: the caller has already decided.
        if (code == -kYearBuiltVariable) {
            failed = true;
            line = composeLine(messageText(kYearOfStandard), {labelOf(kYearBuiltVariable)});
        } else if (ivalue < low || ivalue > high) {
            failed = true;
            line = composeLine(messageText(kIntegerOutOfRange), {labelOf(variable), ivalue, low, high});
        }
    } else {
        // The tolerance follows the tested value, not the bound: 150 against a maximum of 149.95
        // passes, 90 against 89.95 fails.
        const float tolerance = rvalue < 100.0f ? 0.001f : 0.1f;
        if (min - rvalue > tolerance || rvalue - max > tolerance) {
            failed = true;
            std::string label = labelOf(variable);
            label.resize(kLabelWidth, ' ');
            if (standard) label.replace(0, 3, "Z7K");
            // Chosen before conversion, so the limit of 100 applies to the stored units, not the
            // displayed ones.
            const std::string format = realFormat(rvalue, min, max);
            if (conversion != 0 && DEVICE.IODFLT(27) > kMetricUnits) {
                rvalue = displayed(rvalue, conversion);
                min = displayed(min, conversion);
                max = displayed(max, conversion);
            }
            line = composeLine(format, {std::string_view(label), rvalue, min, max});
        }
    }
    if (failed) CAPMB(rangeAlertCaption(), line);
    flag = failed ? 1 : 0;
}

}  // namespace ovt

void TSVRNG(int32_t* kind, int32_t* code, int32_t* low, int32_t* high, float* min, float* max, int32_t* ivalue,
            float* rvalue, int32_t* flag) {
    // Every pointer is dereferenced, so even the arguments that the chosen kind ignores must point
    // to valid variables.
    ovt::TSVRNG(*kind, *code, *low, *high, *min, *max, *ivalue, *rvalue, *flag);
}
