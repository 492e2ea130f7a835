// A session of the real program in this process: a wall code composed, kept
// as a favourite through the Favourite Code dialog, written to the
// favourites file at exit and offered again after the next start.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/codes/code_holders.h"
#include "app/codes/favourite_code_dlg.h"
#include "platform/ui/testing/dialog_driver.h"
#include "selector_actions.h"

namespace ovt::testing {
namespace {

using EndToEnd = LumivaFixture;

std::filesystem::path favouritesFile(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder / "Dat"))
        if (QString::fromStdString(entry.path().filename().string()).compare("FAVOURIT.DAT", Qt::CaseInsensitive) == 0)
            return entry.path();
    return {};
}

void forgetFavourites() {
    for (int k = 1; k <= 6; ++k) CONDAT.FAVNUM(k) = 0;
    for (int n = 1; n <= 10; ++n) CONDATC.FAVCOD(1, n).blank();
}

TEST_F(EndToEnd, AWallCodeKeptAsAFavouriteIsOfferedAfterTheNextStart) {
    resetCodeSelection();
    forgetFavourites();
    ASSERT_TRUE(start());
    DialogDriver driver;
    for (const auto& [id, c] : {std::pair{192, '2'}, {193, '2'}, {194, '1'}, {195, '4'}, {196, '1'}, {197, '1'},
                                {198, '5'}, {199, '2'}, {200, '1'}})
        driver.whenOpens(id, pick(QChar(c)));
    std::string wall;
    ASSERT_TRUE(codes::EditConstructionCode(codes::kWallKind, wall));
    ASSERT_EQ(wall, "1221411521");

    driver.whenOpens(192, pick('9'));
    driver.whenOpens(204, [](ui::Dialog& d) {
        EXPECT_EQ(selectorList(d)->item(0)->text().left(10), "1221411521");
        d.controlAs<QPushButton>(codes::kAddPreviousEntry)->click();
        pressOk(d);
    });
    std::string chosen = "1300000000";
    ASSERT_TRUE(codes::EditConstructionCode(codes::kWallKind, chosen));
    EXPECT_EQ(chosen, wall);
    finish();

    const std::filesystem::path file = favouritesFile(folder.path());
    ASSERT_FALSE(file.empty());
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_NE(bytes.str().find("1221411521"), std::string::npos) << bytes.str();

    // The core of this process started once; the next start reads the
    // favourites file as a start of the program does.
    forgetFavourites();
    resetCodeSelection();
    lumiva::coreSeam().boot = [](int32_t& success) {
        bootOnce(success);
        int32_t status = 0;
        FAVFIL(0, status);
    };
    ASSERT_TRUE(start());
    EXPECT_EQ(CONDAT.FAVNUM(1), 1);
    driver.whenOpens(192, pick('9'));
    driver.whenOpens(204, [](ui::Dialog& d) {
        ASSERT_EQ(selectorList(d)->count(), 2);
        EXPECT_EQ(selectorList(d)->item(1)->text().left(10), "1221411521");
        selectorList(d)->setCurrentRow(1);
        pressOk(d);
    });
    chosen = "1300000000";
    ASSERT_TRUE(codes::EditConstructionCode(codes::kWallKind, chosen));
    EXPECT_EQ(chosen, wall);
    finish();

    forgetFavourites();
    resetCodeSelection();
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ovt::testing
