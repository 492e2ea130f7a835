// The checks of the quick-entry model that compare choices with each other:
// the ceiling type against the roof types, the attached garage against the
// house, the storey and foundation height defaults, the code strings and the
// walkout geometry.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/storey_choices.h"
#include "core/quickentry/storey_heights.h"
#include "core/quickentry/walkout_geometry.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt::qem {
namespace {

constexpr int32_t kNoFlatRoofAlert = 942;
constexpr int32_t kNoSlopedRoofAlert = 943;
constexpr int32_t kMissingRoofAlert = 944;
constexpr int32_t kGarageTooLargeAlert = 946;
constexpr int32_t kHouseTooSmallAlert = 947;
constexpr int32_t kGarageRemovedAlert = 949;
constexpr int32_t kGarageReasons = 948;
constexpr int32_t kWalkoutKindAlert = 1077;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

int32_t alert(int32_t number) {
    int32_t answer = 0;
    ALERT(number, kAlertOk, answer);
    return number;
}

// The alert with item `reason` of the garage reasons below its lines.
int32_t alertWithReason(int32_t number, int32_t reason) {
    Chars<64> label{};
    int32_t item = reason;
    GETTGL(kGarageReasons, item, label);
    REPTCHC.MSGTXT.assign(trimmed(label.view()));
    int32_t answer = 0;
    ALERT(number, -kAlertOk, answer);
    return number;
}

// A ceiling the ceiling type leaves out has no roof, and of insulation the
// one entry the Building Envelope page lists for no roof ("None", choice 1),
// as the page leaves it when N/A is chosen. A typical level kept there is
// no entry of that list: leaving the page, or generating the house, would
// give the ceiling another code though nobody changed it.
void noRoof(int32_t roofType, int32_t insulation) {
    opt(roofType) = 1;
    opt(insulation) = 1;
}

int32_t ceilingMessage() {
    const bool noFlat = opt(15) < 2, noSloped = opt(39) < 2;
    if (opt(27) == kCeilingsFromDetails) {
        const float flat = rel(57), sloped = rel(58);
        if (flat * sloped > 0.01f) return noFlat || noSloped ? kMissingRoofAlert : 0;
        if (flat > 0.1f) return noFlat ? kNoFlatRoofAlert : 0;
        if (sloped > 0.1f && noSloped) return kNoSlopedRoofAlert;
        return 0;
    }
    const CalledCeilings called = calledCeilings();
    if (called.flat && called.sloped) return noFlat || noSloped ? kMissingRoofAlert : 0;
    if (called.flat) {
        if (noFlat) return kNoFlatRoofAlert;
        noRoof(39, 40);
        return 0;
    }
    if (noSloped) return kNoSlopedRoofAlert;
    // A half storey's attic has a flat ceiling above its sloped ones: the
    // house builder shows and keeps its roof type and insulation.
    if (!flatCeilingInUse()) noRoof(15, 16);
    return 0;
}

// Code lengths checked by the code-string check (0: not checked).
constexpr std::array<int32_t, 32> kCodeLengths = {10, 10, 10, 10, 0,  0,  0,  10, 10, 5,  10, 10, 3, 10, 10, 3,
                                                  10, 10, 10, 10, 10, 10, 10, 10, 10, 0,  0,  0,  0, 0,  0,  0};

}  // namespace

void ceilingType(int32_t& status) {
    const int32_t message = ceilingMessage();
    if (message != 0) status = alert(message);
    if (opt(135) < 1) {
        constexpr int32_t kHighestStoreyModel = 5;  // three storeys, the page's last floors choice
        opt(135) = firstFloorsChoiceOf(std::clamp<int32_t>(opt(3), 1, kHighestStoreyModel));
        opt(136) = storeyModelOf(opt(135))->halfStorey;
    }
}

void garage(int32_t& status) {
    if (opt(8) != 1) return;
    const float attachedWidth = rel(15), attachedDepth = rel(16);
    int32_t reason = 0;
    if (rel(13) < attachedWidth) {
        status = alert(kGarageTooLargeAlert);
    } else if (rel(1) < attachedWidth) {
        status = alert(kHouseTooSmallAlert);
    } else if (rel(14) < attachedDepth) {
        status = alert(kGarageTooLargeAlert);
    } else if (rel(2) < attachedDepth) {
        status = alert(kHouseTooSmallAlert);
    } else if (opt(7) >= 3 && opt(7) <= 6) {
        reason = 3;
    } else if (opt(7) > 6 && opt(34) == 1) {
        reason = 4;
    } else {
        for (int32_t n = 45; n <= 56; ++n) {
            if (QEM001.QemRelFlg(n) != 0) reason = 5;
        }
    }
    if (reason == 0) return;
    status = alertWithReason(kGarageRemovedAlert, reason);
    opt(8) = 2;
}

void heightDefaults(bool resetEntered) {
    constexpr std::array<float, 10> kBuiltIn = {0.6f, 1.2f, 1.9f, 2.46f, 2.46f, 2.46f, 1.3f, 1.3f, 1.3f, 0.6f};
    for (int32_t i = 1; i <= 10; ++i) {
        if (QEM001.DFLTD01(1, i) < 0.01f) QEM001.DFLTD01(1, i) = kBuiltIn[std::size_t(i - 1)];
    }
    auto D = [](int32_t i) { return float(QEM001.DFLTD01(1, i)); };
    float a = 0.0f, b = 0.0f, c = 0.0f, e = 0.0f;
    const int32_t type = opt(7);
    const bool pony = opt(83) == 2;
    if (type == 2 || (type == 1 && pony)) {
        a = D(9);
        b = D(2) + a;
        if (pony) e = std::max(a - 0.3f, 0.0f);
    } else if (type == 1) {
        a = D(10);
        b = D(3) + a;
    } else if (type >= 7 && type <= 9) {
        c = D(1);
    }
    // A storey the storey model does not have has no default height.
    auto storey = [&D](int32_t n) {
        const int32_t row = storeyRow(opt(3), n);
        return row != 0 ? D(row) : 0.0f;
    };
    const std::array<float, 7> heights = {a, b, c, e, storey(180), storey(181), storey(182)};
    const float toUnits = opt(6) == 1 ? 1.0f : kFeetPerMetre;
    for (int32_t k = 0; k < 7; ++k) rel(183 + k) = heights[std::size_t(k)] * toUnits;
    if (!resetEntered) return;
    for (int32_t k = 0; k < 7; ++k) {
        rel(176 + k) = rel(183 + k);
        QEM001.QemRelFlg(176 + k) = 0;
    }
    rel(96) = rel(186);
    QEM001.QemRelFlg(96) = 0;
}

void codeStrings() {
    for (int32_t k = 1; k <= 32; ++k) {
        int32_t length = kCodeLengths[std::size_t(k - 1)];
        if (k == 4 && (opt(7) < 7 || opt(7) > 9)) length = 6;
        if (length == 0) continue;
        Chars<10>& code = QEM002.QemCod(k);
        if (k == 16 && code.view().substr(0, 3) == "N/A") continue;
        int32_t failing = 0;
        for (int32_t n = 1; n <= length; ++n) {
            if (kCodeAlphabet.find(code(std::size_t(n))) == std::string_view::npos) failing = n;
        }
        if (failing == 0) continue;
        const std::string line =
            composeLine("(a,2i5,2x,a)", {"CHK basement string#", k, failing, std::string(code.view())});
        DBGMB(line);
        ROUTSTR(line);
        code.assign(kNoCode);
    }
}

void walkout(int32_t& status) {
    if (opt(7) < 3 || opt(7) > 6) return;
    const int32_t upper = opt(82), side = opt(81);
    if (upper < 1 || upper > 2 || side < 1 || side > 2) {
        status = alert(kWalkoutKindAlert);
        return;
    }
    const int32_t kind = upper == 1 ? (side == 1 ? 1 : 3) : (side == 1 ? 2 : 4);
    // The check takes metres; the model is in the user's units here.
    const float toMetres = opt(6) == 1 ? 1.0f : kMetresPerFoot;
    std::array<float, 10> m{};
    for (int32_t k = 0; k < 10; ++k) m[std::size_t(k)] = rel(230 + k) * toMetres;
    TESTWALKOUT(kind, m[0], m[1], m[2], m[3], m[5], m[6], m[7], m[8], m[9], m[4], status);
}

}  // namespace ovt::qem
