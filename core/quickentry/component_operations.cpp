// The component operations of the quick-entry model: each picks the code of
// the component a page is editing (from the user's choice, a built-in list
// or the model's code tables) and works out its effective resistance with
// the assembly routines, over a nominal geometry of the house. Results are
// RSI in a metric model, R-values otherwise.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/codes/assembly_resistance.h"
#include "core/codes/foundation_resistance.h"
#include "core/codes/window_values.h"
#include "core/quickentry/header_code_check.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/window_code.h"
#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/librec.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr float kRValuePerRsi = 5.67826f;
constexpr std::string_view kNoWindowCode = "000000";
constexpr int32_t kUserHeaderCodeMessage = 1580;

// Resistances of the foundation insulations offered by the slab, floor and
// exterior wall choices (RSI, entries 1 to 10).
constexpr std::array<float, 10> kInsulationRsi = {1.285f, 1.0526f, 2.1052f, 0.6593f, 1.3186f,
                                                  2.2208f, 0.7625f, 0.7771f, 1.5f, 1.4035f};

// Interior basement insulation codes of choices 4 and above, by section.
// Wood walls (the first section) are batts of rising resistance between
// 38 x 184 mm studs; the RSI 3.87 batt of choice 8 sits between the RSI
// 3.50 and the RSI 4.91 batts, so each choice insulates at least as well as
// the one before it.
constexpr std::array<std::string_view, 6> kInteriorInsulationFirst = {"411101", "411K01", "411201",
                                                                      "411301", "411401", "411501"};
constexpr std::array<std::string_view, 10> kInteriorInsulationOther = {
    "210101", "210K01", "210201", "210211", "210221", "210291", "2102C1", "210271", "210261", "210281"};
// Basement floor header codes of choices 4 and 6 to 10.
constexpr std::array<std::string_view, 6> kHeaderCodes = {"1800000000", "1800100220", "1800200220",
                                                          "1800300220", "1800400220", "1800500220"};
constexpr std::array<std::string_view, 9> kExposedFloorCodes = {"3231004700", "3231104700", "3231K04700",
                                                                "3231204700", "3231304700", "3231404700",
                                                                "3231504700", "3231904700", "3231E04700"};
constexpr std::array<std::string_view, 9> kCrawlFloorCodes = {"3231000600", "3231100600", "3231K00600",
                                                              "3231200600", "3231300600", "3231294600",
                                                              "3231500600", "3231900600", "3231E00600"};

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }
Chars<10>& cod(int32_t n) { return QEM002.QemCod(n); }

bool metric() { return QEM001.QemOpt(6) == 1; }
float inUserUnits(float rsi) { return metric() ? rsi : rsi * kRValuePerRsi; }

bool blank(std::string_view code) { return trimmed(code).empty(); }
bool noCode(std::string_view code) { return code == qem::kNoCode; }
bool hasNul(std::string_view code) { return code.find('\0') != std::string_view::npos; }

// The geometry block the layer routines read: values an operation does not
// set keep what the previous operation left, as the assembly routines
// expect of the block they share.
std::array<float, 10>& geometry() {
    static std::array<float, 10> block{};
    return block;
}

// The nominal footprint inside the walls: A floor area m2, P perimeter m,
// S half the outside perimeter m.
struct Footprint {
    float area, perimeter, halfPerimeter;
};

Footprint nominalFootprint() {
    const bool m = metric();
    const float inset = m ? 0.2f : 0.7f;
    const float w = rel(1) - inset, d = rel(2) - inset;
    return {w * d * (m ? 1.0f : kSquareMetresPerSquareFoot), 2.0f * (w + d) * (m ? 1.0f : kMetresPerFoot),
            (rel(1) + rel(2)) * (m ? 1.0f : kMetresPerFoot)};
}

// A wall area below 5 m2 is replaced by the house's walls of height h.
float wallArea(float entered, float h) {
    const float area = entered * (metric() ? 1.0f : kSquareMetresPerSquareFoot);
    return area < 5.0f ? 2.0f * (nominalFootprint().halfPerimeter - 0.3f) * h : area;
}

// NCALLAY over the block; a result below 0.01 counts as no resistance.
float assemblyRsi(const std::array<int32_t, 7>& descriptor, std::string_view code) {
    std::array<float, 10>& g = geometry();
    NCALLAY(descriptor, g, false, code, "000", std::string(16, ' '));
    return g[2] < 0.01f ? 0.0f : g[2];
}

void setFloorGeometry(const Footprint& fp) {
    std::array<float, 10>& g = geometry();
    g[0] = g[1] = fp.area;
    g[4] = fp.perimeter;
    g[5] = std::sqrt(fp.area);
    g[6] = 0.0f;
}

void setWallGeometry(float area, float h) {
    std::array<float, 10>& g = geometry();
    g[0] = g[1] = area;
    g[3] = h;
    g[4] = area / h;
    g[5] = g[6] = 0.0f;
}

// NBSMLAY over the block with the three foundation codes; result in value 10.
float foundationRsi(const std::array<int32_t, 7>& descriptor, std::string_view wall, std::string_view exterior,
                    std::string_view floor) {
    std::array<int32_t, 10> integers{};
    std::copy(descriptor.begin(), descriptor.end(), integers.begin());
    std::string codes;
    for (std::string_view c : {wall, exterior, floor}) {
        Chars<10> field{};
        field.assign(c);
        codes += field.view();
    }
    NBSMLAY(integers, geometry(), codes, false);
    return std::max(geometry()[9], 0.0f);
}

// The main wall the walls and headers that follow it take their code and
// value from: the library record's while a library dialog is open.
struct ReferenceWall {
    Chars<10> code;
    float rsi;
};

ReferenceWall referenceWall() {
    if (DEVICE.IODFLT(24) >= 1) return {LIBREC2.LIBSTR(3), LIBREC1.LibRel(12)};
    return {cod(3), rel(106)};
}

// Type t of wall list k and its insulation choice i, checked against the
// list's counts and the code table's size.
bool validType(int32_t k, int32_t t, int32_t tableTypes, const Chars<10>& entered) {
    if (t < 1 || t > QEM001.QemLst(k, 1) || t > tableTypes || t >= 16) return false;
    return t != 1 || !(blank(entered.view()) || noCode(entered.view()));
}

bool validInsulation(int32_t k, int32_t t, int32_t i) { return i >= 1 && i <= QEM001.QemLst(k, t + 1) && i <= 12; }

// The ceiling code of roof type `roof` at insulation level `choice` (3 to
// 15): the attic truss codes, or the joist codes of flat and cathedral roofs.
// A scissor roof takes the joist codes: under a half storey its sloped
// ceiling is built as a cathedral one, whose check refuses trusses of an
// attic, and elsewhere as an attic, whose check takes the joist codes too.
const Chars<10>& ceilingLevelCode(int32_t roof, int32_t choice) {
    constexpr int32_t kAtticTrusses = 1, kJoists = 2;
    const bool joists = roof == 4 || roof == 5 || roof == 6;
    return QEM002.QemCodTbD(joists ? kJoists : kAtticTrusses, choice);
}

// The ceiling code of roof type `roof` and insulation choice `choice`.
void pickCeilingCode(int32_t roof, int32_t choice, Chars<10>& code) {
    if (choice == 2 || choice < 1 || choice > 15) {
        code.assign(qem::kNoCode);
    } else if (choice >= 3) {
        code = ceilingLevelCode(roof, choice);
    }
}

float resistanceOfCode(const Chars<10>& code, float kept, const std::array<int32_t, 7>& descriptor) {
    if (noCode(code.view())) return kept;
    if (blank(code.view())) return 0.0f;
    return assemblyRsi(descriptor, code.view());
}

void windowOfEnvelope() {
    Chars<6> code{};
    if (opt(19) < 2 || opt(20) < 2) {
        std::copy_n(cod(5).c, 6, code.c);
    } else {
        BLDCOD(2, 0, code.c);
        cod(5).assign(code.view());
    }
    float rsi = 0.0f;
    if (code.view() != kNoWindowCode) {
        rsi = std::max(WINPAR(code.view(), QEM001.DFLTD01(2, 12), QEM001.DFLTD01(1, 12), false).rsi, 0.0f);
    }
    rel(101) = inUserUnits(rsi);
}

void windowOfSize() {
    Chars<6> code{};
    if (opt(42) >= 2 && opt(43) >= 2) {
        BLDCOD(2, -42, code.c);
        cod(6).assign(code.view());
    } else {
        std::copy_n(cod(6).c, 6, code.c);
    }
    const float toMetres = metric() ? 0.001f : kMetresPerInch;
    const float height = rel(61) * toMetres, width = rel(60) * toMetres;
    float rsi = 0.0f;
    if (code.view() != kNoWindowCode && height > 0.01f && width > 0.01f) {
        rsi = std::max(WINPAR(code.view(), width, height, false).rsi, 0.0f);
    }
    rel(94) = inUserUnits(rsi);
}

// Interior insulation of the basement walls.
void interiorInsulation() {
    if (QEM001.QemRelFlg(107) != 0) opt(50) = 2;
    int32_t c = opt(50);
    const int32_t section = opt(43) == 1 ? 1 : 2;
    const int32_t last = section == 1 ? 9 : 13;
    if (c < 1 || c > last) c = 1;
    opt(50) = c;
    const int32_t coverage = opt(42);
    if (coverage < 2 || coverage > 4) {
        opt(43) = section;
        opt(42) = 1;
        opt(50) = 3;
    }
    if (coverage < 2 || coverage > 4 || c == 3) {
        cod(6).assign(kNoWindowCode);
        rel(94) = 0.0f;
        QEM001.QemRelFlg(107) = 0;
        return;
    }
    if (c == 2 || QEM001.QemRelFlg(107) != 0) {
        cod(6).assign(kNoWindowCode);
        rel(94) = rel(107);
        return;
    }
    std::string code(cod(6).view().substr(0, 6));
    if (c >= 4) {
        const auto entry = std::size_t(c - 4);
        code = section == 1 ? kInteriorInsulationFirst[entry] : kInteriorInsulationOther[entry];
    }
    const float raw = BSMT96.rFndatn(1, 1);
    const float h = raw < 0.5f ? 2.5f : raw;
    const float p = nominalFootprint().perimeter;
    std::array<float, 10>& g = geometry();
    g[0] = h;
    g[1] = p;
    g[2] = std::sqrt(h);
    g[3] = g[4] = g[5] = g[6] = 0.0f;
    g[7] = g[8] = h * p;
    const float rsi = foundationRsi({2, 2, 4, 2, 1, 10, 0}, code + "0", "00", "");
    cod(6).assign(code);
    rel(94) = inUserUnits(rsi);
}

// The basement floor header; false when the header derived from the main
// wall fails the header check (nothing stored).
bool floorHeader() {
    if (QEM001.QemRelFlg(72) != 0) opt(50) = 3;
    const int32_t c = opt(50);
    Chars<10> code = cod(27);
    if (c < 2) {
        cod(27) = cod(17);
        opt(54) = 1;
        code = cod(27);
        if (hasNul(code.view())) code.assign("1800000000");
    } else if (c == 2) {
        if (code.view()[1] != '8') COREMB(composeLine(messageText(kUserHeaderCodeMessage), {std::string(code.view())}));
    } else if (c == 3) {
        code.assign(qem::kNoCode);
    } else if (c == 5) {
        const ReferenceWall main = referenceWall();
        code.assign("1800000000");
        if (main.code(2) == '6') {
            code = main.code;
            code(4) = '0';
            code(7) = '0';
        } else if (!noCode(main.code.view())) {
            for (int n : {5, 6, 8, 9}) code(n) = main.code(n);
            int32_t accepted = 0;
            Check_Header_Code(code, accepted);
            if (accepted == 0) return false;
        } else {
            rel(72) = main.rsi;
            code = main.code;
            rel(94) = main.rsi;
        }
    } else if (c == 4 || (c >= 6 && c <= 10)) {
        code.assign(kHeaderCodes[std::size_t(c == 4 ? 0 : c - 5)]);
    } else if (c == 11) {
        // Offered by the range but beyond the list: no code, the user value.
        code.assign(qem::kNoCode);
    }
    if (c >= 4 && c <= 11) cod(27) = code;
    float rsi = 0.0f;
    if (noCode(code.view())) {
        rsi = rel(72);
    } else if (!blank(code.view())) {
        const int32_t type = opt(7);
        const int32_t slot = type >= 1 && type <= 6 ? 10 : (type >= 7 && type <= 9 ? 5 : 9);
        setFloorGeometry(nominalFootprint());
        geometry()[3] = RAWDAT.CmpRel(10, 1, 1);
        rsi = inUserUnits(assemblyRsi({slot, 1, 2, 0, 0, 2, 1}, code.view()));
    }
    rel(94) = rsi;
    if (opt(50) < 2) rel(72) = rsi;
    cod(27) = code;
    return true;
}

// Floors chosen from a list: the exposed floor (12) and the floor above the
// crawl space (14). "0000000000" keeps the value already there; a worked-out
// resistance is given in the model's units, as the ceilings' and walls' are.
float listedFloor(const Chars<10>& code, int32_t slot) {
    if (noCode(code.view())) return rel(94);
    if (blank(code.view())) return 0.0f;
    setFloorGeometry(nominalFootprint());
    return inUserUnits(assemblyRsi({slot, 1, 3, 0, 0, 2, 1}, code.view()));
}

void exposedFloor() {
    if (QEM001.QemRelFlg(73) != 0) opt(50) = 3;
    const int32_t c = opt(50);
    Chars<10> code = chars<10>(qem::kNoCode);
    if (c < 2) {
        opt(77) = 1;
        if (hasNul(cod(14).view())) cod(14).assign(qem::kMissingFloorCode);
        code = cod(14);
    } else if (c == 2) {
        code = cod(28);
    } else if (c >= 4 && c <= 12) {
        code.assign(kExposedFloorCodes[std::size_t(c - 4)]);
    }
    const float rsi = listedFloor(code, 4);
    rel(94) = rsi;
    if (opt(50) < 2) rel(73) = rsi;
    cod(28) = code;
}

void crawlSpaceFloor() {
    const int32_t c = opt(50);
    Chars<10> code = chars<10>(qem::kNoCode);
    if (c < 2) {
        code = cod(12);
        if (hasNul(code.view())) code.assign(qem::kMissingFloorCode);
    } else if (c == 2) {
        code = cod(6);
    } else if (c >= 4 && c <= 12) {
        code.assign(kCrawlFloorCodes[std::size_t(c - 4)]);
    }
    rel(94) = listedFloor(code, 6);
    cod(6) = code;
}

// Slab and floor insulation: the table's values and computed ones become
// R-values in an imperial model; the user's value is already in its units.
void slabInsulation() {
    if (QEM001.QemRelFlg(71) != 0) opt(50) = 17;
    const int32_t c = opt(50);
    const int32_t coverage = opt(42);
    const bool listed = c - 1 >= 1 && c - 1 <= 10;
    float value = c == 17 ? float(rel(71)) : 0.0f;
    if (coverage == 4 || coverage == 5) {
        if (listed) value = inUserUnits(kInsulationRsi[std::size_t(c - 2)]);
    } else if (coverage == 2 || coverage == 3) {
        if (c == 1) {
            const Footprint fp = nominalFootprint();
            std::array<float, 10>& g = geometry();
            g[0] = 0.0f;
            g[1] = fp.perimeter;
            g[2] = std::sqrt(fp.area);
            g[3] = g[4] = g[5] = g[6] = 0.0f;
            g[7] = g[8] = fp.area;
            value = inUserUnits(foundationRsi({3, 2, 4, 3, 1, 9, 0}, "", "", cod(6).view()));
        } else if (listed) {
            value = inUserUnits(kInsulationRsi[std::size_t(c - 2)]);
        }
    }
    rel(94) = value;
}

void exteriorInsulation() {
    if (QEM001.QemRelFlg(89) != 0) opt(50) = 1;
    if (opt(42) < 1 || opt(42) > 4) opt(42) = 1;
    if (opt(50) < 1 || opt(50) > 12) opt(50) = 1;
    if (opt(42) == 1 || opt(50) == 2) {
        opt(50) = 2;
        rel(94) = 0.0f;
        QEM001.QemRelFlg(89) = 0;
    } else if (opt(50) == 1) {
        rel(94) = rel(89);
    } else {
        rel(94) = inUserUnits(kInsulationRsi[std::size_t(opt(50) - 3)]);
    }
}

void ceiling(int32_t op) {
    const bool flat = op == 16;
    const int32_t roof = opt(flat ? 15 : 39), choice = opt(flat ? 16 : 40);
    R4& result = rel(flat ? 104 : 105);
    if (choice == 2) return;
    if (choice < 1 || choice > 15) {
        result = 0.0f;
        return;
    }
    Chars<10>& code = cod(flat ? 1 : 2);
    if (choice >= 3) code = ceilingLevelCode(roof, choice);
    float rsi = 0.0f;
    if (!blank(code.view()) && !noCode(code.view())) {
        const Footprint fp = nominalFootprint();
        float area = rel(flat ? 65 : 66) * (metric() ? 1.0f : kSquareMetresPerSquareFoot);
        if (area < 5.0f) area = fp.area;
        const float heelEntered = rel(121);
        const float heel = roof < 4 ? (heelEntered <= 0.001f ? 0.13f : heelEntered) : 0.0f;
        const float slope = RAWDAT.RoofSlp(flat ? 1 : 2);
        std::array<float, 10>& g = geometry();
        g[0] = g[1] = area;
        g[3] = heel;
        g[5] = std::sqrt(area);
        g[6] = 0.0f;
        g[7] = roof == 5 ? 0.0f : (slope < 0.001f ? 0.25f : slope);
        const std::array<int32_t, 7> descriptor = {1, 1, 1, 0, roof, 2, 1};
        rsi = assemblyRsi(descriptor, code.view());
        ROUTSTR(composeLine("(a,i5,2x,a,7i3,5f8.2,f8.4)",
                            {" Ceil R", op - 15, std::string(code.view()), descriptor[0], descriptor[1], descriptor[2],
                             descriptor[3], descriptor[4], descriptor[5], descriptor[6], g[0], g[1], g[2], g[3], g[4],
                             rsi}));
    }
    result = inUserUnits(rsi);
}

void wall(int32_t op) {
    const bool main = op == 18;
    const float h = main ? 2.5f : 0.6f;
    setWallGeometry(wallArea(rel(main ? 67 : 68), h), h);
    R4& result = rel(main ? 106 : 107);
    const float rsi = resistanceOfCode(cod(main ? 3 : 4), -1.0f, {main ? 2 : 5, 1, 2, 0, 0, 1, 1});
    if (rsi >= 0.0f) result = inUserUnits(rsi);
}

// The pony wall height is held in the model's length unit; the assembly
// routine takes metres.
void ponyWall() {
    const float entered = rel(96) * (metric() ? 1.0f : kMetresPerFoot);
    const float h = entered < 0.1f ? qem::kDefaultPonyHeightMetres : entered;
    setWallGeometry(wallArea(rel(91), h), h);
    const float rsi = resistanceOfCode(cod(11), -1.0f, {10, 1, 2, 0, 0, 1, 1});
    if (rsi >= 0.0f) rel(90) = inUserUnits(rsi);
}

// The library record's operations convert to R-values when the caller
// passes 2 or 3 in the status.
float inLibraryUnits(float rsi, int32_t units) { return units == 2 || units == 3 ? rsi * kRValuePerRsi : rsi; }

void libraryCeiling(int32_t op, int32_t units) {
    const bool flat = op == 28;
    const int32_t roof = LIBREC1.LibOpt(flat ? 3 : 5), choice = LIBREC1.LibOpt(flat ? 4 : 6);
    R4& result = LIBREC1.LibRel(flat ? 4 : 7);
    if (choice == 2) return;
    if (choice < 1 || choice > 15) {
        result = 0.0f;
        return;
    }
    Chars<10>& code = LIBREC2.LIBSTR(flat ? 1 : 2);
    if (choice >= 3) code = ceilingLevelCode(roof, choice);
    float rsi = 0.0f;
    if (!blank(code.view()) && !noCode(code.view())) {
        std::array<float, 10>& g = geometry();
        g[0] = g[1] = 25.0f;
        g[3] = roof < 4 ? 0.13f : 0.0f;
        g[5] = 5.0f;
        g[6] = 0.0f;
        g[7] = roof == 5 ? 0.0f : 0.25f;
        rsi = assemblyRsi({1, 1, 1, 0, roof, 2, 1}, code.view());
    }
    result = inLibraryUnits(rsi, units);
}

void libraryWall(int32_t op, int32_t units) {
    const bool main = op == 30;
    if (!main) ROUTSTR(" Who calls LIB QEMFUN 31");
    const int32_t list = main ? 1 : 2;
    const int32_t t = LIBREC1.LibOpt(main ? 8 : 11), i = LIBREC1.LibOpt(main ? 9 : 12);
    Chars<10>& code = LIBREC2.LIBSTR(main ? 3 : 7);
    const bool valid = validType(list, t, main ? 16 : 8, code) && validInsulation(list, t, i);
    if (!valid) {
        code.assign(qem::kNoCode);
    } else if (t != 1) {
        code = main ? QEM002.QemCodTbA(t, i) : (t == 3 ? LIBREC2.LIBSTR(3) : QEM002.QemCodTbC(t, i));
    }
    std::array<float, 10>& g = geometry();
    g[0] = g[1] = 25.0f;
    g[3] = 2.5f;
    g[4] = 10.0f;
    g[5] = g[6] = 0.0f;
    R4& result = LIBREC1.LibRel(main ? 12 : 16);
    const float rsi = resistanceOfCode(code, -1.0f, {main ? 2 : 10, 1, 2, 0, 0, 1, 1});
    if (rsi >= 0.0f) result = inLibraryUnits(rsi, units);
}

}  // namespace

bool qem::componentOperation(int32_t op) {
    return (op >= 8 && op <= 19) || (op >= 28 && op <= 31) || op == 39;
}

void qem::pickWallCodes(int32_t op) {
    const int32_t k = op == 19 ? 2 : 1;
    I4& type = opt(4 * k + 13);
    I4& insulation = opt(4 * k + 14);
    Chars<10>& code = cod(k + 2);
    const int32_t tableTypes = k == 1 ? 16 : 8;
    int32_t t = type;
    if (!validType(k, t, tableTypes, code)) {
        if (op == QEM_BUILD) {
            type = k == 1 ? 3 : 5;
            insulation = k == 1 ? 2 : 1;
            t = type;
        } else {
            code.assign(kNoCode);
            t = 1;
        }
    } else if (!validInsulation(k, t, insulation)) {
        if (op == QEM_BUILD) {
            insulation = 2;
        } else {
            code.assign(kNoCode);
            t = 1;
        }
    }
    if (t != 1) {
        const int32_t i = insulation;
        if (k == 1) {
            if (i >= 1 && i <= 12) code = QEM002.QemCodTbA(t, i);
        } else if (t == 3) {
            const ReferenceWall main = referenceWall();
            code = main.code;
            rel(107) = main.rsi;
        } else if (i >= 1 && i <= 12 && t <= 8) {
            code = QEM002.QemCodTbC(t, i);
        }
    }
    if (op >= 1 && op <= 3) {
        pickCeilingCode(opt(15), opt(16), cod(1));
        pickCeilingCode(opt(39), opt(40), cod(2));
    }
}

void qem::pickPonyWallCode() {
    const int32_t t = opt(75), i = opt(76);
    Chars<10>& code = cod(11);
    if (!validType(3, t, 16, code) || !validInsulation(3, t, i)) {
        code.assign(kNoCode);
    } else if (t == 3) {
        const ReferenceWall main = referenceWall();
        code = main.code;
        rel(90) = main.rsi;
    } else if (t != 1) {
        code = QEM002.QemCodTbB(t, i);
    }
}

void qem::componentResistance(int32_t op, int32_t units, int32_t& status) {
    status = 0;
    switch (op) {
    case 8: windowOfEnvelope(); break;
    case 9: windowOfSize(); break;
    case 10: interiorInsulation(); break;
    case 11:
        if (!floorHeader()) status = op;
        break;
    case 12: exposedFloor(); break;
    case 13: slabInsulation(); break;
    case 14: crawlSpaceFloor(); break;
    case 15: exteriorInsulation(); break;
    case 16:
    case 17: ceiling(op); break;
    case 18:
    case 19: wall(op); break;
    case 28:
    case 29: libraryCeiling(op, units); break;
    case 30:
    case 31: libraryWall(op, units); break;
    case 39: ponyWall(); break;
    default: status = op; break;
    }
}

}  // namespace ovt
