// The check of the highest ceiling the user entered for the quick-entry
// model against the height its storeys and foundation add up to.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::qem {

// The height the storeys of the model's storey model and its foundation
// add up to, with the model's lengths in metres (`metric`) or feet (the
// floor headers QemRel(130) and QemRel(131) are kept in metres).
float houseHeight(bool metric);

}  // namespace ovt::qem

// Works in the model's units. total = the computed height; ok = 0 when
// `height` is more than 1 m (1 / 0.3048 ft) below it, else 1. With show
// nonzero a failed check is explained in a box captioned with message 10005
// when the user typed the model's highest ceiling (QemRelFlg(241) = 1), and
// the model's highest ceiling QemRel(241) takes the computed height;
// when the option word IODFLT(43) is 0 so do both case images of it, and
// CALDON is set. With show = 0 nothing but total and ok changes. A
// foundation type outside 1..10 counts as a full basement, the type the
// data fix gives it.
OVT_API void CHECK_CEILING_HT(const int32_t& show, const float& height, float& total, int32_t& ok);
