// The report choices and the savings calculator in the running program on
// the real core: each command triggered from its menu item (menu 128 in
// English, 131 in French), its dialog used, and what it changed checked
// against what the plain core host writes for the same files; and every
// template of these windows in both languages, for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <utility>
#include <sstream>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/upgrade_sheet.h"
#include "app/lumiva/case_dialogs.h"
#include "app/lumiva/compare_files_dlg.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "app/lumiva/foundation/basement_editor.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/report_setup.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/savings_dialogs.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/upgrade_report_dlg.h"
#include "app/shell/field_text.h"
#include "core/file_contents.h"
#include "kept_records.h"
#include "lumiva_fixture.h"
#include "platform/cp1252.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;
namespace fs = std::filesystem;

// The plain core host run in the folder on the arguments; its standard output.
std::string hostOutput(const fs::path& home, const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(OVT_HOST_PROGRAM),
                  QStringList{QStringLiteral("--home"), QString::fromStdString(home.string()), QStringLiteral("--type"),
                              QStringLiteral("2001")} +
                      arguments);
    EXPECT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

QStringList dataLines(const std::string& text) {
    QStringList lines;
    for (const QString& line : QString::fromStdString(text).split(QChar('\n')))
        if (!line.trimmed().isEmpty()) lines << line.trimmed();
    return lines;
}

// The listing without its page headings, which name the program and the time.
QStringList withoutPageHeadings(QStringList lines) {
    lines.removeIf([](const QString& line) { return line.contains(QStringLiteral("Page")); });
    return lines;
}

// The radio buttons of the print choice: the base case alone, then the
// upgrade case alone, then both.
constexpr int kFirstPrintChoice = 1000;
// The basement page's interior insulation "RSI 2.86 batts + 25 mm fibre board".
constexpr int kBattsAndFibreBoard = 9;

// The savings grid's rows (seven cells each, from the label) against the
// lines the plain host printed for the same house: the label, each value as
// the grid formats it, the rating difference to the host's 0.1.
void expectGridShowsHostRows(const QStringList& grid, QStringList printed, const QStringList& labels) {
    while (!printed.isEmpty() && !printed.front().startsWith(QStringLiteral("Row"))) printed.pop_front();
    ASSERT_EQ(printed.size(), labels.size() + 1) << printed.join("\n").toStdString();
    ASSERT_EQ(grid.size(), labels.size() * 7);
    const float baseRating = printed[1].split(QChar(' '), Qt::SkipEmptyParts).last().toFloat();
    for (qsizetype r = 0; r < labels.size(); ++r) {
        const QStringList v = printed[r + 1].split(QChar(' '), Qt::SkipEmptyParts);
        ASSERT_GE(v.size(), 8);
        const auto n = [&v](qsizetype k) { return v[v.size() - 7 + k].toFloat(); };
        EXPECT_EQ(grid[r * 7], labels[r]);
        const float rating = n(6) - baseRating;
        const QStringList expected{QString::fromStdString(shell::FormatFieldValue(n(0), 11)),
                                   QString::fromStdString(shell::FormatFieldValue(n(1), 12)),
                                   QString::fromStdString(shell::FormatFieldValue(n(2), 11)),
                                   QString::fromStdString(shell::FormatFieldValue(n(3), 12)),
                                   QString::fromStdString(shell::FormatFieldValue(n(4), 10))};
        for (qsizetype c = 0; c < 5; ++c) EXPECT_EQ(grid[r * 7 + 1 + c], expected[c]) << r << " " << c;
        EXPECT_NEAR(grid[r * 7 + 6].toFloat(), rating, 0.11f) << "the host prints the rating to 0.1";
    }
}

// The envelope page's flat ceiling insulation.
constexpr int kFlatCeilingInsulation = 1052;
// The savings set-up's box of each measure, 2 to 17 in order, with the name
// the plain host gives the measure.
constexpr std::pair<int, const char*> kMeasureBoxes[] = {
    {1789, "flat ceiling"},       {1790, "sloped ceiling"}, {1792, "main walls"},
    {1791, "foundation"},         {1806, "exposed floors"}, {1794, "front windows"},
    {1795, "right windows"},      {1796, "back windows"},   {1797, "left windows"},
    {1803, "air tightness"},      {1802, "doors"},          {1798, "heating system"},
    {1799, "hot-water system"},   {1800, "ventilation system"},
    {1801, "cooling system"},     {1805, "temperature set points"},
};

class ReportChoicesEndToEnd : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        kept = KeptRecords{};
        boxes.clear();
        sample = folder / "USER/SAMPLE.HDF";
        upgraded = folder / "USER/UPGRADED.HDF";
        makeUpgradedCopy();
    }
    void TearDown() override {
        // The core's configuration file outlives the test in this process:
        // the report and comparison settings go back as they were.
        kept.restore();
        int32_t status = 1;
        CONFIG(1, status);
        LumivaFixture::TearDown();
    }

    // The sample house with an upgrade case: its air tightness 4.0 in the
    // base case and 2.0 in the upgrade case.
    void makeUpgradedCopy() {
        ASSERT_TRUE(storePath(FILNAM.HFILE1, sample));
        int32_t loaded = 0;
        HSEHND(HSEHND_LOAD, loaded);
        ASSERT_EQ(loaded, 1);
        Qem001Record& q = QEM001;
        q.QemOpt(66) = 1;
        q.QemOpt(65) = 2;
        q.QemOpt(161) = 0;  // the vermiculite answer the database export needs
        q.QemOpt(23) = 1;  // air tightness measured: the blower-door values count
        q.QemRel(4) = 1342.0f;  // the test's volume, which the leakage area is worked from
        q.QemRel(5) = 4.0f;
        q.QemRel(6) = 2000.0f;
        int32_t status = 0;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        q.QemRel(5) = 2.0f;
        q.QemRel(6) = 1000.0f;  // the same flow exponent
        MEMTRAN(MEMTRAN_SAVUPG, status);
        MEMTRAN(MEMTRAN_GETBASE, status);
        ASSERT_TRUE(storePath(FILNAM.HFILE1, upgraded));
        int32_t saved = 0;
        HSEHND(HSEHND_SAVE, saved);
        ASSERT_EQ(saved, 1);
    }

    // The program again as an edition with the rating reports and the
    // database export in its menus.
    void startAsEdition10() {
        finish();
        folder.write("CUSTMDES.DAT", "North Edition\r\nÉdition Nord\r\nabout\r\nà propos\r\n\r\n\r\n\r\n\r\n"
                                     "\r\n\r\n\r\n\r\n10\r\n");
        ASSERT_TRUE(start());
    }
    void openHouse(const fs::path& path) {
        app->answers.push_back(path);
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        ASSERT_EQ(houseDocuments().size(), 1u);
    }
    // The command from its item of the menu of the language.
    void trigger(int command) {
        QAction* item = app->frame()->findItem(command);
        ASSERT_NE(item, nullptr) << command;
        ASSERT_TRUE(item->isEnabled()) << command;
        item->trigger();
    }
    std::vector<CUserDoc*> reports() const {
        std::vector<CUserDoc*> open;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<CUserDoc*>(d)) open.push_back(r);
        return open;
    }
    static void press(ui::Dialog& d, int id) { d.controlAs<QPushButton>(id)->click(); }
    // A copy of the program folder's data for the plain host, with the files.
    fs::path hostHome(std::initializer_list<fs::path> files) {
        const fs::path home = folder / "host";
        fs::remove_all(home);
        fs::create_directories(home / "USER");
        fs::copy(folder / "Dat", home / "Dat", fs::copy_options::recursive);
        fs::copy_file(folder / "LANGUAGE.OVT", home / "LANGUAGE.OVT");
        for (const fs::path& f : files) fs::copy_file(f, home / "USER" / f.filename());
        return home;
    }

    // A bungalow of 1975 at Saskatoon (station 35) with its basement, from
    // the standard library, built and saved by the plain host.
    fs::path saskatoonBungalow() {
        const fs::path home = hostHome({});
        const fs::path plan = home / "bungalow.txt";
        std::ofstream(plan) << "Library = \"LVSTD.SLB\"\nQemOpt(36) = 35\nQemOpt(2) = 1975\nQemOpt(3) = 1\n";
        const fs::path house = folder / "USER/SASK75.HDF";
        const std::string built = hostOutput(home, {QStringLiteral("quick"), QString::fromStdString(plan.string()),
                                                    QStringLiteral("build"), QStringLiteral("save"),
                                                    QString::fromStdString(house.string())});
        EXPECT_NE(built.find("station 35 Saskatoon"), std::string::npos) << built;
        return house;
    }
    // Energy Upgrade of the open house: its basement walls insulated inside
    // with batts and 25 mm fibre board, OK.
    void upgradeBasementWalls() {
        int upgrades = 0;
        driver.whenSheetOpens([&upgrades](ui::PropertySheet& s) {
            auto* sheet = dynamic_cast<CUPGRDSHT*>(&s);
            if (sheet == nullptr) {
                s.pressCancel();
                return;
            }
            ++upgrades;
            ASSERT_TRUE(sheet->setActivePage(CUPGRDSHT::kFoundationTab));
            auto* insulation =
                sheet->page(CUPGRDSHT::kFoundationTab)->controlAs<QComboBox>(basement::kInteriorInsulation);
            ASSERT_NE(insulation, nullptr);
            ASSERT_LT(insulation->currentIndex(), kBattsAndFibreBoard) << "a better insulation to choose";
            insulation->setCurrentIndex(kBattsAndFibreBoard);
            EXPECT_TRUE(sheet->pressOK());
        });
        trigger(kEnergyUpgrade);
        ASSERT_EQ(upgrades, 1);
        ASSERT_EQ(QEM001.QemOpt(66), 1) << "the upgrade case made";
        ASSERT_NE(ECODAT.CaseOpt(1, 22), ECODAT.CaseOpt(2, 22)) << "the basement walls' insulation differs";
    }

    // The copy of a house file in the host's folder.
    static QString inHome(const fs::path& home, const fs::path& file) {
        return QString::fromStdString((home / "USER" / file.filename()).string());
    }

    fs::path sample, upgraded;
    DialogDriver driver;
    KeptRecords kept;
};

TEST_F(ReportChoicesEndToEnd, ReportSetupChoosesTheSectionsOfTheView) {
    for (const bool french : {false, true}) {
        openHouse(sample);
        if (french) app->frame()->SwitchToFrench();
        driver.whenOpens(french ? 144 : kReportSetupTemplate, [](ui::Dialog& d) {
            d.controlAs<QListWidget>(1009)->setCurrentRow(6);
            press(d, kViewReportButton);
        });
        driver.whenOpens(french ? 145 : kReportSectionsTemplate, [](ui::Dialog& d) {
            press(d, 1062);
            d.controlAs<QCheckBox>(1010)->setChecked(true);
            d.controlAs<QCheckBox>(1025)->setChecked(true);
            press(d, ui::kIdOk);
        });
        trigger(kTechReportSetup);
        ASSERT_EQ(reports().size(), 1u) << french;
        const QString& text = reports()[0]->text;
        if (!french) {
            EXPECT_TRUE(text.contains(QStringLiteral("Weather location"))) << "section 1";
            EXPECT_TRUE(text.contains(QStringLiteral("ANNUAL ENERGY SUMMARY"))) << "section 14";
            for (const char* left : {"WINDOWS", "MAIN WALLS", "SPACE HEATING", "AIR LEAKAGE AND VENTILATION"})
                EXPECT_FALSE(text.contains(QString::fromLatin1(left))) << left;
        }
        EXPECT_EQ(DEVICE.IODFLT(5), 6);
        finish();
        // The next start's read of the core's configuration file.
        DEVICE.IODFLT(5) = 1;
        for (std::size_t k = 1; k <= 20; ++k) DEVICE.RptFlag(k) = 0;
        EXPECT_EQ(readConfiguration(), 0);
        EXPECT_EQ(DEVICE.IODFLT(5), 6);
        for (std::size_t k = 1; k <= 20; ++k) EXPECT_EQ(DEVICE.RptFlag(k), k == 1 || k == 14 ? 1 : 2) << k;
        ASSERT_TRUE(start());
    }
}

TEST_F(ReportChoicesEndToEnd, SavingsSetUpResetAndCalculateAsTheHostDoes) {
    for (const bool french : {false, true}) {
        openHouse(upgraded);
        if (french) app->frame()->SwitchToFrench();
        QStringList grid;
        driver.whenOpens(french ? 20090 : kSavingsSetupTemplate, [](ui::Dialog& d) {
            press(d, kSavingsResetButton);
            EXPECT_TRUE(d.controlAs<QCheckBox>(1803)->isChecked()) << "the air tightness differs";
            d.controlAs<QLineEdit>(1015)->setText(QStringLiteral("1000"));
            d.controlAs<QCheckBox>(1804)->setChecked(true);
            press(d, kSavingsCalculateButton);
        });
        driver.whenOpens(french ? 20091 : kSavingsResultsTemplate, [&grid](ui::Dialog& d) {
            auto* cells = dynamic_cast<ui::GridControl*>(d.control(kSavingsGrid));
            for (int r = 1; r <= 3; ++r)
                for (int c = 0; c < 7; ++c) grid << cells->cellText(r, c);
            static_cast<QDialog&>(d).reject();
        });
        trigger(kSavingsSetup);
        ASSERT_EQ(grid.size(), 21);
        ASSERT_TRUE(app->frame()->runCommand(57603));  // Save
        finish();

        // The saved house's savings, as the plain host calculates them.
        const fs::path home = hostHome({upgraded});
        const std::string printed =
            hostOutput(home, {QStringLiteral("open"), inHome(home, upgraded), QStringLiteral("savings")});
        expectGridShowsHostRows(
            grid, dataLines(printed),
            french ? QStringList{"Scénario de base", "Étanchéité à l'air", "Toutes les mesures"}
                   : QStringList{"Base Case", "Air Tightness", "All Measures"});

        // Reopened: the measures and the calculator's switch are kept.
        ASSERT_TRUE(start());
        openHouse(upgraded);
        EXPECT_EQ(QEM001.ECMflags(11), 1);
        EXPECT_EQ(QEM001.ECMflags(32), 1);
        EXPECT_EQ(QEM001.ECMopt2(11), 1000.0f);
        EXPECT_EQ(QEM001.QemOpt(67), 1);
        finish();
        ASSERT_TRUE(start());
    }
}

// The wizard's example house at Regina, its flat ceiling insulation raised
// in Energy Upgrade, OK, calculated and saved: no measure was ever chosen
// for the savings calculator. Setup opens with the measure in which the
// cases differ marked, the flat ceiling alone (the sloped ceiling, which
// the house does not have, is left as it was); the plain host's savings
// marks it as Setup does, names it and gives the rows of Setup then
// Calculate.
TEST_F(ReportChoicesEndToEnd, SavingsOfAnUpgradeNeverSetUpAreThoseOfSetupThenCalculate) {
    const fs::path home = hostHome({});
    const fs::path house = home / "USER/REGINA.HDF", answers = home / "regina.txt";
    {
        std::string text = fileContents(fs::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt");
        const std::string ottawa = "iWizard(1) = 55", regina = "iWizard(1) = 34";
        text.replace(text.find(ottawa), ottawa.size(), regina);
        std::ofstream(answers, std::ios::binary) << text;
    }
    hostOutput(home, {QStringLiteral("wizard"), QString::fromStdString(answers.string()), QStringLiteral("save"),
                      QString::fromStdString(house.string())});

    openHouse(house);
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto* sheet = dynamic_cast<CUPGRDSHT*>(&s);
        if (sheet == nullptr) return s.pressCancel();  // the house builder, which an opened house may show
        ui::PropertyPage* envelope = sheet->page(CUPGRDSHT::kEnvelopeTab);
        auto* insulation = envelope->controlAs<QComboBox>(kFlatCeilingInsulation);
        insulation->setCurrentIndex(insulation->currentIndex() + 1);
        EXPECT_TRUE(sheet->pressOK());
    });
    trigger(kEnergyUpgrade);
    EXPECT_EQ(QEM001.QemOpt(66), 1);
    EXPECT_EQ(QEM001.QemOpt(67), 0) << "no measure chosen yet";
    driver.whenOpens(ratingApplication() ? kResultUpgVentTemplate : kResultUpgTemplate,
                     [](ui::Dialog& d) { d.done(ui::kIdOk); });
    trigger(kCalculations);
    ASSERT_TRUE(app->frame()->runCommand(57603));  // Save
    finish();
    ASSERT_TRUE(start());

    const std::string printed = hostOutput(home, {QStringLiteral("open"), QString::fromStdString(house.string()),
                                                  QStringLiteral("savings")});

    openHouse(house);
    EXPECT_EQ(QEM001.QemOpt(67), 0) << "Calculate waits for Setup";
    QStringList marked, grid;
    driver.whenOpens(kSavingsSetupTemplate, [&marked](ui::Dialog& d) {
        for (const auto& [box, name] : kMeasureBoxes)
            if (d.controlAs<QCheckBox>(box)->isChecked()) marked << QString::fromLatin1(name);
        press(d, kSavingsCalculateButton);
    });
    driver.whenOpens(kSavingsResultsTemplate, [&grid](ui::Dialog& d) {
        auto* cells = dynamic_cast<ui::GridControl*>(d.control(kSavingsGrid));
        for (int r = 1; r <= 2; ++r)
            for (int c = 0; c < 7; ++c) grid << cells->cellText(r, c);
        static_cast<QDialog&>(d).reject();
    });
    trigger(kSavingsSetup);
    EXPECT_EQ(marked, QStringList{QStringLiteral("flat ceiling")}) << "the house has no sloped ceiling";
    EXPECT_NE(printed.find("\nMeasures in which the cases differ: flat ceiling\n"), std::string::npos) << printed;
    expectGridShowsHostRows(grid, dataLines(printed), {"Base Case", "All Measures"});
    // 2036.1 MJ when the house's uninsulated basement walls took the set of
    // brick veneer, BCNN_1, where they take that of siding.
    EXPECT_EQ(grid[7 + 3].trimmed(), QStringLiteral("1993.8")) << "MJ saved";
}

// A Kelowna 1990 two-storey walkout built by the plain host; in Energy
// Upgrade, Window Details gives each window row of the right side a vinyl
// frame and "Double low e argon" glazing, Enter after each, OK, and the
// sheet's OK; saved. The base case's window table was never filled, so
// Setup marks the four sides; with "Individually" ticked, Calculate's grid
// shows the rows the plain host gives for the house saved after it: the right side saves what the whole upgrade saves, and the
// front, back and left sides, whose windows the upgrade left as they were,
// save nothing.
TEST_F(ReportChoicesEndToEnd, WindowsOfOneSideUpgradedInWindowDetailsSaveOnTheirOwnRow) {
    constexpr int kIndividuallyBox = 1804;  // "Calculate Upgrade $avings Individually"
    constexpr int kWindowDetailsButton = 1369, kRightFacade = 1703, kWindowRows = 1698, kEnter = 1699,
                  kFrame = 1693, kGlazing = 1694;
    constexpr int kVinyl = 3, kDoubleLowEArgon = 9;  // positions in the frame and glazing lists
    const fs::path home = hostHome({});
    const fs::path house = home / "USER/KELOWNA.HDF", description = home / "kelowna.txt";
    std::ofstream(description) << "QemOpt(36) = 8\nQemOpt(2) = 1990\nQemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\n"
                                  "QemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 2\nQemRel(230) = 10\nQemRel(231) = 8\n"
                                  "QemRel(232) = 4\nQemRel(233) = 4\nQemRel(234) = 2.6\nQemRel(235) = 1.3\n"
                                  "QemRel(238) = 1.3\nQemOpt(19) = 2\nQemOpt(20) = 6\n";
    hostOutput(home, {QStringLiteral("quick"), QString::fromStdString(description.string()), QStringLiteral("build"),
                      QStringLiteral("rates"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"),
                      QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("save"),
                      QString::fromStdString(house.string())});

    openHouse(house);
    int replaced = 0;
    driver.whenSheetOpens([&](ui::PropertySheet& s) {
        auto* sheet = dynamic_cast<CUPGRDSHT*>(&s);
        if (sheet == nullptr) return s.pressCancel();  // the house builder, which an opened house may show
        ASSERT_TRUE(sheet->setActivePage(CUPGRDSHT::kEnvelopeTab));
        driver.whenOpens(kWindowDetailsTemplate, [&replaced](ui::Dialog& d) {
            press(d, kRightFacade);
            auto* rows = d.controlAs<QTreeWidget>(kWindowRows);
            while (replaced < 10 && !rows->topLevelItem(replaced)->text(0).isEmpty()) {
                d.controlAs<QComboBox>(kFrame)->setCurrentIndex(kVinyl);
                d.controlAs<QComboBox>(kGlazing)->setCurrentIndex(kDoubleLowEArgon);
                press(d, kEnter);
                ++replaced;
            }
            press(d, ui::kIdOk);
        });
        sheet->page(CUPGRDSHT::kEnvelopeTab)->controlAs<QPushButton>(kWindowDetailsButton)->click();
        EXPECT_TRUE(sheet->pressOK());
    });
    trigger(kEnergyUpgrade);
    ASSERT_GT(replaced, 0);
    ASSERT_EQ(ECODAT.CaseOptFlg(2, 1), 1) << "the upgrade case's window table customised";
    ASSERT_EQ(ECODAT.CaseOptFlg(1, 1), 0) << "the base case's window table as generated";
    ASSERT_TRUE(app->frame()->runCommand(57603));  // Save
    finish();
    ASSERT_TRUE(start());

    openHouse(house);
    QStringList marked, grid;
    driver.whenOpens(kSavingsSetupTemplate, [&marked](ui::Dialog& d) {
        for (const auto& [box, name] : kMeasureBoxes)
            if (d.controlAs<QCheckBox>(box)->isChecked()) marked << QString::fromLatin1(name);
        d.controlAs<QCheckBox>(kIndividuallyBox)->setChecked(true);
        press(d, kSavingsCalculateButton);
    });
    driver.whenOpens(kSavingsResultsTemplate, [&grid](ui::Dialog& d) {
        auto* cells = dynamic_cast<ui::GridControl*>(d.control(kSavingsGrid));
        for (int r = 1; r <= 6; ++r)
            for (int c = 0; c < 7; ++c) grid << cells->cellText(r, c);
        static_cast<QDialog&>(d).reject();
    });
    trigger(kSavingsSetup);
    ASSERT_TRUE(app->frame()->runCommand(57603));  // Save: the measures kept in the file
    const std::string printed = hostOutput(home, {QStringLiteral("open"), QString::fromStdString(house.string()),
                                                  QStringLiteral("savings")});
    EXPECT_EQ(marked, (QStringList{QStringLiteral("front windows"), QStringLiteral("right windows"),
                                   QStringLiteral("back windows"), QStringLiteral("left windows")}));
    ASSERT_EQ(grid.size(), 6 * 7);
    QStringList labels;
    for (int r = 0; r < 6; ++r) labels << grid[r * 7];
    expectGridShowsHostRows(grid, dataLines(printed), labels);
    constexpr int kEnergySaved = 3;
    const QString right = grid[2 * 7 + kEnergySaved], all = grid[5 * 7 + kEnergySaved];
    EXPECT_EQ(right, all) << "the right side's saving is the upgrade's";
    EXPECT_NE(right.trimmed(), QStringLiteral("0.0"));
    for (const int side : {1, 3, 4})
        EXPECT_EQ(grid[side * 7 + kEnergySaved].trimmed(), QStringLiteral("0.0")) << "unchanged side " << side;
}

TEST_F(ReportChoicesEndToEnd, CompareThreeCasesAsTheHostDoes) {
    DEVICE.IODFLT(17) = 0;  // the edition of a program without customisation, as the plain host runs
    openHouse(sample);
    CMPDAT.NumCase = 0;
    app->answers = {sample, upgraded};
    driver.whenOpens(kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);  // both cases, as the question opens
        press(d, kSetUpReportButton);
        EXPECT_EQ(d.controlAs<QListWidget>(kCompareList)->count(), 3);
        press(d, kCompareViewButton);
    });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    driver.whenOpens(kCompareSectionsTemplate, [](ui::Dialog& d) {
        for (int box = 1338; box <= 1348; ++box) d.controlAs<QCheckBox>(box)->setChecked(true);
        d.controlAs<QComboBox>(1349)->setCurrentIndex(0);
        press(d, ui::kIdOk);
    });
    trigger(kCompareHouses);
    ASSERT_EQ(reports().size(), 1u);
    saveScreenshot(reports()[0]->views().front(), QStringLiteral("lumiva-comparison-listing"));
    const QStringList shown = withoutPageHeadings(dataLines(reports()[0]->text.toStdString()));
    ASSERT_EQ(houseDocuments().size(), 1u) << "the house is opened again";

    const fs::path home = hostHome({sample, upgraded});
    hostOutput(home, {QStringLiteral("compare"), inHome(home, sample), QStringLiteral("compare"), inHome(home, upgraded),
                      QStringLiteral("compare-upgrade"), inHome(home, upgraded), QStringLiteral("comparison"),
                      QString::fromStdString((home / "out.txt").string())});
    const QStringList written = withoutPageHeadings(dataLines(platform::cp1252ToUtf8(fileContents(home / "out.txt"))));
    EXPECT_GT(written.size(), 40);
    ASSERT_EQ(shown.size(), written.size());
    for (qsizetype k = 0; k < written.size(); ++k)
        EXPECT_EQ(shown[k].toStdString(), written[k].toStdString()) << "line " << k;

    // The next start reads the list back from the core's configuration file.
    finish();
    CMPDAT.NumCase = 0;
    EXPECT_EQ(readConfiguration(), 0);
    ASSERT_TRUE(start());
    QStringList listed;
    driver.whenOpens(kCompareFilesTemplate, [&listed](ui::Dialog& d) {
        auto* list = d.controlAs<QListWidget>(kCompareList);
        for (int k = 0; k < list->count(); ++k) listed << list->item(k)->text();
        static_cast<QDialog&>(d).reject();
    });
    ASSERT_TRUE(app->frame()->runCommand(kCompareHouses));
    EXPECT_EQ(listed, (QStringList{"SAMPLE (Base Case)", "UPGRADED (Base Case)", "UPGRADED (Upgrade Case)"}));
}

// The list the program keeps for its next start is not the host's: after
// the program compared three cases and ended, a host run started in its
// folder compares the houses its own commands name, and leaves the
// program's list in the configuration file as it was.
TEST_F(ReportChoicesEndToEnd, TheHostComparesOnlyTheHousesItsCommandsName) {
    CMPDAT.NumCase = 0;
    app->answers = {sample, upgraded};
    driver.whenOpens(kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);  // both cases, as the question opens
        press(d, kCompareViewButton);
    });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    trigger(kCompareHouses);
    ASSERT_EQ(reports().size(), 1u);
    finish();
    const std::string configuration = fileContents(folder / "CONFIG.OVT");

    const QString out = QString::fromStdString((folder / "c.txt").string());
    const std::string one = hostOutput(folder.path(), {QStringLiteral("compare"), QString::fromStdString(sample.string()),
                                                QStringLiteral("comparison"), out});
    EXPECT_NE(one.find("Compare 1: "), std::string::npos) << one;
    EXPECT_NE(one.find("Comparison of 1 house "), std::string::npos) << one;
    const std::string two =
        hostOutput(folder.path(), {QStringLiteral("compare-upgrade"), QString::fromStdString(upgraded.string()),
                            QStringLiteral("compare"), QString::fromStdString(sample.string()),
                            QStringLiteral("comparison"), out});
    EXPECT_NE(two.find("Comparison of 2 houses "), std::string::npos) << two;
    const QStringList listed = dataLines(platform::cp1252ToUtf8(fileContents(folder / "c.txt")));
    EXPECT_TRUE(listed.contains(QStringLiteral("File # 1 --> UPGRADED.hse"))) << listed.join('\n').toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("File # 2 --> SAMPLE.hse"))) << listed.join('\n').toStdString();
    EXPECT_FALSE(listed.join('\n').contains(QStringLiteral("File # 3"))) << listed.join('\n').toStdString();
    EXPECT_TRUE(fileContents(folder / "CONFIG.OVT") == configuration) << "the configuration file is left as it was";

    CMPDAT.NumCase = 0;
    EXPECT_EQ(readConfiguration(), 0);
    ASSERT_TRUE(start());
    QStringList kept;
    driver.whenOpens(kCompareFilesTemplate, [&kept](ui::Dialog& d) {
        auto* list = d.controlAs<QListWidget>(kCompareList);
        for (int k = 0; k < list->count(); ++k) kept << list->item(k)->text();
        static_cast<QDialog&>(d).reject();
    });
    ASSERT_TRUE(app->frame()->runCommand(kCompareHouses));
    EXPECT_EQ(kept, (QStringList{"SAMPLE (Base Case)", "UPGRADED (Base Case)", "UPGRADED (Upgrade Case)"}));
}

// A house without rates beside the priced sample: the program's view of
// the listing says so for each fuel it uses and for the total, within the
// column, in the program's language.
class ComparisonWithoutRates : public ReportChoicesEndToEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(ComparisonWithoutRates, TheViewSaysWhichCostsHaveNoRate) {
    const bool french = GetParam();
    const fs::path home = hostHome({});
    hostOutput(home, {QStringLiteral("new"), QStringLiteral("build"), QStringLiteral("save"),
                      QString::fromStdString((home / "USER/NR.HDF").string())});
    const fs::path unpriced = folder / "USER/NR.HDF";
    fs::copy_file(home / "USER/NR.HDF", unpriced, fs::copy_options::overwrite_existing);
    if (french) app->frame()->SwitchToFrench();
    CMPDAT.NumCase = 0;
    app->answers = {sample, unpriced};
    driver.whenOpens(french ? 20048 : kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);
        press(d, kCompareViewButton);
    });
    trigger(kCompareHouses);
    for (const auto& box : boxes.shown()) ADD_FAILURE() << box.text;
    ASSERT_EQ(reports().size(), 1u);
    const QString heading = french ? QString::fromUtf8("COÛTS ANNUELS DE L'ÉNERGIE") : QStringLiteral("ANNUAL FUEL COSTS");
    auto* view = reports()[0]->views().front();
    auto* shown = view->findChild<QPlainTextEdit*>();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(shown->find(heading));
    shown->centerCursor();
    saveScreenshot(view, QStringLiteral("lumiva-comparison-without-rates-%1").arg(french ? "fr" : "en"));
    const QStringList lines = reports()[0]->text.split(QChar('\n'));
    const QString noRate = french ? QStringLiteral(" sans tar.") : QStringLiteral("   no rate");
    const QString electricity = french ? QString::fromUtf8("Électricité") : QStringLiteral("Electricity");
    const auto costs = std::find_if(lines.begin(), lines.end(), [&](const QString& line) { return line.contains(heading); });
    for (const QString& label : {electricity, QStringLiteral("Total")}) {
        const auto row = std::find_if(costs, lines.end(), [&](const QString& line) {
            return line.startsWith(label + QChar(' ')) && line.size() >= 50;
        });
        ASSERT_NE(row, lines.end()) << label.toStdString();
        EXPECT_EQ(row->mid(40, 10), noRate) << row->toStdString();
        EXPECT_TRUE(row->mid(30, 10).contains(QChar('.'))) << "the sample is priced: " << row->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ComparisonWithoutRates, ::testing::Bool());

// A house reported on and then compared with itself is open again after
// the comparison, without a question: the report left it unchanged.
TEST_F(ReportChoicesEndToEnd, AHouseReportedOnIsOpenAgainAfterItsComparison) {
    openHouse(sample);
    boxes.script({platform::kButtonOk});  // the report program is not in the test's folder
    trigger(kBasicReport);
    app->onIdle();
    boxes.clear();
    CMPDAT.NumCase = 0;
    app->answers = {sample};
    driver.whenOpens(kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kCompareViewButton);
    });
    trigger(kCompareHouses);
    for (const auto& box : boxes.shown()) ADD_FAILURE() << box.text;
    ASSERT_EQ(houseDocuments().size(), 1u) << "the house is opened again";
    EXPECT_EQ(houseDocuments().front()->path(), sample);
    EXPECT_EQ(reports().size(), 1u);
}

// A house with an upgrade case, calculated and saved: its technical report
// viewed from Report Setup with sections of its own, viewed from the menu,
// viewed as the rating's and printed for each case alone and for both
// leaves it with nothing to save, and Compare's View opens it again without
// asking. The house is a Saskatoon bungalow of 1975 whose basement walls
// Energy Upgrade insulates better. The print dialog and the question before
// the upgrade case's report are modal: each gives the program an idle turn,
// which takes a mark of the core's for a change of the house.
TEST_F(ReportChoicesEndToEnd, ViewingTheTechnicalReportLeavesTheHouseUnchanged) {
    const fs::path house = saskatoonBungalow();
    openHouse(house);
    upgradeBasementWalls();
    driver.whenOpens(kResultUpgTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    ASSERT_TRUE(app->frame()->runCommand(kCalculationsKey));
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    app->onIdle();
    for (const auto& box : boxes.shown()) ADD_FAILURE() << box.text;
    ASSERT_FALSE(houseDocuments().front()->isModified());
    const std::string saved = fileContents(house);

    const fs::path pdf = folder / "report.pdf";
    setReportPrinterChoice([&pdf, this](QPrinter& printer) {
        app->onIdle();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    struct IdleUnderBoxes {
        TestLumiva* program;
        ScriptedMessageBoxes* boxes;
        static int32_t hook(const char* caption, const char* text, int32_t style, int32_t owner, void* self) {
            auto* me = static_cast<IdleUnderBoxes*>(self);
            me->program->onIdle();
            return ScriptedMessageBoxes::hook(caption, text, style, owner, me->boxes);
        }
    } idleUnderBoxes{app.get(), &boxes};
    OvtSetMessageBoxHook(IdleUnderBoxes::hook, &idleUnderBoxes);
    const auto print = [this, &pdf](int choice) {
        fs::remove(pdf);
        driver.whenOpens(kPrintTechReportTemplate, [choice](ui::Dialog& d) {
            d.controlAs<QRadioButton>(kFirstPrintChoice + choice)->setChecked(true);
            press(d, ui::kIdOk);
        });
        if (choice != 0) boxes.script({platform::kButtonYes});  // "Print Upgrade Case Report?"
        trigger(kTechReportPrint);
        EXPECT_TRUE(fs::exists(pdf));
    };
    struct Viewing {
        const char* name;
        std::function<void()> act;
    };
    const Viewing viewings[] = {
        {"Report Setup, Select new detailed, View Report",
         [&] {
             driver.whenOpens(kReportSetupTemplate, [](ui::Dialog& d) {
                 d.controlAs<QListWidget>(1009)->setCurrentRow(6);
                 press(d, kViewReportButton);
             });
             driver.whenOpens(kReportSectionsTemplate, [](ui::Dialog& d) {
                 press(d, 1062);
                 d.controlAs<QCheckBox>(1025)->setChecked(true);
                 press(d, ui::kIdOk);
             });
             trigger(kTechReportSetup);
             EXPECT_EQ(reports().size(), 2u) << "both cases";
         }},
        {"View", [&] { trigger(kTechReportView); }},
        {"the rating's View", [&] { EXPECT_TRUE(app->frame()->runCommand(kRatingTechReportView)); }},
        {"Print, the base case alone", [&] { print(0); }},
        {"Print, the upgrade case alone", [&] { print(1); }},
        {"Print, both cases", [&] { print(2); }},
    };
    for (const Viewing& viewing : viewings) {
        SCOPED_TRACE(viewing.name);
        viewing.act();
        app->onIdle();
        EXPECT_FALSE(houseDocuments().front()->isModified());
        EXPECT_EQ(DEVICE.CALDON, 0);
        CloseTextDocuments(kTextReportTemplate);  // the report windows closed
        houseDocuments().front()->setModified(false);  // each viewing on its own
    }
    setReportPrinterChoice(nullptr);
    OvtSetMessageBoxHook(ScriptedMessageBoxes::hook, &boxes);
    boxes.clear();
    CMPDAT.NumCase = 0;
    app->answers = {house};
    driver.whenOpens(kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kCompareViewButton);
    });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    trigger(kCompareHouses);
    for (const auto& box : boxes.shown()) ADD_FAILURE() << box.text;
    ASSERT_EQ(houseDocuments().size(), 1u) << "the house is opened again";
    EXPECT_EQ(houseDocuments().front()->path(), house);
    EXPECT_EQ(fileContents(house), saved);
}

// A comparison viewed before any units were chosen lists in the house's
// units, without the core's program error, and in the program's language.
class FirstComparison : public ReportChoicesEndToEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstComparison, ListsInTheHousesUnitsAndLanguage) {
    const bool french = GetParam();
    if (french) app->frame()->SwitchToFrench();
    openHouse(sample);
    CMPDAT.NumCase = 0;
    CMPDAT.CmpFlg(12) = 0;
    app->answers = {sample, upgraded};
    driver.whenOpens(french ? 20048 : kCompareFilesTemplate, [](ui::Dialog& d) {
        press(d, kAddCaseButton);
        press(d, kAddCaseButton);
        press(d, kCompareViewButton);
    });
    driver.whenOpens(french ? 20094 : kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    trigger(kCompareHouses);
    ASSERT_EQ(reports().size(), 1u);
    for (const auto& box : boxes.shown()) ADD_FAILURE() << box.text;
    const QString text = reports()[0]->text;
    const QStringList labels = french ? QStringList{QStringLiteral("Base"), QString::fromUtf8("Amélioré")}
                                      : QStringList{QStringLiteral("Base"), QStringLiteral("Upgrade")};
    for (const QString& label : labels) EXPECT_TRUE(text.contains(label)) << label.toStdString();
    if (french) { EXPECT_FALSE(text.contains(QStringLiteral("Upgrade"))); }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FirstComparison, ::testing::Bool());

// Technical Report, Print..., both cases: each case's PDF is titled, and
// each of its pages headed, as the window View shows that case in: the
// house's file, then for the upgrade case the file with "(upgrade)".
class PrintedCases : public ReportChoicesEndToEnd, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintedCases, EachCaseIsTitledAsItsWindow) {
    const bool french = GetParam();
    if (french) app->frame()->SwitchToFrench();
    openHouse(upgraded);
    std::vector<fs::path> pdfs;
    setReportPrinterChoice([&pdfs, this](QPrinter& printer) {
        pdfs.push_back(folder / ("case" + std::to_string(pdfs.size() + 1) + ".pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfs.back().string()));
        return true;
    });
    driver.whenOpens(french ? 20089 : kPrintTechReportTemplate, [](ui::Dialog& d) {
        d.controlAs<QRadioButton>(kFirstPrintChoice + 2)->setChecked(true);
        press(d, ui::kIdOk);
    });
    boxes.script({platform::kButtonYes});  // "Print Upgrade Case Report?"
    trigger(kTechReportPrint);
    setReportPrinterChoice(nullptr);
    ASSERT_EQ(pdfs.size(), 2u);
    const QStringList titles{QStringLiteral("UPGRADED.HDF"), french ? QString::fromUtf8("UPGRADED.HDF (améliorations)")
                                                                      : QStringLiteral("UPGRADED.HDF (upgrade)")};
    for (std::size_t k = 0; k < pdfs.size(); ++k) {
        const QString title = titles[qsizetype(k)];
        SCOPED_TRACE(title.toStdString());
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(pdfs[k].string())});
        ASSERT_TRUE(info.waitForFinished(20000));
        const QString shown = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("(^|\\n)Title:\\s+") +
                                                      QRegularExpression::escape(title) + QStringLiteral("\\n"))))
            << shown.toStdString();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdfs[k].string()), QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(20000));
        QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QChar('\f'));
        pages.removeIf([](const QString& page) { return page.trimmed().isEmpty(); });
        ASSERT_GE(pages.size(), 2);
        for (const QString& page : pages) EXPECT_EQ(page.section(QChar('\n'), 0, 0), title);
    }
}

// Technical Report, View, then Print..., the upgrade case alone: the report
// is laid out for the printer as when both cases are printed, each printed
// page headed once, by its own number, and no heading of the screen's pages
// left inside a page.
TEST_P(PrintedCases, TheUpgradeCaseAloneIsLaidOutForThePrinter) {
    const bool french = GetParam();
    if (french) app->frame()->SwitchToFrench();
    openHouse(upgraded);
    trigger(kTechReportView);
    CloseTextDocuments(kTextReportTemplate);
    const fs::path pdf = folder / "upgrade.pdf";
    setReportPrinterChoice([&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    driver.whenOpens(french ? 20089 : kPrintTechReportTemplate, [](ui::Dialog& d) {
        d.controlAs<QRadioButton>(kFirstPrintChoice + 1)->setChecked(true);
        press(d, ui::kIdOk);
    });
    boxes.script({platform::kButtonYes});  // "Print Upgrade Case Report?"
    trigger(kTechReportPrint);
    setReportPrinterChoice(nullptr);
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QChar('\f'));
    pages.removeIf([](const QString& page) { return page.trimmed().isEmpty(); });
    ASSERT_GE(pages.size(), 2);
    const QRegularExpression heading(QStringLiteral("Page\\s+(\\d+)\\s*$"));
    for (qsizetype k = 0; k < pages.size(); ++k) {
        QStringList numbers;
        for (const QString& line : pages[k].split(QChar('\n')))
            if (const QRegularExpressionMatch found = heading.match(line); found.hasMatch())
                numbers.push_back(found.captured(1));
        EXPECT_EQ(numbers, QStringList{QString::number(k + 1)}) << "printed page " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, PrintedCases, ::testing::Bool());

TEST_F(ReportChoicesEndToEnd, UpgradeReportAndDatabaseExportAsTheHostWrites) {
    openHouse(upgraded);
    const fs::path home = hostHome({upgraded});
    const auto asInHome = [&](std::string text) {
        const std::string from = (folder / "USER").string(), to = (home / "USER").string();
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    };
    // Both cases of the open file: the base side loaded with "Both cases".
    app->answers = {upgraded};
    driver.whenOpens(kUpgradeReportTemplate, [](ui::Dialog& d) {
        press(d, kLoadBaseButton);
        press(d, ui::kIdOk);
    });
    driver.whenOpens(kSelectCompareCaseTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    trigger(kUpgradeReport);
    EXPECT_EQ(AUDECM.CASFLG(1), 0);
    EXPECT_EQ(AUDECM.CASFLG(2), 1);
    app->onIdle();
    EXPECT_FALSE(houseDocuments().front()->isModified()) << "the report leaves the house unchanged";
    hostOutput(home, {QStringLiteral("results-upgrade"), inHome(home, upgraded)});
    for (const char* table : {"UPGRADED-B.Txt", "UPGRADED-U.Txt"}) {
        const std::string ours = fileContents(folder / "USER" / table), theirs = fileContents(home / "USER" / table);
        ASSERT_FALSE(theirs.empty()) << table;
        EXPECT_EQ(asInHome(ours), theirs) << table;
    }
    EXPECT_NE(fileContents(folder / "USER/UPGRADED-B.Txt"), fileContents(folder / "USER/UPGRADED-U.Txt"));

    // The database export of an edition that has it, on the cases chosen
    // last, with "|" between the fields as the plain host writes them.
    DEVICE.IODFLT(17) = 10;
    DEVICE.IODFLT(45) = 0;
    driver.whenOpens(kUpgradeReportTemplate, [](ui::Dialog& d) {
        EXPECT_EQ(d.windowTitle(), "Database Export");
        press(d, ui::kIdOk);
    });
    boxes.script({platform::kButtonNo});  // the house kept as saved, if asked
    trigger(kDatabaseExport);
    hostOutput(home, {QStringLiteral("export"), inHome(home, upgraded)});
    const std::string ours = fileContents(folder / "USER/UPGRADED.TSV"), theirs = fileContents(home / "USER/UPGRADED.TSV");
    ASSERT_FALSE(theirs.empty());
    // Field by field, but the program's name and the program's default
    // fuel-cost library (Lumiva names one at start-up, the plain host none).
    const auto fields = [](const std::string& text) {
        QStringList lines = QString::fromStdString(platform::cp1252ToUtf8(text)).split(QStringLiteral("\r\n"));
        QStringList values = lines.value(1).split(QChar('|'));
        for (QString& value : values)
            if (value.startsWith(QStringLiteral("Lumiva ")) || value.startsWith(QStringLiteral("Orvanta ")) ||
                value.trimmed().endsWith(QStringLiteral(".CST"), Qt::CaseInsensitive) || value.trimmed().isEmpty())
                value.clear();
        return QStringList{lines[0]} + values;
    };
    const QStringList exported = fields(asInHome(ours)), expected = fields(theirs);
    ASSERT_EQ(exported.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k)
        EXPECT_EQ(exported[k].toStdString(), expected[k].toStdString()) << "field " << k;
    EXPECT_FALSE(fs::exists(folder / "lv_hse_tmp.hdf"));
    EXPECT_EQ(houseDocuments().front()->path(), upgraded);
}

// The commands that keep the open house in a temporary copy while they work
// leave the house's own file as the current house, so the configuration
// file written at exit names that house and never the copy; a new house the
// plain host makes in the folder afterwards names no file in its report.
TEST_F(ReportChoicesEndToEnd, TheHousesTemporaryCopyIsNeverTheLastHouse) {
    DEVICE.IODFLT(17) = 10;  // an edition with the database export
    openHouse(upgraded);
    const std::string house = upgraded.string();
    const struct {
        const char* name;
        int command;
        int32_t dialog;  // left with Cancel
    } commands[] = {{"Compare", kCompareHouses, kCompareFilesTemplate},
                    {"Upgrade Report", kUpgradeReport, kUpgradeReportTemplate},
                    {"Database Export", kDatabaseExport, kUpgradeReportTemplate},
                    {"Basic Report", kBasicReport, kSelectReportCaseTemplate}};
    for (const auto& c : commands) {
        driver.whenOpens(c.dialog, [](ui::Dialog& d) { static_cast<QDialog&>(d).reject(); });
        trigger(c.command);
        EXPECT_EQ(driver.opened().back(), c.dialog) << c.name;
        EXPECT_EQ(fieldText(FILNAM.LSTHSE.view()), house) << c.name;
    }
    DEVICE.IODFLT(45) = 0;
    driver.whenOpens(kUpgradeReportTemplate, [](ui::Dialog& d) { press(d, ui::kIdOk); });
    boxes.script({platform::kButtonNo});  // the house kept as saved, if asked
    trigger(kDatabaseExport);
    ASSERT_TRUE(fs::exists(folder / "USER/UPGRADED.TSV"));
    EXPECT_EQ(fieldText(FILNAM.LSTHSE.view()), house);
    finish();
    const std::string configuration = fileContents(folder / "CONFIG.OVT");
    EXPECT_EQ(configuration.find("lv_hse_tmp"), std::string::npos);
    EXPECT_EQ(configuration.find("delete_me_tmp"), std::string::npos);
    EXPECT_NE(configuration.find(house), std::string::npos) << "the last house is the one that was open";

    const fs::path report = folder / "r.txt";
    hostOutput(folder.path(), {QStringLiteral("new"), QStringLiteral("build"), QStringLiteral("calc"),
                               QStringLiteral("report"), QString::fromStdString(report.string())});
    const QStringList lines = QString::fromStdString(fileContents(report)).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines.contains(QStringLiteral("House file:"))) << lines.join('\n').toStdString();
    ASSERT_TRUE(start());
}

// With an upgrade case, the technical report's print and the three reports
// for the report program ask for the case first, with a Cancel button in
// both languages; Cancel changes nothing.
TEST_F(ReportChoicesEndToEnd, CaseQuestionsOfAnUpgradedHouseCancelled) {
    startAsEdition10();
    for (const bool french : {false, true}) {
        openHouse(upgraded);
        if (french) app->frame()->SwitchToFrench();
        fs::remove(folder / "TolvarTabulo.OVT");
        AUDECM.CASFLG(1) = 7;
        const int32_t edition = DEVICE.IODFLT(17);
        struct Step {
            int command;
            int32_t application;  // QemOpt(165)
            int32_t question;     // the English template
            const char* caption;
        };
        const Step steps[] = {
            {kTechReportPrint, 1, kPrintTechReportTemplate, nullptr},
            {kBasicReport, 1, kSelectReportCaseTemplate, french ? "Rapport de base" : "Basic Report"},
            {kRatingReport, 2, kSelectReportCaseTemplate, french ? "Rapport Verdamark" : "Verdamark Report"},
            {kNewHouseRatingReport, 4, kSelectReportCaseTemplate, french ? "Rapport Verdamark" : "Verdamark Report"},
        };
        for (const Step& step : steps) {
            QEM001.QemOpt(165) = step.application;
            DEVICE.IODFLT(17) = 10;
            QString caption;
            int32_t opened = 0;
            driver.whenOpens(step.question + (french ? (step.question == kPrintTechReportTemplate ? 20089 - 438 : 1) : 0),
                             [&](ui::Dialog& d) {
                                 opened = d.templateId();
                                 caption = d.windowTitle();
                                 auto* cancel = d.controlAs<QPushButton>(ui::kIdCancel);
                                 if (cancel == nullptr) {
                                     ADD_FAILURE() << opened << ": no Cancel button";
                                     static_cast<QDialog&>(d).reject();
                                     return;
                                 }
                                 EXPECT_EQ(cancel->text(), french ? "Annuler" : "Cancel") << opened;
                                 cancel->click();
                             });
            trigger(step.command);
            EXPECT_NE(opened, 0) << step.command;
            if (step.caption != nullptr) {
                EXPECT_EQ(caption, QString::fromUtf8(step.caption)) << step.command;
            }
            EXPECT_TRUE(reports().empty()) << step.command;
            EXPECT_FALSE(fs::exists(folder / "TolvarTabulo.OVT")) << step.command << ": no tables written";
            EXPECT_EQ(AUDECM.CASFLG(1), 7) << step.command;
            EXPECT_FALSE(houseDocuments().front()->isModified()) << step.command;
        }
        DEVICE.IODFLT(17) = edition;
        finish();
        ASSERT_TRUE(start());
    }
}


// Every command of these windows from its item of the French menu (131),
// each opening its French template.
TEST_F(ReportChoicesEndToEnd, EveryCommandFromTheFrenchMenu) {
    startAsEdition10();
    openHouse(upgraded);
    app->frame()->SwitchToFrench();
    ASSERT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
    QEM001.QemOpt(165) = 2;
    QEM001.ECMflags(11) = 1;
    QEM001.QemOpt(67) = 1;
    const std::pair<int, int32_t> commands[] = {
        {kTechReportSetup, 144},       {kTechReportPrint, 20089},     {kBasicReport, 20096},
        {kRatingReport, 20096},        {kCompareHouses, 20048},       {kUpgradeReport, 20030},
        {kRatingUpgradeReport, 20030}, {kDatabaseExport, 20030},      {kSavingsSetup, 20090},
        {kSavingsCalculate, 20091},
    };
    for (const auto& [command, french] : commands) {
        const std::size_t before = driver.opened().size();
        driver.whenOpens(french, [](ui::Dialog& d) { static_cast<QDialog&>(d).reject(); });
        trigger(command);
        ASSERT_EQ(driver.opened().size(), before + 1) << command;
        EXPECT_EQ(driver.opened().back(), french) << command;
    }
}

// Every template of these windows in both languages on the upgraded house:
// its cases in the lists, its savings in the grid.
TEST_F(ReportChoicesEndToEnd, EveryTemplateInBothLanguages) {
    openHouse(upgraded);
    Qem001Record& q = QEM001;
    q.ECMflags(11) = 1;
    q.ECMflags(32) = 1;
    q.ECMopt2(11) = 1000;
    int32_t status = -1;
    LVFUN(LVFUN_SAVINGS, status);
    ASSERT_EQ(status, 0);
    for (std::size_t k = 1; k <= 2; ++k) ASSERT_TRUE(storePath(PFILE1.CASFIL(k), upgraded));
    AUDECM.CASFLG(1) = 0;
    AUDECM.CASFLG(2) = 1;
    CMPDAT.NumCase = 3;
    for (std::size_t k = 1; k <= 3; ++k) ASSERT_TRUE(storePath(CMPDA2.CMPFIL(k), k == 1 ? sample : upgraded));
    CMPDAT.CasPtr(1) = CMPDAT.CasPtr(2) = 0;
    CMPDAT.CasPtr(3) = 1;
    for (std::size_t k = 1; k <= 11; ++k) CMPDAT.CmpFlg(k) = k == 3 ? 2 : 1;
    CMPDAT.CmpFlg(12) = 1;
    DEVICE.RptFlag(2) = 2;
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        std::vector<std::unique_ptr<ui::Dialog>> dialogs;
        dialogs.push_back(std::make_unique<CSelCmpCaseDlg>());
        auto report = std::make_unique<CSelCaseRptDlg>();
        report->SetTitle(ui::loadText(kBasicReportCaption));
        dialogs.push_back(std::move(report));
        dialogs.push_back(std::make_unique<CCmpRptSectDlg>());
        dialogs.push_back(std::make_unique<CRptSetupDlg>());
        dialogs.push_back(std::make_unique<CTechRptSectDlg>());
        dialogs.push_back(std::make_unique<CPrtTechRptDlg>());
        dialogs.push_back(std::make_unique<CUpgRptDlg>());
        dialogs.push_back(std::make_unique<CCmpFilesDlg>());
        auto setup = std::make_unique<CSavingsSetupDlg>();
        setup->values = SavingsMeasures::fromRecords();
        dialogs.push_back(std::move(setup));
        dialogs.push_back(std::make_unique<CSavingsCalcDlg>());
        dialogs.push_back(std::make_unique<CSelFieldsDlg>());
        for (const auto& dialog : dialogs) {
            driver.whenOpens(dialog->templateId(), [french](ui::Dialog& d) {
                int32_t id = d.templateId();
                for (const shell::FrenchTemplate& t : shell::kFrenchTemplates)
                    if (t.french == id) id = t.english;
                EXPECT_LE(d.width(), 1280) << id;
                EXPECT_LE(d.height(), 1024) << id;
                if (id == kSelectCompareCaseTemplate || id == kSelectReportCaseTemplate) {
                    EXPECT_NE(d.control(ui::kIdCancel), nullptr) << id << " offers Cancel in both languages";
                }
                saveScreenshot(&d, QStringLiteral("lumiva-%1-%2").arg(id).arg(french ? "fr" : "en"));
                d.done(ui::kIdCancel);
            });
            EXPECT_EQ(dialog->runModal(), ui::kIdCancel) << dialog->templateId();
        }
    }
}

// Each kind of window inside the main frame opens, new, large enough to
// show its content in the maximised main window: the house's tree (the
// first one made before the main window shows), the text report, the
// comparison listing, the library's record form and the fuel-cost library,
// in both languages.
TEST_F(ReportChoicesEndToEnd, EveryTemplateOfAWindowOpensShowingItsContent) {
    CMainFrame& frame = *app->frame();
    frame.showMaximized();
    QTest::qWait(100);  // the desktop's maximising comes after the window shows
    const QMdiArea* area = frame.mdiArea();
    const auto frameOf = [](const ui::Document* document) -> const QMdiSubWindow* {
        if (document == nullptr || document->views().empty()) return nullptr;
        for (const QWidget* w = document->views().front(); w != nullptr; w = w->parentWidget())
            if (const auto* window = qobject_cast<const QMdiSubWindow*>(w)) return window;
        return nullptr;
    };
    for (const bool french : {false, true}) {
        if (french) frame.SwitchToFrench();
        const auto look = [&](const char* kind, const QMdiSubWindow* window) {
            ASSERT_NE(window, nullptr) << kind;
            const QSize client = area->viewport()->size();
            EXPECT_GE(window->width(), client.width() * 3 / 4) << kind;
            EXPECT_GE(window->height(), client.height() * 3 / 4) << kind;
            EXPECT_TRUE(QRect(QPoint(0, 0), client).contains(window->geometry())) << kind;
            saveScreenshot(&frame, QStringLiteral("lumiva-window-%1-%2").arg(kind, french ? "fr" : "en"));
        };
        openHouse(sample);
        look("house", frameOf(houseDocuments().front()));
        trigger(kTechReportView);
        ASSERT_EQ(reports().size(), 1u);
        look("report", frameOf(reports().back()));
        // The comparison listing opens the report's file: a window of its own
        // once the report is closed.
        reports().back()->docTemplate()->closeDocument(reports().back());
        app->answers = {sample};
        driver.whenOpens(french ? 20048 : kCompareFilesTemplate, [](ui::Dialog& d) {
            press(d, kAddCaseButton);
            press(d, kSetUpReportButton);
            press(d, kCompareViewButton);
        });
        driver.whenOpens(french ? 20004 : kCompareSectionsTemplate, [](ui::Dialog& d) {
            for (int box = 1338; box <= 1348; ++box) d.controlAs<QCheckBox>(box)->setChecked(true);
            press(d, ui::kIdOk);
        });
        trigger(kCompareHouses);
        ASSERT_EQ(reports().size(), 1u) << "the comparison listing";
        look("comparison", frameOf(reports().back()));
        look("library", frameOf(app->openDocumentFile(folder / "Dat/LVSTD.SLB")));
        ASSERT_TRUE(frame.runCommand(kNewFuelCostLibrary));
        look("fuel-costs", area->activeSubWindow());
        app->closeAllDocuments(true);
    }
}

// The results table names the house file alike in both languages: the
// name less its extension, but a dot before the third character is no
// extension's ("h.hdf" stays whole).
TEST_F(ReportChoicesEndToEnd, TheResultsTableNamesTheHouseFileAlikeInBothLanguages) {
    const std::pair<const char*, QString> houses[] = {{"h.hdf", QStringLiteral("h.hdf")},
                                                      {"HOUSE.V1.HDF", QStringLiteral("HOUSE.V1")}};
    for (const bool french : {false, true}) {
        for (const auto& [name, shown] : houses) {
            const fs::path house = folder / "USER" / name, table = fs::path(house).replace_extension(".Txt");
            fs::copy_file(sample, house, fs::copy_options::overwrite_existing);
            openHouse(house);
            if (french) app->frame()->SwitchToFrench();
            boxes.script({platform::kButtonOk});  // the report program is not in the test's folder
            trigger(kBasicReport);
            const QStringList lines = QString::fromStdString(fileContents(table)).split(QStringLiteral("\r\n"));
            const QStringList columns = lines.value(0).split(QChar('\t')), values = lines.value(1).split(QChar('\t'));
            const qsizetype column = columns.indexOf(QStringLiteral("\"HouseFile\""));
            ASSERT_GE(column, 0) << name << " " << french;
            EXPECT_EQ(values.value(column).remove(QChar('"')).trimmed(), shown) << name << " " << french;
            // The table's texts are in the language of the program.
            const QString type = values.value(columns.indexOf(QStringLiteral("\"HouseType\""))).remove(QChar('"'));
            EXPECT_EQ(type.trimmed(), french ? "Maison individuelle" : "Single detached") << name;
            finish();
            ASSERT_TRUE(start());
        }
    }
}
}  // namespace
}  // namespace ovt::testing
