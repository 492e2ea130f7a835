/*
 * Checks sameFileOrCopy on a small tree of files: two paths match when they lead to one file, or
 * to two files of the same name and bytes. Each case is asked in both argument orders, so the
 * answer has to be symmetric.
 */
#include "platform/same_file.h"

#include <gtest/gtest.h>

#include "platform/temporary_folder.h"

namespace ovt::platform {
namespace {

namespace fs = std::filesystem;

// A copy counts only under the file's own name: another library that starts
// as a copy of the standard one is the user's own.
TEST(SameFile, OneFileByAnySpellingOrACopyOfItIsTheSame) {
    testing::TemporaryFolder folder;
    const fs::path original = folder.write("bin/Dat/LVSTD.SLB", "library bytes");
    folder.write("copy/Dat/LVSTD.SLB", "library bytes");
    folder.write("copy/Dat/lvstd.slb.bak", "library bytes");
    folder.write("USER/MINE.SLB", "library bytes");
    // This has the same 13 bytes of length as the original, so comparing sizes is not enough; the
    // longer file below starts with the same bytes, so comparing a prefix is not enough either.
    folder.write("edited/Dat/LVSTD.SLB", "library BYTES");
    folder.write("longer/Dat/LVSTD.SLB", "library bytes and more");
    fs::create_directory_symlink(folder / "bin", folder / "link");
    struct Case {
        const char* other;
        bool same;
    };
    // BIN/dat/lvstd.slb has to match even where the file system tells case apart. A missing file
    // and a folder give false.
    const Case cases[] = {
        {"bin/Dat/LVSTD.SLB", true},       {"bin/../bin/Dat/LVSTD.SLB", true},
        {"link/Dat/LVSTD.SLB", true},      {"BIN/dat/lvstd.slb", true},
        {"copy/Dat/LVSTD.SLB", true},      {"edited/Dat/LVSTD.SLB", false},
        {"longer/Dat/LVSTD.SLB", false},   {"gone/Dat/LVSTD.SLB", false},
        {"copy/Dat/lvstd.slb.bak", false}, {"USER/MINE.SLB", false},
        {"bin/Dat", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameFileOrCopy(original, folder / c.other), c.same) << c.other;
        EXPECT_EQ(sameFileOrCopy(folder / c.other, original), c.same) << c.other;
    }
}

}  // namespace
}  // namespace ovt::platform
