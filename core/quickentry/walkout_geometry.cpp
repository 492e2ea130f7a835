/*
 * Judges whether a walkout basement's dimensions can exist together, and splits its walls and
 * floors into areas. The check works in metres: the minimum sizes first, then a table of rules
 * filtered by walkout type. Values are converted to the user's unit only for the message lines. A
 * silent check ends at the first failure, while one with messages goes on as long as the user
 * answers OK. The area calculation does not run the check, so the caller has to.
 */
#include "core/quickentry/walkout_geometry.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <string>

#include "core/quickentry/model_conventions.h"
#include "core/records/device.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kWalkoutTypes = 4;
constexpr float kSmallestDimension = 0.09f;  // m
constexpr std::size_t kDiagnosticLine = 256;

struct Walkout {
    float L1, L2, L3, L4, d1, d2, d3, d4, d5, H;
};

// One of the tests 2 to 10 of a walkout shape: the test number, the
// numbered format of the two values shown, the alert, the types it applies
// to, the failure and its values.
struct Rule {
    int32_t test;
    int32_t text;
    int32_t alert;
    // Indexed by type - 1: {true, true, false, false} applies the rule to types 1 and 2 only.
    std::array<bool, kWalkoutTypes> types;
    bool (*fails)(const Walkout&);
    // Receives the converted copy, while `fails` receives metres, so the user's unit never affects
    // the verdict.
    std::array<float, 2> (*shown)(const Walkout&);
};

// Tests just the dimensions the type needs to be non-trivial. L3 and L4 are left out for all four
// types, so either may be 0 here. A value of exactly kSmallestDimension passes.
bool tooSmall(int32_t type, const Walkout& w) {
    auto small = [](std::initializer_list<float> values) {
        for (float v : values) {
            if (v < kSmallestDimension) return true;
        }
        return false;
    };
    switch (type) {
    case 1: return small({w.H, w.L1, w.L2, w.d1, w.d2, w.d3, w.d4});
    case 2: return small({w.H, w.L1, w.L2, w.d1, w.d4});
    case 3: return small({w.H, w.L1, w.L2, w.d1, w.d2, w.d5});
    // Stands for type 4, since the caller has already refused types outside 1 to 4.
    default: return small({w.H, w.L1, w.L2, w.d1, w.d5});
    }
}

// Lists the same dimensions in the same order as tooSmall does for the type; the two must change
// together, or the user is shown values other than those tested.
std::string minimumSizeLine(int32_t type, const Walkout& w) {
    switch (type) {
    case 1:
        return composeLine("(' H, L1, L2, d1, d2, d3, d4 =',7F10.2)", {w.H, w.L1, w.L2, w.d1, w.d2, w.d3, w.d4});
    case 2: return composeLine("(' H, L1, L2, d1, d4 =',5F10.2)", {w.H, w.L1, w.L2, w.d1, w.d4});
    case 3: return composeLine("(' H, L1, L2, d1, d2, d5 =',7F10.2)", {w.H, w.L1, w.L2, w.d1, w.d2, w.d5});
    default: return composeLine("(' H, L1, L2, d1, d5 =',7F10.2)", {w.H, w.L1, w.L2, w.d1, w.d5});
    }
}

constexpr int32_t kMinimumSizeAlert = 1076;
constexpr std::array<bool, kWalkoutTypes> kAllTypes{true, true, true, true};

// Tests 2 to 10 in the order they run.
const std::array<Rule, 9> kRules{{
    {2, 2194, 1070, kAllTypes, [](const Walkout& w) { return w.H < w.d1; },
     [](const Walkout& w) { return std::array{w.H, w.d1}; }},
    {3, 2195, 1070, {true, true, false, false}, [](const Walkout& w) { return w.H < w.d4; },
     [](const Walkout& w) { return std::array{w.H, w.d4}; }},
    {4, 2196, 1070, {true, false, true, false}, [](const Walkout& w) { return w.H < w.d2; },
     [](const Walkout& w) { return std::array{w.H, w.d2}; }},
    {5, 2197, 1070, {true, false, false, false}, [](const Walkout& w) { return w.H < w.d3; },
     [](const Walkout& w) { return std::array{w.H, w.d3}; }},
    {6, 2198, 1071, {false, false, true, true}, [](const Walkout& w) { return w.H < w.d5 + w.d1; },
     [](const Walkout& w) { return std::array{w.H, w.d5 + w.d1}; }},
    {7, 2199, 1071, {false, false, true, false}, [](const Walkout& w) { return w.H < w.d5 + w.d2; },
     [](const Walkout& w) { return std::array{w.H, w.d5 + w.d2}; }},
    {8, 2200, 1072, kAllTypes, [](const Walkout& w) { return w.L1 <= w.L3; },
     [](const Walkout& w) { return std::array{w.L1, w.L3}; }},
    {9, 2201, 1073, {false, true, false, true}, [](const Walkout& w) { return w.L1 <= w.L4; },
     [](const Walkout& w) { return std::array{w.L1, w.L4}; }},
    {10, 2202, 1074, {false, true, false, true}, [](const Walkout& w) { return w.L1 <= w.L4 + w.L3; },
     [](const Walkout& w) { return std::array{w.L1, w.L4 + w.L3}; }},
}};

// |iTyp|, or 0 where that does not exist.
int32_t walkoutType(int32_t iTyp) {
    // The absolute value of the smallest int32_t does not fit the type, so std::abs must not see
    // it; the 0 returned instead is refused by typeInRange.
    return iTyp == std::numeric_limits<int32_t>::min() ? 0 : std::abs(iTyp);
}

// The box appears for silent calls as well: iTyp -5 becomes type 5 and is reported as 5.
bool typeInRange(int32_t type) {
    if (type >= 1 && type <= kWalkoutTypes) return true;
    COREMB(composeLine("(a,i5,a)", {"TESTWALKOUT argument iTyp =", type, "  is out of range 1...4 (Interface Error)"}));
    return false;
}

// The walkout in the user's length unit, converted once for every line of
// a check.
class ShownValues {
public:
    explicit ShownValues(const Walkout& w) : w_(w) {}
    const Walkout& get() {
        // WALKFEET divides in place, so a second pass over the same copy would turn 2.4384 m,
        // shown as 8 ft, into about 26.
        if (!converted_) {
            WALKFEET(w_.L1, w_.L2, w_.L3, w_.L4, w_.d1, w_.d2, w_.d3, w_.d4, w_.d5, w_.H);
            converted_ = true;
        }
        return w_;
    }

private:
    Walkout w_;
    bool converted_ = false;
};

// Reports a broken rule with the line `describe` writes; false when the
// tests are to end.
template <typename Describe>
bool report(int32_t test, int32_t alert, Describe describe, bool silent, int32_t& status) {
    // Returns before `describe` runs, so a silent check neither converts values nor composes a
    // line.
    if (silent) {
        status = test;
        return false;
    }
    std::string line = describe();
    if (line.size() > kDiagnosticLine) line.resize(kDiagnosticLine);
    // Adds up over the tests reported: failures of tests 2 and 8 give 10, the same as test 10
    // alone, so with messages on the status does not identify a single test.
    status += test;
    ROUTSTR(line);
    REPTCHC.MSGTXT.assign(trimmed(line));
    int32_t answer = 0;
    ALERT(alert, -kAlertOkCancel, answer);
    // Only answer 1 lets the caller go on to the next test.
    return answer == 1;
}

}  // namespace

void WALKFEET(float& L1, float& L2, float& L3, float& L4, float& d1, float& d2, float& d3, float& d4, float& d5,
              float& H) {
    // Metric houses keep their metres, so the message lines show the values unchanged.
    if (RAWDAT.GenDes(126) < 2) return;
    for (float* v : {&L1, &L2, &L3, &L4, &d1, &d2, &d3, &d4, &d5, &H}) *v /= kMetresPerFoot;
}

}  // namespace ovt

void TESTWALKOUT(const int32_t& iTyp, const float& L1, const float& L2, const float& L3, const float& L4,
                 const float& d1, const float& d2, const float& d3, const float& d4, const float& d5, const float& H,
                 int32_t& status) {
    using namespace ovt;
    const int32_t type = walkoutType(iTyp);
    status = 0;
    if (!typeInRange(type)) {
        status = kWalkoutTypeOutOfRange;
        return;
    }
    // Type 0 has already been refused, so this is true just for the negative types.
    const bool silent = iTyp < 1;
    const Walkout w{L1, L2, L3, L4, d1, d2, d3, d4, d5, H};
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,i4,10f10.4)", {"TESTWALKOUT", iTyp, L1, L2, L3, L4, d1, d2, d3, d4, d5, H}));
    }
    ShownValues shown(w);
    auto sizes = [&] { return minimumSizeLine(type, shown.get()); };
    // When the user answers OK to the size message, report returns true and the rules below still
    // run.
    if (tooSmall(type, w) && !report(1, kMinimumSizeAlert, sizes, silent, status)) return;
    for (const Rule& rule : kRules) {
        if (!rule.types[std::size_t(type - 1)] || !rule.fails(w)) continue;
        auto values = [&] {
            const std::array<float, 2> v = rule.shown(shown.get());
            return composeLine(messageText(rule.text), {v[0], v[1]});
        };
        if (!report(rule.test, rule.alert, values, silent, status)) return;
    }
}

// Checks the type but not the dimensions: an L4 greater than L1, for instance, would give a
// negative floor area. In every type areas 1 to 3 add up to the whole wall, 2 * H * (L1 + L2), and
// areas 4 and 5 to L1 * L2; a changed formula must keep both sums.
void WALKAREA(const int32_t& iTyp, const float& L1, const float& L2, const float& L3, const float& L4,
              const float& d1, const float& d2, const float& d3, const float& d4, const float& d5, const float& H,
              float* area, int32_t& status) {
    using namespace ovt;
    const int32_t type = walkoutType(iTyp);
    if (!typeInRange(type)) {
        status = kWalkoutTypeOutOfRange;
        return;
    }
    auto a = [area](int k) -> float& { return area[k - 1]; };  // numbered 1 to 5
    // Types 1 and 2 set no area 3, and types 1 and 3 no area 5; those stay 0.
    for (int k = 1; k <= kWalkoutAreas; ++k) a(k) = 0.0f;
    switch (type) {
    case 1: {
        const float depths = d1 + d2 + d3 + d4;
        // With L1 10, L2 8, L3 4, H 2.4 and d1 to d4 of 2, 1, 1, 2, depths is 6 and this gives 3.2
        // + 25.2 = 28.4; area 2 is 58, together 86.4 = 4.8 * 18.
        a(1) = (2 * H - d1 - d4) * L3 + (L1 + L2 - L3) * (2 * H - depths / 2);
        a(2) = (d1 + d4) * L3 + depths * L2 / 2 + (L1 - L3) * depths / 2;
        a(4) = L1 * L2;
        break;
    }
    case 2:
        a(2) = (d1 + d4) * (L1 + L2 + L3 - L4) / 2;
        // Takes what area 2 leaves of the whole wall, so area 2 has to be computed first.
        a(1) = 2 * H * (L1 + L2) - a(2);
        a(4) = (L1 - L4) * L2;
        a(5) = L4 * L2;
        break;
    case 3:
        a(1) = 2 * d5 * (L1 + L2);
        a(2) = 2 * d1 * L3 + (d1 + d2) * (L1 + L2 - L3);
        a(3) = (L1 + L2 + L3) * (H - d1 - d5) + (L1 + L2 - L3) * (H - d2 - d5);
        a(4) = L1 * L2;
        break;
    default:
        a(1) = (2 * L1 + L2 - 2 * L4) * d5;
        a(2) = (L1 + L2 + L3 - L4) * d1;
        // With L1 10, L2 8, L3 2, L4 4, H 2.5, d1 1 and d5 0.5 this is 40 + 12 + 12 = 64; with
        // areas 1 and 2 at 10 and 16 the wall comes to 90 = 5 * 18.
        a(3) = (2 * L4 + L2) * H + (2 * L3 + L2) * (H - d1 - d5) + (L1 - L3 - L4) * (2 * H - d1 - 2 * d5);
        a(4) = (L1 - L4) * L2;
        a(5) = L4 * L2;
    }
    status = 0;
}
