// The envelope elements of a host's description, made as their pages make
// them (described_pages.h). Each element is chosen on its page from lists:
// a type where it has one (a wall type, a roof, a window frame) and a
// choice among what that type lists (an insulation, a glazing), one entry
// taking a code of the user's and, for most, one a value typed. The page
// runs the element's quick-entry operation on every change, which makes the
// element's code and resistance of the entry; the house generator reads
// them, and falls back on defaults where an entry is missing from its list.
#include <optional>
#include <string_view>
#include <vector>

#include "core/quickentry/ceiling_types.h"
#include "core/quickentry/described_pages.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::qem {
namespace {

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
Chars<10>& cod(int32_t n) { return QEM002.QemCod(n); }

// The quick-entry operations the pages run as their elements change.
constexpr int32_t kWindowOp = 8, kFlatCeilingOp = 16, kSlopedCeilingOp = 17, kMainWallOp = 18,
                  kCrawlWallOp = 19, kPonyWallOp = 39;
constexpr int32_t kFoundationType = 7, kBasementStructure = 72, kWoodStructure = 1;

// An entry of an element's lists: its type (0 for an element without types)
// and its choice.
struct Entry {
    int32_t type = 0, choice = 0;
    bool operator==(const Entry&) const = default;
};

struct Element {
    const char* named;  // "the main walls", as a refusal names them
    const char* page;   // the page that lists the element's types or choices
    int32_t type, choice, code, value;  // QemOpt, QemOpt, QemCod, QemRel; 0 for none
    std::size_t codeLength;             // the characters of the code the element reads
    bool typedEntries;                  // its code and value entries are types of their own
    bool (*applies)();                  // the house has the element in that form
    // Empty, or why the house leaves the element out though it has its form.
    std::string (*leftOut)();
    int32_t (*types)();                 // the page lists types 1 to types(); 0: not checked here
    int32_t (*choices)(int32_t type);   // and the choices 1 to choices(type) of a type
    // The list the type shows its choices in: a choice carries to a type of
    // the same list (0: all types, the choice carries by its position).
    int32_t (*listOf)(int32_t type);
    int32_t (*picked)(int32_t type);    // the choice the page selects when the type is chosen
    std::optional<Entry> (*codeEntry)(int32_t type);
    std::optional<Entry> (*valueEntry)(int32_t type);
    bool (*build)();  // the page's operation: the code and value of the entry; false when it fails
};

bool always() { return true; }

// The page's quick-entry operation, as it runs it.
bool run(int32_t op) {
    int32_t status = op;
    operation(op, status);
    return status == 0;
}

// Walls of the wall lists the core's code tables hold (1 main walls, 2
// crawl-space walls, 3 pony walls): type 1 the code entry, type 2 the
// value typed, then the listed types with their insulations.
template <int32_t List>
int32_t wallTypes() {
    return QEM001.QemLst(List, 1);
}
template <int32_t List>
int32_t wallInsulations(int32_t type) {
    return type >= 1 && type < 16 ? int32_t(QEM001.QemLst(List, type + 1)) : 0;
}
int32_t byPosition(int32_t) { return 0; }
int32_t firstEntry(int32_t) { return 1; }
std::optional<Entry> wallCodeEntry(int32_t) { return Entry{1, 1}; }
std::optional<Entry> wallValueEntry(int32_t) { return Entry{2, 1}; }
bool crawlSpace() { return isCrawlSpace(opt(kFoundationType)); }

// A ceiling's roof type 1 is "N/A", whose list has its one entry "None";
// a roof lists the code entry, the value typed and the insulation levels.
constexpr int32_t kNoRoof = 1, kNoRoofList = 1038, kRoofList = 1039;
constexpr int32_t kCeilingChoices = 15, kFirstCeilingLevel = 3;
int32_t ceilingChoices(int32_t roof) { return roof == kNoRoof ? 1 : kCeilingChoices; }
int32_t ceilingList(int32_t roof) { return roof == kNoRoof ? kNoRoofList : kRoofList; }
int32_t ceilingPicked(int32_t roof) { return roof == kNoRoof ? 1 : kFirstCeilingLevel; }
std::optional<Entry> ceilingCodeEntry(int32_t roof) {
    return roof == kNoRoof ? std::nullopt : std::optional<Entry>(Entry{roof, 1});
}
std::optional<Entry> ceilingValueEntry(int32_t roof) {
    return roof == kNoRoof ? std::nullopt : std::optional<Entry>(Entry{roof, 2});
}

// The ceiling type QemOpt(27) leaves out the flat ceilings (all sloped,
// but for a half storey's attic, or areas of Geometry Details without a
// flat one) or the sloped ones (all flat).
constexpr int32_t kCeilingType = 27;
std::string ceilingsOfType(const char* without) {
    const std::string areas = opt(kCeilingType) == kCeilingsFromDetails
                                  ? " with the flat ceiling area QemRel(57) = " + shownNumber(QEM001.QemRel(57))
                                  : std::string();
    return "the ceiling type QemOpt(27) = " + std::to_string(opt(kCeilingType).get()) + areas + " has no " + without;
}
std::string flatLeftOut() { return flatCeilingInUse() ? std::string() : ceilingsOfType("flat ceiling"); }
std::string slopedLeftOut() {
    return opt(kCeilingType) == kAllFlatCeilings ? ceilingsOfType("sloped ceilings") : std::string();
}
std::string present() { return {}; }

// Window frames 1 to 6, the first the code entry, whose glazing is the
// code's; the materials list the glazings, the page selecting the sixth.
constexpr int32_t kFrames = 6, kGlazings = 13, kPickedGlazing = 6, kCodeGlazingList = 1034, kGlazingList = 573;
int32_t windowFrames() { return kFrames; }
int32_t glazings(int32_t frame) { return frame == 1 ? 1 : kGlazings; }
int32_t glazingList(int32_t frame) { return frame == 1 ? kCodeGlazingList : kGlazingList; }
int32_t glazingPicked(int32_t frame) { return frame == 1 ? 1 : kPickedGlazing; }
std::optional<Entry> noEntry(int32_t) { return std::nullopt; }

// The exposed floor: the library's floor, the code entry, the value typed,
// then nine insulation levels.
constexpr int32_t kExposedFloorChoices = 12, kFloorCodeEntry = 2, kFloorValueEntry = 3;
int32_t exposedFloorChoices(int32_t) { return kExposedFloorChoices; }
std::optional<Entry> exposedFloorCode(int32_t) { return Entry{0, kFloorCodeEntry}; }
std::optional<Entry> exposedFloorValue(int32_t) { return Entry{0, kFloorValueEntry}; }

// A basement wall's interior insulation, of its coverage (none takes no
// insulation): the framing code, the value typed, none, then the
// insulations of wood walls (to 9) or of concrete ones (to 13).
constexpr int32_t kWoodInteriorChoices = 9, kConcreteInteriorChoices = 13, kNoInteriorInsulation = 3;
bool basement() { return opt(kFoundationType) >= 1 && opt(kFoundationType) <= 6; }
int32_t interiorChoices(int32_t) {
    return opt(kBasementStructure) == kWoodStructure ? kWoodInteriorChoices : kConcreteInteriorChoices;
}
std::optional<Entry> interiorCode(int32_t coverage) { return Entry{coverage, 1}; }
std::optional<Entry> interiorValue(int32_t coverage) { return Entry{coverage, 2}; }
int32_t noInteriorInsulation(int32_t) { return kNoInteriorInsulation; }

// The operations take their arguments where the pages put them: the
// choice in QemOpt(50), the coverage and structure in QemOpt(42) and
// QemOpt(43), the code in QemCod(6); the result in QemRel(94).
bool exposedFloorBuild() {
    opt(50) = opt(77);
    if (!run(QEM_FLRCOD)) return false;
    // The page keeps the resistance it shows, the one worked out.
    if (opt(77) != kFloorValueEntry) QEM001.QemRel(73) = QEM001.QemRel(94);
    return true;
}
bool interiorBuild() {
    opt(42) = opt(21);
    opt(43) = opt(kBasementStructure);
    opt(50) = opt(22);
    cod(6) = cod(4);
    if (!run(QEM_FDNCOD)) return false;
    opt(22) = opt(50);
    cod(4) = cod(6);
    return true;
}

constexpr const char* kEnvelopePage = "the Building Envelope page";

const Element kElements[] = {
    {"the main walls", kEnvelopePage, 17, 18, 3, 106, 10, true, always, present, wallTypes<1>, wallInsulations<1>,
     byPosition, firstEntry, wallCodeEntry, wallValueEntry, [] { return run(kMainWallOp); }},
    {"the crawl-space walls", "the crawl-space page", 21, 22, 4, 107, 10, true, crawlSpace, present, wallTypes<2>,
     wallInsulations<2>, byPosition, firstEntry, wallCodeEntry, wallValueEntry, [] { return run(kCrawlWallOp); }},
    {"the pony walls", "the basement page", 75, 76, 11, 90, 10, true, always, present, wallTypes<3>,
     wallInsulations<3>, byPosition, firstEntry, wallCodeEntry, wallValueEntry, [] { return run(kPonyWallOp); }},
    {"the flat ceiling", kEnvelopePage, 15, 16, 1, 104, 10, false, always, flatLeftOut, nullptr, ceilingChoices,
     ceilingList, ceilingPicked, ceilingCodeEntry, ceilingValueEntry, [] { return run(kFlatCeilingOp); }},
    {"the sloped ceiling", kEnvelopePage, 39, 40, 2, 105, 10, false, always, slopedLeftOut, nullptr, ceilingChoices,
     ceilingList, ceilingPicked, ceilingCodeEntry, ceilingValueEntry, [] { return run(kSlopedCeilingOp); }},
    {"the exposed floor", kEnvelopePage, 0, 77, 28, 73, 10, false, always, present, nullptr, exposedFloorChoices,
     byPosition, firstEntry, exposedFloorCode, exposedFloorValue, exposedFloorBuild},
    {"the windows", kEnvelopePage, 19, 20, 5, 0, 6, true, always, present, windowFrames, glazings, glazingList,
     glazingPicked, wallCodeEntry, noEntry, [] { return run(kWindowOp); }},
    {"the basement walls' interior insulation", "the basement page", 21, 22, 4, 107, 6, false, basement, present,
     nullptr, interiorChoices, byPosition, noInteriorInsulation, interiorCode, interiorValue, interiorBuild},
};

// The lines that give an element's forms (0 for none).
struct Given {
    std::size_t type = 0, choice = 0, code = 0, value = 0;
    bool any() const { return type != 0 || choice != 0 || code != 0 || value != 0; }
};

Given givenOf(const Element& e, const DescribedLines& lines) {
    auto line = [](const int32_t* of, int32_t element) {
        return element == 0 ? std::size_t{0} : std::size_t(of[element - 1]);
    };
    return {line(lines.options, e.type), line(lines.options, e.choice), line(lines.codes, e.code),
            line(lines.reals, e.value)};
}

Entry entryOf(const Element& e) { return {e.type != 0 ? int32_t(opt(e.type)) : 0, opt(e.choice)}; }

void select(const Element& e, const Entry& entry) {
    if (e.type != 0) opt(e.type) = entry.type;
    opt(e.choice) = entry.choice;
}

bool isEntry(std::optional<Entry> (*entryOfType)(int32_t), const Element& e) {
    const Entry now = entryOf(e);
    const std::optional<Entry> entry = entryOfType(now.type);
    return entry && *entry == now;
}

std::string_view codeOf(const Element& e) { return cod(e.code).view().substr(0, e.codeLength); }

std::string option(int32_t n) { return "QemOpt(" + std::to_string(n) + ") = " + std::to_string(opt(n).get()); }
std::string codeSlot(const Element& e) { return "QemCod(" + std::to_string(e.code) + ")"; }
std::string quoted(std::string_view code) { return "\"" + std::string(code) + "\""; }

// The entry as the description's lines hold it: "QemOpt(17) = 4 with
// QemOpt(18) = 8".
std::string entryNamed(const Element& e) {
    return (e.type != 0 ? option(e.type) + " with " : std::string()) + option(e.choice);
}

// A code or value given alone selects the entry that takes it; a type
// given without its choice keeps the record's where that type lists it
// (`recordType` showed it in the same list), else the page's pick.
void takeEntry(const Element& e, const Given& given, int32_t recordType) {
    const bool entryGiven = given.choice != 0 || (given.type != 0 && e.typedEntries);
    const int32_t type = entryOf(e).type;
    if (!entryGiven && given.code != 0) {
        const std::optional<Entry> valueEntry = e.valueEntry(type);
        const std::optional<Entry> entry = holdsNoCode(codeOf(e)) && valueEntry ? valueEntry : e.codeEntry(type);
        if (entry) select(e, *entry);
    } else if (!entryGiven && given.value != 0) {
        if (const std::optional<Entry> entry = e.valueEntry(type)) select(e, *entry);
    } else if (given.type != 0 && given.choice == 0) {
        const int32_t choice = opt(e.choice);
        const bool listed = choice >= 1 && choice <= e.choices(type) && e.listOf(recordType) == e.listOf(type);
        if (!listed) opt(e.choice) = e.picked(type);
    }
}

// The entry the element holds is one its page lists.
std::string entryRefused(const Element& e, const Given& given) {
    const Entry entry = entryOf(e);
    if (e.types != nullptr && given.type != 0 && (entry.type < 1 || entry.type > e.types())) {
        return linesNamed({given.type}) + ": the type " + option(e.type) + " of " + e.named + " is not an entry of " +
               e.page + "'s list, 1 to " + std::to_string(e.types());
    }
    const int32_t choices = e.choices(entry.type);
    if (entry.choice >= 1 && entry.choice <= choices) return {};
    const std::string list = e.type != 0 ? "the list of " + option(e.type) : e.page + std::string("'s list");
    return linesNamed({given.type, given.choice, given.code, given.value}) + ": the choice " + option(e.choice) +
           " of " + e.named + " is not an entry of " + list + ", 1 to " + std::to_string(choices);
}

// The code and value given agree with the entry: its code entry takes the
// code given (and needs one), its typed-value entry the value, any other
// entry makes both.
std::string formsRefused(const Element& e, const Given& given, const std::string& codeGiven) {
    const std::string lines = linesNamed({given.type, given.choice, given.code, given.value}) + ": ";
    const bool valueEntry = isEntry(e.valueEntry, e);
    if (isEntry(e.codeEntry, e) && holdsNoCode(codeOf(e))) {
        return lines + option(e.typedEntries ? e.type : e.choice) + " is the code entry of " + e.named +
               ", which needs a code in " + codeSlot(e);
    }
    if (given.value != 0 && !valueEntry) {
        return lines + entryNamed(e) + " makes " + e.named + " of a code, not of an entered QemRel(" +
               std::to_string(e.value) + ")";
    }
    if (valueEntry) cod(e.code).assign(kNoCode);
    if (!e.build()) return lines + entryNamed(e) + " does not make " + e.named + " on " + e.page;
    const std::string_view described = std::string_view(codeGiven).substr(0, e.codeLength);
    if (given.code != 0 && codeOf(e) != described) {
        return lines + entryNamed(e) + " makes " + e.named + " of the code " + quoted(codeOf(e)) + ", not " +
               codeSlot(e) + " = " + quoted(described);
    }
    return {};
}

// An element the house leaves out, or a type that takes no code or value,
// makes nothing of the code or value given.
std::string nothingTakes(const Element& e, const Given& given) {
    const std::string lines = linesNamed({given.type, given.choice, given.code, given.value}) + ": ";
    if (const std::string why = e.leftOut(); !why.empty()) return lines + why;
    const int32_t type = entryOf(e).type;
    const std::string element = e.named + (e.type != 0 ? " of " + option(e.type) : std::string());
    if (given.code != 0 && !e.codeEntry(type)) return lines + element + " takes no code, " + codeSlot(e);
    if (given.value != 0 && !e.valueEntry(type))
        return lines + element + " takes no entered QemRel(" + std::to_string(e.value) + ")";
    return {};
}

std::string matchElement(const Element& e, const DescribedLines& lines, const int32_t* recordOptions) {
    if (!e.applies()) return {};
    const Given given = givenOf(e, lines);
    if (!given.any()) return {};
    const std::string codeGiven(cod(e.code).view());
    takeEntry(e, given, e.type != 0 ? recordOptions[e.type - 1] : 0);
    if (std::string why = nothingTakes(e, given); !why.empty()) return why;
    if (std::string why = entryRefused(e, given); !why.empty()) return why;
    return formsRefused(e, given, codeGiven);
}

}  // namespace

std::string matchEnvelopeElements(const DescribedLines& lines, const int32_t* recordOptions) {
    for (const Element& e : kElements) {
        if (std::string why = matchElement(e, lines, recordOptions); !why.empty()) return why;
    }
    return {};
}

}  // namespace ovt::qem
