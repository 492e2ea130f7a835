// The outside dimensions dialogs: both entry modes through the core's
// conversion by the plan shape, the pony-wall box by foundation, the walkout
// type choosing picture and fields, and the core's refusals keeping the
// dialog open with nothing written.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>

#include <cstring>

#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

namespace dim = lumiva::dimensions;

class OutsideDimensions : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        QEM001.QemOpt(5) = 2;  // rectangular
        QEM001.QemOpt(6) = 1;  // metric
        lumiva::coreSeam().dimensions = [this](int32_t f, float& w, float& d, float& a, float& p, int32_t& status) {
            functions.push_back(f);
            DIMENSIONSF(f, w, d, a, p, status);
        };
        lumiva::coreSeam().testWalkout = [this](int32_t t, float L1, float L2, float L3, float L4, float d1, float d2,
                                                float d3, float d4, float d5, float H, int32_t& status) {
            walkoutTypes.push_back(t);
            status = walkoutStatus;
            if (status == 0) TESTWALKOUT(t, L1, L2, L3, L4, d1, d2, d3, d4, d5, H, status);
        };
    }
    // Runs the outside dimensions dialog with `act`, then OK; whether it closed.
    bool runOutside(bool basement, const std::function<void(ui::Dialog&)>& act) {
        DialogDriver driver;
        bool closed = true;
        driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [&](ui::Dialog& d) {
            act(d);
            click(&d, ui::kIdOk);
            closed = !d.isVisible();
            if (!closed) click(&d, ui::kIdCancel);
        });
        lumiva::COutsideDimensionsDlg dialog;
        dialog.basement = basement;
        dialog.runModal();
        return closed;
    }
    std::vector<int32_t> functions, walkoutTypes;
    int32_t walkoutStatus = 0;
};

TEST_F(OutsideDimensions, BothModesConvertByThePlanShape) {
    QEM001.QemOpt(80) = 0;
    EXPECT_TRUE(runOutside(true, [](ui::Dialog& d) {
        type(&d, dim::kWidth, "10");
        type(&d, dim::kDepth, "8");
    }));
    // Opening works out, quietly, the pair the mode does not take for the
    // plan shape; OK converts the pair typed.
    EXPECT_EQ(functions, (std::vector<int32_t>{dim::kWidthDepthQuietly, dim::kFromWidthDepth}));
    EXPECT_FLOAT_EQ(QEM001.QemRel(92), 80.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(93), 36.0f);
    EXPECT_EQ(QEM001.QemOpt(80), 0);

    EXPECT_TRUE(runOutside(true, [](ui::Dialog& d) {
        click(&d, dim::kPicture);  // the picture switches to perimeter and area
        EXPECT_FALSE(enabled(&d, dim::kWidth));
        type(&d, dim::kPerimeter, "36");
        type(&d, dim::kArea, "80");
    }));
    EXPECT_EQ(QEM001.QemOpt(80), 1);
    EXPECT_FLOAT_EQ(QEM001.QemRel(1), 8.0f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(2), 10.0f) << "the larger value is the depth";
}

TEST_F(OutsideDimensions, RefusalsKeepTheDialogOpenAndWriteNothing) {
    QEM001.QemOpt(80) = 1;
    QEM001.QemRel(1) = 10;
    QEM001.QemRel(2) = 8;
    const Qem001Record before = QEM001;
    EXPECT_FALSE(runOutside(true, [](ui::Dialog& d) {
        type(&d, dim::kPerimeter, "10");
        type(&d, dim::kArea, "80");
    }));
    EXPECT_FALSE(boxes.shown().empty()) << "the core's message 2193";
    EXPECT_FALSE(runOutside(true, [](ui::Dialog& d) {
        click(&d, dim::kWidthDepth);
        type(&d, dim::kWidth, "1.5");
    })) << "below the range";
    // Sides worked out from a perimeter and area are held to the range of
    // typed ones: a 1.6 m wide and a 548 m deep house.
    for (const auto& footprint : {std::pair{"40", "30"}, std::pair{"1100", "1100"}}) {
        SCOPED_TRACE(footprint.first);
        boxes.clear();
        EXPECT_FALSE(runOutside(true, [&footprint](ui::Dialog& d) {
            type(&d, dim::kPerimeter, footprint.first);
            type(&d, dim::kArea, footprint.second);
        }));
        ASSERT_EQ(boxes.shown().size(), 1u) << lastBox();
        EXPECT_NE(lastBox().find("between 2 and 500"), std::string::npos) << lastBox();
    }
    EXPECT_FLOAT_EQ(QEM001.QemRel(1), before.QemRel(1));
    EXPECT_FLOAT_EQ(QEM001.QemRel(92), before.QemRel(92));
    EXPECT_EQ(QEM001.QemOpt(80), 1);
}

// Opened on a plan shape whose perimeter and area make no footprint the
// dialog takes (an L of 1,000 m and 9,600 m2, 506 m deep), the sizes stay
// as they were and OK refuses the pair.
TEST_F(OutsideDimensions, APairTheNewPlanCannotMakeKeepsTheSizes) {
    QEM001.QemOpt(5) = 3;  // L-shaped
    QEM001.QemOpt(80) = 1;
    QEM001.QemRel(1) = 20.0f;
    QEM001.QemRel(2) = 480.0f;
    QEM001.QemRel(93) = 1000.0f;
    QEM001.QemRel(92) = 9600.0f;
    EXPECT_FALSE(runOutside(true, [this](ui::Dialog& d) {
        EXPECT_EQ(text(&d, dim::kDepth), "480.00");
        EXPECT_EQ(text(&d, dim::kPerimeter), "1000.00");
        EXPECT_TRUE(boxes.shown().empty()) << "opening is quiet";
    }));
    EXPECT_NE(lastBox().find("between 2 and 500"), std::string::npos) << lastBox();
    EXPECT_FLOAT_EQ(QEM001.QemRel(2), 480.0f);
}

// A square measured and rounded, its area a little above the square's of
// its perimeter, is taken as the square; a pair beyond the rounding is
// refused, named in the house's units, in either language.
TEST_F(OutsideDimensions, AMeasuredSquareIsTakenAndAPairBeyondItNamedInItsUnits) {
    struct Case {
        int32_t units;
        const char *perimeter, *area;
        float side;  // 0: refused
        const char *english, *french;  // the refusal (the core's French text is in its own code page)
    };
    const Case cases[] = {
        {1, "39.8", "99.4", 9.95f, nullptr, nullptr},
        {3, "131.2", "1076", 32.8f, nullptr, nullptr},
        {1, "39.8", "100.5", 0.0f, "perimeter of     39.80 m and an area of    100.50 m2.",
         "de     39.80 m et une surface de    100.50 m2."},
        {3, "131.2", "1080", 0.0f, "perimeter of    131.20 ft and an area of   1080.00 ft2.",
         "de    131.20 pi et une surface de   1080.00 pi2."},
    };
    inBothLanguages([&](const char* language) {
        const bool french = std::string(language) == "fr";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.perimeter + ", " + c.area);
            QEM001.QemOpt(6) = c.units;
            QEM001.QemOpt(80) = 1;
            QEM001.QemRel(1) = 40.0f;
            QEM001.QemRel(2) = 30.0f;
            boxes.clear();
            const bool closed = runOutside(true, [&](ui::Dialog& d) {
                type(&d, dim::kPerimeter, c.perimeter);
                type(&d, dim::kArea, c.area);
            });
            EXPECT_EQ(closed, c.side > 0.0f) << lastBox();
            if (closed) {
                EXPECT_NEAR(QEM001.QemRel(1), c.side, 1e-3f);
                EXPECT_NEAR(QEM001.QemRel(2), c.side, 1e-3f);
                EXPECT_TRUE(boxes.shown().empty()) << lastBox();
            } else {
                EXPECT_NE(lastBox().find(french ? c.french : c.english), std::string::npos) << lastBox();
                EXPECT_FLOAT_EQ(QEM001.QemRel(1), 40.0f) << "nothing written";
            }
        }
    });
}

// The walkout's sizes, taken as typed, are held to what any house has.
TEST_F(OutsideDimensions, WalkoutSizesBeyondAnyHouseKeepTheDialogOpen) {
    int32_t status = -1;
    QEMFUN(98, status);  // the walkout's default dimensions
    for (const int id : {dim::kLengths[0], dim::kDepths[0], dim::kHeight}) {
        SCOPED_TRACE(id);
        const Qem001Record before = QEM001;
        boxes.clear();
        bool stayedOpen = false;
        DialogDriver driver;
        driver.whenOpens(lumiva::kShapeDimensionsTemplate, [&](ui::Dialog& d) {
            type(&d, id, "5000");
            click(&d, ui::kIdOk);
            stayedOpen = d.isVisible();
            if (stayedOpen) click(&d, ui::kIdCancel);
        });
        lumiva::CShapeDimensionsDlg().runModal();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(lastBox().rfind("Please enter a number between 0 and ", 0), 0u) << lastBox();
        EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << "nothing written";
    }
}

TEST_F(OutsideDimensions, OnlyABasementHasPonyWalls) {
    QEM001.QemOpt(83) = 2;
    for (const bool basement : {true, false}) {
        SCOPED_TRACE(basement);
        EXPECT_TRUE(runOutside(basement, [basement](ui::Dialog& d) {
            EXPECT_EQ(enabled(&d, dim::kPonyWalls), basement);
            EXPECT_EQ(checked(&d, dim::kPonyWalls), basement);
        }));
        EXPECT_EQ(QEM001.QemOpt(83), basement ? 2 : 1);
        QEM001.QemOpt(83) = 2;
    }
}

TEST_F(OutsideDimensions, TheWalkoutTypeChoosesPictureAndFields) {
    const struct {
        bool pony, slab;
        int32_t type, english, french;
        std::vector<int> enabledDepths;
    } cases[] = {
        {false, false, 1, 437, 432, {1845, 1846, 1024}},
        {false, true, 2, 427, 431, {1842, 1024}},
        {true, false, 3, 430, 434, {1845, 1025}},
        {true, true, 4, 429, 433, {1842, 1025}},
    };
    int32_t status = -1;
    QEMFUN(98, status);  // the walkout's default dimensions
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(lumiva::walkoutType(c.pony, c.slab), c.type);
        EXPECT_EQ(lumiva::walkoutPicture(c.type, false), c.english);
        EXPECT_EQ(lumiva::walkoutPicture(c.type, true), c.french);
        DialogDriver driver;
        driver.whenOpens(lumiva::kShapeDimensionsTemplate, [&](ui::Dialog& d) {
            if (checked(&d, dim::kWalkoutPonyWalls) != c.pony) click(&d, dim::kWalkoutPonyWalls);
            click(&d, c.slab ? dim::kWithSlab : dim::kWithoutSlab);
            for (const int id : {1842, 1845, 1846, 1024, 1025}) {
                const bool on = std::find(c.enabledDepths.begin(), c.enabledDepths.end(), id) != c.enabledDepths.end();
                EXPECT_EQ(enabled(&d, id), on) << id;
            }
            for (const int id : {1839, 1840, 1841, 1844, 1843}) EXPECT_TRUE(enabled(&d, id)) << id;
            click(&d, ui::kIdCancel);
        });
        lumiva::CShapeDimensionsDlg().runModal();
    }
}

TEST_F(OutsideDimensions, AFailedWalkoutCheckKeepsTheDialogOpen) {
    int32_t status = -1;
    QEMFUN(98, status);
    const float L1 = QEM001.QemRel(230);
    walkoutStatus = 5;
    DialogDriver driver;
    bool stayed = false;
    driver.whenOpens(lumiva::kShapeDimensionsTemplate, [&](ui::Dialog& d) {
        type(&d, dim::kLengths[0], QString::number(L1 + 1));
        click(&d, ui::kIdOk);
        stayed = d.isVisible();
        click(&d, ui::kIdCancel);
    });
    EXPECT_EQ(lumiva::CShapeDimensionsDlg().runModal(), ui::kIdCancel);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(lastBox(), "iNEnd =  5");
    EXPECT_FLOAT_EQ(QEM001.QemRel(230), L1) << "nothing written";
    EXPECT_EQ(walkoutTypes.size(), 1u);
}

TEST_F(OutsideDimensions, ScreenshotsInBothLanguages) {
    inBothLanguages([&](const char* language) {
        const bool french = std::string(language) == "fr";
        for (const auto& [id, frenchId] : {std::pair{lumiva::kOutsideDimensionsTemplate, 20084},
                                           std::pair{lumiva::kShapeDimensionsTemplate, 20085}}) {
            DialogDriver driver;
            driver.whenOpens(french ? frenchId : id, [&, shown = id](ui::Dialog& d) {
                shoot(&d, shown, language);
                click(&d, ui::kIdCancel);
            });
            if (id == lumiva::kOutsideDimensionsTemplate) lumiva::COutsideDimensionsDlg().runModal();
            else lumiva::CShapeDimensionsDlg().runModal();
        }
    });
}

}  // namespace
}  // namespace ovt::testing
