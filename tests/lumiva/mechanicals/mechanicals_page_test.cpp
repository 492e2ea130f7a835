// The Mechanicals page in a sheet: the base load through the core, the
// heating fuel and type defaults, the wood items, the capacity pair, the
// hot-water energy factors, the ventilation side effects, the set-point
// ranges in every unit system, and what it tells the running sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>

#include "app/lumiva/house_document.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/shell/core_lists.h"
#include "lumiva/builder/builder_fixture.h"

namespace ovt::testing {
namespace {

using namespace lumiva::mech;
using lumiva::CQEMPG4;

class Mechanicals : public BuilderPages {
protected:
    CQEMPG4* open() { return host<CQEMPG4>(); }
    static float number(ui::Dialog* d, int id) { return d->controlText(id).trimmed().toFloat(); }
    static std::string listItem(int list, int item) {
        std::string text;
        shell::GetCoreListItem(list, item, text);
        return text;
    }
    // The selection change the user makes when choosing the item shown again.
    static void reselect(ui::Dialog* d, int id) {
        auto* combo = d->controlAs<QComboBox>(id);
        Q_EMIT combo->currentIndexChanged(combo->currentIndex());
    }
};

TEST_F(Mechanicals, TheBaseLoadComesFromTheCoreInDefaultModeOnly) {
    QEM001.QemOpt(25) = 1;
    QEM001.QemOpt(46) = 2;
    QEM001.QemOpt(47) = 2;
    CQEMPG4* page = open();
    ASSERT_FALSE(baseLoads.empty());  // the default is computed when the page opens
    baseLoads.clear();
    select(page, kOccupants, selected(page, kOccupants) == 5 ? 4 : 5);
    const int n = selected(page, kOccupants) + 1;
    click(page, kGasStove);
    ASSERT_EQ(baseLoads, (std::vector<BaseLoadCall>{{n, 2, 2}, {n, 1, 2}}));
    EXPECT_EQ(QEM001.QemOpt(24), n);
    EXPECT_FLOAT_EQ(QEM001.QemRel(3), ARCBAS(n, 1, 2));
    EXPECT_NEAR(number(page, kBaseLoad), ARCBAS(n, 1, 2), 1e-3f);

    select(page, kBaseLoadMode, 1);  // user specified: the typed value stays
    type(page, kBaseLoad, "12.5");
    select(page, kOccupants, 1);
    click(page, kGasDryer);
    EXPECT_EQ(baseLoads.size(), 2u);
    EXPECT_EQ(QEM001.QemOpt(25), 2);
    EXPECT_EQ(text(page, kBaseLoad), "12.5");
    EXPECT_EQ(QEM001.QemOpt(24), 2);
    ASSERT_TRUE(page->onKillActive());
    EXPECT_FLOAT_EQ(QEM001.QemRel(3), 12.5f);

    type(page, kBaseLoad, "1000.5");  // beyond any house's plug loads, as the house reader holds it
    EXPECT_FALSE(page->onKillActive());
    EXPECT_FLOAT_EQ(QEM001.QemRel(3), 12.5f);
    type(page, kBaseLoad, "12.5");

    select(page, kBaseLoadMode, 0);  // back to the default
    EXPECT_EQ(baseLoads.back(), (BaseLoadCall{2, 1, 1}));
    EXPECT_FLOAT_EQ(QEM001.QemRel(3), ARCBAS(2, 1, 1));
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"DefaultAll 1"}));
}

// A base load typed while the mode is the electric default is the user's:
// the mode turns to "User specified" as it is typed, and the value typed
// is what the house keeps, whatever the occupants then become.
TEST_F(Mechanicals, ABaseLoadTypedInDefaultModeBecomesTheUsers) {
    QEM001.QemOpt(25) = 1;
    CQEMPG4* page = open();
    ASSERT_EQ(selected(page, kBaseLoadMode), 0);
    auto* edit = page->controlAs<QLineEdit>(kBaseLoad);
    edit->selectAll();
    edit->insert("14.2");  // typed, as the keyboard types
    EXPECT_EQ(selected(page, kBaseLoadMode), 1);
    EXPECT_EQ(QEM001.QemOpt(25), 2);
    select(page, kOccupants, selected(page, kOccupants) == 2 ? 3 : 2);
    EXPECT_EQ(text(page, kBaseLoad), "14.2");
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(25), 2);
    EXPECT_FLOAT_EQ(QEM001.QemRel(3), 14.2f);
}

TEST_F(Mechanicals, AHeatingFuelAndTypeSetTheEfficiencyAndItsKinds) {
    CQEMPG4* page = open();
    struct Case {
        int fuel, type;  // type -1: the fuel's default
        int shownType;
        float efficiency;
        int kinds;  // list of the efficiency kinds
    };
    const Case cases[] = {
        {2, -1, 4, 83, 15}, {1, -1, 6, 80, 15}, {3, -1, 6, 82, 15}, {0, -1, 0, 100, 15}, {4, -1, 0, 70, 15},
        {7, -1, 0, 70, 15}, {2, 10, 10, 87, 15}, {0, 4, 4, 2.0f, 19}, {0, 5, 5, 2.0f, 19}, {0, 6, 6, 3.0f, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fuel " << c.fuel << " type " << c.type);
        select(page, kHeatingFuel, c.fuel == 0 ? 1 : 0);  // from another fuel
        select(page, kHeatingFuel, c.fuel);
        if (c.type >= 0) select(page, kHeatingType, c.type);
        EXPECT_EQ(selected(page, kHeatingType), c.shownType);
        EXPECT_FLOAT_EQ(number(page, kEfficiency), c.efficiency);
        EXPECT_EQ(page->controlAs<QComboBox>(kEfficiencyKind)->itemText(0).toStdString(), listItem(c.kinds, 1));
        EXPECT_EQ(selected(page, kEfficiencyKind), 0);
    }
    // Natural gas type 10 keeps the efficiency typed.
    select(page, kHeatingFuel, 1);
    type(page, kEfficiency, "91");
    select(page, kHeatingType, 10);
    EXPECT_EQ(text(page, kEfficiency), "91");
    // Choosing the shown fuel or type again changes nothing.
    type(page, kEfficiency, "77");
    reselect(page, kHeatingFuel);
    reselect(page, kHeatingType);
    EXPECT_EQ(text(page, kEfficiency), "77");
    EXPECT_EQ(selected(page, kHeatingType), 10);
}

TEST_F(Mechanicals, WoodItemsAreStoredAsWoodWithTheirKind) {
    const int kinds[] = {3, 1, 2, 4};
    for (int item = 4; item <= 7; ++item) {
        SCOPED_TRACE(item);
        CQEMPG4* page = open();
        select(page, kHeatingFuel, item);
        select(page, kHotWaterFuel, item);
        ASSERT_TRUE(page->onKillActive());
        EXPECT_EQ(QEM001.QemOpt(10), 5);
        EXPECT_EQ(QEM001.QemOpt(156), kinds[item - 4]);
        EXPECT_EQ(QEM001.QemOpt(158), item);
        EXPECT_EQ(QEM001.QemOpt(12), 5);
        EXPECT_EQ(QEM001.QemOpt(157), kinds[item - 4]);
        EXPECT_EQ(QEM001.QemOpt(159), item);
        page = open();
        EXPECT_EQ(selected(page, kHeatingFuel), item);
        EXPECT_EQ(selected(page, kHotWaterFuel), item);
    }
    // Not applicable keeps the wood kind; oil clears it.
    CQEMPG4* page = open();
    select(page, kHotWaterFuel, 8);
    select(page, kHeatingFuel, 2);
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(12), 5);
    EXPECT_EQ(QEM001.QemOpt(157), 4);
    EXPECT_EQ(QEM001.QemOpt(10), 3);
    EXPECT_EQ(QEM001.QemOpt(156), 0);
}

TEST_F(Mechanicals, TheCapacityIsKeptInKilowattsAndBtuPerHour) {
    QEM001.QemOpt(6) = 1;
    QEM001.QemOpt(49) = 1;
    QEM001.QemRel(69) = 0;
    QEM001.QemRel(70) = 0;
    CQEMPG4* page = open();
    EXPECT_EQ(selected(page, kCapacityUnit), 0);
    EXPECT_TRUE(enabled(page, kCapacity));
    type(page, kCapacity, "10");
    leaveControl(page, kCapacity);
    ASSERT_TRUE(page->onKillActive());
    EXPECT_FLOAT_EQ(QEM001.QemRel(69), 10.0f);
    EXPECT_NEAR(QEM001.QemRel(70), 34121.41f, 0.01f);
    select(page, kCapacityUnit, 1);
    EXPECT_EQ(text(page, kCapacity), "34121.4");

    // An empty edit is 0 with a beep; calculated leaves the core's pair.
    type(page, kCapacity, "");
    leaveControl(page, kCapacity);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(text(page, kCapacity), "0");
    QEM001.QemRel(69) = 7.5f;
    QEM001.QemRel(70) = 25591.0f;
    QEM001.QemOpt(49) = 2;
    page = open();
    EXPECT_FALSE(enabled(page, kCapacity));
    ASSERT_TRUE(page->onKillActive());
    EXPECT_FLOAT_EQ(QEM001.QemRel(69), 7.5f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(70), 25591.0f);

    QEM001.QemOpt(6) = 3;  // U.S. units: Btu/h and °F
    page = open();
    EXPECT_EQ(selected(page, kCapacityUnit), 1);
    EXPECT_EQ(text(page, kCapacity), "25591");
    EXPECT_EQ(text(page, kMainHeatingUnit), "°F");
}

// The capacity's range is held in the house's units, the same capacity in
// kW and in Btu/h, and told as numbers, not "1e+06". A capacity the
// calculation raised beyond it (2.47892e+06 Btu/h in an imperial house) is
// the core's, shown disabled: the page never checks it, and is left with OK.
TEST_F(Mechanicals, TheCapacityIsHeldInTheHousesUnitsAndACalculatedOneIsNotChecked) {
    struct Case {
        int32_t units;
        const char *beyond, *end, *refusal;
    };
    const Case cases[] = {
        {1, "294", "293", "Please enter a number between 0 and 293.071."},
        {2, "1000001", "1000000", "Please enter a number between 0 and 1000000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        QEM001.QemOpt(6) = c.units;
        QEM001.QemOpt(49) = 1;
        CQEMPG4* page = open();
        type(page, kCapacity, c.beyond);
        EXPECT_FALSE(page->onKillActive());
        EXPECT_EQ(lastBox(), c.refusal);
        type(page, kCapacity, c.end);
        EXPECT_TRUE(page->onKillActive());
    }
    QEM001.QemOpt(6) = 2;
    QEM001.QemOpt(49) = 2;
    QEM001.QemRel(69) = 726.5f;
    QEM001.QemRel(70) = 2478920.0f;
    inBothLanguages([this](const char*) {
        boxes.clear();
        CQEMPG4* page = open();
        EXPECT_FALSE(enabled(page, kCapacity));
        EXPECT_EQ(text(page, kCapacity), "2478920");
        EXPECT_TRUE(page->onKillActive());
        EXPECT_TRUE(boxes.shown().empty()) << lastBox();
    });
}

TEST_F(Mechanicals, AHotWaterFuelAndTypeSetTheEnergyFactor) {
    CQEMPG4* page = open();
    struct Case {
        int fuel, type;
        float factor;
    };
    const Case cases[] = {{0, -1, 0.82f}, {0, 3, 0.94f}, {0, 0, 0}, {1, -1, 0.57f}, {1, 10, 0.86f}, {3, 4, 0.83f},
                          {2, -1, 0.53f}, {2, 2, 0.4f},  {5, -1, 0.3f}, {7, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "fuel " << c.fuel << " type " << c.type);
        select(page, kHotWaterFuel, c.fuel == 0 ? 1 : 0);
        select(page, kHotWaterFuel, c.fuel);
        if (c.type >= 0) select(page, kHotWaterType, c.type);
        EXPECT_FLOAT_EQ(number(page, kEnergyFactor), c.factor);
    }
    // Not applicable leaves the factor; the type reaction applies it each time.
    type(page, kEnergyFactor, "0.66");
    select(page, kHotWaterFuel, 8);
    EXPECT_EQ(text(page, kEnergyFactor), "0.66");
    select(page, kHotWaterFuel, 1);
    type(page, kEnergyFactor, "0.66");
    reselect(page, kHotWaterType);
    EXPECT_FLOAT_EQ(number(page, kEnergyFactor), 0.57f);
}

// "Not applicable" beside a combination heating system (natural gas, oil
// and propane 11 and 12) is its tankless coil: the page names it so and
// shows the coil's energy factor, the one the house is built at, which the
// user cannot change; another heating type, or a water heater, gives the
// list's own item and the factor back to the user.
TEST_F(Mechanicals, NoWaterHeaterBesideACombinationSystemIsItsTanklessCoil) {
    inBothLanguages([this](const char* language) {
        CQEMPG4* page = open();
        const std::string notApplicable = listItem(939, 1);
        select(page, kHeatingFuel, 1);
        select(page, kHeatingType, 10);
        select(page, kHotWaterFuel, 8);
        auto* waterHeaters = page->controlAs<QComboBox>(kHotWaterType);
        EXPECT_EQ(waterHeaters->currentText(), std::string(language) == "fr"
                                                   ? QStringLiteral("Serpentin sans réservoir du système combiné")
                                                   : QStringLiteral("Tankless coil of the combination system"));
        EXPECT_FLOAT_EQ(number(page, kEnergyFactor), 0.48f);
        EXPECT_FALSE(enabled(page, kEnergyFactor));
        saveScreenshot(sheet.get(), QStringLiteral("lumiva-205-combination-coil-%1").arg(QLatin1String(language)));
        ASSERT_TRUE(page->onKillActive());
        EXPECT_EQ(QEM001.QemOpt(13), 1);
        EXPECT_FLOAT_EQ(QEM001.QemRel(12), 0.48f);

        struct Case {
            int heatingFuel, heatingType, hotWaterFuel, hotWaterType;
            float coilFactor;  // 0: no coil
        };
        const Case cases[] = {
            {2, 11, 8, 0, 0.40f},  // oil's space heater, its combination system
            {3, 10, 8, 0, 0.48f},  // propane's hydronic heat pump
            {3, 10, 3, 0, 0.48f},  // propane's own "Not applicable"
            {3, 8, 8, 0, 0},       // a condensing furnace heats no water
            {1, 10, 1, 3, 0},      // a gas tankless coil of its own
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.heatingFuel << " " << c.heatingType << " " << c.hotWaterFuel);
            select(page, kHeatingFuel, c.heatingFuel);
            select(page, kHeatingType, c.heatingType);
            select(page, kHotWaterFuel, c.hotWaterFuel);
            select(page, kHotWaterType, c.hotWaterType);
            EXPECT_EQ(!enabled(page, kEnergyFactor), c.coilFactor > 0);
            if (c.coilFactor > 0) {
                EXPECT_FLOAT_EQ(number(page, kEnergyFactor), c.coilFactor);
                EXPECT_EQ(waterHeaters->itemText(0), waterHeaters->currentText());
                EXPECT_NE(waterHeaters->currentText().toStdString(), notApplicable);
            } else {
                EXPECT_EQ(waterHeaters->itemText(0).toStdString(), notApplicable);
            }
        }
        // The heating type changed beside "Not applicable": the list's own
        // item comes back and the factor shown is the user's again.
        select(page, kHeatingFuel, 1);
        select(page, kHeatingType, 10);
        select(page, kHotWaterFuel, 8);
        EXPECT_FALSE(enabled(page, kEnergyFactor));
        select(page, kHeatingType, 0);
        EXPECT_EQ(waterHeaters->currentText().toStdString(), notApplicable);
        EXPECT_TRUE(enabled(page, kEnergyFactor));
    });
}

// A heat-pump water heater (electric 5 and 6) takes the energy factor it is
// rated at, up to 5; any other water heater's factor stays within 2. Entered
// at 3.5 and the house saved, closed and opened again, the page opens
// without a box (the factor is checked against the heat pump's range, not
// the electric tank's the fuel's list starts from) and shows the heater
// and 3.5, in either language; left, it keeps them.
TEST_F(Mechanicals, AHeatPumpWaterHeaterTakesItsRatedEnergyFactor) {
    CQEMPG4* page = open();
    select(page, kHotWaterFuel, 0);
    select(page, kHotWaterType, 5);
    type(page, kEnergyFactor, "5.5");
    EXPECT_FALSE(page->onKillActive());
    EXPECT_EQ(lastBox(), "Please enter a number between 0 and 5.");
    type(page, kEnergyFactor, "3.5");
    ASSERT_TRUE(page->onKillActive());
    EXPECT_FLOAT_EQ(QEM001.QemRel(12), 3.5f);
    sheet.reset();
    const std::filesystem::path saved = folder / "USER/HPWH.HDF";
    ASSERT_TRUE(lumiva::houseDocuments().front()->onSaveDocument(saved));
    inBothLanguages([&](const char* language) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(app->closeAllDocuments(true));
        ASSERT_NE(app->openDocumentFile(saved), nullptr);
        boxes.clear();
        page = open();
        EXPECT_TRUE(boxes.shown().empty()) << lastBox();
        EXPECT_EQ(selected(page, kHotWaterFuel), 0);
        EXPECT_EQ(selected(page, kHotWaterType), 5);
        EXPECT_FLOAT_EQ(number(page, kEnergyFactor), 3.5f) << text(page, kEnergyFactor).toStdString();
        saveScreenshot(sheet.get(), QStringLiteral("lumiva-205-heat-pump-water-heater-%1").arg(QLatin1String(language)));
        ASSERT_TRUE(page->onKillActive());
        EXPECT_TRUE(boxes.shown().empty()) << lastBox();
        EXPECT_FLOAT_EQ(QEM001.QemRel(12), 3.5f);
    });
    select(page, kHotWaterType, 1);  // a conventional tank
    type(page, kEnergyFactor, "2.5");
    EXPECT_FALSE(page->onKillActive());
    EXPECT_EQ(lastBox(), "Please enter a number between 0 and 2.");
}

TEST_F(Mechanicals, VentilationTypesSetTheFlowsAndTheRecoveryEfficiency) {
    for (const int units : {1, 2}) {
        SCOPED_TRACE(units);
        QEM001.QemOpt(6) = units;
        QEM001.QemOpt(14) = 1;
        CQEMPG4* page = open();
        EXPECT_FALSE(enabled(page, kSupply));
        select(page, kVentilationType, 3);
        EXPECT_FALSE(enabled(page, kSupply));
        EXPECT_TRUE(enabled(page, kExhaust));
        EXPECT_FALSE(enabled(page, kRecoveryEfficiency));
        EXPECT_FLOAT_EQ(number(page, kExhaust), units == 1 ? 4.72f : 10.0f);
        EXPECT_EQ(text(page, kFlowUnit), units == 1 ? "L/s" : "cfm");
        select(page, kVentilationType, 1);
        EXPECT_FLOAT_EQ(number(page, kRecoveryEfficiency), 55.0f);
        EXPECT_TRUE(enabled(page, kSupply));
        EXPECT_TRUE(enabled(page, kRecoveryEfficiency));
        type(page, kRecoveryEfficiency, "61");
        reselect(page, kVentilationType);
        EXPECT_EQ(text(page, kRecoveryEfficiency), "61");
        QEM001.QemRel(18) = 50.0f;
        select(page, kVentilationType, 2);
        EXPECT_FLOAT_EQ(number(page, kRecoveryEfficiency), 0.0f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(18), 0.0f);
        ASSERT_TRUE(page->onKillActive());
        EXPECT_EQ(QEM001.QemOpt(14), 3);
    }
}

TEST_F(Mechanicals, SetPointsAreCheckedInEveryUnitSystem) {
    for (const int units : {1, 2, 3}) {
        SCOPED_TRACE(units);
        QEM001.QemOpt(6) = units;
        QEM001.QemOpt(29) = 1;
        CQEMPG4* page = open();
        EXPECT_TRUE(enabled(page, kBasementHeating));
        boxes.clear();
        type(page, kBasementHeating, "14");
        EXPECT_FALSE(page->onKillActive());
        EXPECT_EQ(lastBox(), "Please enter a number between 15 and 100.");
        type(page, kBasementHeating, "15");
        type(page, kMainHeating, "101");
        EXPECT_FALSE(page->onKillActive());
        type(page, kMainHeating, "100");
        type(page, kMainCooling, "abc");
        EXPECT_FALSE(page->onKillActive());
        EXPECT_EQ(lastBox(), "Please enter a number.");
        type(page, kMainCooling, "24");
        ASSERT_TRUE(page->onKillActive());
        EXPECT_FLOAT_EQ(QEM001.QemRel(8), 15.0f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(7), 100.0f);
        EXPECT_FLOAT_EQ(QEM001.QemRel(10), 24.0f);
        click(page, kBasementHeated);
        EXPECT_FALSE(enabled(page, kBasementHeating));
        EXPECT_FALSE(enabled(page, kSeparateThermostat));
    }
}

TEST_F(Mechanicals, ChecksAndTextsReachTheModel) {
    CQEMPG4* page = open();
    if (checked(page, kCoVented)) click(page, kCoVented);
    click(page, kCoVented);
    if (checked(page, kBasementCooled)) click(page, kBasementCooled);
    if (!checked(page, kEnergyStar)) click(page, kEnergyStar);
    type(page, kBrandModel, "Maker - Model 80");
    select(page, kCoolingType, 3);
    EXPECT_FLOAT_EQ(number(page, kCoolingEfficiency), 0.0f);
    select(page, kCoolingType, 0);
    EXPECT_FLOAT_EQ(number(page, kCoolingEfficiency), 3.0f);
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(78), 1);
    EXPECT_EQ(RAWDAT.GenDes(113), 1);
    EXPECT_EQ(QEM001.QemOpt(30), -1);
    EXPECT_EQ(QEM001.QemOpt(166), 1);
    EXPECT_EQ(std::string(QEM005.HtgModel.view()), "Maker - Model 80              ");
    EXPECT_EQ(QEM001.QemOpt(38), 1);
    click(page, kCoVented);
    ASSERT_TRUE(page->onKillActive());
    EXPECT_EQ(QEM001.QemOpt(78), 2);
    EXPECT_EQ(RAWDAT.GenDes(113), 2);
}

TEST_F(Mechanicals, TheUpgradeSheetGetsItsResetButtonAndNoEnergyStarBox) {
    app->values().SheetMode = shell::kUpgradeSheetKind;
    CQEMPG4* page = open();
    EXPECT_EQ(sheet->calls, (std::vector<std::string>{"Reset 1"}));
    EXPECT_FALSE(enabled(page, kEnergyStar));
}

TEST_F(Mechanicals, ThePageInBothLanguages) {
    inBothLanguages([this](const char* language) {
        CQEMPG4* page = open();
        EXPECT_EQ(page->templateId(), std::string(language) == "fr" ? 20043 : 205);
        shoot(sheet.get(), lumiva::kMechanicalsTemplate, language);
        // The longest heating types: a gas space heater named by the
        // direct-vent boiler it is built as, the fuel-fired heat pump, and
        // oil's conventional and flame-retention furnaces.
        for (const auto& [fuel, type] : {std::pair{1, 16}, std::pair{1, 11}, std::pair{2, 1}, std::pair{2, 5}}) {
            select(page, kHeatingFuel, fuel);
            select(page, kHeatingType, type - 1);
            saveScreenshot(sheet.get(),
                           QStringLiteral("lumiva-205-heating-%1-%2-%3").arg(fuel).arg(type).arg(QLatin1String(language)));
        }
    });
}

}  // namespace
}  // namespace ovt::testing
