/*
 * Prints the loaded house as text tables on unit DEVICE.LO, which must be open before IMPLST is
 * called. Headings and many row formats come from the text store by number, so the items handed to
 * a row have to keep the order and kinds its stored format expects. Component tables take two
 * steps: componentList gathers pairs of type and section kind, then listKind prints the pairs of
 * one kind, with resistances from the stored values or the layer calculation. Listing also changes
 * state: the fuel-cost words are cleared, and the layer arguments carry over from entry to entry.
 */
#include "core/house/import_listing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/codes/assembly_entry_points.h"
#include "core/codes/window_values.h"
#include "core/house/component_names.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/files/formatted_io.h"
#include "core/services/format/format.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr std::string_view kNoCode = "0000000000";
constexpr std::string_view kFuelCostExtension = ".CST";

enum Message : int32_t {
    kFileLine = 1004,
    kFoundationsHeading = 1900,
    kWindowsHeading = 1901,
    kWindowRow = 1902,
    kComponentsHeading = 1903,
    kLogPath = 1907,
    kUserWeatherFile = 1908,
    kFuelCostFile = 1909,
    kImportedFile = 1911,
    kInteractiveHeading = 1912,
    kEnvelopeHeading = 1424,
    kCrawlSpaceKind = 10143,
};
enum List : int32_t {
    kDoorTypes = 267,
    kFacings = 449,
    kOlderFoundationKinds = 501,
    kListingTitles = 1053,
};

constexpr int kDoors = 3;
constexpr int kFloorHeaders = 26;
constexpr int kFloorHeaderSlot = 18;
constexpr int kFloorHeaderSections = 11;
constexpr int kWalls = 2;
constexpr int kFloors = 3;
constexpr int kBasementDoors = 4;

// A value the listing has, or a blank column.
format::Value valueOrBlank(const std::optional<float>& value) {
    return value ? format::Value(*value) : format::Value::blankReal();
}

void line(std::string_view format, std::initializer_list<format::Value> items) {
    writeFormatted(DEVICE.LO, format, items);
}
void message(int32_t number, std::initializer_list<format::Value> items) { line(messageText(number), items); }

std::string_view unitLabel(std::size_t j) {
    // Any units system other than 1 takes the second row of labels.
    const std::size_t u = ECODEA.UNTSYS == 1 ? 1 : 2;
    return trimmed(REPTCHC.UNTLBL(u, j).view());
}

std::string_view label10(int i) {
    // Callers build the index from house values, so it can leave the range: a setting of 4 gives
    // 11 + 4 = 15, and a blank is printed instead of reading that label.
    if (i < 1 || i > 14) return " ";
    return trimmed(REPTCHC.RESC10(i).view());
}

// The tag of entry j: the kind letter then the entry number in two columns
// ("1 " .. "9 ", "10", "11", ...).
std::string entryTag(char letter, int j) {
    std::string number = std::to_string(j);
    if (number.size() < 2) number += ' ';
    return std::string(1, letter) + number;
}

void listFiles(bool interactive) {
    if (RAWDAT.WTHRF < 0 && !interactive) {
        message(kUserWeatherFile, {});
        message(kFileLine, {trimmed(FILNAM.WTHPTH.view())});
    }
    auto& f = FUELC01;
    if (f.FCFLdd != 0 && f.FRSet != 0 && !interactive) {
        message(kFuelCostFile, {});
        message(kFileLine, {trimmed(FUELC02.FCFiln.view())});
        // The search for the extension ignores case, so it works on an upper-case copy and leaves
        // the stored name as written.
        Chars<256> upper = FUELC02.FCFiln;
        UPCASE(upper);
        const std::size_t at = upper.view().find(kFuelCostExtension);
        // at + 1 is the position counted from 1, so the extension has to start at the fourth
        // character or later: abc.cst blanks the stored name, ab.cst leaves it.
        if (at != std::string_view::npos && at + 1 > 3) FUELC02.FCFiln.blank();
    }
    // Cleared for each host, whether or not a name was printed. The test above reads both words,
    // so this has to come after it.
    f.FCFLdd = int16_t{0};
    f.FRSet = int16_t{0};
}

void listFoundations() {
    const auto& c = RAWCHR;
    for (int k = 1; k <= 4; ++k) {
        const char letter = c.foundationLetters(k);
        // A blank letter means the house has no foundation of this kind.
        if (letter == ' ') continue;
        DEVICE.LINCNT = DEVICE.LINCNT + 1;
        const int f = 11 + RAWDAT.settings47390(k);
        // Kind 1 is the crawl space, whose labels come from its own letters: V picks label 2, O
        // label 3 and anything else label 1.
        if (k == 1) {
            const char kind = c.crawlSpaceLetters(1);
            const int m = kind == 'V' ? 2 : kind == 'O' ? 3 : 1;
            const int n = c.crawlSpaceLetters(2) == 'G' ? 7 : 6;
            std::string crawl(1, ' ');  // the kind and its label stay apart
            crawl += trimmed(messageText(kCrawlSpaceKind));
            line("(1X,A,A,T31,A,T51,A,T66,F8.1)", {label10(m), crawl, label10(f), label10(n), RAWDAT.GenDat(1)});
            continue;
        }
        const int m = letter == 'O' ? 11 : 10;
        // The list item is one past k, so kind 2 takes item 3.
        const std::string name = listItemText(kOlderFoundationKinds, k + 1);
        // Kind 2 prints a pair of labels and no number. Kinds 3 and 4 print GenDat(2) and
        // GenDat(3), following the crawl space with GenDat(1).
        if (k == 2) {
            const int n = c.letter54596(1) == 'N' ? 9 : 8;
            line("(1X,A,A,T31,A,T51,A,'/',A)", {name, " ", label10(f), label10(n), label10(m)});
        } else {
            line("(1X,A,A,T31,A,T51,A,T66,F8.1)", {name, " ", label10(f), label10(m), RAWDAT.GenDat(k - 1)});
        }
    }
}

bool belowGrade(const Chars<3>& location) { return location(1) == 'B' || location(1) == 'V'; }

void listWindows() {
    const auto& r = RAWDAT;
    // A first pass only looks for a window below grade, so that a house without one gets no
    // heading. Window group m is component type 17 + m, which makes group 1 type 18.
    bool any = false;
    for (std::size_t m = 1; m <= windowGroups && !any; ++m) {
        for (int j = 1; j <= entryCount(17 + static_cast<int>(m)) && !any; ++j) any = belowGrade(RAWCHR.LocCod(m, j));
    }
    if (!any) return;
    const std::string_view length = unitLabel(1).substr(0, 2);
    message(kWindowsHeading, {length, length, length, length});
    const std::string rowFormat = messageText(kWindowRow);
    // WINPAR is given metres. The factor is applied only in that call; the row prints the
    // dimensions as the house stores them.
    const float toMetres = ECODEA.UNTSYS == 1 ? 1.0f : CONDAT.CNVFAC(kFeetToMetres).get();
    for (int m = 1; m <= static_cast<int>(windowGroups); ++m) {
        const int t = 17 + m;
        const std::string_view type = REPTCHC.RESC40(t).view().substr(0, 10);
        for (int j = 1; j <= entryCount(t); ++j) {
            if (!belowGrade(RAWCHR.LocCod(m, j))) continue;
            const std::string_view code = RAWCHR.WndCod(m, j).view();
            // A code beginning with "0" names a user window; nothing is
            // asked for it and no earlier answer is shown for it.
            std::optional<float> gain;
            if (code[0] != '0') {
                gain = WINPAR(code, r.WndRel(m, 3, j) * toMetres, r.WndRel(m, 6, j) * toMetres, false).shgc;
            }
            line(rowFormat, {type, j, RAWCHR.LocCod(m, j), r.WndInt(m, j), code, r.WndRel(m, 3, j),
                             r.WndRel(m, 6, j), r.WndRel(m, 7, j), r.WndRel(m, 8, j), valueOrBlank(gain), r.WndRel(m, 2, j)});
        }
    }
}

using ComponentList = std::vector<std::pair<int, int>>;  // (component type, section kind)

// The order in which pairs are added is the order of the rows within a section. Types without
// entries are left out, and doors come in only when at least one is in the basement.
ComponentList componentList() {
    ComponentList list;
    bool basementDoor = false;
    for (int j = 1; j <= entryCount(kDoors); ++j) basementDoor = basementDoor || RAWCHR.LocCod(9, j)(1) == 'B';
    if (basementDoor) list.emplace_back(kDoors, kBasementDoors);
    if (entryCount(10) > 0) list.emplace_back(10, kWalls);
    for (int s = 2; s <= 5; ++s) {
        for (int i = 1; i <= 5; ++i) {
            const int t = CONDAT.sectionKind(i, s);
            // A table cell outside 1 to 17 is skipped before it can be used as a type number.
            if (t < 1 || t > 17 || entryCount(t) == 0) continue;
            const int kind = CONDAT.componentKind(t);
            // A type without a section kind of its own is put with the basement doors.
            list.emplace_back(t, kind < 1 ? kBasementDoors : kind);
        }
    }
    if (entryCount(kFloorHeaders) > 0) list.emplace_back(kFloorHeaders, kFloors);
    return list;
}

// The letters are not in type order throughout: type 4 shares the letter of type 3, and type 10
// takes the fourth letter. Other types outside 1 to 5 get a blank.
char kindLetter(int t) {
    const std::string_view letters = CTLCHR.HSELET.view().substr(4, 8);
    switch (t) {
        case 4: return letters[2];
        case 10: return letters[3];
        case 1: case 2: case 3: case 5: return letters[static_cast<std::size_t>(t) - 1];
        default: return ' ';
    }
}

// Floor headers are component type 26, but their codes and dimensions are looked up in slot 18;
// other types use their own number.
int codeSlot(int t) { return t == kFloorHeaders ? kFloorHeaderSlot : t; }

// The argument records of the layer calculation, kept between entries: an
// entry whose type has no section data passes the dimensions of the
// previous one.
struct LayerArguments {
    std::array<int32_t, 8> integers{};
    std::array<float, 8> reals{};
};
LayerArguments layerArguments;

int32_t houseUnits() {
    const char units = RAWCHR.IUNITS(1);
    return units == 'U' ? 3 : units == 'I' ? 2 : 1;
}

// The effective resistance of entry j of kind q: the stored value for an
// entry without a construction code, else the one its code gives.
float resistance(int t, int j, int q) {
    const int slot = codeSlot(t);
    // NCALLAYX is handed pointers, so the code goes in as a local copy and the record cannot be
    // changed through it.
    Chars<10> code = RAWCHR.CmpCod(slot, j);
    if (code.view() == kNoCode) return CALDAT.ELANET(t, j);
    auto& ip = layerArguments.integers;
    auto& rp = layerArguments.reals;
    const auto& r = RAWDAT;
    ip = {t, j, q, 0, r.CmpInt(slot, 1, j), r.CmpInt(slot, 2, j), r.CmpInt(slot, 3, j), houseUnits()};
    rp[0] = CALDAT.ARENT(slot, j);
    rp[1] = rp[0];
    rp[3] = r.CmpRel(slot, 1, j);
    rp[4] = r.CmpRel(slot, 2, j);
    // Slots below 18 look up their section index in SectSlot; floor headers use the fixed index
    // 11. With an index of 0 or less, rp[5] and rp[6] are left as they were.
    const int s = slot < kFloorHeaderSlot ? CONDAT.SectSlot(slot).get() : kFloorHeaderSections;
    if (s > 0) {
        rp[5] = r.SectAD(s, 1, j);
        rp[6] = r.SectAD(s, 2, j);
    }
    rp[7] = r.RoofSlp(j);
    // The crawl-space word is the real 1.0 or 0.0; any nonzero word is true.
    int32_t crawl = std::bit_cast<int32_t>(
        RAWCHR.crawlSpaceLetters(2) == 'O' && RAWCHR.crawlSpaceLetters(3) == 'F' ? 1.0f : 0.0f);
    Chars<16> lintel = chars<16>("000");
    char name[16] = {};
    NCALLAYX(ip.data(), rp.data(), &crawl, code.c, lintel.c, name);
    // The result is taken from rp[2], which nothing above fills: the routine writes it there.
    return rp[2];
}

void listKind(const ComponentList& list, int q, std::string_view notApplicable) {
    bool first = true;
    for (const auto& [t, kind] : list) {
        if (kind != q) continue;
        // The heading waits for the first pair of this kind, so a kind with no pairs prints
        // nothing.
        if (first) {
            line("(/2x,a)", {listItemText(kListingTitles, q)});
            // Heading and row formats are numbered by kind: walls (2) use 1904 and 2042, floors
            // (3) 1905 and 2043, basement doors (4) 1906 and 2044. Changing a kind's number would
            // pick other texts.
            if (q == kFloors) {
                message(1902 + q, {unitLabel(2), unitLabel(5)});
            } else {
                message(1902 + q, {unitLabel(1), unitLabel(1), unitLabel(2), unitLabel(5)});
            }
            first = false;
        }
        const std::string name = house::componentTypeName(t);
        if (q == kWalls) line("(/4x,a)", {name});
        const std::string rowFormat = messageText(2040 + q);
        const auto& r = RAWDAT;
        const int slot = codeSlot(t);
        for (int j = 1; j <= entryCount(t); ++j) {
            const std::string tag = entryTag(kindLetter(t), j);
            if (q == kFloors) {
                // The type name stands on the first row only; later rows of the type leave that
                // column blank.
                line(rowFormat, {j == 1 ? std::string_view(name) : std::string_view(" "), j,
                                 RAWCHR.CmpCod(slot, j), CALDAT.ARENT(t, j), resistance(t, j, q)});
                continue;
            }
            if (q == kWalls) {
                std::string_view lintel = notApplicable;
                // Lintel codes are looked up only for types 2 and 10, in rows 1 and 2 of LinCod. A
                // stored N/A is replaced so that it appears in the wording chosen for the listing.
                if (t == 2 || t == 10) {
                    lintel = RAWCHR.LinCod(t == 2 ? 1 : 2, j).view();
                    if (lintel == "N/A") lintel = notApplicable;
                }
                const std::string facing = listItemText(kFacings, r.CmpInt(t, 1, j));
                line(rowFormat, {tag, RAWCHR.CmpCod(t, j), lintel, facing, r.CmpInt(t, 2, j), r.CmpInt(t, 3, j),
                                 r.CmpRel(t, 1, j), r.CmpRel(t, 2, j), CALDAT.ARENT(t, j), resistance(t, j, q)});
                continue;
            }
            // The list records only that some door is in the basement, so each one is tested again
            // here.
            if (RAWCHR.LocCod(9, j)(1) != 'B') continue;
            const int g = r.CmpInt(t, 1, j);
            // Door types above 8 use the stored resistance of the entry; the others read the
            // table. A type of 0 or less is raised to 1 to keep the table index valid, so 0 reads
            // entry 1 and 9 reads the stored value.
            const float doorResistance =
                g > 8 ? CALDAT.ELANET(t, j).get() : CONDAT.doorResistance(std::max(g, 1)).get();
            line(rowFormat, {tag, RAWCHR.LocCod(9, j), listItemText(kDoorTypes, g), r.CmpRel(t, 1, j),
                             r.CmpRel(t, 2, j), CALDAT.ARENT(t, j), doorResistance});
        }
    }
}

void listComponents(std::string_view notApplicable) {
    const ComponentList list = componentList();
    if (list.empty()) return;
    message(kEnvelopeHeading, {"p"});
    // These calls fix the order of the sections: walls, floors, then basement doors. A pair of
    // another kind gets no rows.
    for (int q : {kWalls, kFloors, kBasementDoors}) listKind(list, q, notApplicable);
}

void listDiagnostics() {
    const auto& r = RAWDAT;
    line("(/a)", {" Temporary diagnostics"});
    line("(a,L2)", {" Ref 807 : DoF326 flag is ", format::Value::logical(HRVDAT.HRVF326 != 0)});
    float testPressure;
    // The value lies in the record as raw bytes, so it is copied out bit for bit instead of being
    // converted.
    std::memcpy(&testPressure, HRVDAT.reserved340.v, sizeof testPressure);
    line(messageText(1400), {testPressure});
    // Prints 1 when the stored word is 1 and 2 for any other value, so the line does not show the
    // raw word.
    line("(a,i3)", {" Ref 807 : Radiant GenDes(62)=", r.GenDes(62) == 1 ? 1 : 2});
    line("(a,i3)", {" Front Orientation S=1,SW=8 GenDes(69)=", r.GenDes(69)});
    line("(a,i3,f8.3)", {" Roof Colour=", r.ceilingBlockD(7), r.ceilingBlockC(7)});
    line(messageText(1514), {CALDAT.EffMF});
    line("(a,2i6)", {" Ref 785 : Wthrf, Region=", r.WTHRF, r.WTHREG});
    line("(a,a)", {" Ref 785 : Weather Lib=", FILNAM.WDRPTH.view().substr(0, 64)});
    line("(a,2i4)", {" User NumCds, LNumCds", CODAT1.nUsrCod, CODAT1.nUsrLin});
    line("(a,a)", {" Ceiling 1 Code =", RAWCHR.CmpCod(1, 1)});
    line("(a,i4,f8.3)", {" Ceil 1 WCFint(1,3,1), Slope", r.CmpInt(1, 3, 1), r.RoofSlp(1)});
    line("(a,a)", {" Wall 1 Lintel =", RAWCHR.LinCod(1, 1)});
    line("(a,a,2f8.3)", {" South window 1 code,R,SHGC=", RAWCHR.WndCod(1, 1), CALDAT.ELANET(18, 1),
                         r.WndRel(1, 5, 1)});
    line("(a,2i4)", {" Space Heating Fuel, Eqp", r.heatingSettings(1), r.GenDes(323)});
    line("(a,i4,2f10.1)", {" SHtg Fan 0=N/A,1=Auto, Power SHcap", HEATPM.FURFANY, HEATPM.QFFAN, r.HTGCAP});
    line("(a,1x,a,i4)", {" AirCon Y/N, ACSys", RAWCHR.AIRCON, COOLCM.ACTYPE});
}

}  // namespace

void IMPLST() {
    const bool interactive = DEVICE.IODFLT(23) == kInteractiveProgram;
    // S/O is the French form of N/A. It is chosen once here and passed down, so that all wall rows
    // use the same marker.
    const std::string_view notApplicable = DEVICE.IODFLT(6) == 1 ? "S/O" : "N/A";
    message(kImportedFile, {trimmed(FILNAM.HFILE1.view())});
    listFiles(interactive);
    message(interactive ? kInteractiveHeading : kComponentsHeading, {});
    message(kLogPath, {trimmed(FILNAM.IMPPTH.view())});
    listFoundations();
    listWindows();
    listComponents(notApplicable);
    if (diagnosticsOn()) listDiagnostics();
}

}  // namespace ovt
