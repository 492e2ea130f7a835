/*
 * Converts a house footprint between two sides and an area with its perimeter, both ways, through
 * one factor that scales the sides for the plan shape. DIMENSIONSF sorts the function number into
 * a family, turns some away on walkout foundations, computes in place through its reference
 * arguments and ends with a test for short sides. Foundation, unit system, plan shape and default
 * sides are read from the shared QEM001 record, so these must be set before a call. Failures come
 * back in the status, and some functions also show a box.
 */
#include "core/quickentry/footprint_dimensions.h"

#include <array>
#include <cmath>
#include <string>

#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kNoRectangleMessage = 2193;
constexpr int32_t kShortSidesMessage = 2205;
constexpr int32_t kShortSidesFromAreaMessage = 2206;
constexpr int32_t kLargestAreaMessage = 2213;
constexpr int32_t kFoundationTypeList = 545;
constexpr int32_t kAspectFunction = 9;

// What rounding a measured square's perimeter to a tenth and its area to a
// whole unit can add to its area, in the house's units: the perimeter's
// half tenth, P x 0.05 / 8, and the area's half unit.
constexpr float kPerimeterRounding = 0.05f, kAreaRounding = 0.5f;
// Pairs of the unit labels: lengths, areas.
constexpr int32_t kLengthLabel = 1, kAreaLabel = 2;

// Share of the enclosing rectangle a plan covers, by n = (corners - 2) / 2.
constexpr std::array<float, 5> kFillRatio = {1.0f, 0.90f, 0.85f, 0.82f, 0.80f};

enum class Family { Area, Sides, Aspect, Unknown };

// The range test comes before the parity test, so 0, negative numbers and 10 upwards are Unknown
// and not taken as odd or even functions.
Family familyOf(int32_t function) {
    if (function == kAspectFunction) return Family::Aspect;
    if (function < 1 || function > 8) return Family::Unknown;
    return function % 2 == 1 ? Family::Area : Family::Sides;
}

// Functions 3, 4, 7 and 8 report a failure through the status alone.
bool interactive(int32_t function) {
    return function == 1 || function == 2 || function == 5 || function == 6 || function == kAspectFunction;
}

bool walkoutFoundation() {
    const int32_t type = QEM001.QemOpt(7);
    return type >= 3 && type <= 6;
}

// A plan shape beyond the table is the rectangle, as the data fix makes it.
int32_t cornersOf(int32_t shape) {
    // Codes 3 and 4 give 6 and 8 corners, and codes 5 to 8 give 6, 8, 10 and 12, so 3 and 5 share
    // a fill ratio, as do 4 and 6.
    if (shape < 3 || shape > 8) return 4;
    if (shape <= 4) return 2 * shape;
    return 2 * shape - 4;
}

std::string unitLabel(bool metric, int32_t pair) {
    return std::string(trimmed(REPTCHC.UNTLBL(metric ? 1 : 2, pair).view()));
}

void tell(int32_t function, const std::string& text) {
    if (interactive(function)) COREMB(text);
}

// The largest area a footprint of the default footprint's aspect encloses
// with this perimeter, and the diagnostics of a perimeter too short for the
// area.
void fitAspect(int32_t function, float& width, float& depth, float area, float perimeter, int32_t& status) {
    // The tenth added to both perimeter and area gives some slack, so a near-square pair is not
    // refused for rounding. At zero or above, the caller's sides stay as they are.
    const float d = (perimeter + 0.1f) * (perimeter + 0.1f) - 16.0f * (area + 0.1f);
    ROUTSTR(composeLine("(a,9f10.2)", {" DIMENSIONSFun #", perimeter, area, width, depth, d}));
    if (d >= 0.0f) return;
    // The floor of 0.1 keeps the division by depth below from meeting zero when no default sides
    // are set.
    width = std::max(QEM001.QemRel(1).get(), 0.1f);
    depth = std::max(QEM001.QemRel(2).get(), 0.1f);
    if (QEM001.QemOpt(6) >= 2) {
        width *= kFeetPerMetre;
        depth *= kFeetPerMetre;
    }
    const float ratio = width / depth;
    // Half the perimeter is depth x (ratio + 1), so w is the depth and w x ratio the width. With
    // ratio 1.5 and perimeter 40, w is 8, the area 96 and the figure shown 95, cut to a whole
    // number and lowered by one.
    const float w = (perimeter / 2.0f) / (ratio + 1.0f);
    const float largest = std::trunc(w * ratio * w) - 1.0f;
    const std::string text = composeLine(messageText(kLargestAreaMessage),
                                         {listItemText(kFoundationTypeList, QEM001.QemOpt(7)), perimeter, area, largest});
    COREMB(text);
    ROUTSTR(text);
    status = kAspectFunction;
    ROUTSTR(composeLine("(a,4i3,9f10.2)", {" DIMENSIONSFun #", function, QEM001.QemOpt(5), QEM001.QemOpt(6),
                                           QEM001.QemOpt(84), perimeter, area, width, depth, QEM001.QemRel(92),
                                           QEM001.QemRel(93), QEM001.QemRel(97), QEM001.QemRel(98), d}));
}

}  // namespace

float qem::planShapeFactor() {
    const int32_t shape = QEM001.QemOpt(5);
    const int32_t row = (cornersOf(shape) - 2) / 2;
    if (row < 1 || row > int32_t(kFillRatio.size())) {
        ROUTSTR(composeLine("(a,i9)", {" Plan shape outside the table, taken as a rectangle:", shape}));
        return 1.0f;
    }
    // The root is taken because the factor multiplies both sides: the area then shrinks by the
    // full ratio, the perimeter by its root only.
    return std::sqrt(kFillRatio[std::size_t(row - 1)]);
}

std::optional<float> qem::rectangleRoot(float perimeter, float area) {
    // For perimeter 40, area 96 gives d = 64 and root 8. Area 100.4 lies 0.4 above the square's
    // 100, within the allowed 0.75, and gives root 0; area 101 lies 1.0 above and gives nothing.
    const float d = perimeter * perimeter - 16.0f * area;
    if (d >= 0.0f) return std::sqrt(d);
    const float aboveSquare = -d / 16.0f;
    if (aboveSquare <= perimeter * kPerimeterRounding / 8.0f + kAreaRounding) return 0.0f;
    return std::nullopt;
}

std::string qem::noRectangleText(float perimeter, float area, bool metric) {
    return composeLine(messageText(kNoRectangleMessage),
                       {perimeter, unitLabel(metric, kLengthLabel), area, unitLabel(metric, kAreaLabel)});
}

void qem::footprint(int32_t function, R4& width, R4& depth, R4& area, R4& perimeter, int32_t& status) {
    // The conversion works on plain floats, and all four are written back whatever the status, so
    // a failed call stores the values it left unchanged.
    float w = width, d = depth, a = area, p = perimeter;
    DIMENSIONSF(function, w, d, a, p, status);
    width = w;
    depth = d;
    area = a;
    perimeter = p;
}

}  // namespace ovt

void DIMENSIONSF(const int32_t& function, float& width, float& depth, float& area, float& perimeter,
                 int32_t& status) {
    using namespace ovt;
    status = 0;
    const Family family = familyOf(function);
    // The family test matters here: 0 and negative numbers are also below 5, but must go on to the
    // box for unknown functions.
    if (walkoutFoundation() && function <= 4 && (family == Family::Area || family == Family::Sides)) {
        // A walkout's footprint comes from its own dimensions; these
        // functions cannot work for it, and the caller learns so.
        status = function;
        ROUTSTR(composeLine("(a,4i3,4f10.2)", {"DIMENSIONSF - ILL call: Walkout and iFun < 5.", function,
                                               QEM001.QemOpt(5), QEM001.QemOpt(6), status, perimeter, area, width,
                                               depth}));
        return;
    }
    // Leaves with status 0, before the short-side test.
    if (walkoutFoundation() && family == Family::Aspect) return;

    const bool metric = QEM001.QemOpt(6) == 1;
    const float smallestSide = metric ? 1.0f : kFeetPerMetre;
    switch (family) {
    case Family::Area: {
        const float f = qem::planShapeFactor();
        // A 10 by 10 plan with six corners has area 90 and perimeter about 37.9.
        area = width * depth * f * f;
        perimeter = 2.0f * (width + depth) * f;
        break;
    }
    case Family::Sides: {
        const float f = qem::planShapeFactor();
        if (const std::optional<float> s = qem::rectangleRoot(perimeter, area)) {
            // Dividing by f turns the scaled sides back into those of the enclosing rectangle. The
            // longer side goes to depth: 12 wide by 8 deep, converted to area and perimeter and
            // back, returns as 8 wide by 12 deep.
            depth = (perimeter + *s) / (4.0f * f);
            width = (perimeter - *s) / (4.0f * f);
        } else {
            tell(function, qem::noRectangleText(perimeter, area, metric));
            status = function;
        }
        break;
    }
    case Family::Aspect:
        fitAspect(function, width, depth, area, perimeter, status);
        break;
    case Family::Unknown:
        COREMB(composeLine("(a,i3)", {" ILL DIMENSIONSF call #", function}));
        break;
    }

    // Runs after each family, on given sides as well as computed ones. An Area call with a short
    // side therefore returns its area and perimeter along with a nonzero status.
    if (width < smallestSide || depth < smallestSide) {
        const std::string text =
            function == 2 ? composeLine(messageText(kShortSidesFromAreaMessage), {perimeter, area, width, depth})
                          : composeLine(messageText(kShortSidesMessage), {width, depth});
        tell(function, text);
        status = function;
    }
}
