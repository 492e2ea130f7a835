// The measure flags: which conservation measures differ between the base and
// the upgrade image. Each measure's flag starts at its ECMflags(m), so flags
// the user set stay set, and goes through the comparisons of that measure
// in order; some measures decide their flag outright.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/cases/case_memory_steps.h"
#include "core/cases/memtran.h"
#include "core/quickentry/fuel_choices.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::case_memory {
namespace {

constexpr int32_t kFoundationTypeOption = 7;
constexpr int32_t kUpgradeOption = 66;
constexpr int32_t kMeasuresOption = 67;

int32_t image(int32_t slot, int32_t n) { return ECODAT.CaseOpt(slot, n); }
bool bothImages(int32_t n, int32_t value) { return image(kBaseSlot, n) == value && image(kUpgradeSlot, n) == value; }
bool eitherImage(int32_t n, int32_t value) { return image(kBaseSlot, n) == value || image(kUpgradeSlot, n) == value; }
bool bothValueFlags(int32_t n) {
    return ECODAT.CaseRelFlg(kBaseSlot, n) != 0 && ECODAT.CaseRelFlg(kUpgradeSlot, n) != 0;
}

// The running flag of one measure and its comparisons.
struct Flag {
    int32_t value;

    void O(int32_t n) { CASEDIF(1, n, value); }
    void R(int32_t n) { CASEDIF(2, n, value); }
    void C(int32_t n) { CASEDIF(3, n, value); }
    void R(int32_t first, int32_t last) {
        for (int32_t n = first; n <= last; ++n) R(n);
    }
    // The range, unless the user entered value `entered` in both cases.
    void RUnlessBothEntered(int32_t first, int32_t last, int32_t entered) {
        if (!bothValueFlags(entered)) R(first, last);
    }
};

// Foundation types of QemOpt(7).
bool basementType(int32_t type) { return type >= 1 && type <= 6; }
bool crawlSpaceType(int32_t type) { return type >= 7 && type <= 9; }
bool fullOrShallowBasement(int32_t type) { return type == 1 || type == 2; }

// The second foundation wall is described when the basement's (types 1, 2)
// or the walkout's (types 3 to 6) wall choice QemOpt(83) / QemOpt(81) is 2.
bool secondWallDescribed(int32_t type) {
    const int32_t choice = fullOrShallowBasement(type) ? 83 : 81;
    return QEM001.QemOpt(choice) == 2;
}

void ceilingOrWall(Flag& f, int32_t value, int32_t firstDetail, int32_t option1, int32_t option2,
                   int32_t option3, int32_t code) {
    f.R(value);
    f.R(firstDetail, firstDetail + 7);
    f.O(option1);
    f.O(option2);
    f.O(option3);
    f.C(code);
}

void foundation(Flag& f, int32_t type) {
    f.O(51);
    f.O(52);
    if (type > 6) {
        f.O(53);
        f.O(68);
    }
    f.R(71);
    f.C(10);
    f.RUnlessBothEntered(222, 229, 71);
    if (basementType(type)) {
        for (const int32_t n : {21, 22, 69, 72, 73, 74}) f.O(n);
        f.R(89);
        f.R(107);
        f.C(4);
        f.RUnlessBothEntered(198, 205, 107);
        f.RUnlessBothEntered(206, 213, 89);
        f.O(54);
        f.R(72);
        const int32_t covering = image(kBaseSlot, 54);
        if (!(covering == image(kUpgradeSlot, 54) && (covering == 1 || covering == 5))) f.C(27);
        f.RUnlessBothEntered(214, 221, 72);
        if (secondWallDescribed(type)) {
            f.O(75);
            f.O(76);
            f.R(90);
            f.C(11);
            f.RUnlessBothEntered(214, 221, 90);
        }
    } else if (crawlSpaceType(type)) {
        f.O(21);
        f.O(22);
        f.O(71);
        f.R(88);
        f.R(107);
        f.C(4);
        f.C(8);
        f.RUnlessBothEntered(198, 205, 107);
        f.RUnlessBothEntered(206, 213, 88);
    }
}

void exposedFloors(Flag& f) {
    f.O(77);
    if (!bothImages(77, 1)) {
        f.R(73);
        f.C(28);
    }
    f.RUnlessBothEntered(158, 165, 73);
}

bool facadeDiffers(int32_t i) {
    const EcodatRecord& e = ECODAT;
    constexpr float kTolerance = 0.01f;
    for (int32_t j = 1; j <= 10; ++j) {
        for (int32_t k = 1; k <= 4; ++k) {
            if (e.CaseWinOpt(kBaseSlot, i, k, j) != e.CaseWinOpt(kUpgradeSlot, i, k, j)) return true;
            const float d = e.CaseWinRel(kUpgradeSlot, i, k, j) - e.CaseWinRel(kBaseSlot, i, k, j);
            if (d > kTolerance || d < -kTolerance) return true;
        }
        if (e.CaseWinCod(kBaseSlot, i, j).view() != e.CaseWinCod(kUpgradeSlot, i, j).view()) return true;
    }
    return false;
}

// The facade tables set their own flags; without any, a change of the
// whole-house window choice counts for every facade.
void windows(Array<I4, 32>& flags) {
    for (int32_t i = 1; i <= 4; ++i) {
        I4& flag = flags(kFirstWindowMeasure - 1 + i);
        if (facadeDiffers(i)) flag = 1;
        if (flag != 0) flags(kWindowMeasuresFlag) = 1;
    }
    if (flags(kWindowMeasuresFlag) != 0) return;
    Flag whole{0};
    whole.R(101);
    if (image(kBaseSlot, 19) != 7 && image(kUpgradeSlot, 19) != 7) {
        if (image(kBaseSlot, 19) == 1 || image(kUpgradeSlot, 19) == 1) {
            whole.C(5);
        } else {
            whole.O(19);
            whole.O(20);
        }
    }
    if (whole.value == 0) return;
    for (int32_t m = kFirstWindowMeasure; m <= kLastWindowMeasure; ++m) flags(m) = 1;
    flags(kWindowMeasuresFlag) = 1;
}

// The fireplace damper (QemOpt(138)) is entered with the flue it closes.
void airTightness(Flag& f) {
    for (int32_t i = 4; i <= 6; ++i) {
        f.R(i);
        f.R(i + 76);
        f.O(i + 52);
    }
    f.O(23);
    f.O(28);
    f.O(65);
    f.O(138);
}

// Door details (QemOptFlg(2)) entered in both cases compare the details,
// in one case only they are a difference, in neither the door choice counts.
void doors(Flag& f) {
    const bool base = ECODAT.CaseOptFlg(kBaseSlot, 2) != 0;
    const bool upgrade = ECODAT.CaseOptFlg(kUpgradeSlot, 2) != 0;
    constexpr int32_t kUserDoor = 8;
    if (base && upgrade) {
        f.R(74, 79);
        for (int32_t n = 89; n <= 94; ++n) f.O(n);
        for (int32_t i = 89; i <= 91; ++i) {
            if (bothImages(i, kUserDoor)) f.R(i + 28);
        }
    } else if (base != upgrade) {
        f.value = 1;
    } else {
        f.O(41);
        if (bothImages(41, kUserDoor)) f.R(116);
    }
}

// A wood system's kind of wood and the fuel the page shows for it, which
// price the wood, count where either case burns wood: elsewhere they are
// no part of the system.
void woodOf(Flag& f, const WoodFields& wood) {
    if (!eitherImage(wood.fuel, qem::kWoodFuel)) return;
    f.O(wood.kind);
    f.O(wood.shown);
}

void heating(Flag& f) {
    for (const int32_t n : {11, 69, 70}) f.R(n);
    for (const int32_t n : {10, 11, 44, 49, 78}) f.O(n);
    woodOf(f, kHeatingWood);
}

void hotWater(Flag& f) {
    f.R(12);
    f.O(12);
    f.O(13);
    woodOf(f, kHotWaterWood);
}

int32_t withinOr(int32_t v, int32_t first, int32_t last, int32_t otherwise) {
    return v >= first && v <= last ? v : otherwise;
}

// Ventilation kinds 1 to 5 (1 none, 3 balanced, 4 exhaust only); the
// choices 101 and 102 (1 = the ventilator's rates entered) decide whether
// its rates are compared. An exhaust-only fan counts by its flows and
// rates as a balanced ventilator does.
void ventilation(Flag& f) {
    const int32_t a = withinOr(image(kBaseSlot, 14), 1, 5, 1);
    const int32_t b = withinOr(image(kUpgradeSlot, 14), 1, 5, 1);
    if (a == 1 && b == 1) {
        f.value = 0;
        return;
    }
    if (a != b) {
        f.value = 1;
        return;
    }
    const int32_t v = a == 3 || a == 4 ? 3 : (a == 2 || a == 5) ? 2 : 1;
    if (a == 3 || a == 4) f.R(102, 103);
    if (a == 2 || a == 5) {
        for (const int32_t n : {17, 102, 18, 103}) f.R(n);
    }
    if (v <= 1) return;
    auto ratesEntered = [&f](int32_t choice, int32_t first, int32_t second) {
        const int32_t c = image(kBaseSlot, choice) == 1 ? 1 : 2;
        const int32_t d = image(kUpgradeSlot, choice) == 1 ? 1 : 2;
        if (c != d) {
            f.value = 1;
        } else if (c == 1) {
            f.R(first);
            f.R(second);
        }
    };
    ratesEntered(101, 108, 110);
    if (a > 3) ratesEntered(102, 109, 115);
}

constexpr int32_t kNoCooling = 4;
bool cooled(int32_t slot) { return withinOr(image(slot, 38), 1, 4, kNoCooling) != kNoCooling; }

void cooling(Flag& f) {
    const bool a = cooled(kBaseSlot);
    const bool b = cooled(kUpgradeSlot);
    if (a && b) {
        f.R(19);
        f.O(38);
        f.O(45);
        return;
    }
    f.value = a != b ? 1 : 0;
}

// A basement's or a crawl space's heated mark (QemOpt(29)) and temperature
// (QemRel(8)) count whatever the cooling; a basement's cooled mark only
// where both cases are cooled.
void setPoints(Flag& f, int32_t type) {
    for (const int32_t s : {kBaseSlot, kUpgradeSlot}) {
        if (ECODAT.CaseOpt(s, 31) != 1) ECODAT.CaseOpt(s, 31) = 2;
    }
    f.R(7);
    f.R(10);
    if (basementType(type)) {
        f.O(29);
        if (cooled(kBaseSlot) && cooled(kUpgradeSlot)) f.O(30);
        f.O(31);
        f.R(8);
    } else if (crawlSpaceType(type)) {
        f.O(29);
        f.R(8);
        f.R(9);
    }
}

void runMeasure(Array<I4, 32>& flags, int32_t m, int32_t type) {
    Flag f{flags(m)};
    switch (m) {
    case 2: ceilingOrWall(f, 104, 134, 15, 16, 110, 1); break;
    case 3: ceilingOrWall(f, 105, 142, 39, 40, 111, 2); break;
    case 4: ceilingOrWall(f, 106, 150, 17, 18, 112, 3); break;
    case 5: foundation(f, type); break;
    case 6: exposedFloors(f); break;
    case 11: airTightness(f); break;
    case 12: doors(f); break;
    case 13: heating(f); break;
    case 14: hotWater(f); break;
    case 15: ventilation(f); break;
    case 16: cooling(f); break;
    case 17: setPoints(f, type); break;
    default: return;
    }
    flags(m) = f.value;
}

void traceFlags(const Array<I4, 32>& flags) {
    std::vector<format::Value> items{"ECMflags2"};
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m) {
        items.emplace_back(m);
        items.push_back(format::Value::logical(flags(m) != 0));
    }
    items.emplace_back(kWindowMeasuresFlag);
    items.push_back(format::Value::logical(flags(kWindowMeasuresFlag) != 0));
    const format::Output out = format::write("(a,17(i5,L4))", std::span<const format::Value>(items));
    for (const std::string& line : out.records) ROUTSTR(line);
}

bool anyFlag(const Array<I4, 32>& flags) {
    for (int32_t m = kFirstMeasure; m <= kWindowMeasuresFlag; ++m) {
        if (flags(m) != 0) return true;
    }
    return false;
}

void endUpgrade() {
    if (diagnosticsOn()) COREMB("No Flags set == NoUpgrade");
    QEM001.QemOpt(kUpgradeOption) = 0;
    QEM001.QemOpt(kMeasuresOption) = 0;
    for (const int32_t s : {kBaseSlot, kUpgradeSlot}) {
        ECODAT.CaseOpt(s, kUpgradeOption) = 0;
        ECODAT.CaseOpt(s, kMeasuresOption) = 0;
    }
}

}  // namespace

void flagMeasures(bool clearFirst) {
    Array<I4, 32>& flags = QEM001.ECMflags;
    if (clearFirst) {
        for (int32_t m = kFirstMeasure; m <= kWindowMeasuresFlag; ++m) flags(m) = 0;
    }
    const int32_t type = QEM001.QemOpt(kFoundationTypeOption);
    for (int32_t m = kFirstMeasure; m <= kLastMeasure; ++m) {
        if (m == kFirstWindowMeasure) windows(flags);
        if (m >= kFirstWindowMeasure && m <= kLastWindowMeasure) continue;
        runMeasure(flags, m, type);
    }
    traceFlags(flags);
    if (!anyFlag(flags)) endUpgrade();
}

}  // namespace ovt::case_memory
