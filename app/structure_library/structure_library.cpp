/*
 * Keeps a structure library's locations, zone names and records in step with the core's weather
 * directory. Opening reads the records, copies the first into the working and saved records and
 * completes the locations from the directory; a library without records becomes a new one. Saving
 * builds the bytes, checks the values and only then begins the replacement file. Zone names are
 * derived from the records, so RebuildZoneNames has to run before ResetUnknownZoneKeys, which
 * drops assignments to names that are not listed.
 */
#include "app/structure_library/structure_library.h"

#include <algorithm>
#include <cctype>

#include "core/include/ovtcore.h"
#include "platform/replacement_file.h"
#include "platform/whole_file.h"

namespace ovt::structlib {
namespace {

// Strips NULs as well as spaces. The result is a view into the caller's text, so it must not
// outlive that text; weatherDirectory copies it into a string at once.
std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 can be, hence the
    // cast to unsigned char first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

CLibLocation directoryEntry(const DirectoryLocation& place, int32_t index) {
    CLibLocation l;
    l.Index = index;
    l.City = place.City;
    l.Region = place.Region;
    l.ZoneKey = kUnassignedZone;
    l.Reserved1 = l.Reserved2 = l.Reserved3 = -1;
    return l;
}

}  // namespace

std::vector<DirectoryLocation> weatherDirectory() {
    std::vector<DirectoryLocation> places;
    const int32_t locations = std::min<int32_t>(DIRWTH.NUMCTY, int32_t(maxLocations));
    const int32_t regions = std::min<int32_t>(DIRWTH.NUMREG, int32_t(regionSlots));
    // Scanning every location once per region gives the region-by-region order; within a region
    // the core's numbering stands. A location whose region number lies outside 1 to `regions` is
    // left out.
    for (int32_t r = 1; r <= regions; ++r) {
        for (int32_t w = 1; w <= locations; ++w) {
            if (DIRWTH.LOCREG(w) != r) continue;
            places.push_back({std::string(withoutTrailingBlanks(DIRWTHC.CTYNAM(w).view())),
                              std::string(withoutTrailingBlanks(DIRWTHC.REGNAM(r).view()))});
        }
    }
    return places;
}

StructureLibrary::StructureLibrary(int32_t lookup) {
    if (lookup != 0) NoWindow = 1;
}

void StructureLibrary::InitNewRecord() {
    WorkingRecord = newLibraryRecord();
    WorkingRecord.ZoneKey = NewLocationKey;
}

// Leaves RecordCount and ZoneNameCount alone; OnNewDocument and OnOpenDocument set both to 1 right
// after the call.
void StructureLibrary::InitNewLibrary() {
    Version = kCurrentVersion;
    Records.clear();
    InitNewRecord();
    Records.push_back(WorkingRecord);
    SavedRecord = Records[0];
    Modified = true;
    RecordChanged = 1;
    BuildLocations();
}

void StructureLibrary::OnNewDocument() {
    InitNewLibrary();
    RecordCount = 1;
    ZoneNameCount = 1;
}

bool StructureLibrary::OnOpenDocument(const std::filesystem::path& path, const LibraryMessages& messages) {
    const platform::WholeFile file = platform::readWholeFile(path);
    if (!file.failure.empty() || !readFile({file.bytes.begin(), file.bytes.end()}, messages)) return false;
    if (Records.empty()) {
        InitNewLibrary();
        RecordCount = 1;
        ZoneNameCount = 1;
        return true;
    }
    CurrentIndex = 0;
    WorkingRecord = SavedRecord = Records[0];
    Modified = true;
    RecordChanged = 0;
    // Only a location the library lacked sets RecordChanged; entries merely dropped or renumbered
    // do not.
    if (AddMissingLocations() != 0) RecordChanged = 1;
    return true;
}

bool StructureLibrary::saveTo(const std::filesystem::path& path, const LibraryMessages& messages) {
    const int32_t converted = Converted;
    const std::vector<uint8_t> bytes = writeFile(messages);
    if (bytes.empty()) return false;
    // The check comes before the replacement file is begun, so a refused save leaves `path`
    // untouched.
    Refusal = firstRefusal(Version);
    if (Refusal) {
        Converted = converted;  // nothing was written
        return false;
    }
    auto file = platform::ReplacementFile::begin(path);
    if (!file) return false;
    // The && keeps a short write from being committed.
    return std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) == bytes.size() && file->commit();
}

void StructureLibrary::BuildLocations() { buildLocations(weatherDirectory()); }

void StructureLibrary::buildLocations(const std::vector<DirectoryLocation>& directory) {
    Locations.clear();
    for (const DirectoryLocation& place : directory) Locations.push_back(directoryEntry(place, int32_t(Locations.size())));
    LocationCount = int32_t(Locations.size());
}

int32_t StructureLibrary::AddMissingLocations() { return addMissingLocations(weatherDirectory()); }

// The list follows the directory one to one: each location keeps the zone
// (and reserved members) of the library's entry of the same region and
// city wherever that entry stood, so a location inserted or removed
// mid-list moves no assignment onto another location.
int32_t StructureLibrary::addMissingLocations(const std::vector<DirectoryLocation>& directory) {
    int32_t added = 0;
    std::vector<CLibLocation> completed;
    for (const DirectoryLocation& place : directory) {
        CLibLocation candidate = directoryEntry(place, int32_t(completed.size()));
        // The first match wins. Trailing blanks are ignored in the library's region but not in its
        // city.
        const auto known = std::find_if(Locations.begin(), Locations.end(), [&](const CLibLocation& l) {
            return withoutTrailingBlanks(l.Region) == candidate.Region && l.City == candidate.City;
        });
        if (known != Locations.end()) {
            const int32_t index = candidate.Index;
            // Copying the whole entry brings its old Index along, so the new position is put back.
            // With a library of A (0) and C (1) and a directory of A, B, C, B enters unassigned at
            // 1, C moves to 2 with its zone, and the result is 1.
            candidate = *known;
            candidate.Index = index;
        } else {
            added = 1;
        }
        completed.push_back(std::move(candidate));
    }
    Locations = std::move(completed);
    LocationCount = int32_t(Locations.size());
    return added;
}

int32_t StructureLibrary::IsNewZoneName(const std::string& key) const {
    const std::string wanted = upper(key);
    for (const std::string& name : ZoneNames)
        if (upper(name) == wanted) return 0;
    return 1;
}

int32_t StructureLibrary::RebuildZoneNames() {
    ZoneNames.assign(1, kUnassignedZone);
    ListedZone = kUnassignedZone;
    // Comparison ignores case, so the keys "Attic", "ATTIC" and "to be assigned" add one name and
    // the count becomes 2. The unassigned zone stays first.
    for (int32_t k = 0; k < RecordCount && k < int32_t(Records.size()); ++k)
        if (IsNewZoneName(Records[std::size_t(k)].ZoneKey) != 0) ZoneNames.push_back(Records[std::size_t(k)].ZoneKey);
    for (std::string& name : ZoneNames) name = upper(name);
    ZoneNameCount = int32_t(ZoneNames.size());
    return ZoneNameCount;
}

void StructureLibrary::ResetUnknownZoneKeys() {
    const auto names = ZoneNames.begin() + std::min<std::ptrdiff_t>(ZoneNameCount, std::ssize(ZoneNames));
    for (int32_t k = 0; k < LocationCount && k < int32_t(Locations.size()); ++k) {
        CLibLocation& location = Locations[std::size_t(k)];
        // This comparison is exact, unlike IsNewZoneName: a key must match the upper-case form
        // RebuildZoneNames leaves, or it is reset.
        if (std::find(ZoneNames.begin(), names, location.ZoneKey) == names) location.ZoneKey = kUnassignedZone;
    }
}

int32_t StructureLibrary::IsEqual(const CLibRecord& a, const CLibRecord& b) const {
    return recordsEqual(a, b, Version >= kCurrentVersion) ? 1 : 0;
}

}  // namespace ovt::structlib
