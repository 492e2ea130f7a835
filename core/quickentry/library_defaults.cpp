#include "core/quickentry/library_defaults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/crawl_space_floor.h"
#include "core/quickentry/equipment_reactions.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/library_record_map.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/device.h"
#include "core/records/librec.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr std::string_view kLibraryCodeAlphabet = "0123456789ABCDEFGH";
constexpr int32_t kNoFlatRoofAlert = 942;
constexpr int32_t kNoSlopedRoofAlert = 943;
constexpr int32_t kFloorAboveCode = 8;  // QemCod(8), the floor above a crawl space
constexpr float kRsiPerR = 0.1761101f;
constexpr float kRPerRsi = 5.678263f;
// A record's length of this or less (in metres) is not given: the model
// keeps its own, as it keeps its storey dimensions.
constexpr float kLeastGivenLength = 0.001f;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }
int32_t libOpt(int32_t n) { return LIBREC1.LibOpt(n); }
int32_t libFnd(int32_t c, int32_t j) { return LIBREC1.LibFnd(c, j); }
Chars<10>& libCode(int32_t k) { return LIBREC2.LIBSTR(k); }

// The model's code LIBSTR(k) is copied to, where the record gives one.
void takeLibraryCode(int32_t k) {
    if (const int32_t m = qem::libraryCodeModelCode(k); m != 0) QEM002.QemCod(m) = libCode(k);
}

enum class Kind { None, Temperature, Resistance };

Kind kindOf(int32_t n) {
    if (n >= 1 && n <= 3) return Kind::Temperature;
    if (n == 4 || n == 7 || n == 12 || n == 13 || n == 16) return Kind::Resistance;
    return Kind::None;
}

// The record's values, converted to the model's units.
struct WorkingCopy {
    std::array<float, 68> W{};     // W(1..67)
    std::array<float, 25> F{};     // F(i, j) at 5(j - 1) + i - 1
    float ponyHeight = qem::kDefaultPonyHeightMetres;

    float& fnd(int32_t i, int32_t j) { return F[std::size_t(5 * (j - 1) + i - 1)]; }
};

float temperature(float v, bool toMetric) {
    const float t = toMetric ? (v - 32.0f) / 1.8f : v * 1.8f + 32.0f;
    return std::fabs(t) < 0.02f ? 0.0f : t;
}

WorkingCopy workingCopy() {
    WorkingCopy w;
    for (int32_t n = 1; n <= 67; ++n) w.W[std::size_t(n)] = LIBREC1.LibRel(n);
    for (int32_t i = 1; i <= 5; ++i) {
        for (int32_t j = 1; j <= 5; ++j) w.fnd(i, j) = LIBREC1.LibFndRel(i, j);
    }
    const bool modelImperial = opt(6) == 2 || opt(6) == 3;
    if (modelImperial) w.ponyHeight /= kMetresPerFoot;
    auto convertByKind = [&w](bool toMetric) {
        for (int32_t n = 1; n <= 20; ++n) {
            float& v = w.W[std::size_t(n)];
            if (kindOf(n) == Kind::Temperature) v = temperature(v, toMetric);
            if (kindOf(n) == Kind::Resistance) v *= toMetric ? kRsiPerR : kRPerRsi;
        }
    };
    const int32_t recordUnits = libOpt(20);
    if (recordUnits == 2 || recordUnits == 3) {
        for (int32_t n : {6, 9, 14, 15, 17, 18, 19, 20}) w.W[std::size_t(n)] *= kMetresPerFoot;
        for (int32_t n = 21; n <= 40; ++n) w.W[std::size_t(n)] *= kMetresPerFoot;
        w.W[51] *= kMetresPerFoot / 12.0f;
        w.W[52] *= kMetresPerFoot / 12.0f;
        if (!modelImperial) {
            convertByKind(true);
            w.W[65] *= kMetresPerFoot;
            w.W[66] *= kMetresPerFoot;
            for (float& f : w.F) f *= kRsiPerR;
            opt(6) = 1;
        }
    } else {
        if (modelImperial) {
            convertByKind(false);
            w.W[65] /= kMetresPerFoot;
            w.W[66] /= kMetresPerFoot;
            for (float& f : w.F) f /= kRsiPerR;
        } else {
            opt(6) = 1;
        }
        w.W[51] *= 0.001f;
        w.W[52] *= 0.001f;
    }
    return w;
}

void applyFlatCeiling(const WorkingCopy& w) {
    opt(15) = libOpt(3);
    opt(16) = libOpt(4);
    if (libOpt(4) == 2) libCode(qem::kFlatCeilingLibraryCode).assign(qem::kNoCode);
    rel(104) = w.W[4];
    rel(120) = w.W[5];
    rel(121) = w.W[6];
}

void applySlopedCeiling(const WorkingCopy& w) {
    opt(39) = libOpt(5);
    opt(40) = libOpt(6);
    if (libOpt(6) == 2) libCode(qem::kSlopedCeilingLibraryCode).assign(qem::kNoCode);
    rel(105) = w.W[7];
    rel(122) = w.W[8];
    rel(123) = w.W[9];
}

void applyCeilings(const WorkingCopy& w) {
    if (!qem::halfStoreyChosen()) opt(27) = qem::builtCeilingType();
    // The flat ceiling is the record's whatever the ceiling type: a half
    // storey's attic has one above its sloped ceilings, and the one all
    // sloped ceilings leave out is what a later change of the ceiling type
    // or of the storeys brings into use, the record's as on the house made
    // new with that choice, not the default house's attic.
    applyFlatCeiling(w);
    if (opt(27) != qem::kAllFlatCeilings) applySlopedCeiling(w);
}

void applyBasement(WorkingCopy& w, int32_t c) {
    opt(72) = libFnd(c, 1);
    opt(69) = libFnd(c, 2);
    opt(21) = libFnd(c, 3);
    opt(22) = libFnd(c, 4);
    rel(107) = rel(170) = w.fnd(c, 1);
    QEM002.QemCod(4) = libCode(qem::basementWallLibraryCode(c));
    opt(73) = libFnd(c, 5);
    opt(74) = libFnd(c, 6);
    rel(89) = rel(171) = w.fnd(c, 2);
    if ((c == qem::kWalkoutColumn && opt(81) == 2) || opt(83) == 2) {
        opt(75) = libFnd(c, 7);
        opt(76) = libFnd(c, 8);
        rel(90) = rel(172) = w.fnd(c, 3);
        QEM002.QemCod(11) = libCode(qem::ponyWallLibraryCode(c));
        rel(96) = w.ponyHeight;
    } else {
        opt(75) = opt(76) = 1;
        rel(90) = rel(172) = 0.0f;
        QEM002.QemCod(11).assign(qem::kNoCode);
        rel(96) = 0.0f;
    }
    opt(54) = libFnd(c, 9);
    rel(72) = rel(173) = w.fnd(c, 4);
    QEM002.QemCod(27) = libCode(qem::floorHeaderLibraryCode(c));
    QEM002.QemCod(17) = libCode(qem::floorHeaderLibraryCode(c));
    opt(52) = libFnd(c, 10);
    opt(51) = libFnd(c, 11);
    opt(68) = 2;
    opt(53) = 2;
    rel(71) = rel(174) = w.fnd(c, 5);
    QEM002.QemCod(10) = libCode(qem::slabLibraryCode(c));
}

bool crawlSpace(int32_t type) { return type >= 7 && type <= 9; }

void applyFoundation(WorkingCopy& w) {
    rel(96) = 0.0f;
    const int32_t type = opt(7);
    if (type == 10) {
        const int32_t c = qem::kSlabColumn;
        opt(52) = libFnd(c, 10);
        opt(51) = libFnd(c, 11);
        opt(68) = libFnd(c, 9);
        opt(53) = libFnd(c, 8);
        rel(71) = rel(174) = w.fnd(c, 5);
        QEM002.QemCod(10) = libCode(44);
    } else if (crawlSpace(type)) {
        const int32_t c = qem::kCrawlSpaceColumn;
        opt(21) = libFnd(c, 1);
        opt(22) = libFnd(c, 2);
        rel(107) = rel(170) = w.fnd(c, 1);
        QEM002.QemCod(4) = libCode(qem::kCrawlSpaceWallLibraryCode);
        opt(52) = libFnd(c, 10);
        opt(51) = libFnd(c, 11);
        opt(68) = libFnd(c, 9);
        opt(53) = libFnd(c, 8);
        rel(71) = rel(174) = w.fnd(c, 5);
        QEM002.QemCod(10) = libCode(43);
        opt(71) = libFnd(c, 12);
        rel(88) = rel(171) = w.fnd(c, 2);
        QEM002.QemCod(kFloorAboveCode) = libCode(qem::kCrawlSpaceFloorLibraryCode);
    } else if (type >= 1 && type <= 6) {
        applyBasement(w, std::min(type, 3));
    }
}

// The efficiency of the record's heating system, the entry of the list the
// Mechanicals page shows beside its fuel: the one the page shows with that
// entry, which is the efficiency of the equipment the house generator
// builds for it (gas, oil and propane entries come in pairs of one
// equipment type, so entry t is type (t + 1) / 2, not type t).
float heatingEfficiency(int32_t fuel, int32_t system) {
    const int32_t position = qem::positionOfFuel({fuel, opt(156)});
    return position < 0 ? 0.0f : qem::heatingEfficiencyOf(position, system);
}

// The energy factor of the record's water heater, the one the Mechanicals
// page sets for that entry beside its fuel, as the wizard takes it; the
// generator's own factor of the kind is its rating's (0.72 for a gas
// tankless coil, where the page sets 0.48). 0 for a fuel the page does not
// list.
float hotWaterFactor(int32_t fuel, int32_t system) {
    const int32_t position = qem::positionOfFuel({fuel, opt(157)});
    return position < 0 ? 0.0f : qem::energyFactorOnChoice(position, system).value_or(0.0f);
}

void applySystems(const WorkingCopy& w) {
    const int32_t a = libOpt(15) < 1 ? 5 : libOpt(15);
    if (a == 1) {
        opt(28) = 1;
        rel(5) = w.W[64];
        rel(6) = 0.0f;
        rel(4) = 0.0f;
    }
    opt(23) = a;
    for (int32_t k = 0; k < 4; ++k) opt(10 + k) = libOpt(16 + k);
    rel(11) = heatingEfficiency(opt(10), opt(11));
    rel(12) = hotWaterFactor(opt(12), opt(13));
}

void applyHalfStorey(const WorkingCopy& w) {
    for (int32_t n = 62; n <= 64; ++n) rel(n) = w.W[std::size_t(n + 3)];
}

void applyRecord(int32_t function) {
    const std::string_view title = trimmed(LIBREC2.LibTtl.view());
    std::string name(title);
    if (title.size() < 2 && LIBREC2.LibTtl(1) == ' ') name = "unNamed record";
    // The title names the record, not who entered the house: the house's
    // "Entered By" (BLDNAM) stays as the user left it, empty for a new house.
    if (function == 1) {
        ROUTSTR(composeLine("(I4,' Record =',A,'  Year Ending',I5)", {function, name, libOpt(1)}));
    }
    WorkingCopy w = workingCopy();
    const auto& W = w.W;
    if (LIBREC1.LibRel(1) > 0.1f) rel(7) = W[1];
    if (LIBREC1.LibRel(2) > 0.1f) rel(8) = W[2];
    if (LIBREC1.LibRel(3) > 0.1f) rel(10) = W[3];
    opt(108) = libOpt(2);
    applyCeilings(w);
    applyHalfStorey(w);
    opt(48) = libOpt(21);
    opt(17) = libOpt(8);
    opt(18) = libOpt(9);
    if (libOpt(8) == 2) libCode(3).assign(qem::kNoCode);
    rel(106) = W[12];
    opt(41) = libOpt(10);
    rel(116) = W[13];
    QEM001.DFLTD01(1, 11) = W[14];
    QEM001.DFLTD01(2, 11) = W[15];
    applyFoundation(w);
    opt(19) = libOpt(13);
    opt(20) = libOpt(14);
    rel(101) = W[16];
    QEM001.DFLTD01(1, 12) = W[18];
    QEM001.DFLTD01(2, 12) = W[17];
    QEM001.DFLTD01(3, 11) = W[19];
    QEM001.DFLTD01(3, 12) = W[20];
    float shares = 0.0f;
    for (int32_t k = 0; k < 6; ++k) {
        rel(124 + k) = W[std::size_t(58 + k)] * 0.01f;
        shares += rel(124 + k);
    }
    if (opt(37) == 7 && shares < 0.1f) opt(37) = 2;
    for (int32_t i = 1; i <= 10; ++i) {
        for (int32_t k = 1; k <= 3; ++k) {
            const float v = W[std::size_t(10 * (k + 1) + i)];
            if (v > kLeastGivenLength) QEM001.DFLTD01(k, i) = v;
        }
    }
    QEM001.DFLTD01(1, 13) = QEM001.DFLTD01(1, 3) - 0.6f;
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,13f8.1)", {"Qem DFLTD01(1,1..13)", QEM001.DFLTD01(1, 1), QEM001.DFLTD01(1, 2),
                                           QEM001.DFLTD01(1, 3), QEM001.DFLTD01(1, 4), QEM001.DFLTD01(1, 5),
                                           QEM001.DFLTD01(1, 6), QEM001.DFLTD01(1, 7), QEM001.DFLTD01(1, 8),
                                           QEM001.DFLTD01(1, 9), QEM001.DFLTD01(1, 10), QEM001.DFLTD01(1, 11),
                                           QEM001.DFLTD01(1, 12), QEM001.DFLTD01(1, 13)}));
    }
    rel(130) = W[51];
    // A header between storeys of no height would be a main wall of no
    // area, which the house check drops, moving the storey wall above into
    // its place under the header's code: a record without that height (a
    // new record's) leaves the model's.
    if (W[52] > kLeastGivenLength) rel(131) = W[52];
    for (int32_t k = 1; k <= qem::kCopiedLibraryCodes; ++k) {
        // The record's code for that place is its crawl-space slab's: a
        // crawl space keeps the floor above it of its own column.
        if (qem::libraryCodeModelCode(k) == kFloorAboveCode && crawlSpace(opt(7))) continue;
        takeLibraryCode(k);
    }
    qem::takeSharedFoundationLength();
    applySystems(w);
    std::fill(QEM001.QemRelFlg.begin(), QEM001.QemRelFlg.end(), I4(0));
    std::fill(QEM001.QemOptFlg.begin(), QEM001.QemOptFlg.end(), I4(0));
    for (int32_t n = 45; n <= 59; ++n) rel(n) = 0.0f;
    int32_t ignored = 0;
    qem::check(CHK_GEODEF, ignored);
    qem::keepSelectors();
    // The floor above a crawl space as its page works it out of its
    // insulation choice, over the geometry just given.
    if (crawlSpace(opt(7))) qem::takeCrawlSpaceFloorOfChoice();
    opt(65) = 1;
    opt(63) = 1;
}

// Ceiling type 12: the library's roof of a ceiling whose area was entered
// but that has no roof type.
void fillMissingRoofs() {
    WorkingCopy w = workingCopy();
    if (opt(27) != qem::kCeilingsFromDetails) return;
    int32_t message = 0;
    if (opt(15) < 2 && rel(57) > 0.1f) {
        applyFlatCeiling(w);
        message = kNoFlatRoofAlert;
    }
    if (opt(39) < 2 && rel(58) > 0.1f) {
        applySlopedCeiling(w);
        message = kNoSlopedRoofAlert;
    }
    if (message == 0) return;
    int32_t answer = 0;
    ALERT(message, kAlertOk, answer);
}

// A ceiling's roof type and insulation choice, its value's element and the
// quick-entry operation that works the value out of its code.
struct CeilingSlots {
    int32_t roof, insulation, value, operation;
};
constexpr CeilingSlots kFlatCeilingSlots{15, 16, 104, 16}, kSlopedCeilingSlots{39, 40, 105, 17};
// The first roof types the page lists after N/A: attic/gable for the flat
// ceiling, cathedral for the sloped ones.
constexpr int32_t kFirstFlatRoof = 2, kFirstSlopedRoof = 4;
constexpr int32_t kCodeEntryInsulation = 1;  // the entry that keeps the ceiling's code

bool noRoofType(const CeilingSlots& c) { return opt(c.roof) < 2; }

void firstRoofKeepingCode(const CeilingSlots& c, int32_t roof) {
    opt(c.roof) = roof;
    opt(c.insulation) = kCodeEntryInsulation;
    int32_t ignored = 0;
    qem::operation(c.operation, ignored);
}

// The values of the foundation pages whose composite marks the library
// defaults clear with the values they give.
constexpr std::array<int32_t, 7> kFoundationValues = {71, 72, 88, 89, 90, 96, 107};

bool codeChecked(int32_t k) {
    if (k == 1) return libOpt(4) == 12 || libOpt(4) < 1;
    if (k == 2) return libOpt(6) == 12 || libOpt(6) < 1;
    if (k == 3) return libOpt(8) < 2;
    if (k == 7) return libOpt(11) < 2;
    return k == 5 || k == 6 || (k >= 10 && k <= 19);
}

bool badCode(int32_t k) {
    const std::string_view code = trimmed(libCode(k).view());
    const int32_t expected = qem::libraryCodeLength(k);
    if (int32_t(code.size()) != expected) return true;
    if (code.find_first_not_of(kLibraryCodeAlphabet) != std::string_view::npos) return true;
    return expected == 10 && code[0] != qem::libraryCodeFirstCharacter(k);
}

}  // namespace

bool qem::libraryRecordGiven() { return libOpt(1) > 0; }

void qem::giveCalledCeilingsRoofs() {
    const bool flat = flatCeilingInUse() && noRoofType(kFlatCeilingSlots);
    const bool sloped = calledCeilings().sloped && noRoofType(kSlopedCeilingSlots);
    if (!flat && !sloped) return;
    if (!libraryRecordGiven()) {
        if (flat) firstRoofKeepingCode(kFlatCeilingSlots, kFirstFlatRoof);
        if (sloped) firstRoofKeepingCode(kSlopedCeilingSlots, kFirstSlopedRoof);
        return;
    }
    const WorkingCopy w = workingCopy();
    if (flat) {
        applyFlatCeiling(w);
        // The code of a code entry is the record's insulation, not the code
        // the ceiling held while out of use (houses saved all sloped hold
        // the default house's attic there).
        if (libOpt(4) == kCodeEntryInsulation) takeLibraryCode(qem::kFlatCeilingLibraryCode);
    }
    if (sloped) applySlopedCeiling(w);
}

void qem::takeRecordFoundation() {
    if (libraryRecordGiven()) {
        WorkingCopy w = workingCopy();
        applyFoundation(w);
    } else {
        defaultHouseFoundation();
    }
    for (int32_t n : kFoundationValues) QEM001.QemRelFlg(n) = 0;
    if (crawlSpace(opt(7))) takeCrawlSpaceFloorOfChoice();
}

void qem::halfStoreyDefaults() {
    const WorkingCopy w = workingCopy();
    if (w.W[67] <= 0.0f) return;
    applyHalfStorey(w);
    for (int32_t n = 62; n <= 64; ++n) QEM001.QemRelFlg(n) = 0;
}

}  // namespace ovt

void CHKLIBSTR(int32_t& bad) {
    using namespace ovt;
    bad = 0;
    for (int32_t k = 1; k <= qem::kCopiedLibraryCodes; ++k) {
        if (!codeChecked(k) || !badCode(k)) continue;
        const std::string_view code = trimmed(libCode(k).view());
        COREMB(composeLine("(3i5,2x,2a)", {k, k, int32_t(code.size()), "Bad LIBSTR = ", std::string(code)}));
        bad = k;
        return;
    }
}

void QEMDFLT(const int32_t& function, int32_t& status) {
    using namespace ovt;
    const int32_t f = function;
    status = 0;
    switch (f) {
    case 1: {
        int32_t bad = 0;
        CHKLIBSTR(bad);
        if (bad != 0) {
            status = bad;
            COREMB("Library failure - Load a good one");
            return;
        }
        applyRecord(f);
        break;
    }
    case 2: applyRecord(f); break;
    case 3: fillMissingRoofs(); break;
    case 4:
        COREMB("Library Default Function #4 is disabled - Who calls ?");
        status = f;
        break;
    default: status = f; break;
    }
}
