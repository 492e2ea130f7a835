#include "platform/replacement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/temporary_folder.h"

namespace ovt::platform {
namespace {

namespace fs = std::filesystem;

void put(const ReplacementFile& file, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), file.stream());
}

TEST(ReplacementFile, ReplacesTheTargetOnlyWhenCommitted) {
    testing::TemporaryFolder folder;
    const fs::path target = folder.write("house.hdf", "old");
    ::chmod(target.c_str(), 0640);
    std::optional<ReplacementFile> file = ReplacementFile::begin(target);
    ASSERT_TRUE(file);
    put(*file, "new content");
    EXPECT_EQ(folder.read("house.hdf"), "old");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(folder.read("house.hdf"), "new content");
    EXPECT_EQ(folder.listing(), "house.hdf\n");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplacementFile, CreatesATargetThatDidNotExist) {
    testing::TemporaryFolder folder;
    std::optional<ReplacementFile> file = ReplacementFile::begin(folder / "new.txt");
    ASSERT_TRUE(file);
    put(*file, "x");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(folder.read("new.txt"), "x");
}

TEST(ReplacementFile, DiscardingOrDroppingLeavesTheTargetAsItWas) {
    testing::TemporaryFolder folder;
    const fs::path target = folder.write("house.hdf", "old");
    {
        std::optional<ReplacementFile> file = ReplacementFile::begin(target);
        ASSERT_TRUE(file);
        put(*file, "discarded");
        file->discard();
    }
    {
        std::optional<ReplacementFile> file = ReplacementFile::begin(target);
        ASSERT_TRUE(file);
        put(*file, "dropped");
    }
    EXPECT_EQ(folder.read("house.hdf"), "old");
    EXPECT_EQ(folder.listing(), "house.hdf\n");
}

TEST(ReplacementFile, AFailedRenameRemovesTheTemporaryAndKeepsTheTarget) {
    testing::TemporaryFolder folder;
    folder.write("house.hdf/inside", "a folder in the way");
    std::optional<ReplacementFile> file = ReplacementFile::begin(folder / "house.hdf");
    ASSERT_TRUE(file);
    put(*file, "new");
    EXPECT_FALSE(file->commit());
    EXPECT_EQ(folder.read("house.hdf/inside"), "a folder in the way");
    EXPECT_EQ(folder.listing(), "house.hdf\n");
}

TEST(ReplacementFile, CannotBeginInAMissingFolder) {
    testing::TemporaryFolder folder;
    EXPECT_FALSE(ReplacementFile::begin(folder / "missing" / "house.hdf"));
}

}  // namespace
}  // namespace ovt::platform
