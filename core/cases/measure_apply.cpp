// Applying one conservation measure: its fields of the upgrade image go into
// the working case, a value together with its entry flag where the value
// can be entered by the user. The lists carry more than the flags compare
// (the air-tightness measure also carries the as-operated fields).
#include <cstdint>

#include "core/cases/case_memory_steps.h"
#include "core/cases/memtran.h"
#include "core/quickentry/fuel_choices.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::case_memory {
namespace {

constexpr int32_t kFoundationTypeOption = 7;

// Holds no data: the methods read and write the global records, so one constexpr instance serves
// the whole file. Source and target use the same element number, so a list of numbers fully
// describes a measure.
struct FromUpgrade {
    void opt(int32_t n) const { QEM001.QemOpt(n) = ECODAT.CaseOpt(kUpgradeSlot, n); }
    void opts(int32_t first, int32_t last) const {
        for (int32_t n = first; n <= last; ++n) opt(n);
    }
    void rel(int32_t n) const { QEM001.QemRel(n) = ECODAT.CaseRel(kUpgradeSlot, n); }
    void rels(int32_t first, int32_t last) const {
        for (int32_t n = first; n <= last; ++n) rel(n);
    }
    // Value and flag must travel together; a value taken alone would sit beside the working case's
    // old flag and be read as entered, or not entered, wrongly.
    void relWithFlag(int32_t n) const {
        rel(n);
        QEM001.QemRelFlg(n) = ECODAT.CaseRelFlg(kUpgradeSlot, n);
    }
    void optFlag(int32_t n) const { QEM001.QemOptFlg(n) = ECODAT.CaseOptFlg(kUpgradeSlot, n); }
    void code(int32_t n) const { QEM002.QemCod(n) = ECODAT.CaseCod(kUpgradeSlot, n); }
};

constexpr FromUpgrade take{};

// The detail block is eight values, both ends included: measure 2 passes 134 and gets 134 to 141,
// measure 3 starts at 142 and measure 4 at 150. The blocks adjoin, so a longer range would
// overwrite the next measure's details.
void ceilingOrWall(int32_t value, int32_t firstDetail, int32_t option1, int32_t option2, int32_t option3,
                   int32_t code) {
    take.relWithFlag(value);
    take.rels(firstDetail, firstDetail + 7);
    take.opt(option1);
    take.opt(option2);
    take.opt(option3);
    take.code(code);
}

void foundation() {
    // The type comes from the working case, not from the upgrade image, and none of the copies
    // below writes option 7, so the branches stay consistent throughout.
    const int32_t type = QEM001.QemOpt(kFoundationTypeOption);
    take.opt(51);
    take.opt(52);
    // This test has no upper limit, unlike the branches below: a type of 10 takes 53 and 68 but
    // enters neither branch.
    if (type > 6) {
        take.opt(53);
        take.opt(68);
    }
    take.relWithFlag(71);
    take.code(10);
    take.rels(222, 229);
    if (type >= 1 && type <= 6) {
        for (const int32_t n : {21, 22, 69, 72, 73, 74}) take.opt(n);
        take.relWithFlag(89);
        take.relWithFlag(107);
        take.code(4);
        // Two groups of eight, 198 to 205 and 206 to 213. The flags compare them separately and
        // may pass over one that the user entered in both cases; here both are copied regardless.
        take.rels(198, 213);
        take.opt(54);
        take.relWithFlag(72);
        take.code(27);
        take.rels(214, 221);
        // Types 1 and 2 keep their wall choice in option 83, types 3 to 6 in option 81. The choice
        // is read from the working case and is not copied here, so type 4 with option 81 equal to
        // 2 takes the second wall's fields.
        const int32_t wallChoice = type <= 2 ? 83 : 81;
        if (QEM001.QemOpt(wallChoice) == 2) {
            take.opt(75);
            take.opt(76);
            take.relWithFlag(90);
            take.code(11);
            take.rels(214, 221);
        }
    } else if (type >= 7 && type <= 9) {
        take.opt(21);
        take.opt(22);
        take.opt(71);
        take.relWithFlag(88);
        take.relWithFlag(107);
        take.code(4);
        take.code(8);
        take.rels(198, 213);
    }
}

void exposedFloors() {
    take.relWithFlag(73);
    take.code(28);
    take.opt(77);
    take.rels(158, 165);
}

// The whole-house window choice, then the table of one facade.
void windows(int32_t facade) {
    // The whole-house fields are copied on each call, so applying a single facade also changes the
    // choice shared by the other three.
    take.rel(101);
    take.opt(19);
    take.opt(20);
    take.code(5);
    take.optFlag(1);
    for (int32_t j = 1; j <= 10; ++j) {
        for (int32_t k = 1; k <= 4; ++k) {
            QEM001.WinOpt(facade, k, j) = ECODAT.CaseWinOpt(kUpgradeSlot, facade, k, j);
            QEM001.WinRel(facade, k, j) = ECODAT.CaseWinRel(kUpgradeSlot, facade, k, j);
        }
        QEM002.WinCod(facade, j) = ECODAT.CaseWinCod(kUpgradeSlot, facade, j);
    }
}

// Option 152 and values 242 and 243 are not compared by the flags: a difference in them alone does
// not raise this measure, but they follow once it is applied.
void airTightness() {
    take.rels(4, 6);
    take.rels(80, 82);
    take.opts(56, 58);
    for (const int32_t n : {23, 28, 65, 138, 152}) take.opt(n);
    take.rel(242);
    take.rel(243);
}

// Both descriptions of the doors are copied whatever option flag 2 says: choice 41 with value 116,
// and choices 89 to 91 with values 117 to 119.
void doors() {
    take.optFlag(2);
    take.rels(116, 119);
    take.rels(74, 79);
    take.opt(41);
    take.opts(89, 94);
}

// The kind of wood and the fuel shown go with the system where the working
// case or the upgrade burns wood.
void woodOf(const WoodFields& wood) {
    // Reads the working case's fuel, so callers run this before their own copies; a copy that
    // replaced the fuel first would hide that the working case burned wood.
    if (QEM001.QemOpt(wood.fuel) != qem::kWoodFuel && ECODAT.CaseOpt(kUpgradeSlot, wood.fuel) != qem::kWoodFuel)
        return;
    take.opt(wood.kind);
    take.opt(wood.shown);
}

// The heating equipment's model text stays that of the working case.
void heating() {
    woodOf(kHeatingWood);
    for (const int32_t n : {11, 69, 70}) take.rel(n);
    for (const int32_t n : {10, 11, 44, 49, 78}) take.opt(n);
}

void hotWater() {
    woodOf(kHotWaterWood);
    take.rel(12);
    take.opt(12);
    take.opt(13);
}

// Copies the fields of all ventilation kinds, while the flags compare just those that matter for
// the kind in use.
void ventilation() {
    take.rels(108, 115);
    for (const int32_t n : {17, 18, 102, 103}) take.rel(n);
    take.opt(14);
    take.opts(98, 102);
}

void cooling() {
    take.rel(19);
    take.opt(38);
    take.opt(45);
}

void setPoints() {
    const int32_t type = QEM001.QemOpt(kFoundationTypeOption);
    take.rel(7);
    take.rel(10);
    take.opt(29);
    // Basements take both marks and value 8, crawl spaces values 8 and 9; other types keep what
    // they have. The flag pass turns an option 31 other than 1 into 2 in both images, so after it
    // the copy yields 1 or 2.
    if (type >= 1 && type <= 6) {
        take.opt(30);
        take.opt(31);
        take.rel(8);
    } else if (type >= 7 && type <= 9) {
        take.rel(8);
        take.rel(9);
    }
}

}  // namespace

// Changes the working case and leaves both images as they are, so the upgrade image must have been
// saved beforehand. Measures can be applied one after another to build up a partial upgrade; a
// number outside 2 to 17 does nothing and reports nothing.
void applyMeasure(int32_t measure) {
    switch (measure) {
    case 2: ceilingOrWall(104, 134, 15, 16, 110, 1); break;
    case 3: ceilingOrWall(105, 142, 39, 40, 111, 2); break;
    case 4: ceilingOrWall(106, 150, 17, 18, 112, 3); break;
    case 5: foundation(); break;
    case 6: exposedFloors(); break;
    case 7:
    case 8:
    case 9:
    // Measures 7 to 10 become facades 1 to 4: measure 9 gives 9 - 7 + 1 = 3.
    case 10: windows(measure - kFirstWindowMeasure + 1); break;
    case 11: airTightness(); break;
    case 12: doors(); break;
    case 13: heating(); break;
    case 14: hotWater(); break;
    case 15: ventilation(); break;
    case 16: cooling(); break;
    case 17: setPoints(); break;
    default: break;
    }
}

}  // namespace ovt::case_memory
