// The most used window code: areas summed per code over all orientations,
// codes beginning with "0" left out, the first of equal areas, and no code
// when no area is above 0.
#include "core/cases/favorite_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

class FavoriteWindowTest : public testing::CoreStateTest {
protected:
    FavoriteWindowTest() : rawdat_(RAWDAT), rawchr_(RAWCHR), caldat_(CALDAT) {
        for (int32_t t = 18; t <= 25; ++t) RAWDAT.NumComp(std::size_t(t)) = 0;
    }
    ~FavoriteWindowTest() override {
        RAWDAT = rawdat_;
        RAWCHR = rawchr_;
        CALDAT = caldat_;
    }

    // Adds a window of orientation i (1..8) with its code and area.
    void window(int32_t i, std::string_view code, float area) {
        const int32_t type = 17 + i;
        const int32_t b = RAWDAT.NumComp(std::size_t(type)) + 1;
        RAWDAT.NumComp(std::size_t(type)) = int16_t(b);
        RAWCHR.WndCod(i, b).assign(code);
        CALDAT.CmpA(type, b) = area;
    }

private:
    RawdatRecord rawdat_;
    RawchrRecord rawchr_;
    CaldatRecord caldat_;
};

TEST_F(FavoriteWindowTest, NoCodedWindowAreaGivesBlanks) {
    EXPECT_EQ(FAVORITEWINDOW(), "      ");
    window(1, "012345", 10.0f);
    window(8, "0ABCDE", 20.0f);
    window(3, "200000", 0.0f);
    window(4, "300000", -2.0f);
    EXPECT_EQ(FAVORITEWINDOW(), "      ");
}

TEST_F(FavoriteWindowTest, AreasOfACodeAreSummedOverOrientations) {
    window(1, "211000", 3.0f);
    window(2, "322000", 5.0f);
    window(5, "211000", 2.5f);
    EXPECT_EQ(FAVORITEWINDOW(), "211000");
}

TEST_F(FavoriteWindowTest, TheFirstMetOfEqualAreasWins) {
    // Met in the order 211000, 433000 (orientation 1), 322000: all three sum to 4.
    window(2, "322000", 4.0f);
    window(1, "211000", 4.0f);
    window(1, "433000", 1.0f);
    window(3, "433000", 3.0f);
    EXPECT_EQ(FAVORITEWINDOW(), "211000");
}

TEST_F(FavoriteWindowTest, TheFoundCodeIsRoutedAsADiagnostic) {
    home.write("ROutStr.Ovt", "      \r\n");
    resetDiagnosticRouter();
    window(3, "ABC123", 12.5f);
    window(4, "DEF456", 2.0f);
    char code[6];
    int32_t ignored = 0;
    ::FAVORITEWINDOW(code, &ignored);
    EXPECT_EQ(std::string(code, 6), "ABC123");
    const std::string routed = home.read("ROutStr.Txt");
    EXPECT_NE(routed.find("    1  Most used window has an area of     12.50  and the Code for the window is <ABC123>."),
              std::string::npos)
        << routed;
    std::filesystem::remove(home / "ROutStr.Ovt");
    resetDiagnosticRouter();
}

}  // namespace
}  // namespace ovt
