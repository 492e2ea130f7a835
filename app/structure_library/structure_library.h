// A structure library: the weather locations of the core's weather
// directory, each assigned to a zone, the zone names, the records and a small
// header, with the .SLB file form (slb_format.h) and the location list. It
// is the document of Lumiva's library windows without the windows, so the
// plain host reads the same libraries; it never uses Qt.
//
// Messages go through the platform's message-box hook: the core's numbered
// messages by their number, the few texts of the program from
// LibraryMessages.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/structure_library/library_record.h"
#include "app/structure_library/record_check.h"

namespace ovt::structlib {

inline constexpr const char* kUnassignedZone = "TO BE ASSIGNED";
inline constexpr int32_t kCurrentVersion = 2;

// The core's messages of libraries.
inline constexpr int32_t kNewerVersionRefused = 10183;  // saving a library of a newer version
inline constexpr int32_t kNewerVersionRead = 10184;     // reading one
inline constexpr int32_t kUnknownLocation = 10185;      // follows the location name
inline constexpr int32_t kCoverageToFix = 10238;        // follows the record and member the fix repairs
inline constexpr int32_t kSaveInNewVersion = 10224;     // question before saving an old library
inline constexpr int32_t kConvertOldLibrary = 10225;    // question when an old library is read

struct CLibLocation {
    int32_t Index = 0;
    std::string City, Region, ZoneKey;
    int32_t Reserved1 = 0, Reserved2 = 0, Reserved3 = 0;
    std::string ReservedText1, ReservedText2;

    bool operator==(const CLibLocation&) const = default;
};

// One location of the weather directory, in its region-by-region order
// (English names, trailing blanks removed).
struct DirectoryLocation {
    std::string City, Region;
};

// The core's weather directory in region-by-region order.
std::vector<DirectoryLocation> weatherDirectory();

// What the program says that the core's messages do not: the caption of its
// boxes, the question asked when a lookup opens an old library and the
// message after the foundation fix.
struct LibraryMessages {
    std::string caption;
    std::string lookupConversionQuestion;
    std::string libraryFixed = "The Library has been fixed. Please remember to save it!";
};

// Why a file whose layout is sound was refused: a value the record form
// would not have stored, in record `record` (from 1; 0 for the header).
struct ReadRefusal {
    int32_t record = 0;
    RecordFault fault;
};

// "record 3, WindowWidth: nan is not a number", for the host's messages.
std::string describe(const ReadRefusal& refusal);

class StructureLibrary {
public:
    // A lookup library (nonzero `lookup`) is read for one record and never saved.
    explicit StructureLibrary(int32_t lookup = 0);

    std::vector<CLibLocation> Locations;
    std::vector<CLibRecord> Records;
    std::vector<std::string> ZoneNames{kUnassignedZone};
    std::string ListedZone = kUnassignedZone;  // the zone whose locations Assign Weather lists
    int32_t LocationCount = -1;
    int32_t ZoneNameCount = 1;
    int32_t Units = 0;  // 0 metric, 1 imperial, 2 US
    std::array<int32_t, 10> HeaderInts{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::string, 10> HeaderTexts{};
    std::array<float, 10> HeaderReals{};
    int32_t NoWindow = 0;
    int32_t RecordChanged = 0;
    int32_t CurrentIndex = 0;
    int32_t RecordCount = 1;
    CLibRecord WorkingRecord;
    CLibRecord SavedRecord;
    int32_t Version = kCurrentVersion;
    int32_t Converted = 0;
    bool Modified = false;  // the document's modified flag
    // The zone a new record takes until the user names it; a window sets it
    // in the program's language.
    std::string NewLocationKey = "NEW LOCATION";

    // Reads `bytes` as an .SLB file. On failure (the file ends early, a
    // count cannot fit in what remains, a value the form refuses, which
    // Refusal then names) nothing of the library changes.
    bool readFile(const std::vector<uint8_t>& bytes, const LibraryMessages& messages);
    // Why the last read or save was refused: a value the record form would
    // not have stored.
    std::optional<ReadRefusal> Refusal;
    // The first value the reader of a file of version `layout` would refuse
    // in this library; none when it takes them all.
    std::optional<ReadRefusal> firstRefusal(int32_t layout) const;
    // The file form; empty (after message 10183) when the version is newer
    // than this program writes.
    std::vector<uint8_t> writeFile(const LibraryMessages& messages);

    // Opening and saving a file: the document's open (records read, the
    // location list completed) and save (written as a replacement, so a
    // refused or failed save keeps the previous file). A save first runs
    // the reader's check on what it writes: a value the reader would refuse
    // stops it, with Refusal naming where.
    bool OnOpenDocument(const std::filesystem::path& path, const LibraryMessages& messages);
    bool saveTo(const std::filesystem::path& path, const LibraryMessages& messages);
    void OnNewDocument();

    void InitNewRecord();
    void InitNewLibrary();
    void BuildLocations();
    int32_t AddMissingLocations();
    int32_t RebuildZoneNames();
    int32_t IsNewZoneName(const std::string& key) const;
    void ResetUnknownZoneKeys();
    int32_t IsEqual(const CLibRecord& a, const CLibRecord& b) const;
    int32_t GetCurrentIndex() const { return CurrentIndex; }

    // The location lists from a given directory (BuildLocations and
    // AddMissingLocations take the core's).
    void buildLocations(const std::vector<DirectoryLocation>& directory);
    int32_t addMissingLocations(const std::vector<DirectoryLocation>& directory);
};

}  // namespace ovt::structlib
