/*
 * Probes the home folder on disk through CFGCHK, HOMCHK and GCPATH. The probes take 256-character
 * texts, which homeText fills from the fixture's folder. After the CFGCHK and HOMCHK calls the
 * folder's listing is compared with an empty one, so a probe that left a file behind would fail
 * the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"
#include "core/services/alerts/compose.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

class HomeFolderTest : public testing::CoreStateTest {
protected:
    Chars<256> homeText() const {
        Chars<256> text;
        text.assign(homeFolder());
        return text;
    }
};

TEST_F(HomeFolderTest, TheConfigurationCheckRefusesAMissingFileWithoutCreatingOne) {
    EXPECT_EQ(CFGCHK(homeText()), 0);
    EXPECT_EQ(home.listing(), "");
}

// The superuser's writes are refused by the bits too, so this holds in CI.
TEST_F(HomeFolderTest, AFolderMarkedReadOnlyIsNotWritable) {
    std::filesystem::permissions(home.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    Chars<256> text = homeText();
    // The answer waits in a local until the write bit is back, so the folder is writable again
    // before anything is judged.
    const int32_t writable = HOMCHK(text);
    std::filesystem::permissions(home.path(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(writable, 0);
    EXPECT_EQ(home.listing(), "");
}

TEST_F(HomeFolderTest, AHostTextEndingInNulsIsAFolder) {
    Chars<256> text;
    // NULs instead of blanks fill the rest of the text, as in a C string. HOMCHK also changes its
    // argument: the folder comes back with a separator appended.
    std::fill(std::begin(text.c), std::end(text.c), '\0');
    const std::string folder = home.path().string();
    std::copy(folder.begin(), folder.end(), text.c);
    EXPECT_EQ(HOMCHK(text), 1);
    EXPECT_EQ(std::string(trimmed(text.view())), folder + "\\");
    EXPECT_EQ(home.listing(), "");
}

TEST_F(HomeFolderTest, TheCurrentFolderEndsInASeparator) {
    Chars<256> path;
    int32_t status = -1;
    GCPATH(0, path, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(std::string(trimmed(path.view())), std::filesystem::current_path().string() + "\\");

    // A drive number other than 0 must leave the path alone, which this text would show.
    path.assign("unchanged");
    GCPATH(3, path, status);
    EXPECT_EQ(status, 15) << "no drive letters here";
    EXPECT_EQ(std::string(trimmed(path.view())), "unchanged");
}

}  // namespace
}  // namespace ovt
