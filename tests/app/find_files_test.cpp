/*
 * Creates small files in a temporary folder and checks which of them a wildcard pattern finds, in
 * what order and how many. The helper passes the same counter and result array to each search, so
 * a later search overwrites what an earlier one left there.
 */
#include "app/shell/find_files.h"

#include <gtest/gtest.h>

#include <QString>

#include <fstream>
#include <memory>

#include "platform/temporary_folder.h"

namespace ovt::shell {
namespace {

class FindFilesTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // search runs.
    void touch(const std::string& name) { std::ofstream(folder.path() / name) << "x"; }
    int find(const std::string& pattern) { return FindFiles(folder.path() / pattern, count, *entries); }

    testing::TemporaryFolder folder;
    int count = -1;
    std::unique_ptr<std::array<FoundFile, 256>> entries = std::make_unique<std::array<FoundFile, 256>>();
};

TEST_F(FindFilesTest, MatchesWithoutCaseAndSortsByName) {
    // "dir" has no dot and "x.dirt" has an extra letter, so neither matches. Byte order would put
    // "WTH910.DIR" first; ignoring case puts it last.
    for (const char* name : {"WTH910.DIR", "b.dir", "a.DiR", "a.slb", "dir", "x.dirt"}) touch(name);
    EXPECT_EQ(find("*.dir"), 3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ((*entries)[0].name, "a.DiR");
    EXPECT_EQ((*entries)[1].name, "b.dir");
    EXPECT_EQ((*entries)[2].name, "WTH910.DIR");
    EXPECT_FALSE((*entries)[0].directory);
    EXPECT_EQ(find("?.SLB"), 1);
    EXPECT_EQ((*entries)[0].name, "a.slb");
}

TEST_F(FindFilesTest, CountsAtMost255) {
    // The numbers 1000 to 1299 have equal length, so name order is number order and the 255th file
    // kept is f1254.
    for (int k = 0; k < 300; ++k) touch(QStringLiteral("f%1.slb").arg(1000 + k).toStdString());
    EXPECT_EQ(find("*.slb"), 255);
    EXPECT_EQ(count, 255);
    EXPECT_EQ((*entries)[254].name, "f1254.slb");
}

TEST_F(FindFilesTest, NoMatchOrNoFolderGivesNothing) {
    touch("a.txt");
    EXPECT_EQ(find("*.dir"), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(find("missing/*.dir"), 0);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace ovt::shell
