// The construction codes the house builder keeps in the model (QemCod): the
// generator expands each library code character by character into layers,
// so a character outside the code alphabet ("0"-"9", "A"-"V") would build a
// component of no layers (RSI 0.01) without a word. The host's `layers`
// refuses such a code; quick and the house readers refuse a model holding
// one. A code the house defines itself (position 2 "1") is found by its
// name, and a blank code is none.
#pragma once

#include <optional>
#include <string>

namespace ovt::qem {

// The first construction code of the model outside the code alphabet, as
// "QemCod(17) \"18003?0000\"" (a control byte shown as "?"); none when all
// hold.
std::optional<std::string> modelCodeOutsideAlphabet();

}  // namespace ovt::qem
