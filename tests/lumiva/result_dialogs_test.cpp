// The calculation result dialogs: what each cell shows, in both unit
// systems and both languages, on the real core and on set records.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/result_dialogs.h"
#include "lumiva_fixture.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

class ResultDialogs : public LumivaFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    // caseResults() hands out one shared object, so what a test writes there would reach the next
    // one unless it is emptied here.
    void TearDown() override {
        caseResults() = {};
        LumivaFixture::TearDown();
    }
    // Runs the dialog and answers the text of each cell asked for, by id.
    std::map<int, QString> cells(ui::Dialog& dialog, const std::vector<int>& ids, const QString& picture = {}) {
        std::map<int, QString> texts;
        DialogDriver driver;
        // runModal() blocks until the dialog closes, so the reading has to be set up first and has
        // to end with done(); without it the test would hang. An id the template lacks is reported
        // with its number.
        driver.whenOpens(dialog.templateId(), [&](ui::Dialog& d) {
            for (int id : ids) {
                EXPECT_NE(d.control(id), nullptr) << id;
                texts[id] = d.controlText(id);
            }
            if (!picture.isEmpty()) saveScreenshot(&d, picture);
            d.done(ui::kIdOk);
        });
        dialog.runModal();
        return texts;
    }
};

TEST_F(ResultDialogs, EnergyIsShownInGigajoulesOrMillionBtu) {
    SUMMR1.ASDHEC = 125000;
    SUMMR1.Z7KTAR = 100000;
    // QemOpt(6) chooses the units: 1 shows metric, 2 imperial. The records hold MJ, so 125000
    // becomes 125 GJ at a thousandth.
    QEM001.QemOpt(6) = 1;
    CResultDlg metric;
    std::map<int, QString> shown = cells(metric, {1588, 1589, 1609, 1608, 1606});
    EXPECT_EQ(shown[1588], "125");
    EXPECT_EQ(shown[1589], "100");
    for (int unit : {1609, 1608, 1606}) EXPECT_EQ(shown[unit], "GJ") << unit;
    QEM001.QemOpt(6) = 2;
    CResultDlg imperial;
    shown = cells(imperial, {1588, 1609});
    // The product is 118.48 and the cell has no decimals, hence 118.
    EXPECT_EQ(shown[1588], "118") << "125000 MJ at 0.000947817 million BTU each";
    EXPECT_EQ(shown[1609], QString::fromStdString(fieldText(REPTCHC.UNTLBL(2, 7).view())));
    EXPECT_NE(shown[1609], "GJ");
}

// Outside metric the calculation leaves natural gas in thousands of cubic
// feet, and its unit cell says so, in both languages.
TEST_F(ResultDialogs, NaturalGasOutsideMetricIsInThousandsOfCubicFeet) {
    QEM001.QemOpt(6) = 2;
    // The record already holds the amount in the unit shown, so 119.3 goes in and 119.3 comes out
    // in both languages; a conversion applied once more in the dialog would show up here.
    RAWDAT.GenDat(73) = 119.3f;
    CResultDlg english;
    std::map<int, QString> shown = cells(english, {1592, 1601}, QStringLiteral("lumiva-result-imperial-en"));
    EXPECT_EQ(shown[1592], "119.3");
    EXPECT_EQ(shown[1601], "Mcf");
    app->frame()->SwitchToFrench();
    CResultDlg french;
    shown = cells(french, {1592, 1601}, QStringLiteral("lumiva-result-imperial-fr"));
    EXPECT_EQ(shown[1592], "119.3");
    EXPECT_EQ(shown[1601], "kpi3");
}

// A calculation that could not price the fuels (a house without rates)
// says so in the cost of each fuel it uses and in the total, in the
// program's language; a fuel it does not use, and a priced house, show amounts.
TEST_F(ResultDialogs, AFuelUsedWithoutARateSaysSoInsteadOfACost) {
    const std::vector<int> costs{1591, 1593, 1607};  // electricity, natural gas, total
    // Electricity and the total have an amount used while their costs are 0 and FCDone is 0, the
    // state of a run that priced nothing. Natural gas has no use at all, so its 0.00 is a true
    // cost and not a missing rate.
    RAWDAT.GenDat(72) = 9000;
    RAWDAT.GenDat(73) = 0;
    RAWDAT.GenDat(77) = 32;
    for (std::size_t f = 1; f <= 6; ++f) FUELC01.FCTOT(f) = 0;
    FUELC01.FCDone() = 0;
    CResultDlg unpriced;
    std::map<int, QString> shown = cells(unpriced, costs, QStringLiteral("lumiva-321-en"));
    EXPECT_EQ(shown[1591], "no rate");
    EXPECT_EQ(shown[1593], "0.00") << "natural gas is not used";
    EXPECT_EQ(shown[1607], "no rate");
    app->frame()->SwitchToFrench();
    CResultDlg french;
    EXPECT_EQ(cells(french, {1591}, QStringLiteral("lumiva-20003-fr"))[1591], "aucun tarif");
    // Entry 1 is electricity and entry 6 the total. Both are set, with FCDone at 1, so the same
    // use of 9000 now shows its amount.
    FUELC01.FCTOT(1) = FUELC01.FCTOT(6) = 1234.5f;
    FUELC01.FCDone() = 1;
    CResultDlg priced;
    shown = cells(priced, costs);
    EXPECT_EQ(shown[1591], "1234.50");
    EXPECT_EQ(shown[1607], "1234.50");
}

// The total is the sum of the fuels' costs as they are shown, to the cent,
// as the report program adds them: rounding the exact total instead shows
// a cent less here.
TEST_F(ResultDialogs, TheTotalCostAddsTheCentsShownAboveIt) {
    RAWDAT.GenDat(72) = 9000;
    RAWDAT.GenDat(73) = 3000;
    // 1000.126 shows as 1000.13 and 2630.377 as 2630.38, which add up to 3630.51. The exact sum is
    // 3630.503, or 3630.50, and the stored total below also gives 3630.50, so either wrong source
    // is told apart from the right one.
    FUELC01.FCTOT(1) = 1000.126f;
    FUELC01.FCTOT(2) = 2630.377f;
    for (std::size_t f = 3; f <= 5; ++f) FUELC01.FCTOT(f) = 0;
    FUELC01.FCTOT(6) = 3630.5f;
    FUELC01.FCDone() = 1;
    CResultDlg dialog;
    const std::map<int, QString> shown = cells(dialog, {1591, 1593, 1607});
    EXPECT_EQ(shown.at(1591), "1000.13");
    EXPECT_EQ(shown.at(1593), "2630.38");
    EXPECT_EQ(shown.at(1607), "3630.51");
}

TEST_F(ResultDialogs, TheRatingLayoutShowsTheCapacityOnlyWhereItApplies) {
    RAWDAT.GenDat(71) = 72.6f;
    // The capacity is present in both halves of the test, so the 0.0 in the first comes from
    // GenDes(88) being 0 and not from a missing value; at 1 the same 41.26 shows as 41.3.
    RAWDAT.GenDat(79) = 41.26f;
    RAWDAT.GenDes(88) = 0;
    RAWDAT.GenDat(62) = 0.3f;
    CResultVentDlg notApplying;
    std::map<int, QString> shown = cells(notApplying, {1588, 1589, 1885});
    EXPECT_EQ(shown[1588], "73") << "the rating to the nearest whole number";
    EXPECT_EQ(shown[1589], "0.0");
    EXPECT_EQ(shown[1885], "0.300");
    RAWDAT.GenDes(88) = 1;
    CResultVentDlg applying;
    EXPECT_EQ(cells(applying, {1589})[1589], "41.3");
    EXPECT_FALSE(applying.control(1609)->isVisible());
}

TEST_F(ResultDialogs, TheTwoCaseDialogsReadOnlyTheCopies) {
    CaseResults& copies = caseResults();
    // The copies index their costs from 0, with the total last, where the live record counts from
    // 1: FCTOT[5] here matches FCTOT(6) there.
    copies.base.FCTOT = {100, 200, 0, 0, 0, 300};
    copies.upgrade.FCTOT = {150, 200, 0, 0, 0, 350};
    copies.base.GenDat(77) = 50;
    copies.upgrade.GenDat(77) = 60;
    copies.base.GenDat(72) = 12.5f;
    copies.upgrade.GenDat(72) = 10;
    copies.base.GenDat(79) = 30;
    copies.upgrade.GenDat(79) = 20;
    copies.base.GenDes88 = 1;
    // The live records get values far from those in the copies, so a cell that read them would
    // show 9999 and fail.
    for (std::size_t f = 1; f <= 6; ++f) FUELC01.FCTOT(f) = 9999;
    RAWDAT.GenDat(72) = 9999;
    CResultUpgDlg general(copies);
    std::map<int, QString> shown = cells(general, {1590, 1616, 1591, 1610, 1607, 1615, 1624, 1625});
    EXPECT_EQ(shown[1590], "12.5");
    EXPECT_EQ(shown[1616], "10.0");
    EXPECT_EQ(shown[1591], "100.00");
    EXPECT_EQ(shown[1610], "150.00");
    // Savings are base less upgrade: 50 - 60 gives -10.0 in energy, and 300 - 350 gives -50.00 in
    // cost.
    EXPECT_EQ(shown[1624], "-10.0") << "an upgrade that uses more energy saves less than nothing";
    EXPECT_EQ(shown[1625], "-50.00");
    CResultUpgVentDlg rating(copies);
    shown = cells(rating, {1589, 1623});
    EXPECT_EQ(shown[1589], "30.0");
    EXPECT_EQ(shown[1623], "0.0") << "the upgrade's own copy of GenDes(88) is not 1";
}

// On the real core: the dialog shows what the calculation left in the records.
TEST_F(ResultDialogs, CalculationsOnTheRealCoreShowTheRun) {
    ASSERT_NE(app->openDocumentFile(folder / "USER/SAMPLE.HDF"), nullptr);
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        std::map<int, QString> shown;
        DialogDriver driver;
        // The command builds and opens the dialog itself, so cells() cannot be used and the driver
        // waits for it by template id; French has its own template.
        driver.whenOpens(french ? 20003 : kResultTemplate, [&](ui::Dialog& d) {
            for (int id : {1588, 1589, 1590, 1591, 1592, 1593, 1605, 1607, 1586, 1609})
                shown[id] = d.controlText(id);
            saveScreenshot(&d, french ? QStringLiteral("lumiva-result-fr") : QStringLiteral("lumiva-result-en"));
            d.done(ui::kIdOk);
        });
        ASSERT_TRUE(app->frame()->runCommand(kCalculations));
        // The driver is new in each round, so its list must hold exactly this one dialog; a second
        // one, or the English one in the French round, fails.
        ASSERT_EQ(driver.opened(), std::vector<int32_t>{french ? 20003 : kResultTemplate});
        const auto text = [](float v, int decimals) { return QString::number(double(v), 'f', decimals); };
        // The factor follows the units in force after the run: a thousandth from MJ to GJ, or else
        // the core's own conversion factor.
        const float scale = QEM001.QemOpt(6) == 1 ? 0.001f : float(CONDAT.CNVFAC(12));
        EXPECT_EQ(shown[1588], text(SUMMR1.ASDHEC * scale, 0));
        EXPECT_EQ(shown[1589], text(SUMMR1.Z7KTAR * scale, 0));
        EXPECT_EQ(shown[1590], text(RAWDAT.GenDat(72), 1));
        EXPECT_EQ(shown[1592], text(RAWDAT.GenDat(73), 1));
        EXPECT_EQ(shown[1605], text(RAWDAT.GenDat(77), 1));
        EXPECT_EQ(shown[1591], text(FUELC01.FCTOT(1), 2));
        // Rebuilt from the two cost cells as shown, not from FCTOT(6), since the total adds
        // rounded cents.
        EXPECT_EQ(shown[1607], text(shown[1591].toFloat() + shown[1593].toFloat(), 2))
            << "the sample house uses electricity and natural gas only";
        EXPECT_GT(RAWDAT.GenDat(77), 0.0f) << "the house uses energy";
        EXPECT_EQ(shown[1586], french ? "Consommation annuelle d'énergie (chauffage + ECD)"
                                      : "Annual Space + DHW Energy Consumption");
    }
}

// Every result dialog in both languages, for a person to look at.
TEST_F(ResultDialogs, EveryDialogInBothLanguages) {
    CaseResults& copies = caseResults();
    copies.base.GenDat(77) = 123456.7f;
    copies.base.FCTOT[5] = 98765.43f;
    // English has to come first, because nothing in the test switches back from French.
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        const QString language = french ? QStringLiteral("-fr") : QStringLiteral("-en");
        CResultDlg one;
        cells(one, {1753}, QStringLiteral("lumiva-result-general") + language);
        CResultVentDlg vent;
        cells(vent, {1885}, QStringLiteral("lumiva-result-rating") + language);
        CResultUpgDlg two(copies);
        const std::map<int, QString> shown = cells(two, {1753, 1624}, QStringLiteral("lumiva-result-upgrade") + language);
        EXPECT_EQ(shown.at(1753), french ? "Z-7700 est une marque déposée de la norme énergétique des maisons."
                                         : "Z-7700 is a registered mark of the house energy standard.");
        CResultUpgVentDlg twoVent(copies);
        cells(twoVent, {1888, 1890}, QStringLiteral("lumiva-result-upgrade-rating") + language);
        EXPECT_EQ(twoVent.windowTitle(), french ? "Résultat du calcul" : "Calculation Result");
    }
}

}  // namespace
}  // namespace ovt::testing
