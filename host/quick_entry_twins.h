// The twins of the quick-entry model in a description, things the house
// builder's pages show in another form than the generator reads (the
// weather location as a region and a city or as a station, the storeys as a
// floors choice or as a storey model, ...): the core makes the form the
// description leaves out from the one it gives, so a house quick makes
// opens in Lumiva as described.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/quick_entry_description.h"

namespace ovt::host {

// Which twins: those of the main selectors (the place, the storeys), which
// choose and shape the library record, or all once every line is in the
// model.
enum class Twins { OfTheSelectors, All };

// Makes the forms of each twin that the description's lines, already in
// the model, leave out from those they give (with all of them, a walkout's
// plan as its dialog takes it); the reason, naming the lines, when the
// forms they give disagree, or empty.
std::string matchTwins(const QuickDescription& description, Twins twins);

// The heating and hot-water equipment the model holds before the
// description's lines are put in (the default house's or the library
// record's), as the core keeps it.
using HeldEquipment = std::array<int32_t, 4>;
HeldEquipment heldEquipment();

// The heating and hot-water equipment, once every line is in the model and
// the twins match, built as a user making the description's choices over
// the equipment `held` (of a library record when `library`) on the
// Mechanicals page gets it: `refusal` names the lines when the description
// gives a heating type or water heater outside the list beside its fuel;
// else the type a fuel chosen picks, and the efficiency, its kind and the
// energy factor the page's reactions set, are said in `taken` (a line each,
// empty when none).
struct EquipmentMatch {
    std::string refusal, taken;
};
EquipmentMatch matchEquipment(const QuickDescription& description, const HeldEquipment& held, bool library);

// The choices of the model (QemOpt(1..256)) before the description's own
// lines are in it: the default house's or the library record's.
using RecordChoices = std::array<int32_t, 256>;
RecordChoices recordChoices();

// What the pages make of the choices the description gives, once every line
// is in the model and the twins match: the envelope elements chosen from
// lists, the garage and the geometry details' marks, made as the pages make
// them over `record`; the reason, naming the lines, when the description
// gives an entry a page does not list or forms that disagree, or empty.
std::string matchPages(const QuickDescription& description, const RecordChoices& record);

// The coverages of a basement's walls and slab, once every line is in the
// model over the choices `record`: the reason, naming the lines that give
// them, when the basement page does not offer them together (a combination
// the description gives no line of is the library record's or the default
// house's, left to the calculation); empty otherwise.
std::string basementCoverageRefusal(const QuickDescription& description, const RecordChoices& record);

// The builder asks the user before it takes a change of the main selectors
// or of the footprint from those it kept when the library record was
// applied: the described house's become the kept ones.
void keepDescribedSelectors();

}  // namespace ovt::host
