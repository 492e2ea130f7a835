/*
 * Tests how path texts with Windows separators, drive letters and 1252 bytes are turned into
 * native paths and matched with files on disk. The first two tests work on text alone; the others
 * create files in a temporary folder and look them up in another spelling. Lookups ignore case in
 * each component but prefer an exact match, and the functions differ in what they do with the
 * spelling of folders and of files that do not exist.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/temporary_folder.h"

namespace ovt::platform {
namespace {

namespace fs = std::filesystem;

TEST(Paths, StoredPathsBecomeNativeOnes) {
    struct Case {
        std::string stored;
        std::string native;
    };
    const Case cases[] = {
        {"C:\\Data\\House.hdf", "/Data/House.hdf"},
        {"c:\\", "/"},
        {"A:house.hdf", "house.hdf"},
        {"Dat\\EOVTNDX8.DAT", "Dat/EOVTNDX8.DAT"},
        {"/home/ovt/Dat/", "/home/ovt/Dat/"},
        {"caf\xE9\\\x80.txt", "café/€.txt"},
        {"1:\\odd", "1:/odd"},  // only a letter makes a drive
    };
    for (const Case& c : cases) EXPECT_EQ(nativePath(c.stored).string(), c.native) << c.stored;
}

// Both kinds of slash count as separators, even mixed in one path, and a path ending in one has an
// empty name part.
TEST(Paths, TheNamePartFollowsTheLastSeparatorOrTheDrive) {
    struct Case {
        std::string path;
        std::string name;
    };
    const Case cases[] = {
        {"C:\\data\\house.hdf", "house.hdf"}, {"/data/house.hdf", "house.hdf"},
        {"A:house.hdf", "house.hdf"},         {"house.hdf", "house.hdf"},
        {"C:\\data\\", ""},                   {"data/sub\\x.wth", "x.wth"},
    };
    for (const Case& c : cases) EXPECT_EQ(namePart(c.path), c.name) << c.path;
}

// A stored form of a path below the temporary folder, with Windows
// separators and a drive letter.
std::string stored(const testing::TemporaryFolder& folder, std::string name) {
    // The name's bytes go in unchanged, so a case can ask with 1252 bytes such as C9 for É. The
    // drive letter falls away again when the path is made native.
    std::string path = "C:" + (folder.path() / name).string();
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Matching also ignores the case of accented letters, across encodings: C9 T C9 in 1252 finds the
// UTF-8 name été.wth. The result has the spelling on disk, and a ".." stays in it unresolved.
TEST(Paths, ExistingFilesAreFoundWhateverTheCaseOfEachComponent) {
    testing::TemporaryFolder folder;
    folder.write("Dat/EOvtNdx8.dat", "");
    folder.write("User/\xC3\xA9t\xC3\xA9.wth", "");  // "été.wth" on disk
    struct Case {
        std::string asked;
        std::string found;
    };
    const Case cases[] = {
        {"DAT\\EOVTNDX8.DAT", "Dat/EOvtNdx8.dat"},
        {"dat\\eovtndx8.dat", "Dat/EOvtNdx8.dat"},
        {"Dat\\EOvtNdx8.dat", "Dat/EOvtNdx8.dat"},
        {"user\\\xC9T\xC9.WTH", "User/\xC3\xA9t\xC3\xA9.wth"},  // "ÉTÉ.WTH" in 1252
        {"Dat\\..\\USER", "Dat/../User"},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> found = resolveExisting(stored(folder, c.asked));
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(found) << c.asked;
        EXPECT_EQ(*found, folder / c.found) << c.asked;
    }
    EXPECT_FALSE(resolveExisting(stored(folder, "Dat\\missing.dat")));
    EXPECT_FALSE(resolveExisting(stored(folder, "Nowhere\\EOvtNdx8.dat")));
    EXPECT_FALSE(resolveExisting(""));
}

// A path found as spelled, or in a folder found as spelled, comes back in
// the form a walk over its components gives, separators and all.
TEST(Paths, FoundPathsTakeTheFormOfTheirComponents) {
    testing::TemporaryFolder folder;
    folder.write("Dat/EOvtNdx8.dat", "");
    struct Case {
        std::string asked;
        std::string found;
    };
    const Case cases[] = {
        {"Dat\\\\EOvtNdx8.dat", "Dat/EOvtNdx8.dat"},
        {"Dat\\\\eovtndx8.DAT", "Dat/EOvtNdx8.dat"},
        {"Dat\\", "Dat/"},
        {"Dat\\.\\EOvtNdx8.dat", "Dat/./EOvtNdx8.dat"},
        {"DAT\\.", "Dat/."},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> found = resolveExisting(stored(folder, c.asked));
        ASSERT_TRUE(found) << c.asked;
        // Compared as strings because fs::path equality works by component and would let a doubled
        // separator pass as a single one.
        EXPECT_EQ(found->string(), (folder.path() / c.found).string()) << c.asked;
    }
}

// The three names differ only in case, so the test needs a file system that tells them apart.
// Capitals sort before small letters, which puts CONFIG.OVT first when CONFIG.ovt has no exact
// match.
TEST(Paths, AnExactSpellingWinsOverOneDifferingInCase) {
    testing::TemporaryFolder folder;
    folder.write("CONFIG.OVT", "");
    folder.write("Config.Ovt", "");
    folder.write("config.ovt", "");
    EXPECT_EQ(resolveExisting(stored(folder, "Config.Ovt")), folder / "Config.Ovt");
    EXPECT_EQ(resolveExisting(stored(folder, "config.ovt")), folder / "config.ovt");
    EXPECT_EQ(resolveExisting(stored(folder, "CONFIG.ovt")), folder / "CONFIG.OVT")
        << "without an exact match the first in name order is taken";
}

// Only the last component is respelled: dat/wth910.dir finds the file in Dat, yet comes back as
// dat/WTH910.DIR. With no such file the path is returned as given.
TEST(Paths, AFoundFileNameTakesItsSpellingOnDiskAndTheFoldersKeepTheirs) {
    testing::TemporaryFolder folder;
    folder.write("Dat/WTH910.DIR", "");
    const std::string prefix = folder.path().string() + "/";
    EXPECT_EQ(spelledAsOnDisk(prefix + "Dat/WTH910.Dir"), prefix + "Dat/WTH910.DIR");
    EXPECT_EQ(spelledAsOnDisk(prefix + "dat/wth910.dir"), prefix + "dat/WTH910.DIR");
    EXPECT_EQ(spelledAsOnDisk(prefix + "Dat/WTH910.DAT"), prefix + "Dat/WTH910.DAT") << "no such file";
    EXPECT_EQ(spelledAsOnDisk(""), "");
}

// An existing file is reused under its own spelling, so that writing Favourit.Dat does not leave a
// second file beside FAVOURIT.DAT. A new file keeps the name asked for, but its folder still
// resolves from dat to Dat; a folder that does not exist stays as spelled.
TEST(Paths, FilesToWriteKeepTheirSpellingUnlessTheyReplaceAnExistingFile) {
    testing::TemporaryFolder folder;
    folder.write("Dat/FAVOURIT.DAT", "");
    struct Case {
        std::string asked;
        std::string target;
    };
    const Case cases[] = {
        {"DAT\\Favourit.Dat", "Dat/FAVOURIT.DAT"},
        {"dat\\Browse.Rpt", "Dat/Browse.Rpt"},
        {"Missing\\Browse.Rpt", "Missing/Browse.Rpt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveForWriting(stored(folder, c.asked)), folder / c.target) << c.asked;
    }
}

}  // namespace
}  // namespace ovt::platform
