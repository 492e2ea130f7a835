// ExportEE: the element listing ZA2000.Txt of the house just calculated.
#include "core/cases/element_listing.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/report/house_elements.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"
#include "platform/paths.h"

namespace ovt {
namespace {

using report::elementCount;
using report::windowCount;
using report::kCeilings;
using report::kMainWalls;
using report::kDoors;
using report::kExposedFloors;
using report::kFloorHeaders;
using report::kPonyWalls;
using report::kWindowGroups;

// Its presence in the home folder switches the export on; the listing takes the same name with
// another extension.
constexpr std::string_view kMarkerFile = "ZA2000.OVT";
constexpr int32_t kListingUnit = 24;
constexpr int32_t kListingMessage = 5035;
constexpr std::string_view kTab = "\t";
constexpr int32_t kFuels = 5;
enum List : int32_t { kHouseTypes = 18, kDoorTypes = 267, kCeilingTypes = 468 };
// Host kinds of the net-area table ARNETH: main walls and pony walls.
constexpr int32_t kMainWallNetArea = 2, kPonyWallNetArea = 6;
enum FoundationType : int32_t { kSlab = 3, kOpenCrawlSpace = 4, kClosedCrawlSpace = 5, kWalkout = 7 };
constexpr int32_t kFirstFoundationType = 2, kLastFoundationType = 7;

constexpr std::string_view kCountLine = "(i3,2a)";
// Two quoted texts, a whole number and three reals, with an A1 behind each for the tab: 12 items.
constexpr std::string_view kWindowLine = "(2('\"',A,'\"',A1),I3,A1,3(F10.2,A1))";
constexpr std::string_view kDoorLine = "(3('\"',A,'\"',A1),I3,A1,3(F10.2,A1),I3)";
// Three quoted texts, two whole numbers and four reals, each with its tab: 18 items, which walls
// and floorHeaders must both supply.
constexpr std::string_view kWallLine = "(3('\"',A,'\"',A1),2(I3,A1),4(F10.2,A1))";
constexpr std::string_view kHostCounts = "(3(i3,a1),a)";

void write(std::string_view format, std::initializer_list<format::Value> items) {
    writeFormatted(kListingUnit, format, items);
}

// "   \"text\"": the comment that names a line.
std::string comment(std::string_view blanks, std::string_view text) {
    return std::string(blanks) + '"' + std::string(text) + '"';
}

void countLine(int32_t count, std::string_view name) { write(kCountLine, {count, kTab, comment("   ", name)}); }

// A host reference: the kind letter and the number, in 3 characters.
std::string reference(char letter, int32_t number) {
    std::string text = letter + std::to_string(number);
    // The comparisons with LocCod are exact, blanks included, so 'D' and 4 must give "D4 " rather
    // than "D4"; 'D' and 12 give "D12".
    text.resize(3, ' ');
    return text;
}

bool windowOn(int32_t o, int32_t w, std::string_view host) { return RAWCHR.LocCod(o, w).view() == host; }

// A host's windows can lie in more than one group, so all groups are scanned. The count announces
// the lines windows() writes for the same host, so both must use the same test.
int32_t windowsOn(std::string_view host) {
    int32_t count = 0;
    for (int32_t o = 1; o <= kWindowGroups; ++o) {
        for (int32_t w = 1; w <= windowCount(o); ++w) count += windowOn(o, w, host) ? 1 : 0;
    }
    return count;
}

int32_t doorsOn(std::string_view host) {
    int32_t count = 0;
    // Row 9 of LocCod names the host of each door; the rows up to kWindowGroups serve the windows.
    for (int32_t j = 1; j <= elementCount(kDoors); ++j) count += RAWCHR.LocCod(9, j).view() == host ? 1 : 0;
    return count;
}

void windows(std::string_view host) {
    for (int32_t o = 1; o <= kWindowGroups; ++o) {
        for (int32_t w = 1; w <= windowCount(o); ++w) {
            if (!windowOn(o, w, host)) continue;
            // The window kinds follow one another in CmpA: group 1 is at kFirstWindowKind, group 3
            // two places on.
            write(kWindowLine, {RAWCHR.windowLabel(o, w), kTab, RAWCHR.WndCod(o, w), kTab, RAWDAT.WndInt(o, w), kTab,
                                RAWDAT.WndRel(o, 3, w), kTab, RAWDAT.WndRel(o, 6, w), kTab,
                                CALDAT.CmpA(report::kFirstWindowKind - 1 + o, w), kTab});
        }
    }
}

void doors(std::string_view host) {
    for (int32_t j = 1; j <= elementCount(kDoors); ++j) {
        if (RAWCHR.LocCod(9, j).view() != host) continue;
        // Kept padded for the window search, since a door can itself be the host of windows; it is
        // trimmed just for printing.
        const std::string door = reference('D', j);
        const int32_t type = RAWDAT.CmpInt(kDoors, 1, j);
        write(kDoorLine, {RAWCHR.componentLabel(kDoors, j), kTab, trimmed(door), kTab, listItemText(kDoorTypes, type),
                          kTab, type, kTab, RAWDAT.CmpRel(kDoors, 1, j), kTab, RAWDAT.CmpRel(kDoors, 2, j), kTab,
                          CALDAT.CmpA(kDoors, j), kTab, windowsOn(door)});
        windows(door);
    }
}

// Works on the listing unit at once, so the call belongs between the owner's line and whatever
// follows it. The default mode is for construction codes; foundation() passes other modes for its
// wall and configuration codes.
void layers(std::string_view code, int32_t mode = kConstructionCodeLayers) {
    std::string work(code);
    ExportLay(kListingUnit, mode, work);
}

void heading() {
    Chars<10> date{}, time{};
    DATTIM(date, time);
    // A path handed over by a host may end in NULs rather than blanks.
    const std::string_view document = FILNAM.LSTHSE.view().substr(0, FILNAM.LSTHSE.view().find('\0'));
    // Upper-case copy, used to find the extension in any spelling; the name printed is cut from
    // the original.
    std::string path(document);
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // Blanks of equal length let trimmed() give the length without the extension: House.hdf has 9
    // characters, becomes "HOUSE    " and yields 5.
    if (const std::size_t at = path.find(".HDF"); at != std::string::npos) path.replace(at, 4, "    ");
    const std::size_t length = trimmed(path).size();
    // Seven items for four groups: output stops at the first descriptor without a value, so the
    // time ends the line with its quote and no tab.
    write("(4(1h\",a,1h\",a1))", {"ExportEE", kTab, document.substr(0, length), kTab, date, kTab, time});
}

template <std::size_t N, std::size_t Count>
std::string_view nameAt(const Array<Chars<N>, Count>& names, int32_t k) {
    // k counts from 1; a number outside the table gives an empty name instead of a read past its
    // end.
    if (k < 1 || k > int32_t(Count)) return {};
    return trimmed(names(std::size_t(k)).view());
}

void location() {
    std::string_view city = trimmed(RAWCHR.WTHCTY.view()), region = trimmed(FILNAM.USEPRV.view());
    const int32_t station = RAWDAT.WTHRF, regionNumber = RAWDAT.WTHREG;
    // A station number from 1 up takes both names from the directory tables; otherwise the texts
    // in WTHCTY and USEPRV stand.
    if (station >= 1) {
        const bool secondLanguage = DEVICE.IODFLT(6) == 1;
        city = nameAt(secondLanguage ? DIRWTHC.CTYNMF : DIRWTHC.CTYNAM, station);
        region = nameAt(secondLanguage ? DIRWTHC.REGNMF : DIRWTHC.REGNAM, regionNumber);
        // Tested on REGNAM even when the second-language table supplied the name, so the outcome
        // does not depend on the language. A blank replaces a region whose name begins with
        // "Other".
        if (nameAt(DIRWTHC.REGNAM, regionNumber).substr(0, 5) == "Other") region = " ";
    }
    const std::string houseType = listItemText(kHouseTypes, RAWDAT.GenDes(18)).substr(0, 3);
    write("(3('\"',A,'\"',A1))", {city, kTab, region, kTab, houseType});
}

// The year's use of each fuel in MJ; 0 for a fuel without a conversion.
float fuelMegajoules(int32_t f) {
    // The factor is in fuel units per MJ: a use of 500 with a factor of 0.5 gives 1000 MJ. Zero is
    // caught first because the division would put an infinity or NaN into the total as well.
    const float divisor = SUMMR1.FULCNV(f);
    if (divisor == 0.0f) {
        ROUTSTR(composeLine("(a,i2)", {" ExportEE - no MJ conversion for fuel", f}));
        return 0.0f;
    }
    return SUMMR1.FULANN(f) / divisor;
}

void fuels() {
    float total = 0.0f;
    std::vector<format::Value> use;
    for (int32_t f = 1; f <= kFuels; ++f) {
        const float mj = fuelMegajoules(f);
        total += mj;
        use.insert(use.end(), {mj, kTab});
    }
    const std::string useName = comment("  ", "Annual fuel cons. VKOPW, Total MJ");
    use.insert(use.end(), {total, kTab, useName});
    writeFormatted(kListingUnit, "(6(f10.1,a1),a)", use);
    std::vector<format::Value> cost;
    // The value at index 6 is the total; it comes ready-made from FCTOT and is not summed here.
    for (int32_t f = 1; f <= kFuels + 1; ++f) cost.insert(cost.end(), {FUELC01.FCTOT(f), kTab});
    const std::string costName = comment("  ", "Annual Fuel Cost $. VKOPW, Total");
    cost.emplace_back(costName);
    writeFormatted(kListingUnit, "(6(f10.2,a1),a)", cost);
}

void ceilings() {
    countLine(elementCount(kCeilings), "# of Ceilings");
    for (int32_t i = 1; i <= elementCount(kCeilings); ++i) {
        write("(3('\"',A,'\"',A1),F8.4,A1,3(F10.2,A1))",
              {RAWCHR.componentLabel(kCeilings, i), kTab,
               listItemText(kCeilingTypes, RAWDAT.CmpInt(kCeilings, 1, i)), kTab, RAWCHR.CmpCod(kCeilings, i), kTab,
               RAWDAT.RFSLOP(i), kTab, RAWDAT.CmpRel(kCeilings, 1, i), kTab, RAWDAT.SectAD(1, 1, i), kTab,
               CALDAT.CmpA(kCeilings, i), kTab});
        layers(RAWCHR.CmpCod(kCeilings, i).view());
        const std::string host = reference('C', i);
        write("(2(i3,a1),a)", {i, kTab, windowsOn(host), kTab, comment(" ", "Ceiling #, # of Windows")});
        windows(host);
    }
}

void attic() {
    RawdatRecord& h = RAWDAT;
    // Seven whole numbers (two AtcCnt, four AtcSel, RAWV12) and nine AtcVal reals must match the
    // 7(I3,A1) and 9(F10.2,A1) groups; adding a value means changing both.
    write("(7(I3,A1),9(F10.2,A1),A)",
          {h.AtcCnt(1), kTab, h.AtcCnt(2), kTab, h.AtcSel(1), kTab, h.AtcSel(2), kTab, h.AtcSel(3), kTab, h.AtcSel(4),
           kTab, h.RAWV12(), kTab, h.AtcVal(1), kTab, h.AtcVal(2), kTab, h.AtcVal(3), kTab, h.AtcVal(4), kTab,
           h.AtcVal(5), kTab, h.AtcVal(6), kTab, h.AtcVal(7), kTab, h.AtcVal(8), kTab, h.AtcVal(9), kTab,
           comment("   ", "<-- Attic data")});
}

// Main walls and pony walls: the wall line, its layers, its windows and
// doors.
void walls(int32_t kind, int32_t lintelRow, int32_t netAreaKind, char letter, std::string_view plural,
           std::string_view counts) {
    // lintelRow and netAreaKind pick the rows of LntRef and ARNETH: 1 and 2 for main walls, 3 and
    // 6 for pony walls. The letter makes the host reference, so wall 2 is "M2 " or "P2 ".
    countLine(elementCount(kind), plural);
    for (int32_t i = 1; i <= elementCount(kind); ++i) {
        write(kWallLine, {RAWCHR.componentLabel(kind, i), kTab, RAWCHR.CmpCod(kind, i), kTab,
                          RAWCHR.LntRef(lintelRow, i), kTab, RAWDAT.CmpInt(kind, 2, i), kTab, RAWDAT.CmpInt(kind, 3, i),
                          kTab, RAWDAT.CmpRel(kind, 1, i), kTab, RAWDAT.CmpRel(kind, 2, i), kTab,
                          CALDAT.CmpA(kind, i), kTab, CALDAT.ARNETH(netAreaKind, i), kTab});
        layers(RAWCHR.CmpCod(kind, i).view());
        const std::string host = reference(letter, i);
        // The counts come ahead of the lines they announce, windows first. A window in one of the
        // doors is not counted here, because its host is the door.
        write(kHostCounts, {i, kTab, windowsOn(host), kTab, doorsOn(host), kTab, comment(" ", counts)});
        windows(host);
        doors(host);
    }
}

void exposedFloors() {
    countLine(elementCount(kExposedFloors), "# of Exposed Floors");
    for (int32_t i = 1; i <= elementCount(kExposedFloors); ++i) {
        write("(2('\"',A,'\"',A1),2(F10.2,A1))", {RAWCHR.componentLabel(kExposedFloors, i), kTab,
                                                   RAWCHR.CmpCod(kExposedFloors, i), kTab, RAWDAT.SectAD(2, 1, i),
                                                   kTab, CALDAT.CmpA(kExposedFloors, i), kTab});
        layers(RAWCHR.CmpCod(kExposedFloors, i).view());
    }
}

bool isFoundation(int32_t type) { return type >= kFirstFoundationType && type <= kLastFoundationType; }

void foundation(int32_t i, int32_t type, std::string_view host) {
    Bsmt96Record& b = BSMT96;
    Bsmt96cRecord& c = BSMT96C;
    write("(I3,A1,A,A1,3(I3,A1),F8.2,A1,I3,A1,F8.1,A1,2(I3,A1))",
          {i, kTab, trimmed(c.FndName(i).view()), kTab, type, kTab, b.iFndatn(i, 2), kTab, b.iFndatn(i, 11), kTab,
           b.rFndatn(i, 6), kTab, b.iFndatn(i, 8), kTab, b.rFndatn(i, 8), kTab, windowsOn(host), kTab, doorsOn(host),
           kTab});
    // The walkout keeps its two side lengths in columns 18 and 28, the other types in 4 and 18, so
    // column 18 is a different side depending on the type.
    const float a = type == kWalkout ? b.rFndatn(i, 18) : b.rFndatn(i, 4);
    const float d = type == kWalkout ? b.rFndatn(i, 28) : b.rFndatn(i, 18);
    // Sides of 8 and 10 give 36; for a slab 0 is written, though both sides still follow in the
    // line.
    const float perimeter = type == kSlab ? 0.0f : 2.0f * (a + d);
    const bool crawlSpace = type == kOpenCrawlSpace || type == kClosedCrawlSpace;
    // The line has the same number of fields for all types: without a crawl space the code is
    // kNoAssembly.
    const std::string_view crawlCode = crawlSpace ? c.FndCrwCode(i).view() : kNoAssembly;
    write("(2(F10.2,A1),2('\"',A,'\"',A1),2(F10.2,A1),3('\"',A,'\"',A1))",
          {b.rFndatn(i, 1), kTab, perimeter, kTab, c.FndBsmCode(i), kTab, c.FndOptCh(i).view().substr(0, 1), kTab, a,
           kTab, d, kTab, c.FndCfgCode(i), kTab, crawlCode, kTab, c.FndFlrCode(i), kTab});
    layers(c.FndBsmCode(i).view(), kBasementWallLayers);
    layers(c.FndCfgCode(i).view(), kConfigurationLayers);
    if (crawlSpace) layers(c.FndCrwCode(i).view());
    if (type != kSlab) layers(c.FndFlrCode(i).view());
    windows(host);
    doors(host);
}

void foundations() {
    const auto type = [](int32_t i) { return int32_t(BSMT96.iFndatn(i, 1)); };
    int32_t count = 0;
    for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) count += type(i) >= kFirstFoundationType ? 1 : 0;
    countLine(count, "# of Foundations");
    for (int32_t i = 1; i <= int32_t(maxFoundations); ++i) {
        // The number written and the host reference use the slot i, not a running count: with
        // slots 1 and 3 in use the references are "B1 " and "B3 ".
        if (isFoundation(type(i))) foundation(i, type(i), reference('B', i));
    }
}

void floorHeaders() {
    countLine(elementCount(kFloorHeaders), "# of Basement Floor Headers");
    for (int32_t i = 1; i <= elementCount(kFloorHeaders); ++i) {
        // Shares the wall format: "N/A" stands where a wall has its lintel, and the area is given
        // twice, as no net area is looked up for headers.
        write(kWallLine, {RAWCHR.componentLabel(kFloorHeaders, i), kTab, RAWCHR.CmpCod(kFloorHeaders, i), kTab, "N/A",
                          kTab, RAWDAT.CmpInt(kFloorHeaders, 2, i), kTab, RAWDAT.CmpInt(kFloorHeaders, 3, i), kTab,
                          RAWDAT.CmpRel(kFloorHeaders, 1, i), kTab, RAWDAT.CmpRel(kFloorHeaders, 2, i), kTab,
                          CALDAT.CmpA(kFloorHeaders, i), kTab, CALDAT.CmpA(kFloorHeaders, i), kTab});
        layers(RAWCHR.CmpCod(kFloorHeaders, i).view());
    }
}

}  // namespace

void ExportEE() {
    const std::string folder(trimmed(FILNAM.HOMDIR.view()));
    std::string name = folder + std::string(kMarkerFile);
    if (!platform::resolveExisting(name)) return;
    // Both extensions have three letters, so ZA2000.OVT becomes ZA2000.Txt in the same folder.
    name.replace(name.size() - 3, 3, "Txt");
    FILNAM.HFILE1.assign(name);
    const int32_t opened = openUnit(kListingUnit, name, {.status = OpenStatus::Unknown});
    COREMB(composeLine(messageText(kListingMessage), {name}));
    if (opened != kIoOk) return;
    // The sections write to the unit opened above in this fixed order, which is the layout of the
    // listing; the pony walls come after the foundations, not beside the main walls.
    heading();
    location();
    fuels();
    ceilings();
    attic();
    walls(kMainWalls, 1, kMainWallNetArea, 'M', "# of Main Walls", "Main Wall #, # of Windows, # of Doors");
    exposedFloors();
    foundations();
    walls(kPonyWalls, 3, kPonyWallNetArea, 'P', "# of Pony Walls", "Pony Wall #, # of Windows, # of Doors");
    floorHeaders();
    closeUnit(kListingUnit);
}

}  // namespace ovt

void ExportEE() { ovt::ExportEE(); }
