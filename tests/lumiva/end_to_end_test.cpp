// Sessions of the real program in this process: a house from the command
// line, Save As, Preferences to French, exit, and the saved house opened in
// the next session, which starts in French; a house opened, calculated,
// saved and reported on, then calculated again in French.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTreeWidget>

#include <array>
#include <sstream>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/lumiva/project_tree.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "lumiva/host_costs.h"
#include "lumiva_fixture.h"
#include "screenshots.h"
#include "platform/ui/testing/dialog_driver.h"

namespace ovt::testing {
namespace {

using EndToEnd = LumivaFixture;

TEST_F(EndToEnd, OpenSaveAsSwitchToFrenchAndOpenAgain) {
    const std::filesystem::path saved = folder / "USER/MY HOUSE.HDF";
    ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    auto* tree = dynamic_cast<lumiva::COvtTreV*>(house->views().front());
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->item(lumiva::TreeNode::CityLine)->text(0).size() > QStringLiteral("City :  ").size());

    app->answers = {saved};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSaveAs));
    EXPECT_EQ(house->title(), "MY HOUSE.HDF") << "titled as Open and Save title it";

    DialogDriver driver;
    driver.whenOpens(lumiva::kPreferencesTemplate, [](ui::Dialog& d) {
        d.controlAs<QListWidget>(1033)->setCurrentRow(1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kPreferences));
    EXPECT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
    EXPECT_EQ(app->frame()->message(), "Prêt");
    EXPECT_TRUE(tree->item(lumiva::TreeNode::CityLine)->text(0).startsWith(QStringLiteral("Ville :  ")))
        << "the tree follows the language";
    finish();

    EXPECT_NE(ini().find("Language=FRN"), std::string::npos);
    EXPECT_NE(ini().find("File1=" + saved.string()), std::string::npos) << ini();
    EXPECT_NE(folder.read("LANGUAGE.OVT").substr(0, 7), "English") << "the core's language follows";
    ASSERT_TRUE(std::filesystem::exists(saved));

    ASSERT_TRUE(start({QString::fromStdString(saved.string())}));
    EXPECT_EQ(lumiva::houseDocuments().front()->path(), saved);
    EXPECT_EQ(DEVICE.NOHSE, 0);
    EXPECT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
}

// What the plain core host prints for the house of the file: GenDat(71..77)
// (the rating, each fuel's consumption and the total) and the costs of the
// five fuels and their total.
struct HostCalculation {
    std::array<float, 7> results{};
    std::array<float, 6> costs{};
};

HostCalculation hostCalculation(const std::filesystem::path& house) {
    QProcess host;
    startHost(host, {QStringLiteral("--type"), QStringLiteral("2001"), QStringLiteral("open"),
                     QString::fromStdString(house.string()), QStringLiteral("calc")});
    EXPECT_TRUE(host.waitForFinished(60000));
    HostCalculation calculation;
    std::istringstream lines(host.readAllStandardOutput().toStdString());
    const char* rows[] = {"Rating", "Electricity", "Natural gas", "Oil", "Propane", "Wood", "Total"};
    for (std::string line; std::getline(lines, line);)
        for (std::size_t k = 0; k < 7; ++k) {
            if (line.rfind(rows[k], 0) != 0) continue;
            calculation.results[k] = std::stof(line.substr(std::string(rows[k]).size()));
            if (k > 0) calculation.costs[k - 1] = std::stof(line.substr(line.find_last_of(' ') + 1));
        }
    return calculation;
}

// The README's first calculation: the sample house, opened from the command
// line (in English) or with File, Open (in French), calculated with Alt+C,
// shows no alert and the costs the plain host prints for the same file.
TEST_F(EndToEnd, TheSampleHouseIsPricedAsTheHostPricesIt) {
    const std::filesystem::path sample = folder / "USER/SAMPLE.HDF";
    const HostCalculation host = hostCalculation(sample);
    ASSERT_GT(host.costs[0], 0.0f) << "the sample house carries its region's rates";
    ASSERT_GT(host.costs[5], 0.0f);
    for (const bool french : {false, true}) {
        if (french) folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
        if (french) {
            ASSERT_TRUE(start());
            app->answers = {sample};
            ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        } else {
            ASSERT_TRUE(start({QString::fromStdString(sample.string())}));
        }
        boxes.clear();
        DialogDriver driver;
        std::array<QString, 6> costs;
        const int32_t resultTemplate = french ? kFrenchResultTemplate : lumiva::kResultTemplate;
        driver.whenOpens(resultTemplate, [&costs, french](ui::Dialog& d) {
            const int ids[] = {1591, 1593, 1597, 1595, 1599, 1607};
            for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(ids[k]);
            saveScreenshot(&d, french ? QStringLiteral("lumiva-first-calculation-fr")
                                      : QStringLiteral("lumiva-first-calculation-en"));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        EXPECT_TRUE(boxes.shown().empty()) << "no alert: " << boxes.shown().front().text;
        for (std::size_t k = 0; k < costs.size(); ++k)
            EXPECT_NEAR(costs[k].toFloat(), host.costs[k], 0.006f) << "cost " << k << " " << french;
        finish();
    }
}

// One imperial house, one figure however it is reached: an oil-heated house
// of Kuujjuaq in imperial units, made and priced as Lumiva makes it, opened,
// calculated with Alt+C and again, saved with Ctrl+S, calculated by the host
// from the saved file, and opened again and calculated: the same total cost
// each time, to the cent.
TEST_F(EndToEnd, AnImperialHouseShowsOneTotalHoweverItIsReached) {
    const TemporaryFolder own;
    const std::filesystem::path house = own / "KUUJJUAQ.HDF";
    // A general-purpose house (QemOpt(165) = 1), whatever edition the
    // program folder's configuration was last left in.
    const std::filesystem::path plan =
        own.write("kuujjuaq.txt", "QemOpt(6) = 2\nQemOpt(36) = 45\nLibrary = \"LVSTD.SLB\"\nQemOpt(2) = 1950\n"
                                     "QemOpt(10) = 3\nQemOpt(12) = 3\nQemOpt(165) = 1\n");
    QProcess made;
    made.start(QStringLiteral(OVT_HOST_PROGRAM),
               {QStringLiteral("--home"), QString::fromStdString(folder.path().string()), QStringLiteral("--type"),
                QStringLiteral("2001"), QStringLiteral("quick"), QString::fromStdString(plan.string()),
                QStringLiteral("build"), QStringLiteral("rates"), QStringLiteral("QC-EL23"), QStringLiteral("QC-NG23"),
                QStringLiteral("QC-OI23"), QStringLiteral("QC-PR23"), QStringLiteral("QC-WD23"),
                QStringLiteral("save"), QString::fromStdString(house.string())});
    ASSERT_TRUE(made.waitForFinished(60000));
    ASSERT_EQ(made.exitCode(), 0) << made.readAllStandardError().toStdString();

    std::vector<QString> totals;
    const auto calculate = [this, &totals] {
        DialogDriver driver;
        driver.whenOpens(lumiva::kResultTemplate, [&totals](ui::Dialog& d) {
            totals.push_back(d.controlText(1607));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        return app->frame()->runCommand(lumiva::kCalculationsKey);
    };
    ASSERT_TRUE(start({QString::fromStdString(house.string())}));
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(calculate());
    ASSERT_TRUE(app->frame()->runCommand(57603));
    finish();
    const HostCalculation host = hostCalculation(house);
    ASSERT_TRUE(start({QString::fromStdString(house.string())}));
    ASSERT_TRUE(calculate());
    finish();

    ASSERT_EQ(totals.size(), 3u);
    EXPECT_GT(host.costs[5], 1000.0f) << "the house burns oil at Kuujjuaq's price";
    for (const QString& total : totals) EXPECT_EQ(total, QString::number(double(host.costs[5]), 'f', 2));
}

// The keys a person presses under Xvfb (README): Ctrl+O opens the sample
// house, Alt+C calculates, Ctrl+S saves, Ctrl+R shows the technical report;
// in French the calculation shows the French result dialog.
TEST_F(EndToEnd, CalculateSaveViewTheReportAndCalculateInFrench) {
    ASSERT_TRUE(start());
    app->answers = {folder / "USER/SAMPLE.HDF"};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
    DialogDriver driver;
    QString total;
    driver.whenOpens(lumiva::kResultTemplate, [&total](ui::Dialog& d) {
        total = d.controlText(1605);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_EQ(total, QString::number(double(RAWDAT.GenDat(77)), 'f', 1));
    ASSERT_TRUE(app->frame()->runCommand(57603));
    EXPECT_FALSE(house->isModified());

    ASSERT_TRUE(app->frame()->runCommand(lumiva::kTechReportViewKey));
    std::vector<lumiva::CUserDoc*> reports;
    for (ui::Document* d : app->documents())
        if (auto* r = dynamic_cast<lumiva::CUserDoc*>(d)) reports.push_back(r);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GT(reports[0]->text.count(QChar('\n')), 50) << "the whole house report";
    EXPECT_FALSE(reports[0]->printAllowed());

    // The report's window offers no Preferences: the house's window again.
    EXPECT_FALSE(ui::commandState(app->frame()->route(), lumiva::kPreferences).enabled);
    QMdiArea* area = app->frame()->mdiArea();
    for (QMdiSubWindow* w : area->subWindowList())
        if (w->isAncestorOf(house->views().front())) area->setActiveSubWindow(w);
    driver.whenOpens(lumiva::kPreferencesTemplate, [](ui::Dialog& d) {
        d.controlAs<QListWidget>(1033)->setCurrentRow(1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kPreferences));
    // The fuel-cost file the calculation loaded (the core keeps its path
    // upper-cased) shows in the tree as the file on disk is spelled.
    auto* tree = dynamic_cast<lumiva::COvtTreV*>(house->views().front());
    ASSERT_NE(tree, nullptr);
    const QString fuelLine = tree->item(lumiva::TreeNode::FuelCostLibraryNode)->text(0);
    const QString fuelPrefix = QStringLiteral("Bibliothèque des coûts en carburant : ");
    ASSERT_TRUE(fuelLine.startsWith(fuelPrefix)) << fuelLine.toStdString();
    const QString fuelPath = fuelLine.mid(fuelPrefix.size());
    EXPECT_TRUE(std::filesystem::is_regular_file(fuelPath.toStdString())) << fuelPath.toStdString();
    EXPECT_FALSE(fuelPath.contains(QChar('\\'))) << fuelPath.toStdString();
    QString caption;
    driver.whenOpens(kFrenchResultTemplate, [&caption](ui::Dialog& d) {
        caption = d.windowTitle();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
    EXPECT_EQ(caption, "Résultat du calcul");
    finish();

    // The saved file holds the results the plain host calculates for it.
    const std::filesystem::path saved = folder / "USER/SAMPLE.HDF";
    const std::array<float, 7> host = hostResults(saved);
    ASSERT_TRUE(lumiva::storePath(FILNAM.HFILE1, saved));
    int32_t loaded = 0;
    HSEHND(HSEHND_LOAD, loaded);
    ASSERT_EQ(loaded, 1);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_NEAR(RAWDAT.GenDat(71 + k), host[k], 0.06f) << "GenDat(" << 71 + k << ")";
    EXPECT_GT(host[6], 0.0f);
}

// The sub-window that holds the document's view.
QMdiSubWindow* frameOf(QMdiArea* area, ui::Document& document) {
    for (QMdiSubWindow* w : area->subWindowList())
        if (w->isAncestorOf(document.views().front())) return w;
    return nullptr;
}

// Ctrl+R over a maximised house window: the report's window opens at its
// kept size (most of the client area at first, as a new window), titled by
// its house, the house's window comes back to its own size, and closing the
// report keeps its placement but leaves the recent files alone.
TEST_F(EndToEnd, TheReportWindowIsTitledByItsHouseAndKeepsItsPlacement) {
    for (const bool french : {false, true}) {
        folder.write("Lumiva.INI", std::string("[General]\r\nLanguage=") + (french ? "FRN" : "ENU") +
                                       "\r\n[DeskTop]\r\nMainWindowShow=1\r\nMainWindowCW=1100\r\n"
                                       "MainWindowCH=800\r\n");
        ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
        app->frame()->show();
        lumiva::COVTWINDoc* house = lumiva::houseDocuments().front();
        QMdiArea* area = app->frame()->mdiArea();
        QMdiSubWindow* houseFrame = frameOf(area, *house);
        ASSERT_NE(houseFrame, nullptr);
        houseFrame->showMaximized();

        ASSERT_TRUE(app->frame()->runCommand(lumiva::kTechReportViewKey));
        lumiva::CUserDoc* report = nullptr;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<lumiva::CUserDoc*>(d)) report = r;
        ASSERT_NE(report, nullptr);
        QMdiSubWindow* reportFrame = frameOf(area, *report);
        ASSERT_NE(reportFrame, nullptr);
        EXPECT_EQ(reportFrame->windowTitle(), house->title());
        const QSize mostOfTheArea = area->viewport()->size() * 0.8;
        EXPECT_EQ(reportFrame->size(), mostOfTheArea) << "a new report frame";
        EXPECT_FALSE(houseFrame->isMaximized());
        EXPECT_EQ(houseFrame->size(), mostOfTheArea) << "the house frame's own size, as it opened";
        app->frame()->showDocumentTitle();  // as the next idle turn does
        EXPECT_EQ(app->frame()->windowTitle(), QStringLiteral("Lumiva - ") + house->title());
        saveScreenshot(app->frame(), french ? QStringLiteral("lumiva-report-window-fr")
                                            : QStringLiteral("lumiva-report-window-en"));
        reportFrame->resize(640, 480);
        reportFrame->close();
        QCoreApplication::processEvents();
        finish();
        EXPECT_NE(ini().find("UserWindowCW=640"), std::string::npos) << ini();
        EXPECT_NE(ini().find("UserWindowCH=480"), std::string::npos);
        EXPECT_EQ(ini().find("Browse"), std::string::npos) << "reports stay off the recent files\n" << ini();
        EXPECT_EQ(ini().find("BROWSE"), std::string::npos) << ini();
    }
}

// A printed technical report of several pages: every page after the first
// starts with the report's first line numbered as that page.
TEST_F(EndToEnd, APrintedTechnicalReportNumbersItsPages) {
    const std::filesystem::path pdf = folder / "report.pdf";
    lumiva::setReportPrinterChoice([&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
    ASSERT_TRUE(start({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}));
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kTechReportPrint));
    lumiva::setReportPrinterChoice(nullptr);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    ASSERT_GE(pages.size(), 5) << "a report of five pages at least";
    for (qsizetype page = 1; page < pages.size(); ++page) {
        // Below the title of the report's window, the report's own heading.
        const QStringList lines = pages[page].trimmed().split(QChar('\n'), Qt::SkipEmptyParts);
        ASSERT_GE(lines.size(), 2) << "page " << page + 1;
        EXPECT_EQ(lines[0].trimmed(), QStringLiteral("SAMPLE.HDF")) << "page " << page + 1;
        EXPECT_TRUE(lines[1].contains(QRegularExpression(QStringLiteral("Page\\s+%1$").arg(page + 1))))
            << "page " << page + 1 << ": " << lines[1].toStdString();
    }
}

// A house file named on the command line that is not there: the program
// says so, naming it, and ends with a failure status.
TEST_F(EndToEnd, AMissingHouseFileIsNamedAndTheStartFails) {
    const std::filesystem::path missing = folder / "USER/MISSING.HDF";
    app = std::make_unique<TestLumiva>(folder / "Lumiva", QStringList{QString::fromStdString(missing.string())});
    EXPECT_EQ(app->run(), ui::Application::kStartFailedStatus);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(missing.string()), std::string::npos) << boxes.shown()[0].text;
    EXPECT_NE(boxes.shown()[0].text.find("cannot be found"), std::string::npos) << boxes.shown()[0].text;
    app->closeAllDocuments(true);
    app.reset();
}

// A damaged house file (cut short) named on the command line: the core's
// refusal, true whether or not a house was open before, and no boxes about
// the regions of a house that is not opened.
TEST_F(EndToEnd, ADamagedHouseIsRefusedWithoutRegionBoxes) {
    const std::filesystem::path damaged = folder / "USER/DAMAGED.HDF";
    std::filesystem::copy_file(folder / "USER/SAMPLE.HDF", damaged);
    std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2);
    // As in a fresh program: the provinces name no region yet.
    QEM001.QemOpt(149) = 0;
    QEM001.QemOpt(150) = 0;
    EXPECT_FALSE(start({QString::fromStdString(damaged.string())}));
    std::string shown;
    for (const ShownBox& box : boxes.shown()) shown += box.text + "\n";
    EXPECT_EQ(shown.find("Region used"), std::string::npos) << shown;
    EXPECT_NE(shown.find("It has not been opened."), std::string::npos) << shown;
    EXPECT_EQ(shown.find("has not changed"), std::string::npos) << shown;
}

}  // namespace
}  // namespace ovt::testing
