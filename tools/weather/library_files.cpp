/*
 * Writes a library as a formatted directory and a direct-access data file, through numbered I/O
 * units. The directory comes first, and the data file is begun only when the directory succeeded.
 * Station order ties the two together: a station's position in the directory lists is its record
 * number in the data file. Each step hands back an I/O status, and the first one other than kIoOk
 * ends the work and reaches the caller.
 */
#include "tools/weather/library_files.h"

#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"

namespace ovt::weather_tool {

namespace {

constexpr int32_t kDirectoryUnit = 31;
constexpr int32_t kDataUnit = 32;

// A list of names in the directory's layout; each name blank-padded to its
// 20 columns.
template <typename Items, typename NameOf>
int32_t writeNames(const Items& items, NameOf nameOf) {
    std::vector<Chars<20>> names;
    for (const auto& item : items) names.push_back(chars<20>(nameOf(item)));
    const std::vector<format::Value> values(names.begin(), names.end());
    return writeFormatted(kDirectoryUnit, weather::kNameListFormat, values);
}

// The header carries the counts a reader needs to split the lists that follow. With 2 regions and
// 3 stations it holds 3, 2 and the data file's name; then come 2 English region names, 3 region
// numbers, 3 English station names, 2 French region names and 3 French station names.
int32_t writeDirectory(const std::vector<Region>& regions,
                       const std::vector<LibraryStation>& stations, const std::string& dataName) {
    int32_t status = writeFormatted(kDirectoryUnit, weather::kDirectoryHeaderFormat,
                                    {int32_t(stations.size()), int32_t(regions.size()), dataName});
    const auto english = [](const auto& item) { return item.english; };
    const auto french = [](const auto& item) { return item.french; };
    if (status == kIoOk) status = writeNames(regions, english);
    // Without stations the number and name lists are left out altogether; the region lists have no
    // such guard.
    if (status == kIoOk && !stations.empty()) {
        std::vector<format::Value> numbers;
        for (const LibraryStation& s : stations) numbers.emplace_back(int32_t(s.region));
        status = writeFormatted(kDirectoryUnit, weather::kRegionNumberFormat, numbers);
        if (status == kIoOk) status = writeNames(stations, english);
    }
    if (status == kIoOk) status = writeNames(regions, french);
    if (status == kIoOk && !stations.empty()) status = writeNames(stations, french);
    return status;
}

int32_t writeData(const std::vector<LibraryStation>& stations) {
    for (std::size_t n = 0; n < stations.size(); ++n) {
        // Record numbers start at 1, so stations[0] goes to record 1.
        if (const int32_t status = writeDirect(kDataUnit, int32_t(n + 1), stations[n].record);
            status != kIoOk) {
            return status;
        }
    }
    return kIoOk;
}

// Writes one file through `write`; the file replaces the previous one only
// when everything was written.
template <typename Write>
int32_t writeFile(int32_t unit, const std::filesystem::path& path, const FileOpen& how,
                  Write write) {
    int32_t status = openUnit(unit, path.native(), how);
    if (status != kIoOk) return status;
    status = write();
    // The unit is closed after a failed write too, which frees it and discards the partial file.
    const int32_t closed = closeUnit(unit, status == kIoOk ? CloseStatus::Keep : CloseStatus::Delete);
    // A write error takes precedence; the close status counts when the write succeeded, so a
    // failure to close is still reported.
    return status != kIoOk ? status : closed;
}

}  // namespace

// Read from FILNAM on each call, so the record must hold its names by then.
std::string mainDirectoryName() { return std::string(trimmed(FILNAM.OVTFIL(2).view())); }
std::string mainDataName() { return std::string(trimmed(FILNAM.OVTFIL(4).view())); }

int32_t writeLibraryFiles(const std::vector<Region>& regions,
                          const std::vector<LibraryStation>& stations,
                          const std::filesystem::path& folder, const std::string& directoryName,
                          const std::string& dataName) {
    int32_t status = writeFile(kDirectoryUnit, folder / directoryName,
                               {.status = OpenStatus::New, .form = FileForm::Formatted},
                               [&] { return writeDirectory(regions, stations, dataName); });
    if (status != kIoOk) return status;
    // The record length is the size of LibraryStation::record, so one station fills exactly one
    // record.
    return writeFile(kDataUnit, folder / dataName,
                     {.status = OpenStatus::New,
                      .form = FileForm::Direct,
                      .recordLength = int32_t(weather::kRecordBytes)},
                     [&] { return writeData(stations); });
}

}  // namespace ovt::weather_tool
