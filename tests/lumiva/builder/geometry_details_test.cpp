// Geometry Details: which fields a house has, the height and footprint
// checks that keep the dialog open, the ceiling areas that make the
// ceilings the dialog's, the highest-ceiling check, entered marks and
// Restore Defaults.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <set>
#include <utility>

#include "app/lumiva/builder/geometry_details_dlg.h"
#include "lumiva/builder/builder_fixture.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using namespace lumiva::geometry;

struct DimensionsCall {
    int32_t function;
    float width, depth, area, perimeter;
};

class GeometryDetails : public BuilderPages {
protected:
    void SetUp() override {
        BuilderPages::SetUp();
        lumiva::CoreSeam& seam = lumiva::coreSeam();
        seam.dimensions = [this](int32_t f, float& w, float& d, float& a, float& p, int32_t& status) {
            dimensions.push_back({f, w, d, a, p});
            DIMENSIONSF(f, w, d, a, p, status);
        };
        seam.ceilingCheck = [this](int32_t show, float height, float& total, int32_t& ok) {
            ceilingChecks.push_back(show);
            CHECK_CEILING_HT(show, height, total, ok);
        };
        seam.libraryDefaults = [this](int32_t op, int32_t& status) {
            defaults.push_back(op);
            QEMDFLT(op, status);
        };
        // The sample house: metric, two storeys, detached, on a full
        // basement without pony walls, its geometry as the core works it out.
        Qem001Record& m = QEM001;
        ASSERT_EQ(m.QemOpt(6), 1);
        ASSERT_EQ(m.QemOpt(7), 1);
        ASSERT_NE(m.QemOpt(81), 2);
        ASSERT_NE(m.QemOpt(83), 2);
        int32_t status = -1;
        QEMFUN(1, status);
        ASSERT_EQ(status, 0);
        quickEntry.clear();
    }
    // Opens the dialog, acts on it, and closes it with Cancel when the
    // action left it open; the answer of the run and whether it stayed open.
    int run(const std::function<void(lumiva::CGeometryDetailsDlg&)>& act) {
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kGeometryDetailsTemplate), [&](ui::Dialog& d) {
            act(static_cast<lumiva::CGeometryDetailsDlg&>(d));
            stayedOpen = d.isVisible();
            if (stayedOpen) click(&d, ui::kIdCancel);
        });
        lumiva::CGeometryDetailsDlg dialog;
        return dialog.runModal();
    }
    // Types as a person does: the edit's own change notification.
    static void typeInto(ui::Dialog& d, int id, const QString& text) {
        auto* edit = d.controlAs<QLineEdit>(id);
        edit->clear();
        edit->insert(text);
    }
    static QColor colour(ui::Dialog& d, int id) { return d.control(id)->palette().color(QPalette::Text); }

    std::vector<DimensionsCall> dimensions;
    std::vector<int32_t> ceilingChecks, defaults;
    bool stayedOpen = false;
};

TEST_F(GeometryDetails, FieldsAHouseHasNoUseForAreDisabled) {
    struct Case {
        const char* house;
        int32_t storeys, attachment, foundation, halfStorey, ponyWalls;
        std::set<int> disabled;
    };
    const Case cases[] = {
        {"one storey on a slab, detached", 1, 1, 10, 0, 1,
         {1309, 1315, 1327, 1308, 1314, 1326, 1304, 1310, 1322, 1305, 1311, 1323, 1320, 1331, 1718, 1719, 1720, 1333}},
        {"one and a half storeys, full basement, pony walls", 2, 2, 1, 2, 2,
         {1309, 1315, 1327, 1308, 1314, 1326, 1316, 1317, 1305, 1311, 1323, 1306, 1312, 1324}},
        {"the same with a half storey of kind 1", 2, 2, 1, 1, 2,
         {1309, 1315, 1327, 1308, 1314, 1326, 1316, 1317, 1305, 1311, 1323, 1306, 1312, 1324, 1718}},
        {"two storeys on a walkout", 3, 2, 4, 0, 2,
         {1309, 1315, 1327, 1305, 1311, 1323, 1306, 1312, 1324, 1304, 1310, 1322, 1320, 1331, 1718, 1719, 1720,
          1333}},
        {"two and a half storeys, closed crawl space", 4, 2, 9, 2, 1,
         {1309, 1315, 1327, 1316, 1317, 1304, 1310, 1322, 1320, 1306, 1312, 1324, 1331}},
        {"three storeys on a shallow basement", 5, 2, 2, 0, 1, {1305, 1311, 1323, 1306, 1312, 1324, 1331, 1718, 1719, 1720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        Qem001Record& m = QEM001;
        m.QemOpt(3) = c.storeys;
        m.QemOpt(4) = c.attachment;
        m.QemOpt(7) = c.foundation;
        m.QemOpt(136) = c.halfStorey;
        m.QemOpt(81) = c.ponyWalls;
        run([&](lumiva::CGeometryDetailsDlg& d) {
            for (const lumiva::geometry::Field& f : kFields) EXPECT_EQ(d.control(f.edit)->isEnabled(), !c.disabled.contains(f.edit)) << f.edit;
            EXPECT_FALSE(d.control(1324)->isVisibleTo(&d)) << "the slab's wall height is never shown";
        });
    }
}

// Heights of a full basement: the part above grade within the wall (equal
// heights pass), pony walls below the top of the part above grade (one as
// high is refused, as the builder refuses it).
TEST_F(GeometryDetails, BasementHeightsThatDoNotFitKeepTheDialogOpen) {
    struct Case {
        const char* wall;
        const char* aboveGrade;
        const char* pony;
        int32_t ponyWalls;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"2.4", "2.5", "0.5", 1, "Height of basement wall above grade (2.5) can not exceed basement wall height (2.4)."},
        {"2.5", "2.5", "0.5", 1, ""},
        {"2.4", "1", "1.2", 2, "Height of pony wall (1.2) must be below the height of basement wall above grade (1.0)."},
        {"2.4", "1", "1", 2, "Height of pony wall (1.0) must be below the height of basement wall above grade (1.0)."},
        {"2.4", "1", "0.9", 2, ""},
        {"2.4", "1", "1.2", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QEM001.QemOpt(81) = c.ponyWalls;
        const Qem001Record before = QEM001;
        boxes.clear();
        const int answer = run([&](lumiva::CGeometryDetailsDlg& d) {
            typeInto(d, kBasementWall, c.wall);
            typeInto(d, kAboveGrade, c.aboveGrade);
            typeInto(d, kPonyWall, c.pony);
            click(&d, ui::kIdOk);
        });
        if (*c.message != '\0') {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(lastBox(), c.message);
            EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << "nothing written";
        } else {
            EXPECT_EQ(answer, ui::kIdOk) << lastBox();
            EXPECT_FLOAT_EQ(QEM001.QemRel(177), std::stof(c.wall));
        }
    }
}

// A size beyond any house keeps the dialog open with nothing written, so
// the house never holds a value its reader refuses.
TEST_F(GeometryDetails, SizesBeyondAnyHouseKeepTheDialogOpen) {
    const struct {
        int edit;
        const char* typed;
    } cases[] = {{kBasementArea, "2e7"}, {kBasementPerimeter, "1e5"}, {kBasementWall, "5000"}, {kFlatCeiling, "-1"},
                 // The metric house's heights in metres: no longer the longest length in feet.
                 {kBasementWall, "3280"}, {kHighestCeiling, "3280"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        const Qem001Record before = QEM001;
        boxes.clear();
        run([&](lumiva::CGeometryDetailsDlg& d) {
            typeInto(d, c.edit, c.typed);
            click(&d, ui::kIdOk);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(lastBox().rfind("Please enter a number between 0 and ", 0), 0u) << lastBox();
        EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << "nothing written";
    }
}

TEST_F(GeometryDetails, HeightMessagesInFrench) {
    app->frame()->SwitchToFrench();
    run([](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, kBasementWall, "2.4");
        typeInto(d, kAboveGrade, "2.5");
        click(&d, ui::kIdOk);
    });
    // Message boxes get the program's texts in Windows-1252.
    EXPECT_EQ(QString::fromLatin1(lastBox()),
              QString::fromUtf8("La hauteur du mur du sous-sol hors-terre (2.5) ne peut excéder la hauteur totale du mur "
                                "du sous-sol (2.4)."));
    QEM001.QemOpt(81) = 2;  // pony walls
    run([](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, kBasementWall, "2.4");
        typeInto(d, kAboveGrade, "1");
        typeInto(d, kPonyWall, "1");
        click(&d, ui::kIdOk);
    });
    EXPECT_EQ(QString::fromLatin1(lastBox()),
              QString::fromUtf8("La hauteur du mur bas (1.0) doit être inférieure à la hauteur du mur du sous-sol "
                                "hors-terre (1.0)."));
}

// A half storey the builder cannot build is refused at the dialog's own
// OK, naming the flat ceiling height, in both languages: the dialog stays
// open, the model keeps what it held (its areas included), and heights
// that fit are then accepted.
TEST_F(GeometryDetails, AHalfStoreyTheBuilderCannotBuildKeepsTheDialogOpen) {
    struct Case {
        const char* what;
        const char* kneewall;
        const char* ceiling;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"flat ceiling above the ridge", "1", "6", "must be above its flat ceiling height",
         "doit dépasser la hauteur de son plafond plat"},
        {"kneewall as high as the flat ceiling", "2.4", "2.4", "must be below its flat ceiling height",
         "doit être inférieure à la hauteur de son plafond plat"},
    };
    makeHalfStoreyHouse(2.4f);
    int32_t status = -1;
    QEMFUN(1, status);
    ASSERT_EQ(status, 0);
    inBothLanguages([&](const char* language) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            const Qem001Record before = QEM001;
            boxes.clear();
            run([&](lumiva::CGeometryDetailsDlg& d) {
                typeInto(d, 1718, c.kneewall);
                typeInto(d, 1719, c.ceiling);
                click(&d, ui::kIdOk);
            });
            EXPECT_TRUE(stayedOpen);
            const QString told = QString::fromLatin1(lastBox());
            EXPECT_TRUE(told.contains(QString::fromUtf8(*language == 'e' ? c.english : c.french))) << lastBox();
            EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << "the model as it was";
        }
    });
    const int answer = run([](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, 1718, "0.9");
        typeInto(d, 1719, "2.2");
        click(&d, ui::kIdOk);
    });
    EXPECT_EQ(answer, ui::kIdOk) << lastBox();
    EXPECT_FLOAT_EQ(QEM001.QemRel(63), 2.2f);
    EXPECT_GT(QEM001.QemRel(45), 0.0f);
}

// The foundation's own area and perimeter go to the core with copies of
// the house width; an area the perimeter cannot enclose is explained and
// keeps the dialog open, the house width untouched.
TEST_F(GeometryDetails, TheFoundationsAreaMustFitItsPerimeter) {
    const float width = QEM001.QemRel(1);
    run([](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, kBasementArea, "900");
        typeInto(d, kBasementPerimeter, "40");
        click(&d, ui::kIdOk);
    });
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0].function, 9);
    EXPECT_EQ(dimensions[0].width, width);
    EXPECT_EQ(dimensions[0].depth, width);
    EXPECT_EQ(dimensions[0].area, 900.0f);
    EXPECT_EQ(dimensions[0].perimeter, 40.0f);
    EXPECT_EQ(QEM001.QemRel(1), width);
    EXPECT_NE(lastBox().find("Full basement"), std::string::npos) << lastBox();
    EXPECT_NE(lastBox().find("900.00"), std::string::npos) << lastBox();
    EXPECT_TRUE(ceilingChecks.empty());

    // A crawl space's own column; a walkout has none to check.
    dimensions.clear();
    QEM001.QemOpt(7) = 8;
    run([](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, kCrawlArea, "100");
        typeInto(d, kCrawlPerimeter, "40");
        click(&d, ui::kIdOk);
    });
    ASSERT_EQ(dimensions.size(), 1u);
    EXPECT_EQ(dimensions[0].area, 100.0f);
    QEM001.QemOpt(7) = 5;
    dimensions.clear();
    EXPECT_EQ(run([](lumiva::CGeometryDetailsDlg& d) { click(&d, ui::kIdOk); }), ui::kIdOk);
    EXPECT_TRUE(dimensions.empty());
}

// A ceiling area changed by 0.1 or more makes the ceilings the dialog's
// (type 12) and gives a ceiling with an area its defaults; less does not.
TEST_F(GeometryDetails, ChangedCeilingAreas) {
    for (const float change : {0.2f, 0.05f}) {
        SCOPED_TRACE(change);
        QEM001.QemOpt(27) = 1;
        QEM001.QemRel(57) = 80.0f;
        defaults.clear();
        run([change](lumiva::CGeometryDetailsDlg& d) {
            typeInto(d, kFlatCeiling, QString::number(80.0 + change));
            click(&d, ui::kIdOk);
        });
        const bool switched = change > 0.1f;
        EXPECT_EQ(QEM001.QemOpt(27), switched ? 12 : 1);
        EXPECT_EQ(defaults, switched ? std::vector<int32_t>{3} : std::vector<int32_t>{});
        EXPECT_NEAR(QEM001.QemRel(57), 80.0f + change, 1e-4f) << "stored either way";
    }
}

// The highest ceiling lower than the storeys need: told on leaving the
// field without a change of the model; on OK the core tells and raises it.
TEST_F(GeometryDetails, HighestCeilingCheck) {
    const float stored = QEM001.QemRel(241);
    std::string told;
    const int answer = run([&](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, kHighestCeiling, "0.5");
        leaveControl(&d, kHighestCeiling);
        told = lastBox();
        EXPECT_EQ(QEM001.QemRel(241), stored);
        EXPECT_EQ(d.controlText(kHighestCeiling), "0.5") << "the user's text stays";
        click(&d, ui::kIdOk);
    });
    EXPECT_EQ(told.rfind("The height of highest ceiling needs to be at least ", 0), 0u) << told;
    EXPECT_NE(told.find(" m.  Please edit data."), std::string::npos) << told;
    EXPECT_EQ(ceilingChecks, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(answer, ui::kIdOk);
    EXPECT_GT(QEM001.QemRel(241), 1.5f) << "raised by the core";
}

// What the user types shows black at once and is written with its mark;
// untouched fields keep theirs (anything but 1 comes back as 0).
TEST_F(GeometryDetails, EnteredMarksAndColours) {
    QEM001.QemRelFlg(48) = 0;
    QEM001.QemRelFlg(54) = 2;
    QEM001.QemRelFlg(180) = 1;
    run([](lumiva::CGeometryDetailsDlg& d) {
        EXPECT_EQ(colour(d, 1307), ui::kColourDefault);
        EXPECT_EQ(colour(d, 1325), ui::kColourEntered);
        typeInto(d, 1307, QString::number(QEM001.QemRel(48)));
        EXPECT_EQ(colour(d, 1307), ui::kColourEntered);
        click(&d, ui::kIdOk);
    });
    EXPECT_EQ(QEM001.QemRelFlg(48), 1);
    EXPECT_EQ(QEM001.QemRelFlg(54), 0);
    EXPECT_EQ(QEM001.QemRelFlg(180), 1);
    EXPECT_EQ(QEM001.QemRelFlg(49), 0);
}

// An imperial house's default heights are metric ones converted: they show
// to two decimals, green; a height typed shows as typed, black.
TEST_F(GeometryDetails, AnImperialHousesDefaultsShowRounded) {
    Qem001Record& m = QEM001;
    m.QemOpt(6) = 2;
    m.QemRel(180) = 2.1f / 0.3048f;
    m.QemRelFlg(180) = 0;
    m.QemRel(181) = 2.44f / 0.3048f;
    m.QemRelFlg(181) = 0;
    m.QemRel(177) = 7.123f;
    m.QemRelFlg(177) = 1;
    run([](lumiva::CGeometryDetailsDlg& d) {
        EXPECT_EQ(d.controlText(1325), "6.89");
        EXPECT_EQ(colour(d, 1325), ui::kColourDefault);
        EXPECT_EQ(d.controlText(1326), "8.01");
        EXPECT_EQ(d.controlText(1322), "7.123");
        EXPECT_EQ(colour(d, 1322), ui::kColourEntered);
    });
}

// Restore Defaults: the geometry back to its defaults, checked, and shown;
// a failing first step changes nothing on the dialog.
TEST_F(GeometryDetails, RestoreDefaults) {
    QEM001.QemRel(48) = 333.0f;
    QEM001.QemRelFlg(48) = 1;
    run([this](lumiva::CGeometryDetailsDlg& d) {
        click(&d, kRestoreDefaults);
        EXPECT_EQ(quickEntry, (std::vector<int32_t>{32, 1}));
        EXPECT_NEAR(d.controlText(1307).toFloat(), QEM001.QemRel(48), 1e-3f) << "shown with six digits";
        EXPECT_NE(QEM001.QemRel(48), 333.0f);
        EXPECT_EQ(colour(d, 1307), ui::kColourDefault);
    });
    quickEntry.clear();
    lumiva::coreSeam().quickEntry = [this](int32_t op, int32_t& status) {
        quickEntry.push_back(op);
        status = op;
    };
    run([](lumiva::CGeometryDetailsDlg& d) {
        typeInto(d, 1307, "444");
        click(&d, kRestoreDefaults);
        EXPECT_EQ(d.controlText(1307), "444");
    });
    EXPECT_EQ(quickEntry, (std::vector<int32_t>{32}));
}

// Restore Defaults also brings a half storey's heights back to the default
// library's for the house's place and year: a flat ceiling the user raised
// above the ridge no longer leaves the geometry without its areas.
TEST_F(GeometryDetails, RestoreDefaultsRestoresAHalfStoreysHeights) {
    Qem001Record& m = QEM001;
    m.QemOpt(2) = 1985;
    makeHalfStoreyHouse(2.4f);
    int32_t status = -1;
    QEMFUN(1, status);
    ASSERT_EQ(status, 0) << lastBox();
    const std::array<float, 3> typed = {1.1f, 6.0f, 1.2f};  // kneewall, flat ceiling, roof slope
    for (int k = 0; k < 3; ++k) {
        m.QemRel(62 + k) = typed[std::size_t(k)];
        m.QemRelFlg(62 + k) = 1;
    }
    run([](lumiva::CGeometryDetailsDlg& d) {
        click(&d, kRestoreDefaults);
        // The shipped library's half storey: kneewall 1.2 m, flat ceiling 2.3 m, slope 1.
        const std::array<std::pair<int, float>, 3> shown = {{{1718, 1.2f}, {1719, 2.3f}, {1720, 1.0f}}};
        for (const auto& [edit, value] : shown) {
            EXPECT_NEAR(d.controlText(edit).toFloat(), value, 1e-4f) << edit;
            EXPECT_EQ(colour(d, edit), ui::kColourDefault) << edit;
        }
        EXPECT_GT(d.controlText(1307).toFloat(), 0.0f) << "the main floor's area";
    });
}

// The label on the highest ceiling's row names that height in each
// language, whole within its width.
TEST_F(GeometryDetails, TheHighestCeilingIsLabelledInEachLanguage) {
    inBothLanguages([&](const char* language) {
        run([&](lumiva::CGeometryDetailsDlg& d) {
            const QString expected = std::strcmp(language, "fr") == 0 ? QString::fromUtf8("Hauteur du plafond le plus haut")
                                                                      : QStringLiteral("Height of Highest Ceiling");
            const QWidget* edit = d.control(kHighestCeiling);
            const QLabel* found = nullptr;
            for (const QLabel* label : d.findChildren<QLabel*>())
                if (label->text() == expected) found = label;
            ASSERT_NE(found, nullptr) << language;
            EXPECT_NEAR(found->geometry().center().y(), edit->geometry().center().y(), 3) << language;
            EXPECT_LT(found->geometry().right(), edit->geometry().left()) << language;
            EXPECT_GE(found->width(), found->fontMetrics().horizontalAdvance(expected)) << language;
        });
    });
}

TEST_F(GeometryDetails, Screenshots) {
    inBothLanguages([&](const char* language) {
        run([&](lumiva::CGeometryDetailsDlg& d) { shoot(&d, lumiva::kGeometryDetailsTemplate, language); });
    });
}

}  // namespace
}  // namespace ovt::testing
