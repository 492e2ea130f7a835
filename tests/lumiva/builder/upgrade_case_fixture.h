// An upgrade case made as a person makes it: a house described for the plain
// host, built and priced there, opened in Lumiva (its house builder
// cancelled), Energy Upgrade edited and accepted; then the upgrade's prices
// three ways: Alt+C's two-case dialog, the savings calculator's rows (every
// measure alone and all measures) and the plain host's `savings` of the
// saved file.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/builder_sheet.h"
#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/savings_dialogs.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "lumiva/lumiva_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {

// A number as a window shows it, in either language.
inline double shownNumber(QString shown) {
    return shown.remove(QChar(' ')).remove(QChar(0xA0)).replace(QChar(','), QChar('.')).toDouble();
}

// The two-case dialog's figures.
struct BothCases {
    double baseEnergy = 0, upgradeEnergy = 0, baseCost = 0, upgradeCost = 0, saving = 0;
};

// A row of the savings table: the case's energy and cost, what it saves,
// and its upgrade cost and payback (the payback where its column was shown).
struct SavingsRow {
    double energy = 0, cost = 0, energySaved = 0, costSaved = 0, upgradeCost = 0, payback = 0;
};
using SavingsRows = std::map<std::string, SavingsRow>;  // by the host's name of the row's case

// The host's name of the case of a savings row (ECMopt3): the base case,
// measure m alone, all measures.
inline std::string savingsRowName(int32_t label) {
    static const char* const kMeasures[] = {
        "flat ceiling",   "sloped ceiling",    "main walls",         "foundation",     "exposed floors",
        "front windows",  "right windows",     "back windows",       "left windows",   "air tightness",
        "doors",          "heating system",    "hot-water system",   "ventilation system",
        "cooling system", "temperature set points",
    };
    if (label == 1) return "base case";
    if (label == 18) return "all measures";
    return label >= 2 && label <= 17 ? kMeasures[label - 2] : std::string();
}

// The rows `ovthost ... savings` printed, by their case.
inline SavingsRows hostSavingsRows(const std::string& printed) {
    SavingsRows rows;
    std::istringstream lines(printed);
    bool table = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("Row", 0) == 0) {
            table = true;
            continue;
        }
        if (!table || line.size() < 28) continue;
        const std::string name = QString::fromStdString(line.substr(5, 22)).trimmed().toStdString();
        std::istringstream values(line.substr(27));
        SavingsRow row;
        values >> row.energy >> row.cost >> row.energySaved >> row.costSaved >> row.upgradeCost >> row.payback;
        rows[name] = row;
    }
    return rows;
}

// The item of a page's list whose text holds `text` chosen; false when none does.
inline bool chooseItem(ui::Dialog* page, int id, const QString& text) {
    auto* list = page->controlAs<QComboBox>(id);
    const int found = list->findText(text, Qt::MatchContains);
    if (found < 0) return false;
    list->setCurrentIndex(found);
    return true;
}

// The upgrade case's total cost as `ovthost --type 2001 open FILE case upgrade calc` prints it.
inline double hostUpgradeCost(const std::filesystem::path& house) {
    const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                 QString::fromStdString(house.string()), QStringLiteral("case"),
                                 QStringLiteral("upgrade"), QStringLiteral("calc")});
    EXPECT_EQ(run.exit, 0) << run.out << run.err;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Total", 0) == 0) return std::stod(line.substr(line.find_last_of(' ') + 1));
    ADD_FAILURE() << "no total: " << run.out;
    return 0;
}

// A house the plain host builds once for the test process from its
// description, priced with the rates named: its file.
inline std::filesystem::path hostBuiltHouse(const std::string& description, const QStringList& rates) {
    static TemporaryFolder houses;
    static std::map<std::string, std::filesystem::path> built;
    const std::string key = description + rates.join(QChar(' ')).toStdString();
    if (const auto found = built.find(key); found != built.end()) return found->second;
    const std::string name = "H" + std::to_string(built.size() + 1);
    const std::filesystem::path file = houses.path() / (name + ".HDF");
    const std::filesystem::path text = houses.write(name + ".txt", description);
    QStringList arguments{QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("quick"),
                          QString::fromStdString(text.string()), QStringLiteral("build"), QStringLiteral("rates")};
    arguments << rates << QStringLiteral("save") << QString::fromStdString(file.string());
    const HostRun made = runHost(arguments);
    EXPECT_EQ(made.exit, 0) << made.out << made.err;
    built[key] = file;
    return file;
}

inline QStringList ratesOf(const char* province) {
    QStringList rates;
    for (const char* fuel : {"EL", "NG", "OI", "PR", "WD"}) rates << QString::fromLatin1(province) + fuel + "23";
    return rates;
}

class UpgradeCaseFixture : public LumivaFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    // The measures (2 to 17) the case memory marks.
    static std::vector<std::size_t> flaggedMeasures() {
        std::vector<std::size_t> flagged;
        for (std::size_t m = 2; m <= 17; ++m)
            if (QEM001.ECMflags(m) != 0) flagged.push_back(m);
        return flagged;
    }

    // A copy of the host's house in the program's USER folder, opened.
    std::filesystem::path openCopy(const std::filesystem::path& built) {
        const std::filesystem::path copy = folder / "USER" / built.filename();
        std::filesystem::copy_file(built, copy, std::filesystem::copy_options::overwrite_existing);
        openFile(copy);
        return copy;
    }
    void openFile(const std::filesystem::path& file) {
        app->answers = {file};
        DialogDriver driver;
        driver.whenSheetOpens([](ui::PropertySheet& s) { s.pressCancel(); });
        viaMenu(ui::kCommandOpen);
        ASSERT_EQ(lumiva::houseDocuments().size(), 1u);
    }
    // Energy Upgrade with `edit` run on its sheet, which presses OK or Cancel.
    void energyUpgrade(const std::function<void(lumiva::CUPGRDSHT&)>& edit) {
        DialogDriver driver;
        int sheets = 0;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            ++sheets;
            if (auto* sheet = dynamic_cast<lumiva::CUPGRDSHT*>(&s)) edit(*sheet);
            else s.pressCancel();
        });
        viaMenu(lumiva::kEnergyUpgrade);
        EXPECT_EQ(sheets, 1);
    }
    // Ctrl+B with `edit` run on the house builder's sheet, which presses OK or Cancel.
    void buildHouse(const std::function<void(ui::PropertySheet&)>& edit) {
        DialogDriver driver;
        int sheets = 0;
        driver.whenSheetOpens([&](ui::PropertySheet& s) {
            ++sheets;
            edit(s);
        });
        viaMenu(lumiva::kBuildHouse);
        EXPECT_EQ(sheets, 1);
    }
    // Alt+C of a house with an upgrade case.
    BothCases calculateBothCases() {
        constexpr int kBaseEnergy = 1588, kUpgradeEnergy = 1622, kBaseCost = 1607, kUpgradeCost = 1615,
                      kSaving = 1625;
        BothCases shown;
        DialogDriver driver;
        int dialogs = 0;
        driver.whenOpens(shownTemplate(lumiva::kResultUpgTemplate), [&](ui::Dialog& d) {
            ++dialogs;
            shown = {shownNumber(d.controlText(kBaseEnergy)), shownNumber(d.controlText(kUpgradeEnergy)),
                     shownNumber(d.controlText(kBaseCost)), shownNumber(d.controlText(kUpgradeCost)),
                     shownNumber(d.controlText(kSaving))};
            d.done(ui::kIdOk);
        });
        viaMenu(lumiva::kCalculations);
        EXPECT_EQ(dialogs, 1) << "both cases in one dialog";
        return shown;
    }
    // The savings calculator's Setup (its Reset marking the measures in
    // which the cases differ, every measure alone, then `setup`, where given,
    // on its boxes) and Calculate: its rows. With `payback`, Select Fields
    // shows the payback column in place of the rating's.
    SavingsRows calculateSavings(const std::function<void(ui::Dialog&)>& setup = {}, bool payback = false) {
        constexpr int kIndividually = 1804, kPaybackBox = 1897, kRatingBox = 1898;
        constexpr int kUpgradeCostColumn = 5, kPaybackColumn = 6;
        SavingsRows rows;
        DialogDriver driver;
        driver.whenOpens(shownTemplate(lumiva::kSavingsSetupTemplate), [&setup](ui::Dialog& d) {
            d.controlAs<QPushButton>(lumiva::kSavingsResetButton)->click();
            d.controlAs<QCheckBox>(kIndividually)->setChecked(true);
            if (setup) setup(d);
            d.controlAs<QPushButton>(lumiva::kSavingsCalculateButton)->click();
        });
        driver.whenOpens(shownTemplate(lumiva::kSelectFieldsTemplate), [](ui::Dialog& d) {
            d.controlAs<QCheckBox>(kRatingBox)->setChecked(false);
            d.controlAs<QCheckBox>(kPaybackBox)->setChecked(true);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        driver.whenOpens(shownTemplate(lumiva::kSavingsResultsTemplate), [&rows, payback](ui::Dialog& d) {
            if (payback) d.controlAs<QPushButton>(lumiva::kSelectFieldsButton)->click();
            auto* grid = dynamic_cast<ui::GridControl*>(d.control(lumiva::kSavingsGrid));
            const auto shown = [grid](int r, int c) { return shownNumber(grid->cellText(r, c)); };
            // The grid's rows follow the table's, whose cases ECMopt3 names.
            for (int r = 1; r < grid->rowCount() && QEM001.ECMopt3(std::size_t(r)) != 0; ++r) {
                rows[savingsRowName(QEM001.ECMopt3(std::size_t(r)))] = {
                    shown(r, 1), shown(r, 2), shown(r, 3), shown(r, 4), shown(r, kUpgradeCostColumn),
                    payback ? shown(r, kPaybackColumn) : 0.0};
            }
            static_cast<QDialog&>(d).reject();
        });
        viaMenu(lumiva::kSavingsSetup);
        return rows;
    }
    // Ctrl+S, then the plain host's `savings` of the saved file.
    SavingsRows savedThenHostSavings(const std::filesystem::path& file) {
        viaMenu(ui::kCommandSave);
        const HostRun run = runHost({QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                                     QString::fromStdString(file.string()), QStringLiteral("savings")});
        EXPECT_EQ(run.exit, 0) << run.out << run.err;
        return hostSavingsRows(run.out);
    }
};

}  // namespace ovt::testing
