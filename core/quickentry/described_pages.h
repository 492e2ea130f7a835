// A host's quick-entry description gives the model's elements; the house
// builder's pages make some of them from the user's choices by running the
// core's operations as the choices change. What the description gives of
// such an element is taken as the page takes the same choices, and the
// element made as the page makes it, so the house is built as Lumiva would
// build it from those choices:
// - an envelope element chosen from lists (the main, crawl-space and pony
//   walls, the ceilings, the exposed floor, the windows, a basement wall's
//   interior insulation): a code given alone selects the element's code
//   entry, a value given alone its typed-value entry, a type given without
//   its insulation keeps the record's insulation where that type lists it
//   and else takes the entry the page selects when the type is chosen;
//   an entry outside the page's list (the entries the customising dialogs
//   add among them) is refused, as is a code or value given beside an entry
//   that makes its own, unless it is the one that entry makes;
// - the garage's size and attachment, which the garage page makes of its
//   size and location choices;
// - a value the geometry details take, which the dialog marks as the
//   user's when it is typed;
// - the foundation wall a row unit shares with its neighbours, which Main
//   Selectors makes of the footprint's depth when it applies the library
//   record, the footprint stored first.
#pragma once

#include <cstdint>
#include <string>

#include "core/export.h"
#include "core/quickentry/model_twins.h"

namespace ovt::qem {

// The envelope elements the description gives, made as their pages make
// them; `recordOptions` holds QemOpt(1..256) as the record stood before the
// description's lines (the default house or the library record's). The
// reason, naming the lines, when the description gives an entry its page
// does not list or forms that disagree; empty otherwise.
std::string matchEnvelopeElements(const DescribedLines& lines, const int32_t* recordOptions);

// The garage the description gives, made as the garage page makes it of
// its choices: the reason, naming the lines, when the forms given disagree.
std::string matchGarage(const DescribedLines& lines);

// The window table's rows the description gives, taken as Window Details
// takes them: rows given mark the table as the user's (QemOptFlg(1)) as
// its OK marks a table changed; a row of a frame and a glazing without its
// code takes the one the dialog makes of them; one whose code's glazing
// digits (1 to 4) or frame digit (6) are not those is refused, its window
// type (digit 5) being its own; a row of the code entry (frame 1) keeps its
// code and needs one. The reason, naming the lines, or empty.
std::string matchWindowTable(const DescribedLines& lines);

// The door rows the description gives, taken as Door Details gives them:
// the first row's elements it leaves out are the default doors', as the
// dialog opens with them; rows given with QemOptFlg(2) = 1 are customised,
// and without it their mark is worked out as the dialog's OK works it out;
// while they are not customised, the first row's type is the doors' type
// QemOpt(41), as Building Envelope takes it. The reason, naming the lines,
// when the rows are customised beside QemOptFlg(2) = 0, or the first row's
// type beside another QemOpt(41); else empty.
std::string matchDoorRows(const DescribedLines& lines);

// Each value of the geometry details the description gives is marked as
// the user's (QemRelFlg 1), as the dialog marks a value typed, unless the
// description gives its mark.
void markEnteredValues(const DescribedLines& lines);

}  // namespace ovt::qem

// For a host's quick-entry description whose lines are in the model and
// whose twins match: the envelope elements, the garage, the window table,
// the doors' type, the geometry details' marks and, unless the description
// gives it, the shared foundation wall of the footprint described, as
// above. The line arrays are those of DescribedLines (`flagLines` for
// QemRelFlg(1..256), `optionFlagLines` for QemOptFlg(1..256)); `recordOptions`
// holds QemOpt(1..256) before the description's own lines. 1 when the
// description is refused, with the reason naming its lines in the 256
// characters of `text`; 0, with `text` blank, otherwise.
inline constexpr int kPagesRefusalSize = 256;
OVT_API int32_t OvtQuickMatchPages(const int32_t* optionLines, const int32_t* codeLines, const int32_t* realLines,
                                   const int32_t* flagLines, const int32_t* optionFlagLines,
                                   const int32_t* windowOptionLines, const int32_t* windowRealLines,
                                   const int32_t* windowCodeLines, const int32_t* recordOptions, char* text);
