// The construction codes the house builder keeps in the model (QemCod): the
// generator expands each library code character by character into layers,
// so a character outside the code alphabet ("0"-"9", "A"-"V") would build a
// component of no layers (RSI 0.01) without a word. The host's `layers`
// refuses such a code; quick and the house readers refuse a model holding
// one. A code the house defines itself (position 2 "1") is found by its
// name, and a blank code is none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/export.h"

namespace ovt::qem {

// The model's construction codes: the ceilings, walls, foundation walls,
// floors, headers, lintels and slab insulation the pages and the library
// defaults enter. QemCod(5) and (7) are window codes, QemCod(6) the
// argument slot of the core's operations.
inline constexpr std::array<int32_t, 20> kModelConstructionCodes{1,  2,  3,  4,  8,  9,  10, 11, 12, 13,
                                                                 14, 15, 16, 17, 18, 23, 24, 25, 27, 28};

// True when a code field holds a code of the alphabet, a code the house
// defines itself, or none (blanks or NULs).
bool codeFieldHolds(std::string_view field);

// The first construction code of the model outside the code alphabet, as
// "QemCod(17) \"18003?0000\"" (a control byte shown as "?"); none when all
// hold.
std::optional<std::string> modelCodeOutsideAlphabet();

// The code `field` for QemCod(element), named so, when the element is one of
// the model's construction codes and the code is outside the alphabet.
std::optional<std::string> codeOutsideAlphabet(int32_t element, std::string_view field);

// Why a host's quick-entry description is refused for such a code.
std::string codeRefusal(const std::string& named);

}  // namespace ovt::qem

// For a host's quick-entry description: 1 when the 10 characters of `code`
// given for QemCod(element) are a construction code of the model holding a
// character outside the code alphabet, with the reason in the user's words
// in the 256 characters of `text`; 0, with `text` blank, otherwise.
inline constexpr int kCodeRefusalSize = 256;
OVT_API int32_t OvtQuickCodeRefusal(const int32_t& element, const char* code, char* text);
