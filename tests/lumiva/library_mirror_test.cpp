/*
 * Runs the library mirror on real files in a temporary folder: a library is written,
 * updateLibraryMirror() makes the mirror from it and checkLibraryMirror() compares the two. Later
 * steps change or remove one file without an update, to see which differences the check reports.
 * The fixture owns the folder and both paths.
 */
#include "app/lumiva/library_mirror.h"

#include <gtest/gtest.h>

#include "platform/temporary_folder.h"

namespace ovt::lumiva {
namespace {

class LibraryMirror : public ::testing::Test {
protected:
    testing::TemporaryFolder folder;
    std::filesystem::path library = folder / "LVSTD.SLB";
    std::filesystem::path mirror = folder / "LVSTD.MRR";
};

TEST_F(LibraryMirror, TheWrittenMirrorMatchesAndIsNoPlainCopy) {
    folder.write("LVSTD.SLB", "library bytes");
    ASSERT_TRUE(updateLibraryMirror(library, mirror));
    EXPECT_TRUE(checkLibraryMirror(library, mirror));
    EXPECT_NE(folder.read("LVSTD.MRR"), "library bytes");
    EXPECT_EQ(folder.read("LVSTD.MRR").size(), 13u);
}

TEST_F(LibraryMirror, AChangedByteAnEmptyLibraryOrAMissingMirrorFail) {
    folder.write("LVSTD.SLB", "library bytes");
    ASSERT_TRUE(updateLibraryMirror(library, mirror));
    // Both texts are 13 bytes long, so only a comparison of the content can tell them apart.
    folder.write("LVSTD.SLB", "library bytez");
    EXPECT_FALSE(checkLibraryMirror(library, mirror)) << "a changed byte";
    folder.write("LVSTD.SLB", "");
    EXPECT_FALSE(updateLibraryMirror(library, mirror)) << "an empty library";
    // The mirror is emptied by hand: two equal but empty files must still fail.
    folder.write("LVSTD.MRR", "");
    EXPECT_FALSE(checkLibraryMirror(library, mirror)) << "both empty";
    folder.write("LVSTD.SLB", "library bytes");
    std::filesystem::remove(mirror);
    EXPECT_FALSE(checkLibraryMirror(library, mirror)) << "a missing mirror";
    EXPECT_FALSE(updateLibraryMirror(folder / "none.SLB", mirror)) << "a missing library";
}

TEST_F(LibraryMirror, OnlyTheFirst262144BytesCount) {
    std::string big(kMirrorLimit + 10, 'x');
    folder.write("LVSTD.SLB", big);
    ASSERT_TRUE(updateLibraryMirror(library, mirror));
    EXPECT_EQ(std::filesystem::file_size(mirror), kMirrorLimit);
    // The last byte lies at offset kMirrorLimit + 9, past the mirrored part.
    big.back() = 'y';
    folder.write("LVSTD.SLB", big);
    EXPECT_TRUE(checkLibraryMirror(library, mirror)) << "a change past the limit is not seen";
}

}  // namespace
}  // namespace ovt::lumiva
