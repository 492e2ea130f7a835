/*
 * Exercises ReplacementFile on real folders. begin opens a stream on a temporary beside the
 * target, put writes into it, and commit renames it over the target; a discard, a drop or a failed
 * commit must leave the target untouched. begin gives an empty optional when it refuses, with the
 * reason in an optional out parameter. The tests mostly check the folder's listing as well as the
 * content, because a temporary left behind shows only there.
 */
#include "platform/replacement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/temporary_folder.h"
#include "support/file_size_limit.h"

namespace ovt::platform {
namespace {

namespace fs = std::filesystem;

// The result of fwrite is ignored on purpose of these tests: a failed write has to come to light
// in commit. Small texts may still sit in the stream's buffer when this returns.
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
    // The stream is still open here, so the target must keep its old bytes until commit, whatever
    // has been written.
    EXPECT_EQ(folder.read("house.hdf"), "old");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(folder.read("house.hdf"), "new content");
    EXPECT_EQ(folder.listing(), "house.hdf\n");
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022 and from the 0600
    // of mkstemp, so finding it here shows that the replacement took over the target's mode.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A write the disk refused fails the commit, though the flush that follows
// has nothing left to write.
TEST(ReplacementFile, AWriteThatFailedFailsTheCommitAndKeepsTheTarget) {
    testing::TemporaryFolder folder;
    const fs::path target = folder.write("report.pdf", "old");
    std::optional<ReplacementFile> file = ReplacementFile::begin(target);
    ASSERT_TRUE(file);
    {
        const testing::FileSizeLimit fullDisk(16);
        // Twice BUFSIZ is more than a usual stream buffer holds, so stdio has to write during this
        // call and meets the limit here, not in commit's flush.
        put(*file, std::string(BUFSIZ * 2, 'x'));
        // A stream's error mark stays set until it is cleared, so this later small write does not
        // hide the earlier failure from commit.
        put(*file, "end");
        EXPECT_FALSE(file->commit());
    }
    EXPECT_EQ(folder.read("report.pdf"), "old");
    // The ReplacementFile is still alive at this point, so it is commit that removed the
    // temporary, not the destructor.
    EXPECT_EQ(folder.listing(), "report.pdf\n");
}

// A save killed between creating its temporary and renaming it leaves the
// temporary; the next save of the same file removes it, and nothing else.
TEST(ReplacementFile, ACommitRemovesTheTemporariesKilledSavesOfItsTargetLeft) {
    testing::TemporaryFolder folder;
    const fs::path target = folder.write("h.HDF", "old");
    // Leftovers are recognised by the target's name, then ".~", then digits alone up to the end;
    // the count of digits is free, here 13 and 2.
    folder.write("h.HDF.~1391570012345", "cut");
    folder.write("h.HDF.~42", "cut");
    // Each name misses that pattern in one way: no digits, a letter after them, a suffix after
    // them, another file's name, the target's name only as a tail, and no tilde.
    for (const char* kept : {"h.HDF.~", "h.HDF.~12a", "h.HDF.~12.bak", "g.HDF.~12", "xh.HDF.~12", "h.HDF.12"})
        folder.write(kept, "another file's");
    // The name fits the pattern, but it is a folder, and the clean-up must leave folders alone.
    fs::create_directory(folder / "h.HDF.~77");
    std::optional<ReplacementFile> file = ReplacementFile::begin(target);
    ASSERT_TRUE(file);
    put(*file, "new");
    ASSERT_TRUE(file->commit());
    EXPECT_EQ(folder.read("h.HDF"), "new");
    EXPECT_EQ(folder.listing(), "g.HDF.~12\nh.HDF\nh.HDF.12\nh.HDF.~\nh.HDF.~12.bak\nh.HDF.~12a\nh.HDF.~77\nxh.HDF.~12\n");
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
        // Neither commit nor discard is called: the destructor at the closing brace has to remove
        // the temporary before the listing is read.
        std::optional<ReplacementFile> file = ReplacementFile::begin(target);
        ASSERT_TRUE(file);
        put(*file, "dropped");
    }
    EXPECT_EQ(folder.read("house.hdf"), "old");
    EXPECT_EQ(folder.listing(), "house.hdf\n");
}

TEST(ReplacementFile, AFailedRenameRemovesTheTemporaryAndKeepsTheTarget) {
    testing::TemporaryFolder folder;
    // This makes house.hdf a folder. A file cannot be renamed onto a folder, so begin succeeds and
    // the failure comes only in commit.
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
    ReplacementRefusal refusal{};
    EXPECT_FALSE(ReplacementFile::begin(folder / "missing" / "house.hdf", &refusal));
    EXPECT_EQ(refusal, ReplacementRefusal::NotCreated);
}

// The permission bits decide, not the kernel: the superuser is refused too.
TEST(ReplacementFile, RefusesAFileOrFolderMarkedReadOnly) {
    testing::TemporaryFolder folder;
    // Renaming over a file needs write permission on its folder, not on the file, so the system
    // would let a 0444 file be replaced; begin has to look at the file's mode itself.
    const fs::path file = folder.write("house.hdf", "old");
    const fs::path inFolder = folder.write("locked/house.hdf", "old");
    ::chmod(file.c_str(), 0444);
    ::chmod(inFolder.parent_path().c_str(), 0555);
    struct Case {
        fs::path target;
        ReplacementRefusal refusal;
    };
    for (const Case& c : {Case{file, ReplacementRefusal::ReadOnlyFile},
                          Case{inFolder, ReplacementRefusal::ReadOnlyFolder},
                          Case{inFolder.parent_path() / "new.hdf", ReplacementRefusal::ReadOnlyFolder}}) {
        ReplacementRefusal refusal{};
        EXPECT_FALSE(ReplacementFile::begin(c.target, &refusal)) << c.target;
        EXPECT_EQ(refusal, c.refusal) << c.target;
    }
    ::chmod(inFolder.parent_path().c_str(), 0755);
    // The folder has its write bit back by now, since the destructor of TemporaryFolder could not
    // empty it otherwise and ignores the error. The loop uses only EXPECT, so a failed case still
    // gets this far.
    EXPECT_EQ(folder.read("house.hdf"), "old");
    EXPECT_EQ(folder.read("locked/house.hdf"), "old");
    EXPECT_EQ(folder.listing(), "house.hdf\nlocked\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "locked"), fs::directory_iterator()), 1);
}

TEST(ReplacementFile, ThroughASymbolicLinkReplacesTheFileItLeadsTo) {
    testing::TemporaryFolder folder;
    const fs::path real = folder.write("data/house.hdf", "old");
    fs::create_directory(folder / "links");
    // A relative link is resolved from the folder that holds it: links/../data/house.hdf, not from
    // the current folder. The second link is absolute, so the chain covers both forms.
    fs::create_symlink("../data/house.hdf", folder / "links/first.hdf");
    fs::create_symlink(folder / "links/first.hdf", folder / "second.hdf");
    std::optional<ReplacementFile> file = ReplacementFile::begin(folder / "second.hdf");
    ASSERT_TRUE(file);
    // Both sides are made canonical because the resolved target may be spelled with ".." or
    // through a linked temporary folder.
    EXPECT_EQ(fs::canonical(file->target()), fs::canonical(real));
    put(*file, "new");
    ASSERT_TRUE(file->commit());
    // A rename onto the link's own path would have turned the link into a plain file and left the
    // data file old.
    EXPECT_TRUE(fs::is_symlink(folder / "second.hdf"));
    EXPECT_TRUE(fs::is_symlink(folder / "links/first.hdf"));
    EXPECT_EQ(folder.read("data/house.hdf"), "new");
    EXPECT_EQ(folder.listing(), "data\nlinks\nsecond.hdf\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), fs::directory_iterator()), 1)
        << "no temporary left beside the file";
}

TEST(ReplacementFile, ALinkToAReadOnlyFileIsRefused) {
    testing::TemporaryFolder folder;
    const fs::path real = folder.write("house.hdf", "old");
    ::chmod(real.c_str(), 0444);
    // The mode that counts is that of the file the link leads to, not the link's own.
    fs::create_symlink(real, folder / "link.hdf");
    ReplacementRefusal refusal{};
    EXPECT_FALSE(ReplacementFile::begin(folder / "link.hdf", &refusal));
    EXPECT_EQ(refusal, ReplacementRefusal::ReadOnlyFile);
}

}  // namespace
}  // namespace ovt::platform
