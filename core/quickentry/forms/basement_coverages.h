// The coverages the basement page offers a basement's walls and slab
// (QemOpt(7) 1 to 6): inside, the four of concrete walls' list, wood walls
// not the fourth (above grade only), nor outside below grade only over a
// concrete floor, nor on both sides; the coverages of insulated sides the
// page's slab coverage rule keeps, over a slab coverage of the list that
// rule shows them; and walls of another material than the record's given
// their own interior insulation. A house holding another combination opens
// on the page moved, so a host's description that gives one is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/export.h"
#include "core/quickentry/model_twins.h"

namespace ovt::qem {

// For a house whose description's lines are in the model: the reason,
// naming the lines that give the combination, when the basement page does
// not offer it. `recordOptions` holds QemOpt(1..256) before the
// description's own lines (the library record's or the default house's). A
// combination the description gives no line of (the record's or the
// default house's) is left to the calculation, which takes the nearest
// foundation set.
std::optional<std::string> basementCoverageRefusal(const DescribedLines& lines, const int32_t* recordOptions);

}  // namespace ovt::qem

// For a host's quick-entry description whose lines are in the model: the
// length of the reason, naming the lines, when the basement's coverages are
// a combination the basement page does not offer, 0 otherwise. The reason
// goes into `text`, at most `capacity` bytes of it, so a host whose text is
// too short for it calls again with one of that length. The lines that
// give QemOpt(1..256), QemCod(1..32) and QemRel(1..256) (0: none), and
// `recordOptions`, as above.
OVT_API int32_t OvtQuickBasementCoverageRefusal(const int32_t* optionLines, const int32_t* codeLines,
                                                const int32_t* realLines, const int32_t* recordOptions, char* text,
                                                const int32_t& capacity);
