#include "core/house/weather_mapping.h"

#include <array>
#include <string>

#include "core/house/stored_paths.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather_functions/weather_handler.h"

namespace ovt {
namespace {

constexpr std::string_view kCurrentLibrary = "WTH910.Dir";
constexpr std::string_view kDirectoryExtension = "Dir";
// Retired libraries: the first is always replaced, the second only when it
// cannot be found.
constexpr std::string_view kRetiredAlways = "WTH720";
constexpr std::string_view kRetiredWhenMissing = "WTH860";
constexpr int32_t kLibraryReplacedMessage = 1090;
constexpr int32_t kRegionChangedMessage = 1091;
constexpr std::string_view kLineBreak = "\r";
constexpr int kWeatherDataChannel = 5;  // LUNTAB entry
// The extension dot is looked for down to this position only.
constexpr int32_t kFirstExtensionDot = 5;

// Locations the current library renamed: its number there, the old name.
struct RenamedLocation {
    int16_t location;
    std::string_view oldName;
};
constexpr std::array<RenamedLocation, 4> kRenamedLocations{{
    {72, "FROBISHER BAY"},
    {45, "FORT CHIMO"},
    {67, "zAINT JOHN'S"},
    {156, "Pittsburg"},
}};

// Position within its new region of a location at position 1..7 of region
// 12 of the retired libraries.
constexpr std::array<int32_t, 7> kRegion12Positions{1, 2, 2, 2, 3, 3, 4};

// Quick-entry words of the weather location.
constexpr std::size_t kRegionWord = 1;
constexpr std::size_t kLocationWord = 26;
constexpr std::size_t kStationWord = 36;
constexpr std::size_t kRegionCopyWord = 122;
constexpr std::size_t kLocationCopyWord = 129;
constexpr std::size_t kModelStateWord = 137;
constexpr std::size_t kClientRegionWord = 149;
constexpr std::size_t kMailingRegionWord = 150;
constexpr int32_t kIndexesAlreadyCurrent = 3;
constexpr int32_t kRetiredRegionA = 12;
constexpr int32_t kRetiredRegionB = 13;
constexpr int32_t kRetiredBLocations = 14;
constexpr int32_t kLastRetiredProvince = 12;
constexpr int32_t kProvinceOutsideLibrary = 14;

bool frenchLists() { return DEVICE.IODFLT(6) == 1; }

bool contains(const Chars<256>& text, std::string_view part) {
    return text.view().find(part) != std::string_view::npos;
}

// Where the file name of a path begins (0-based).
std::size_t nameStart(const Chars<256>& path) {
    const std::size_t separator = path.view().find_last_of("\\/");
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// Replaces the first `from` in the file name of the path.
void replaceInName(Chars<256>& path, std::string_view from, std::string_view to) {
    const std::size_t at = path.view().find(from, nameStart(path));
    if (at != std::string_view::npos) std::copy(to.begin(), to.end(), path.c + at);
}

// Upper-cases the file name of the path. The folder keeps its spelling: it
// was found on this machine, where letter case tells folders apart.
void upcaseName(Chars<256>& path) {
    UPCASE(std::span<char>(path.c + nameStart(path), path.size() - nameStart(path)));
}

// The three characters after the last dot (at position 5 or
// later) become "Dir".
void directoryExtension(Chars<256>& path) {
    for (int32_t k = LENTRM(path); k >= kFirstExtensionDot; --k) {
        if (path(k) != '.') continue;
        for (std::size_t j = 0; j < kDirectoryExtension.size() && k + j + 1 <= path.size(); ++j) {
            path(k + j + 1) = kDirectoryExtension[j];
        }
        return;
    }
}

// Looks for the current library in the alternate folders; a retired
// library named in a house file is replaced by it.
bool replaceRetired() {
    Chars<256> found;
    FILNAM.HFILN.assign(kCurrentLibrary);
    const bool ok = findStoredFile(kCurrentLibrary, "", found);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(3a,l2)", {" SetLibWth6DrFile => ", trimmed(found.view()), " ",
                                        format::Value::logical(ok)}));
    }
    if (!ok) return false;
    FILNAM.HFILE1 = found;
    ROUTSTR(composeLine("(2a)", {" SetLibWth    860 => ", trimmed(FILNAM.HFILE1.view())}));
    return true;
}

// Whether the library can be found; HFILE1 is left naming the one
// to switch to. Only the stored name is looked for, never the stored folder.
bool libraryAvailable(const Chars<256>& path, const Chars<256>& houseFile, bool& retired) {
    // Files saved before the directory's path was kept store the data file's.
    if (path.view() == FILNAM.WDRPTH.view() || path.view() == FILNAM.weatherDataPath.view()) return true;
    if (diagnosticsOn())
        ROUTSTR(composeLine("(2a)", {" SetLibWth DtFile => ", trimmed(path.view())}));
    directoryExtension(FILNAM.HFILE1);
    Chars<256> split = FILNAM.HFILE1;
    SPLPTH(split, FILNAM.HOMPTH, FILNAM.HFILN);
    Chars<256> found;
    bool available = findStoredFile(FILNAM.HFILE1.view(), houseFile.view(), found);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(2a,l2)", {" SetLibWth DrFile => ", trimmed(FILNAM.HFILE1.view()),
                                        format::Value::logical(available)}));
        ROUTSTR(composeLine("(2a,l2,2a)", {"SetLibWth ??File=> ", trimmed(found.view()),
                                           format::Value::logical(available),
                                           " : --> HFILN =", FILNAM.HFILN.view().substr(0, 16)}));
    }

    Chars<256> named = path;
    UPCASE(named);
    if (available) FILNAM.HFILE1 = found;
    if (contains(named, kRetiredAlways) || (!available && contains(named, kRetiredWhenMissing))) {
        retired = replaceRetired();
        available = available || retired;
    }
    return available;
}

void moveQuickEntryLocation(int32_t region) {
    auto q = [](std::size_t word) -> I4& { return QEM001.QemOpt(word); };
    ROUTSTR(composeLine("(a,6i6)", {" LV weather0vars", region, q(kRegionWord), q(kLocationWord),
                                    q(kStationWord), q(kModelStateWord), DEVICE.IODFLT(23)}));
    if (q(kModelStateWord) >= kIndexesAlreadyCurrent) return;
    if (q(kRegionWord) == kRetiredRegionA) {
        const int32_t position = q(kLocationWord);
        if (position >= 1 && position <= int32_t(kRegion12Positions.size())) {
            q(kLocationWord) = kRegion12Positions[std::size_t(position - 1)];
            q(kRegionWord) = region;
            q(kRegionCopyWord) = region;
            q(kLocationCopyWord) = q(kLocationWord).get();
        }
        ROUTSTR(composeLine("(a,2i6)", {" LV weather vars", region, q(kLocationWord)}));
    }
    if (q(kRegionWord) == kRetiredRegionB) {
        const int32_t position = q(kLocationWord);
        if (position >= 1 && position <= kRetiredBLocations) {
            q(kRegionWord) = region;
            q(kRegionCopyWord) = region;
            q(kLocationCopyWord) = position;
        }
        ROUTSTR(composeLine("(a,2i6)", {" LV weather*vars", region, q(kLocationWord)}));
    }
    for (const std::size_t word : {kClientRegionWord, kMailingRegionWord}) {
        if (q(word) > kLastRetiredProvince) q(word) = kProvinceOutsideLibrary;
    }
}

std::string_view regionName(int32_t region) {
    if (region < 1 || region > int32_t(regionSlots)) return {};
    return trimmed((frenchLists() ? DIRWTHC.REGNMF(region) : DIRWTHC.REGNAM(region)).view());
}

// The user is told that a retired library was replaced; the house's
// region follows its location.
void reportReplacedLibrary(const Chars<256>& path, std::string_view dataFile) {
    const int32_t location = RAWDAT.WTHRF;
    const int32_t region = DIRWTH.LOCREG(location);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,3i6)", {" SetLibWth City, FromRegion, ToRegion => ", location,
                                        RAWDAT.WTHREG, region}));
    }
    const std::string_view stored = trimmed(path.view());
    std::string text;
    if (RAWDAT.WTHREG == region) {
        text = composeLine(messageText(kLibraryReplacedMessage), {stored, kLineBreak, dataFile});
    } else {
        const Chars<20>& name = frenchLists() ? DIRWTHC.CTYNMF(location) : DIRWTHC.CTYNAM(location);
        text = composeLine(messageText(kRegionChangedMessage),
                           {stored, kLineBreak, dataFile, kLineBreak, trimmed(name.view()),
                            regionName(RAWDAT.WTHREG), regionName(region)});
    }
    COREMB(text);
    ROUTSTR(text);
    RAWDAT.WTHREG = int16_t(region);
    moveQuickEntryLocation(region);
}

bool locationNameAgrees() {
    const int32_t location = RAWDAT.WTHRF;
    return location >= 1 && location <= DIRWTH.NUMCTY &&
           RAWCHR.WTHCTY.view() == DIRWTHC.CTYNAM(location).view();
}

// A location whose name the library does not hold at its number is
// looked for by name within its region.
void findLocationByName() {
    for (const RenamedLocation& row : kRenamedLocations) {
        if (RAWDAT.WTHRF == row.location && RAWCHR.WTHCTY.view() == chars<20>(row.oldName).view()) {
            RAWCHR.WTHCTY = DIRWTHC.CTYNAM(row.location);
            break;
        }
    }
    const int32_t locations = std::min<int32_t>(DIRWTH.NUMCTY, int32_t(maxLocations));
    for (int32_t i = 1; i <= locations; ++i) {
        if (DIRWTHC.CTYNAM(i).view() == RAWCHR.WTHCTY.view() && DIRWTH.LOCREG(i) == RAWDAT.WTHREG) {
            RAWDAT.WTHRF = int16_t(i);
            return;
        }
    }
}

}  // namespace

void SetLibWth(std::string_view stored, int32_t& status, std::string& unavailable) {
    Chars<256> path;
    path.assign(stored);
    LENTRM(path);
    const Chars<256> entry = FILNAM.HFILE1;
    FILNAM.HFILE1 = path;

    bool retired = false;
    if (!libraryAvailable(path, entry, retired)) {
        FILNAM.HFILE1 = entry;
        unavailable = trimmed(path.view());
        status = kWeatherLibraryUnavailable;
        return;
    }

    replaceInName(FILNAM.HFILE1, ".Dir", ".DAT");
    const std::string dataFile(trimmed(FILNAM.HFILE1.view()));
    upcaseName(FILNAM.HFILE1);
    replaceInName(FILNAM.HFILE1, ".DAT", ".Dir");

    const int16_t location = RAWDAT.WTHRF;
    weather_handler::HouseLocation house{location, RAWDAT.WTHREG};
    const int32_t switched = weather_handler::switchWeatherLibrary(
        DEVICE.LUNTAB(kWeatherDataChannel), house, weather_handler::LibraryUse::SessionOnly);
    FILNAM.HFILE1 = entry;
    RAWDAT.WTHRF = location;
    if (switched == 0) {
        unavailable = trimmed(path.view());
        status = kWeatherLibraryUnavailable;
        return;
    }

    if (!locationNameAgrees()) {
        findLocationByName();
        return;
    }
    if (retired) reportReplacedLibrary(path, dataFile);
}

}  // namespace ovt
