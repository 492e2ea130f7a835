#include "platform/folder_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/paths.h"
#include "platform/temporary_folder.h"

namespace ovt::platform {
namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    const auto listing = folderNames(folder);
    for (const fs::path& name : *listing) names.insert(name.string());
    return names;
}

// A kept listing follows every change of its folder: what a lookup answers
// is what a fresh read of the folder would answer.
TEST(FolderListing, AKeptListingFollowsEveryChangeOfItsFolder) {
    testing::TemporaryFolder folder;
    folder.write("Home/A.txt", "");
    const fs::path home = folder / "Home";
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"A.txt"}));
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"A.txt"}));  // the kept one

    folder.write("Home/GS2000.ovt", "");
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"A.txt", "GS2000.ovt"}));
    EXPECT_TRUE(resolveExisting(home.string() + "/gs2000.OVT"));

    fs::rename(home / "GS2000.ovt", home / "Other.ovt");
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"A.txt", "Other.ovt"}));
    EXPECT_FALSE(resolveExisting(home.string() + "/gs2000.OVT"));

    folder.write("Elsewhere/GS2000.OVT", "");
    fs::rename(folder / "Elsewhere" / "GS2000.OVT", home / "GS2000.OVT");
    EXPECT_TRUE(resolveExisting(home.string() + "/gs2000.ovt"));

    fs::remove(home / "GS2000.OVT");
    fs::remove(home / "A.txt");
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"Other.ovt"}));
}

// The path given another folder (the first moved away, a new one made in
// its place) lists the new folder, and the moved one is found under its new
// name.
TEST(FolderListing, AFolderReplacedAtItsPathIsListedAfresh) {
    testing::TemporaryFolder folder;
    folder.write("Home/Old.txt", "");
    const fs::path home = folder / "Home";
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"Old.txt"}));

    fs::rename(home, folder / "Moved");
    folder.write("Home/New.txt", "");
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"New.txt"}));
    EXPECT_EQ(namesIn(folder / "Moved"), (std::set<std::string>{"Old.txt"}));

    fs::remove_all(home);
    EXPECT_TRUE(namesIn(home).empty());
    folder.write("Home/Third.txt", "");
    EXPECT_EQ(namesIn(home), (std::set<std::string>{"Third.txt"}));
}

TEST(FolderListing, ARelativeFolderIsTheOneBelowTheCurrentFolder) {
    testing::TemporaryFolder first, second;
    first.write("Sub/One.txt", "");
    second.write("Sub/Two.txt", "");
    const fs::path was = fs::current_path();
    fs::current_path(first.path());
    EXPECT_EQ(namesIn("Sub"), (std::set<std::string>{"One.txt"}));
    fs::current_path(second.path());
    EXPECT_EQ(namesIn("Sub"), (std::set<std::string>{"Two.txt"}));
    fs::current_path(was);
}

}  // namespace
}  // namespace ovt::platform
