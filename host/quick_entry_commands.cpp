#include "host/quick_entry_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <variant>
#include <vector>

#include "core/include/ovtcore.h"
#include "host/console_text.h"
#include "host/house_commands.h"
#include "host/library_lines.h"
#include "host/library_commands.h"
#include "host/quick_entry_description.h"
#include "host/quick_entry_twins.h"
#include "platform/whole_file.h"

namespace ovt::host {
namespace {

// The model selectors the library defaults read (the storey model among
// them, for its heights), those that choose the library's record (the
// region, year built, city and weather location), and the other forms of
// them the pages show: in the model, made to match, before the library.
constexpr std::array<int32_t, 16> kLibrarySelectors = {4, 5, 6, 7, 27, 81, 83, 3, 135, 136, 1, 2, 26, 36, 149, 150};

bool isLibrarySelector(const QuickAssignment& line) {
    return line.record == QuickRecord::Model && line.name == "QemOpt" &&
           std::find(kLibrarySelectors.begin(), kLibrarySelectors.end(), line.index[0]) != kLibrarySelectors.end();
}

std::string refused(const std::filesystem::path& file, const std::string& why) {
    return "the quick-entry description " + file.string() + " is refused, " + why;
}

// Transfers the record of the model's weather location and year built.
std::string transferModelRecord(const std::filesystem::path& library) {
    const int32_t station = QEM001.weatherStation();
    if (station < 1 || station > DIRWTH.NUMCTY || station > int32_t(maxLocations)) {
        return "the model's weather location QemOpt(36) = " + std::to_string(station) +
               " is not a location of the weather library";
    }
    std::string location(DIRWTHC.CTYNAM(station).view());
    location.erase(location.find_last_not_of(' ') + 1);
    return transferLibraryRecord(library, location, QEM001.QemOpt(2));
}

bool isLibraryRecord(const QuickAssignment& line) {
    return line.record == QuickRecord::LibraryNumbers || line.record == QuickRecord::LibraryCodes;
}

// A walkout's plan is its own (L1 and L2, or its measured perimeter and
// area), not the footprint's sides.
bool isWalkout(int32_t foundation) { return foundation >= 3 && foundation <= 6; }

// Beside a walkout a footprint side whose last line gives 0, the model's
// "not given", is not given: its lines are left out, so the model keeps the
// side of the library record or the default house, and what is worked from
// it (the foundation wall a row unit shares, from its depth) is that of the
// house described without them. Once the foundation type is in the model.
void walkoutsSidesOfZeroLeftOut(QuickDescription& description) {
    if (!isWalkout(QEM001.QemOpt(7))) return;
    for (const int32_t side : {1, 2}) {
        const auto ofSide = [side](const QuickAssignment& line) {
            return line.record == QuickRecord::Model && line.name == "QemRel" && line.index.front() == side;
        };
        const auto last = std::find_if(description.lines.rbegin(), description.lines.rend(), ofSide);
        if (last != description.lines.rend() && std::get<float>(last->value) == 0.0f)
            std::erase_if(description.lines, ofSide);
    }
}

// Imperial and US units (QemOpt(6) 2 and 3) differ only in the gallon: the
// model holds its values in feet, square feet, F, R and cfm in both.
bool imperial(int32_t units) { return units == 2 || units == 3; }

// Converts the model from `modelUnits`, the default house's, to the units
// the description gives in QemOpt(6) (just assigned), as Main Selectors
// converts the whole model when the user picks other units, before any
// value is typed in them: the described values, in the description's
// units, then apply over defaults in the same units. Without it a 21 C set
// point was taken for 21 F and a 12 m footprint for 12 ft.
void modelInDescribedUnits(int32_t modelUnits) {
    const bool toImperial = imperial(QEM001.QemOpt(6));
    if (toImperial == imperial(modelUnits)) return;
    int32_t ignored = 0;
    QEMCHK(toImperial ? CHK_TOIMPERIAL : CHK_TOMETRIC, ignored);
}

constexpr int32_t kSidesFromAreaSilently = 4;  // DIMENSIONSF, no message boxes

// A footprint given by its area and perimeter (QemOpt(80) = 1) has the width
// and depth they make, as the builder's Dimensions and the house file's
// reader give it.
void sidesFromAreaAndPerimeter() {
    if (QEM001.QemOpt(80) != 1) return;
    float width = QEM001.QemRel(1), depth = QEM001.QemRel(2);
    float area = QEM001.QemRel(92), perimeter = QEM001.QemRel(93);
    int32_t ignored = 0;
    DIMENSIONSF(kSidesFromAreaSilently, width, depth, area, perimeter, ignored);
    QEM001.QemRel(1) = width;
    QEM001.QemRel(2) = depth;
}

constexpr std::size_t kModelRefusalSize = 256;  // the text OvtQuickModelRefusal fills

// A value or choice of the described model that its house builder form
// would not take: the reason, or empty.
std::string modelOutsideForms() {
    std::array<char, kModelRefusalSize> text{};
    if (OvtQuickModelRefusal(text.data()) == 0) return {};
    return consoleText(std::string_view(text.data(), text.size()));
}

// A refusal of the model's value or choice (`why`, "Outside width
// (QemRel(1)) = 600 is outside its range, ...") headed by the line that set
// it, the last of several, which is the one that holds; as it stands when
// the description gives no line of it.
std::string namingItsLine(const QuickDescription& description, const std::string& why) {
    const QuickAssignment* given = nullptr;
    for (const QuickAssignment& line : description.lines) {
        if (why.find(" (" + slotOf(line) + ") = ") != std::string::npos) given = &line;
    }
    return given == nullptr ? why : "line " + std::to_string(given->line) + ": " + why;
}

// A footprint given by its sides (not by its area and perimeter) needs both.
// A side of 0 passes the forms' ranges, as the model's "not given", but the
// house would be generated with its storeys' inside width or depth the
// walls' thickness below 0 (-1.22 m for a side of 0): the side is refused
// as the user gave it, naming its line.
std::string footprintSideMissing(const QuickDescription& description) {
    if (QEM001.QemOpt(80) == 1 || isWalkout(QEM001.QemOpt(7))) return {};
    for (const auto& [element, side] : {std::pair{1, "width"}, std::pair{2, "depth"}}) {
        if (QEM001.QemRel(element) != 0.0f) continue;
        return namingItsLine(description, std::string("the footprint's ") + side + " (QemRel(" +
                                              std::to_string(element) +
                                              ")) = 0 means not given, and a footprint given by its sides needs "
                                              "both; give it, or the footprint's area and perimeter with "
                                              "QemOpt(80) = 1");
    }
    return {};
}

}  // namespace

std::string newQuickEntryHouse() {
    if (std::string failure = newHouse(); !failure.empty()) return failure;
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    // The default house is the house's base case, as the house builder keeps
    // it: its cases are made from that image (an empty one made no house, and
    // savings-reset put it in place of the model).
    MEMTRAN(MEMTRAN_SAVBASE, status);
    return {};
}

std::string quickEntryHouse(const std::filesystem::path& file) {
    const platform::WholeFile whole = platform::readWholeFile(file);
    if (!whole.failure.empty()) {
        return "cannot read the quick-entry description " + file.string() + ": " + whole.failure;
    }
    QuickDescription description = readQuickDescription(whole.bytes);
    if (!description.failure.empty()) return refused(file, description.failure);
    if (std::string failure = newQuickEntryHouse(); !failure.empty()) return failure;
    const int32_t defaultUnits = QEM001.QemOpt(6);
    for (const QuickAssignment& line : description.lines) {
        if (isLibrarySelector(line)) assign(line);
    }
    modelInDescribedUnits(defaultUnits);
    walkoutsSidesOfZeroLeftOut(description);
    if (std::string why = matchTwins(description, Twins::OfTheSelectors); !why.empty()) return refused(file, why);
    bool library = !description.library.empty();
    if (library) {
        const std::filesystem::path named = libraryFile(description.library, file.parent_path());
        if (std::string failure = transferModelRecord(named); !failure.empty()) return failure;
    }
    for (const QuickAssignment& line : description.lines) {
        if (isLibraryRecord(line)) assign(line);
        library = library || isLibraryRecord(line);
    }
    if (std::string why = libraryLineRefused(description); !why.empty()) return refused(file, why);
    if (library) {
        int32_t status = 0;
        QEMDFLT(1, status);
        if (status != 0) {
            return "the library record of " + file.string() + " was refused (bad code " + std::to_string(status) +
                   ")";
        }
    }
    const RecordChoices record = recordChoices();
    const HeldEquipment held = heldEquipment();
    for (const QuickAssignment& line : description.lines) {
        if (!isLibraryRecord(line)) assign(line);
    }
    if (std::string why = matchTwins(description, Twins::All); !why.empty()) return refused(file, why);
    const EquipmentMatch equipment = matchEquipment(description, held, library);
    if (!equipment.refusal.empty()) return refused(file, equipment.refusal);
    if (std::string why = modelOutsideForms(); !why.empty()) return refused(file, namingItsLine(description, why));
    if (std::string why = basementCoverageRefusal(description, record); !why.empty()) return refused(file, why);
    sidesFromAreaAndPerimeter();
    if (std::string why = footprintSideMissing(description); !why.empty()) return refused(file, why);
    if (std::string why = matchPages(description, record); !why.empty()) return refused(file, why);
    keepDescribedSelectors();
    int32_t ignored = 0;
    // The model described is the house's base case, as the house builder keeps it.
    MEMTRAN(MEMTRAN_SAVBASE, ignored);
    std::printf("Quick-entry house from %s: %zu values%s\n", file.c_str(), description.lines.size(),
                library ? ", over the library defaults" : "");
    std::fputs(equipment.taken.c_str(), stdout);
    return {};
}

}  // namespace ovt::host
