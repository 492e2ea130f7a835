// The lists the quick-entry model's choices (QemOpt) are positions in: the
// builder pages offer each from a numbered list, and a choice outside it
// reaches the generator as a shape, a storey count or a foundation no house
// has. The data fix puts such a choice back to its default; the
// quick-entry description and the house reader refuse it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/export.h"

namespace ovt::qem {

struct OptionRange {
    int32_t element, fallback, low, high;
};

// The choices QemOpt(1..38) with a default, their lists running low..high.
// QemOpt(21) is a basement's interior coverage or a crawl space's wall type:
// seven types, and the composite marker (8) the crawl space page stores
// while the walls' composite is in force. QemOpt(22), a basement's interior
// insulation, runs to the thirteen choices the concrete walls' list offers
// (the wood walls' list is shorter); a crawl space's wall insulation is
// within them.
inline constexpr std::array<OptionRange, 30> kOptionRanges = {{
    {3, 1, 1, 7},   {4, 1, 1, 4},   {5, 1, 1, 8},   {6, 1, 1, 3},   {7, 1, 1, 10},  {8, 2, 1, 2},
    {9, 1, 1, 8},   {14, 1, 1, 5},  {15, 1, 1, 5},  {16, 1, 1, 15}, {17, 1, 1, 12}, {18, 1, 1, 10},
    {19, 1, 1, 7},  {20, 1, 1, 14}, {21, 1, 1, 8},  {22, 1, 1, 13}, {23, 6, 1, 7},  {24, 4, 1, 9},
    {25, 1, 1, 2},  {27, 1, 1, 13}, {28, 1, 1, 2},  {29, 2, 1, 2},  {30, 2, 1, 2},  {31, 2, 1, 2},
    {32, 2, 1, 2},  {33, 1, 1, 3},  {34, 1, 1, 2},  {35, 1, 1, 7},  {37, 1, 1, 7},  {38, 4, 1, 4},
}};

// The names of the choices, the labels of the builder fields that enter
// them: one item per entry of kOptionRanges, in its order.
inline constexpr int32_t kChoiceNamesList = 10290;

// The roof types of the ceilings (list 468), and those each ceiling's page
// offers of them: the flat ceiling (QemOpt(15)) none, attic/gable,
// attic/hip and flat; the sloped ceiling (QemOpt(39)) none, cathedral and
// scissor (shown_choices.h). The house readers hold both only to the list.
inline constexpr int32_t kRoofTypeNames = 468, kRoofTypes = 6;
inline constexpr int32_t kFlatRoofElement = 15, kSlopedRoofElement = 39;
inline constexpr std::array<int32_t, 4> kFlatRoofTypes = {1, 2, 3, 5};
inline constexpr std::array<int32_t, 3> kSlopedRoofTypes = {1, 4, 6};

// A choice of 0 or -1 is none made yet (a cleared model holds them).
inline constexpr int32_t kNoChoiceMade = -1;

// The range of QemOpt(element); none for an element without a list.
constexpr std::optional<OptionRange> optionRange(int32_t element) {
    for (const OptionRange& r : kOptionRanges)
        if (r.element == element) return r;
    return std::nullopt;
}

// The choice with its value as a refusal names it: the field's label in the
// current language, with the model's name for reference ("Plan shape
// (QemOpt(5)) = 9").
std::string namedChoice(int32_t element, int32_t value);

// The item of list kChoiceNamesList naming the choice QemOpt(element); 0
// for a choice without a list.
int32_t choiceNameItem(int32_t element);

// The first choice of the model outside its list (a choice not yet made
// passes when `noChoiceAllowed`); none when every choice is in its list.
std::optional<OptionRange> choiceOutsideList(bool noChoiceAllowed);

}  // namespace ovt::qem

// For a host's quick-entry description: 1 when `value` lies outside the list
// of choice QemOpt(element), with the reason in the user's words ("Plan
// shape (QemOpt(5)) = 9 is outside its list, 1 to 8") in the 256 characters
// of `text`; 0, with `text` blank, when the choice has no list or the value
// is in it. A choice whose page shows only part of its list is held to what
// the page offers (shown_choices.h).
inline constexpr int kChoiceRefusalSize = 256;
OVT_API int32_t OvtQuickChoiceRefusal(const int32_t& element, const int32_t& value, char* text);
