/*
 * Holds one copy of the weather directory's lists in memory and moves it to and from DIRWTH and
 * DIRWTHC. WFDIR first tries to restore; failing that, it takes the stamp, reads the file and
 * hands the finished lists over to be kept. They are kept after the accents are fixed and the
 * French names filled in, so a restore needs neither step again.
 */
#include "core/services/weather/kept_directory.h"

#include <filesystem>
#include <string>

#include "core/records/dirwth.h"
#include "platform/paths.h"

namespace ovt::weather {
namespace {

struct KeptDirectory {
    std::string fullName;
    std::filesystem::path file;
    platform::FileStamp stamp;
    Chars<kDataFileNameLength> dataName;
    int32_t locations = 0;
    int32_t regions = 0;
    DirwthRecord numbers;
    DirwthcRecord names;
};

// There is a single slot, created on first use: keeping another directory replaces the one before.
std::optional<KeptDirectory>& kept() {
    static std::optional<KeptDirectory> directory;
    return directory;
}

// The lists a read of the directory writes: the counts and entries 1 to the
// count of each list (the region slot past them belongs to a user station).
void copyLists(int32_t locations, int32_t regions, const DirwthRecord& numbersFrom, const DirwthcRecord& namesFrom,
               DirwthRecord& numbersTo, DirwthcRecord& namesTo) {
    // The same routine serves keeping and restoring, so both cover the same entries. The counts
    // must already fit the lists, as nothing is checked here.
    numbersTo.NUMCTY = locations;
    numbersTo.NUMREG = regions;
    for (int32_t i = 1; i <= locations; ++i) {
        numbersTo.LOCREG(i) = numbersFrom.LOCREG(i);
        namesTo.CTYNAM(i) = namesFrom.CTYNAM(i);
        namesTo.CTYNMF(i) = namesFrom.CTYNMF(i);
    }
    for (int32_t i = 1; i <= regions; ++i) {
        namesTo.REGNAM(i) = namesFrom.REGNAM(i);
        namesTo.REGNMF(i) = namesFrom.REGNMF(i);
    }
}

}  // namespace

// Gives no stamp when the name resolves to no file; WFDIR then reads the directory without keeping
// it.
std::optional<platform::FileStamp> directoryStamp(std::string_view fullName) {
    const std::optional<std::filesystem::path> file = platform::resolveExisting(fullName);
    return file ? platform::fileStamp(*file) : std::nullopt;
}

void keepDirectory(std::string_view fullName, const platform::FileStamp& stamp,
                   const Chars<kDataFileNameLength>& dataName) {
    std::optional<KeptDirectory>& directory = kept();
    const std::optional<std::filesystem::path> file = platform::resolveExisting(fullName);
    // An unsettled stamp could not prove the file unchanged later, so nothing is kept, and the
    // copy from an earlier read goes too.
    if (!stamp.settled || !file) {
        directory.reset();
        return;
    }
    // An existing slot is reused, so entries past the new counts may be left from a longer
    // directory; they are never copied out, because a restore stops at the kept counts.
    if (!directory) directory.emplace();
    directory->fullName = fullName;
    directory->file = *file;
    directory->stamp = stamp;
    directory->dataName = dataName;
    directory->locations = DIRWTH.NUMCTY;
    directory->regions = DIRWTH.NUMREG;
    copyLists(DIRWTH.NUMCTY, DIRWTH.NUMREG, DIRWTH, DIRWTHC, directory->numbers, directory->names);
}

bool restoreKeptDirectory(std::string_view fullName, Chars<kDataFileNameLength>& dataName) {
    const std::optional<KeptDirectory>& directory = kept();
    // Comparing the names first spares the disk lookup when another directory is asked for.
    if (!directory || directory->fullName != fullName) return false;
    const std::optional<std::filesystem::path> file = platform::resolveExisting(fullName);
    // The same name may now resolve to a different file, so the resolved path has to match as well
    // as the stamp. All checks come before the first write to the records.
    if (!file || *file != directory->file || !platform::unchangedSince(directory->stamp, *file)) return false;
    copyLists(directory->locations, directory->regions, directory->numbers, directory->names, DIRWTH, DIRWTHC);
    dataName = directory->dataName;
    return true;
}

}  // namespace ovt::weather
