// Main Selectors on a house whose ceiling areas were typed in Geometry
// Details (Envelope Check), which makes its ceiling type that of the areas:
// the Ceiling Type list shows them as a twelfth entry after "All sloped",
// selected, and leaving the page, by OK or by another tab, keeps the type,
// the areas and the figures, however often the builder is opened, in either
// language and units. A type picked there replaces them; the entry stays
// while the page is shown, so that a half storey chosen and left again
// shows "All flat" and the entry picked again gives the areas back; a new
// footprint drops them with the rest of the geometry, and the house is the
// all-flat house made anew.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/geometry_details_dlg.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/outside_dimensions_dlg.h"
#include "core/records/qem001.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/builder/saved_house_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing::typed_ceilings {
namespace {

using Sheet = lumiva::CQEMSHT;
namespace sel = lumiva::selectors;
// The Ceiling Type list: "All flat", "50% flat", "All sloped" and the areas
// of Geometry Details; the # of Floors list's one storey and storey and a half.
constexpr int kAllFlat = 0, kHalfFlat = 5, kAllSloped = 10, kFromDetails = 11, kListedTypes = 11;
constexpr int kOneStorey = 0, kStoreyAndAHalf = 1;
constexpr int32_t kAreasTyped = 12;  // QemOpt(27)

// The Kamloops 1970 bungalow of the standard library, 10 x 12 m over a
// full basement, all flat; the same in feet.
const std::string kKamloops =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 7\nQemOpt(2) = 1970\nQemOpt(6) = 1\nQemRel(1) = 10.0\n"
    "QemRel(2) = 12.0\nQemOpt(135) = 1\nQemOpt(7) = 1\nQemOpt(27) = 1\n";
const std::string kKamloopsInFeet = kKamloops + "QemOpt(6) = 2\nQemRel(1) = 32.8\nQemRel(2) = 39.37\n";
// The Winnipeg 1955 two-storey library house, 9 x 10 m over a full
// basement, its ceilings described by their areas, 60 m2 flat and 35 m2
// sloped under a cathedral roof.
const std::string kWinnipeg =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 41\nQemOpt(2) = 1955\nQemOpt(6) = 1\nQemRel(1) = 9.0\nQemRel(2) = 10.0\n"
    "QemOpt(135) = 4\nQemOpt(7) = 1\nQemOpt(27) = 12\nQemRel(57) = 60.0\nQemRel(58) = 35.0\nQemOpt(39) = 4\n";

struct TypedAreas {
    float flat, sloped;
    bool operator==(const TypedAreas&) const = default;
};

TypedAreas heldAreas() { return {QEM001.QemRel(57), QEM001.QemRel(58)}; }

using Act = BuilderAct;

class TypedCeilings : public SavedHousePages {
protected:
    // Envelope Check's Geometry Details: the flat and sloped ceiling areas
    // typed, OK (a roof the sloped ceilings lack is the record's, with a box
    // that says so).
    static void typeCeilingAreas(Sheet& sheet, DialogDriver& driver, const TypedAreas& areas) {
        ASSERT_TRUE(sheet.setActivePage(Sheet::kEnvelopeCheckTab));
        driver.whenOpens(shownTemplate(lumiva::kGeometryDetailsTemplate), [&areas](ui::Dialog& d) {
            d.setControlText(lumiva::geometry::kFlatCeiling, QString::number(areas.flat));
            d.setControlText(lumiva::geometry::kSlopedCeiling, QString::number(areas.sloped));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
            EXPECT_FALSE(d.isVisible());
        });
        sheet.page(Sheet::kEnvelopeCheckTab)
            ->controlAs<QPushButton>(lumiva::envelope_check::kGeometryDetails)
            ->click();
    }

    static QComboBox* ceilingType(Sheet& sheet) { return sheet.mainSelectors()->controlAs<QComboBox>(sel::kCeiling); }

    // The house quick makes of `lines`, its ceiling areas typed in Lumiva
    // unless it describes them.
    std::filesystem::path typed(const std::string& name, const std::string& lines, const TypedAreas& areas) {
        const std::filesystem::path house = made(name, lines);
        if (lines.find("QemOpt(27) = 12") == std::string::npos)
            buildAndSave(house, [&areas](Sheet& s, DialogDriver& d) { typeCeilingAreas(s, d, areas); });
        open(house);
        EXPECT_EQ(QEM001.QemOpt(27), kAreasTyped);
        EXPECT_EQ(heldAreas(), areas);
        return house;
    }
};

struct House {
    const char* name;
    const std::string& lines;
    TypedAreas areas;
};
const House kHouses[] = {
    {"KAMLOOPS", kKamloops, {80.0f, 40.0f}},
    {"KAMLOOPS-FT", kKamloopsInFeet, {861.0f, 431.0f}},
    {"WINNIPEG", kWinnipeg, {60.0f, 35.0f}},
};

// Main Selectors left by OK and by another tab, twice each: the page shows
// the typed areas' entry, selected, and the type, the areas and the figures
// stay as typed.
TEST_F(TypedCeilings, LeavingMainSelectorsKeepsTheTypedAreas) {
    for (const House& h : kHouses) {
        SCOPED_TRACE(h.name);
        inBothLanguages([&](const char* language) {
            SCOPED_TRACE(language);
            const std::filesystem::path house = typed(std::string(h.name) + "-" + language, h.lines, h.areas);
            const std::array<float, 7> figures = hostResults(house);
            EXPECT_GT(figures[6], 0.0f);
            for (const bool byTab : {false, true, false, true}) {
                SCOPED_TRACE(byTab ? "another tab" : "OK");
                QString shown;
                buildAndSave(house, [&](Sheet& sheet, DialogDriver&) {
                    shown = ceilingType(sheet)->currentText();
                    EXPECT_EQ(ceilingType(sheet)->currentIndex(), kFromDetails);
                    if (&h == &kHouses[0] && !byTab)
                        saveScreenshot(&sheet, QStringLiteral("lumiva-%1-typed-ceilings-%2")
                                                   .arg(lumiva::kMainSelectorsTemplate)
                                                   .arg(QLatin1String(language)));
                    if (byTab) EXPECT_TRUE(sheet.setActivePage(Sheet::kEnvelopeCheckTab)) << lastBox();
                });
                EXPECT_EQ(shown.toStdString(), ui::loadText(sel::kCeilingsFromDetailsString).toStdString());
                open(house);
                EXPECT_EQ(QEM001.QemOpt(27), kAreasTyped);
                EXPECT_EQ(heldAreas(), h.areas);
                EXPECT_EQ(hostResults(house), figures);
            }
        });
    }
}

// A type picked afterwards replaces the typed areas: the house is the one
// made anew with that type, and Main Selectors then lists the eleven types.
TEST_F(TypedCeilings, ATypePickedReplacesTheTypedAreas) {
    inBothLanguages([&](const char* language) {
        const std::filesystem::path house = typed(std::string("PICKED-") + language, kKamloops, {80.0f, 40.0f});
        buildAndSave(house, [](Sheet& sheet, DialogDriver&) { ceilingType(sheet)->setCurrentIndex(kHalfFlat); });
        open(house);
        EXPECT_EQ(QEM001.QemOpt(27), kHalfFlat + 1);
        EXPECT_EQ(hostResults(house),
                  hostResults(made(std::string("PICKED-ANEW-") + language, kKamloops + "QemOpt(27) = 6\n")));
        int listed = 0;
        buildAndSave(house, [&listed](Sheet& sheet, DialogDriver&) {
            listed = ceilingType(sheet)->count();
            EXPECT_EQ(ceilingType(sheet)->currentIndex(), kHalfFlat);
        });
        EXPECT_EQ(listed, kListedTypes);
    });
}

// Floors made a storey and a half and one storey again in one visit show
// "All flat", as for any half storey left; the typed areas' entry stays in
// the list, and picked again it gives them back with their figures.
TEST_F(TypedCeilings, TheTypedAreasPickedAgainAfterAHalfStorey) {
    inBothLanguages([&](const char* language) {
        const TypedAreas areas{80.0f, 40.0f};
        const std::filesystem::path house = typed(std::string("AGAIN-") + language, kKamloops, areas);
        const std::array<float, 7> figures = hostResults(house);
        buildAndSave(house, [](Sheet& sheet, DialogDriver&) {
            QComboBox* ceiling = ceilingType(sheet);
            select(sheet.mainSelectors(), sel::kFloors, kStoreyAndAHalf);
            EXPECT_EQ(ceiling->currentIndex(), kAllSloped);
            EXPECT_FALSE(ceiling->isEnabled());
            select(sheet.mainSelectors(), sel::kFloors, kOneStorey);
            EXPECT_EQ(ceiling->currentIndex(), kAllFlat);
            EXPECT_TRUE(ceiling->isEnabled());
            ASSERT_EQ(ceiling->count(), kListedTypes + 1);
            ceiling->setCurrentIndex(kFromDetails);
        });
        open(house);
        EXPECT_EQ(QEM001.QemOpt(27), kAreasTyped);
        EXPECT_EQ(heldAreas(), areas);
        EXPECT_EQ(hostResults(house), figures);
    });
}

// A new footprint resets the geometry, the typed areas with it: the house is
// the all-flat house made anew with that footprint, and Main Selectors
// shows "All flat" among the eleven types.
TEST_F(TypedCeilings, ANewFootprintGivesTheAllFlatHouseMadeAnew) {
    inBothLanguages([&](const char* language) {
        const std::filesystem::path house = typed(std::string("FOOTPRINT-") + language, kKamloops, {80.0f, 40.0f});
        buildAndSave(house, [](Sheet& sheet, DialogDriver& driver) {
            driver.whenOpens(shownTemplate(lumiva::kOutsideDimensionsTemplate), [](ui::Dialog& d) {
                d.setControlText(lumiva::dimensions::kWidth, QStringLiteral("11"));
                d.controlAs<QPushButton>(ui::kIdOk)->click();
            });
            click(sheet.mainSelectors(), sel::kDimensions);
        });
        EXPECT_EQ(hostResults(house),
                  hostResults(made(std::string("FOOTPRINT-ANEW-") + language, kKamloops + "QemRel(1) = 11\n")));
        int listed = 0, shown = -1;
        buildAndSave(house, [&](Sheet& sheet, DialogDriver&) {
            listed = ceilingType(sheet)->count();
            shown = ceilingType(sheet)->currentIndex();
        });
        EXPECT_EQ(listed, kListedTypes);
        EXPECT_EQ(shown, kAllFlat);
    });
}

}  // namespace
}  // namespace ovt::testing::typed_ceilings
