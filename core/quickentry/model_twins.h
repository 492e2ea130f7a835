// Twins of the quick-entry model: elements that hold one thing in two forms,
// one the house builder's pages show and one the generator reads. The
// weather location is a region and a position among its locations
// (QemOpt(1), QemOpt(26)) on the Main Selectors page and a location of the
// weather library (QemOpt(36)) to the generator; the floors choice
// (QemOpt(135)) is the storey model and its half storey (QemOpt(3),
// QemOpt(136)), and a half storey's ceilings are all sloped (QemOpt(27));
// the provinces of the client's and the mailing address (QemOpt(149),
// QemOpt(150)) are their names in the house (CLTPRV, MALPRV); the
// Mechanicals page shows a fuel by its position in its list (QemOpt(158),
// QemOpt(159)) where the generator reads the fuel and its wood kind
// (QemOpt(10) and QemOpt(156), QemOpt(12) and QemOpt(157)), and keeps the
// heating capacity in kW and in Btu/h (QemRel(69), QemRel(70)); the crawl-space
// page shows the floor above the crawl space by its insulation choice
// (QemOpt(71)), the generator reads its code and resistance (QemCod(8),
// QemRel(88)). A host's description that gives one form of a twin has the
// other made from it as the pages make it, so the house opens in the
// interactive program as it was described and leaving the pages with OK
// moves nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/export.h"

namespace ovt::qem {

// The lines of a host's description that give the elements of the model,
// 0 where none does: QemOpt(1..256), QemCod(1..32), QemRel(1..256),
// QemRelFlg(1..256) and QemOptFlg(1..256), and the window table's
// WinOpt(4,4,10), WinRel(4,4,10) and WinCod(4,10), first index fastest.
struct DescribedLines {
    const int32_t* options;
    const int32_t* codes;
    const int32_t* reals;
    const int32_t* realFlags = nullptr;
    const int32_t* optionFlags = nullptr;
    const int32_t* windowOptions = nullptr;
    const int32_t* windowReals = nullptr;
    const int32_t* windowCodes = nullptr;
};

// "line 3", "lines 2 and 3", "lines 2, 3 and 5": the lines given, as a
// refusal names them (0: none).
std::string linesNamed(std::vector<std::size_t> lines);

// Makes the forms of each twin of the main selectors (the place, the
// storeys and what they decide) that the description leaves out from those
// it gives (the default house's where it gives none); the reason, naming
// the lines, when the forms it gives disagree, or empty. The library record
// follows from them.
std::string matchSelectorTwins(const DescribedLines& lines);

// The same for the twins of the pages the library record fills: the fuels
// and the heating capacity of the Mechanicals page and the floor above a
// crawl space.
std::string matchPageTwins(const DescribedLines& lines);

// The equipment of a system of the Mechanicals page as the model holds it
// before a description's lines (the default house's or the library
// record's): the position its fuel is shown at and its type.
struct HeldSystem {
    int32_t fuel, type;
};
struct HeldEquipment {
    HeldSystem heating, hotWater;
};
HeldEquipment heldEquipment();

// With the twins matched, the heating and hot-water equipment built as a
// user making the description's choices on the Mechanicals page gets it.
// Its heating type and water heater are entries of the lists beside their
// fuels: the reason, naming the lines, when the description gives one
// outside. Where it chooses another fuel than the one `held`, the type it
// leaves takes the entry the page picks for that fuel; so does a type it
// leaves outside the list. A type so chosen, or given, then sets the
// efficiency and its kind, or the energy factor, as the page's reactions
// set them, unless the description gives them; so does a ventilation
// system given, its exhaust flow. Each value taken is said in
// `taken`, a line each, against the model `held` of the library record
// (`library`) or of the default house; the reason is then empty.
std::string matchEquipmentLists(const DescribedLines& lines, const HeldEquipment& held, bool library,
                                std::string& taken);

}  // namespace ovt::qem

// For a host's quick-entry description whose lines are in the model:
// stage 1 (before the library record is applied) matches the twins of the
// main selectors, stage 2 (once every line is) all twins; the arrays are
// those of DescribedLines. 1 when forms the description gives disagree, with
// the reason naming their lines in the 256 characters of `text`; 0, with
// `text` blank, otherwise.
inline constexpr int32_t kSelectorTwins = 1, kAllTwins = 2;
inline constexpr int kTwinsRefusalSize = 256;
OVT_API int32_t OvtQuickMatchTwins(const int32_t& stage, const int32_t* optionLines, const int32_t* codeLines,
                                   const int32_t* realLines, char* text);

// For a host's quick-entry description: the equipment the model holds
// before its lines are put in (HeldEquipment, 4 values), which
// OvtQuickMatchEquipment takes back.
inline constexpr int kHeldEquipmentSize = 4;
OVT_API void OvtQuickHeldEquipment(int32_t* held);

// For a host's quick-entry description whose lines are in the model and
// whose twins match (stage 2 above), over the model `held` before its lines
// (of a library record when `library` is 1): 1 when it gives a heating type
// or water heater outside the list beside its fuel, with the reason naming
// the lines in the 1024 characters of `text`; 0 otherwise, the equipment
// built as matchEquipmentLists says and each value taken said, a line each,
// in `text` (blank when none). The arrays of lines are those of
// DescribedLines.
inline constexpr int kEquipmentTextSize = 1024;
OVT_API int32_t OvtQuickMatchEquipment(const int32_t* held, const int32_t& library, const int32_t* optionLines,
                                       const int32_t* realLines, char* text);
