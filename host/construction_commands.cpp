/*
 * Resolves construction codes to slots of the core's layer tables and prints the layers found
 * there, or has the core calculate a component's resistance. For a listing, the word becomes a
 * ten-character code, layersOf finds its slot and printSlotLayers reads CODAT1 and CODAT2 at that
 * slot. Library codes share one working slot, so a slot from layersOf must be used before the next
 * library code is expanded. The resistance path hands its code straight to the core without
 * layersOf.
 */
#include "host/construction_commands.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "core/include/ovtcore.h"

namespace ovt::host {
namespace {

constexpr int32_t kWorkingSlot = 32;
constexpr float kStoreyHeight = 2.44f;  // m
constexpr std::array<const char*, 7> kLayerTypes{"", "undefined", "wood frame", "steel frame", "strapping",
                                                  "homogeneous", "insulation"};

// Cuts or blank-pads to exactly ten characters, so that comparison with the stored codes works and
// code[0] and code[1] exist even for an empty word.
std::string codeOf(std::string_view word) {
    std::string code(word.substr(0, 10));
    code.resize(10, ' ');
    return code;
}

// The slot of a user code of the open house, 0 when it has none.
int32_t userSlot(const std::string& code) {
    // Stops below the working slot, which holds expanded library codes, and passes over slots
    // without layers.
    for (int32_t e = 1; e <= CODAT1.NumCds() && e < kWorkingSlot; ++e) {
        if (CODAT1.NumLay()(e) > 0 && CODAT2.uStrCd(e).view() == code) return e;
    }
    return 0;
}

std::string text(const Chars<8>& id) {
    std::string out(id.view());
    while (!out.empty() && (out.back() == ' ' || out.back() == '\0')) out.pop_back();
    // A dash keeps a blank identifier visible as a column of its own.
    return out.empty() ? "-" : out;
}

}  // namespace

void printSlotLayers(std::string_view code, int32_t slot) {
    const int32_t layers = std::min<int32_t>(CODAT1.NumLay()(slot), 10);
    std::printf("%.*s: %d layers, outside to inside\n", int(code.size()), code.data(), layers);
    std::printf("  #  type         material  thick mm  RSI/mm    width  spacing  cavity   cav. mm  cav. RSI/mm\n");
    for (int32_t l = 1; l <= layers; ++l) {
        const int32_t type = CODAT1.uCodInt(slot, l, 1);
        const auto& r = CODAT1;
        std::printf("%3d  %-11s  %-8s  %8.2f  %8.6f  %6.1f  %7.1f  %-7s  %7.2f  %8.6f\n", l,
                    type >= 1 && type <= 6 ? kLayerTypes[static_cast<std::size_t>(type)] : "?",
                    text(CODAT2.uCodID(slot, l, 1)).c_str(), r.uCodRel(slot, l, 2).get(), r.uCodRel(slot, l, 1).get(),
                    r.uCodRel(slot, l, 3).get(), r.uCodRel(slot, l, 4).get(), text(CODAT2.uCodID(slot, l, 2)).c_str(),
                    r.uCodRel(slot, l, 6).get(), r.uCodRel(slot, l, 5).get());
    }
}

std::optional<int32_t> layersOf(std::string_view word) {
    std::string code = codeOf(word);
    // A '1' as second character marks a user code, which is looked up; other codes are expanded by
    // GENLAY, which gets the slot by address.
    if (code[1] == '1') {
        const int32_t slot = userSlot(code);
        return slot == 0 ? std::nullopt : std::optional<int32_t>(slot);
    }
    int32_t slot = kWorkingSlot;
    GENLAY(&slot, code.data());
    return slot;
}

std::string listLayers(const Arguments& arguments) {
    const std::string code = codeOf(arguments.word(0));
    const std::optional<int32_t> slot = layersOf(code);
    if (!slot) return "the open house has no user code " + code;
    printSlotLayers(code, *slot);
    return {};
}

std::string componentResistance(const Arguments& arguments) {
    std::string code = codeOf(arguments.word(0));
    const float area = arguments.number(1);
    const bool wallGiven = arguments.count() == 4;
    const float height = wallGiven ? arguments.number(2) : kStoreyHeight;
    // Without both wall dimensions the perimeter follows from the area: 24.4 m2 at 2.44 m gives 10
    // m.
    const float perimeter = wallGiven ? arguments.number(3) : area / kStoreyHeight;
    // The component type and assembly kind of the code's construction type.
    int32_t type = 2, kind = 2;
    // A first digit of 2 selects type 1, 3 or 4 selects type 4, and anything else stays a wall,
    // type 2.
    if (code[0] == '2') type = 1, kind = 1;
    if (code[0] == '3' || code[0] == '4') type = 4, kind = 3;
    std::array<int32_t, 8> integers{type, 1, kind, 0, kind == 1 ? 1 : 4, 0, 0, 1};
    const float across = std::sqrt(area);
    // Only a wall passes height and perimeter; the others are taken as squares, so 25 m2 has a
    // side of 5 m.
    std::array<float, 8> reals{area, area, 0.0f, kind == 2 ? height : 0.0f, kind == 2 ? perimeter : 0.0f,
                               across, 0.0f, 0.0f};
    if (kind != 2) integers[5] = 2;  // one dimension given: the side of a square
    int32_t crawl = 0;
    Chars<16> lintel = chars<16>("N/A");
    Chars<16> name = chars<16>("ovthost");
    NCALLAYX(integers.data(), reals.data(), &crawl, code.data(), lintel.c, name.c);
    // The core returns the effective RSI in reals[2]; a negative value means it found none.
    if (reals[2] < 0.0f) return "no resistance for code " + code;
    const float nominal = SUMMR1.BldAss(1, type, 1);
    std::printf("%s: %.2f m2, nominal RSI %.3f, effective RSI %.3f (R %.2f)\n", code.c_str(), area, nominal,
                reals[2], reals[2] * 5.678263f);
    return {};
}

}  // namespace ovt::host
