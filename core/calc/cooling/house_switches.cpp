/*
 * Turns prefixes at the start of four house text fields into the cooling model's run options,
 * which runConstants copies into the run in month 1.
 */
#include "core/calc/cooling/house_switches.h"

#include <string_view>

#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/format/format.h"

namespace ovt::cooling {

namespace {

// A text shorter than the prefix compares unequal, since substr stops at its end.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A value read from the text replaces the default only when positive; an
// unreadable field reads as nothing.
void takePositive(float read, float& value) {
    if (read > 0.0f) value = read;
}

}  // namespace

HouseSwitches houseSwitches() {
    const RawchrRecord& texts = RAWCHR;
    HouseSwitches k;
    bool set = false;
    if (startsWith(texts.MALCTY.view(), "MGAR")) {
        float least = 0.0f;
        float solarWeight = 0.0f;
        // The 4x skips the prefix: least comes from columns 5 to 12, solarWeight from 13 to 20.
        format::read(texts.MALCTY.view(), "(4x,2f8.1)", {least, solarWeight});
        takePositive(least, k.MGARmin);
        takePositive(solarWeight, k.QsMult);
        // Set even when both numbers were rejected, so the prefix still gets its log line.
        set = true;
    }
    if (startsWith(texts.MALPRV.view(), "Eta")) {
        float floor = 0.0f;
        format::read(texts.MALPRV.view(), "(3x,f8.1)", {floor});
        // loadCorrection divides by etaEst floored at EMIN, so a zero must not replace the
        // default.
        takePositive(floor, k.EMIN);
        set = true;
    }
    k.integralDegreeHours = startsWith(texts.MALPC.view(), "OrigEta");
    // Selects ACPOLD in runUnit and makes coolBins take ACFAN off the unit's power.
    k.oldModel = startsWith(QEM002.QemInfo(4).view(), "OLD_");
    if (set || k.integralDegreeHours || k.oldModel) {
        ROUTSTR(composeLine("(a,3f8.3,2l2)", {" Cooling house-text switches: MGAR min, QsMult, EMIN, OrigEta, OLD_",
                                              k.MGARmin, k.QsMult, k.EMIN,
                                              format::Value::logical(k.integralDegreeHours),
                                              format::Value::logical(k.oldModel)}));
    }
    return k;
}

}  // namespace ovt::cooling
