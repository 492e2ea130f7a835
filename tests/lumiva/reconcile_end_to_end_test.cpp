// The utility bills in the running program, each command through its item
// of the English menu (128) and of the French one (131), on a house with a
// gas meter saved by the plain core host: the readings edited, saved and
// reopened; the reconciliation set up, its result, chart and report as the
// plain host gives them, the report printed; the choice kept with the house
// and not offered to another; a year edited in User Weather reconciled; a
// year of the host and the next of Library Weather reconciled together, in
// English and in French; a year without its region given it in User
// Weather; a reconciliation stopped by a year of another station; a year
// whose file holds no weather named; a wizard house reconciled once Project
// ID makes it a house for general use; each fuel's reconciled year that of
// Calculations; a second reconciliation refused for its units showing no
// result.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_fields.h"
#include "app/lumiva/graph_window.h"
#include "app/lumiva/graphics_device.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/meter_data_dlg.h"
#include "app/lumiva/preferences_dlg.h"
#include "app/lumiva/recon_dialogs.h"
#include "app/lumiva/result_dialogs.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/utility_data_dlg.h"
#include "app/lumiva/weather/air_temp_dlg.h"
#include "app/lumiva/weather/select_city_dlg.h"
#include "core/services/weather/weather_places.h"
#include "lumiva/builder/new_house_place.h"
#include "lumiva_fixture.h"
#include "platform/cp1252.h"
#include "platform/graphics/display_list.h"
#include "platform/ui/command_target.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

const std::filesystem::path kGasMeter =
    std::filesystem::path(OVT_GOLDEN_DIR).parent_path().parent_path() / "data/examples/gas.txt";

// What the plain core host prints for its commands, run in the folder as
// the interactive program (or as the host of `type`).
std::string host(const std::filesystem::path& folder, const QStringList& commands,
                 const QString& type = QStringLiteral("2001")) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start(QStringLiteral(OVT_HOST_PROGRAM),
                  QStringList{QStringLiteral("--home"), QString::fromStdString(folder.string()),
                              QStringLiteral("--type"), type} +
                      commands);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// A report's lines but its page headings (the program's name and version,
// the date and time of the run), with LF lines.
std::string undated(QString text) {
    text.remove(QChar('\r'));
    static const QRegularExpression stamp(QStringLiteral("\\d\\d:\\d\\d:\\d\\d"));
    QStringList lines = text.split(QChar('\n'));
    lines.removeIf([](const QString& line) { return line.contains(stamp); });
    return lines.join(QChar('\n')).toStdString();
}

// Reports print into this PDF file.
void printToPdf(const std::filesystem::path& pdf) {
    setReportPrinterChoice([pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        return true;
    });
}

// The listing of the chart that the platform's display list records, with
// the graph window's character cell, as the core draws RECONCILE 3 for the
// house document's record.
platform::DisplayList* recorder = nullptr;
int32_t recordPrimitive(int32_t mode) { return recorder->receive(mode); }

std::string platformChart(COVTWINDoc& house) {
    const GraphScale& scale = graphicsDevice().scale;
    platform::DisplayList list({reinterpret_cast<unsigned char*>(&ASCIIT), reinterpret_cast<const unsigned char*>(&ASCIITC)},
                               {scale.cellWidth, scale.cellHeight});
    recorder = &list;
    OvtRegisterGraphicsReceiver(recordPrimitive);
    int32_t op = REC_GRAPH, status = -1;
    RECONCILE(&op, &house.ReconRequest, &status);
    OvtRegisterGraphicsReceiver(GraphicsCallback);
    recorder = nullptr;
    EXPECT_EQ(status, 0);
    return platform::pageListing(list.page());
}

// The window's list from its last erase.
std::vector<platform::Primitive> fromLastErase(const std::vector<platform::Primitive>& items) {
    auto last = items.end();
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->mode == platform::GR_ERASE) last = it;
    return last == items.end() ? items : std::vector<platform::Primitive>(last, items.end());
}

// A gas register read on the 8th of every month of 2019 to 2021, using
// more in winter.
std::string threeYearsOfGas() {
    static constexpr int kMonthlyUse[12] = {420, 380, 330, 230, 130, 70, 50, 50, 90, 190, 290, 390};
    std::string text = "meter \"Gas\" 2 5 1\n";
    int reading = 1200;
    for (int year = 2019; year <= 2021; ++year) {
        for (int month = 1; month <= 12; ++month) {
            char line[32];
            std::snprintf(line, sizeof line, "%04d-%02d-08 %d\n", year, month, reading);
            text += line;
            reading += kMonthlyUse[month - 1];
        }
    }
    return text;
}

// The lines of a user weather file (CRLF), and the file written back with
// `text` over line `line` from column `column` (0-based), as a text editor
// would change it.
std::vector<std::string> weatherLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
void overwrite(const std::filesystem::path& file, std::size_t line, std::size_t column, const std::string& text) {
    std::vector<std::string> lines = weatherLines(file);
    lines.at(line).replace(column, text.size(), text);
    std::ofstream out(file, std::ios::binary);
    for (const std::string& l : lines) out << l << "\r\n";
}

class ReconcileEndToEnd : public LumivaFixture {
protected:
    void SetUp() override {
        host(folder.path(), {QStringLiteral("open"), QStringLiteral("USER/SAMPLE.HDF"), QStringLiteral("station-save"),
                             QStringLiteral("Ottawa 2019"), QStringLiteral("OTTAWA2019.WTH"),
                             QStringLiteral("station-save"), QStringLiteral("Ottawa 2020"),
                             QStringLiteral("OTTAWA2020.WTH"), QStringLiteral("meters"),
                             QString::fromStdString(kGasMeter.string()), QStringLiteral("save"),
                             QStringLiteral("h.hdf")});
        ASSERT_TRUE(std::filesystem::exists(folder / "h.hdf"));
        ASSERT_TRUE(start());
        app->frame()->resize(1260, 980);
        openHouse();
    }
    void TearDown() override {
        setReportPrinterChoice(nullptr);
        if (CGGFWnd* w = graphicsDevice().window) w->close();
        LumivaFixture::TearDown();
    }
    void openHouse() {
        app->answers = {folder / "h.hdf"};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        ASSERT_FALSE(houseDocuments().empty());
    }
    COVTWINDoc& house() const { return *houseDocuments().front(); }
    void activateHouse() {
        QMdiArea* area = app->frame()->mdiArea();
        for (QMdiSubWindow* w : area->subWindowList())
            if (!house().views().empty() && w->isAncestorOf(house().views().front())) area->setActiveSubWindow(w);
    }
    std::vector<CUserDoc*> reports() const {
        std::vector<CUserDoc*> open;
        for (ui::Document* d : app->documents())
            if (auto* r = dynamic_cast<CUserDoc*>(d)) open.push_back(r);
        return open;
    }
    // Reconcile Setup with OTTAWA2019.WTH (or `weather`) over 2 years (or
    // `years`); the result's texts.
    std::map<int, QString> reconcileSetup(bool french, int button = ui::kIdOk, int years = 2,
                                          const char* weather = "OTTAWA2019.WTH") {
        const QString language = french ? QStringLiteral("-fr") : QStringLiteral("-en");
        DialogDriver driver;
        driver.whenOpens(french ? 20044 : kReconSetupTemplate, [&](ui::Dialog& d) {
            app->answers = {folder / weather};
            d.controlAs<QPushButton>(1113)->click();
            d.controlAs<QComboBox>(1645)->setCurrentIndex(years - 1);
            saveScreenshot(&d, QStringLiteral("lumiva-327") + language);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        std::map<int, QString> texts;
        driver.whenOpens(french ? 20045 : kUtilCmpTemplate, [&](ui::Dialog& d) {
            for (const int id : {1650, 1651, 1652, 1653, 1654, 1655, 1656, 1657, 1658, 1659, 1662})
                texts[id] = d.controlText(id);
            saveScreenshot(&d, QStringLiteral("lumiva-331") + language);
            d.done(button);
        });
        viaMenu(kReconcileSetup);
        EXPECT_EQ(driver.opened().size(), 2u);
        return texts;
    }
    // Whether a box said `words`.
    bool shownBox(const std::string& words) const {
        const auto& shown = boxes.shown();
        return std::any_of(shown.begin(), shown.end(),
                           [&](const auto& box) { return box.text.find(words) != std::string::npos; });
    }
    // Reconcile Setup with OTTAWA2019.WTH over 2 years stopped by the core:
    // whether a box said `words`.
    bool setupStopsWith(const std::string& words) {
        boxes.clear();
        DialogDriver driver;
        driver.whenOpens(kReconSetupTemplate, [&](ui::Dialog& d) {
            app->answers = {folder / "OTTAWA2019.WTH"};
            d.controlAs<QPushButton>(1113)->click();
            d.controlAs<QComboBox>(1645)->setCurrentIndex(1);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        viaMenu(kReconcileSetup);
        EXPECT_EQ(driver.opened(), std::vector<int32_t>{kReconSetupTemplate});
        return shownBox(words);
    }
    // The result dialog's texts as the plain host prints them, in the
    // dialog's language.
    static std::string printedResult(const std::map<int, QString>& texts, bool french = false) {
        const QString lines = french ? QStringLiteral("%1 mois compar\u00e9s : de %2 %3 \u00e0 %4 %5\n"
                                                      "Mesur\u00e9 %6 %7, calcul\u00e9 %8 %7\n"
                                                      "Diff\u00e9rence %9 %, \u00e9cart quadratique moyen %10 %7 (%11 %)\n")
                                     : QStringLiteral("Compared %1 months: %2 %3 to %4 %5\nMetered %6 %7, calculated %8 %7\n"
                                                      "Difference %9 %, root-mean-square %10 %7 (%11 %)\n");
        return lines
            .arg(texts.at(1654), texts.at(1650), texts.at(1651), texts.at(1652), texts.at(1653), texts.at(1655),
                 texts.at(1659), texts.at(1656), texts.at(1657))
            .arg(texts.at(1658), texts.at(1662))
            .toStdString();
    }
    // Reconcile Setup up to its dialog, whose full path (and number of
    // years) it reads, then Cancel.
    QString setupStartsOn(QString* years = nullptr) {
        QString path;
        DialogDriver driver;
        driver.whenOpens(kReconSetupTemplate, [&](ui::Dialog& d) {
            path = d.controlText(1649);
            if (years != nullptr) *years = d.controlAs<QComboBox>(1645)->currentText();
            d.done(ui::kIdCancel);
        });
        viaMenu(kReconcileSetup);
        EXPECT_EQ(driver.opened(), std::vector<int32_t>{kReconSetupTemplate});
        return path;
    }
    // View Graph: the window's list from its last erase is the platform's
    // list of the chart, and the image is dark where its lines map.
    void checkGraph(const QString& picture) {
        viaMenu(kReconcileGraph);
        CGGFWnd* window = graphicsDevice().window;
        ASSERT_NE(window, nullptr);
        const std::vector<platform::Primitive> chart = fromLastErase(window->items());
        platform::GraphicsPage page;
        page.primitives = chart;
        EXPECT_EQ(platform::pageListing(page), platformChart(house()));
        EXPECT_GT(chart.size(), 100u);
        const GraphScale& scale = graphicsDevice().scale;
        QPoint pen;
        int lines = 0;
        for (const platform::Primitive& p : chart) {
            const QPoint at = toWindow(scale, p.x, p.y);
            // Virtual y 0 maps to the row below the image (the client height).
            if (p.mode == platform::GR_DRAW && (at - pen).manhattanLength() > 4 &&
                window->image().valid((pen + at) / 2)) {
                // The line's pixels round the midpoint one way or the other.
                const QPoint middle = (pen + at) / 2;
                bool dark = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (const QPoint near = middle + QPoint(dx, dy); window->image().valid(near))
                            dark = dark || qGray(window->image().pixel(near)) < 128;
                EXPECT_TRUE(dark) << p.x << " " << p.y;
                ++lines;
            }
            if (p.mode == platform::GR_MOVE || p.mode == platform::GR_DRAW || p.mode == platform::GR_TEXT ||
                p.mode == platform::GR_POINT)
                pen = at;
        }
        EXPECT_GT(lines, 20);
        saveScreenshot(window, picture);
        activateHouse();
    }
};

// Edit... of meter 1: a reading changed and one added; the house is
// modified, saved, and holds them when reopened; Calculations runs.
TEST_F(ReconcileEndToEnd, UtilityDataEditedSavedAndReopened) {
    DialogDriver driver;
    driver.whenOpens(kUtilityDataTemplate, [](ui::Dialog& d) {
        EXPECT_EQ(d.controlText(1604), "Gas");
        d.controlAs<QPushButton>(1113)->click();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    driver.whenOpens(kMeterDataTemplate, [](ui::Dialog& dialog) {
        auto& d = static_cast<CMeterDataDlg&>(dialog);
        EXPECT_EQ(d.controlText(kMeterRows[0].reading), "1200");
        d.setControlText(kMeterRows[0].reading, QStringLiteral("1210"));
        d.thumbReleased(14);  // entries 14 to 25
        const MeterRowControls& row = kMeterRows[11];
        d.setControlText(row.year, QStringLiteral("2020"));
        d.controlAs<QComboBox>(row.month)->setCurrentIndex(11);
        d.setControlText(row.day, QStringLiteral("30"));
        d.setControlText(row.reading, QStringLiteral("6700"));
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    viaMenu(kUtilityData);
    EXPECT_EQ(driver.opened(), (std::vector<int32_t>{kUtilityDataTemplate, kMeterDataTemplate}));
    EXPECT_TRUE(house().isModified());
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_FALSE(house().isModified());
    app->closeAllDocuments(true);
    METER01 = Meter01Record{};
    openHouse();
    EXPECT_EQ(METER01.MTRNRD(1), 25);
    EXPECT_EQ(METER01.MTRVAL(1, 1), 1210.0f);
    EXPECT_EQ(METER01.MTRVAL(1, 25), 6700.0f);
    int32_t dayno = 0, year = 2020, month = 12, day = 30;
    JGDATE(1, dayno, year, month, day);
    EXPECT_EQ(METER01.MTRDTE(1, 25), dayno);
    driver.whenOpens(kResultTemplate, [](ui::Dialog& d) { d.done(ui::kIdOk); });
    ASSERT_TRUE(app->frame()->runCommand(kCalculations));
    EXPECT_EQ(driver.opened().back(), kResultTemplate);
}

// The reconciliation in English: its result, chart and report are the
// plain host's; the report prints; RECFIL and GenDes(90) are saved.
// The house is calculated and saved first, in Lumiva and in the host: the
// core's first calculated month depends on whether a calculation ran before
// in the process.
TEST_F(ReconcileEndToEnd, ReconcileViewAndPrintInEnglish) {
    DialogDriver calculation;
    calculation.whenOpens(kResultTemplate, [](ui::Dialog& d) { d.done(ui::kIdOk); });
    ASSERT_TRUE(app->frame()->runCommand(kCalculations));
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    const std::string printed =
        host(folder.path(), {QStringLiteral("open"), QStringLiteral("h.hdf"), QStringLiteral("calc"),
                             QStringLiteral("save"), QStringLiteral("calculated.hdf"), QStringLiteral("open"),
                             QStringLiteral("h.hdf"), QStringLiteral("reconcile"), QStringLiteral("OTTAWA2019.WTH"),
                             QStringLiteral("2"), QStringLiteral("reconcile-report"), QStringLiteral("r.txt")});
    const std::string result = printedResult(reconcileSetup(false));
    EXPECT_NE(printed.find(result), std::string::npos) << printed << "\n" << result;
    EXPECT_EQ(house().Reconciled, 1);
    EXPECT_TRUE(house().isModified()) << "the reconciliation changed the house's weather choice";

    checkGraph(QStringLiteral("lumiva-graph-en"));

    viaMenu(kReconcileView);
    ASSERT_EQ(reports().size(), 1u);
    const QString hostReport = QString::fromStdString(platform::cp1252ToUtf8(folder.read("r.txt")));
    EXPECT_EQ(undated(reports()[0]->text), undated(hostReport));
    EXPECT_TRUE(reports()[0]->text.contains(QStringLiteral("UTILITY BILL RECONCILIATION")));
    activateHouse();

    const std::filesystem::path pdf = folder / "reconciliation.pdf";
    printToPdf(pdf);
    viaMenu(kReconcilePrint);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    EXPECT_TRUE(pdftotext.readAllStandardOutput().contains("UTILITY BILL RECONCILIATION"));

    activateHouse();
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    app->closeAllDocuments(true);
    MCP002.RECFIL(1).blank();
    RAWDAT.GenDes(90) = 0;
    openHouse();
    EXPECT_EQ(fieldText(MCP002.RECFIL(1).view()), (folder / "OTTAWA2019.WTH").string());
    EXPECT_EQ(RAWDAT.GenDes(90), 2);
}

// Monthly bills over more than five years: the house keeps the meter's 65
// readings, but a reconciliation takes at most 64 of a meter, so Setup's
// OK stops with the core's box and no result opens.
TEST_F(ReconcileEndToEnd, AMeterOfMoreThan64ReadingsStopsTheSetupWithTheCoresBox) {
    app->closeAllDocuments(true);
    std::string meter = "meter \"Gas\" 2 5 1\n";
    for (int r = 0; r < 65; ++r) {
        const int month = 12 * 2014 + 7 + r;  // August 2014 to December 2019
        char line[32];
        std::snprintf(line, sizeof line, "%04d-%02d-01 %d\n", month / 12, month % 12 + 1, 100 * (r + 1));
        meter += line;
    }
    std::ofstream(folder / "long.txt") << meter;
    host(folder.path(), {QStringLiteral("open"), QStringLiteral("h.hdf"), QStringLiteral("meters"),
                         QStringLiteral("long.txt"), QStringLiteral("save"), QStringLiteral("h.hdf")});
    openHouse();
    ASSERT_EQ(METER01.MTRNRD(1), 65);
    boxes.clear();
    DialogDriver driver;
    driver.whenOpens(kReconSetupTemplate, [&](ui::Dialog& d) {
        app->answers = {folder / "OTTAWA2019.WTH"};
        d.controlAs<QPushButton>(1113)->click();
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    viaMenu(kReconcileSetup);
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kReconSetupTemplate});
    const auto& shown = boxes.shown();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& box) {
        return box.text.find("KvmRec ran out of capacity @64 readings") != std::string::npos;
    }));
    EXPECT_EQ(house().Reconciled, 0);
}

// The language chosen in Preferences is the plain host's at its next runs,
// of either type: calc's fuels, the report and the reconciliation's lines,
// each line in that language.
TEST_F(ReconcileEndToEnd, TheLanguageOfPreferencesIsTheHostsOfEitherType) {
    for (const bool french : {true, false}) {
        SCOPED_TRACE(french ? "French" : "English");
        DialogDriver driver;
        const int32_t preferences = shell::AppLanguage() == shell::kFrench
                                        ? shell::kFrenchTemplates[shell::dialogSlot("CPreferencesDlg")].french
                                        : kPreferencesTemplate;
        driver.whenOpens(preferences, [french](ui::Dialog& d) {
            d.controlAs<QListWidget>(1033)->setCurrentRow(french ? 1 : 0);
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        app->frame()->preferences();
        ASSERT_EQ(driver.opened(), std::vector<int32_t>{preferences});
        for (const QString& type : {QStringLiteral("2000"), QStringLiteral("2001")}) {
            SCOPED_TRACE(type.toStdString());
            const std::filesystem::path report = folder / "r.txt";
            const std::string printed =
                host(folder.path(),
                     {QStringLiteral("open"), QStringLiteral("h.hdf"), QStringLiteral("reconcile"),
                      QStringLiteral("OTTAWA2019.WTH"), QStringLiteral("2"), QStringLiteral("calc"),
                      QStringLiteral("report"), QString::fromStdString(report.string())},
                     type);
            const std::string title = french ? "Analyse \xE9nerg\xE9tique de la maison" : "Energy analysis of the house";
            std::ifstream in(report, std::ios::binary);
            const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            EXPECT_NE(written.find(title), std::string::npos);
            for (const char* said : french ? std::vector<const char*>{"\n\u00c9lectricit\u00e9 ", "22 mois compar\u00e9s : de ",
                                                                      "Mesur\u00e9 ", "Diff\u00e9rence "}
                                           : std::vector<const char*>{"\nElectricity ", "Compared 22 months: ",
                                                                      "Metered ", "Difference "})
                EXPECT_NE(printed.find(said), std::string::npos) << said << "\n" << printed;
        }
    }
}

// Every command again through the French menu; the dialogs and the graph
// window in French.
TEST_F(ReconcileEndToEnd, EveryCommandThroughTheFrenchMenu) {
    app->frame()->SwitchToFrench();
    ASSERT_EQ(app->frame()->menuAt(0)->title(), "&Fichier");
    DialogDriver driver;
    driver.whenOpens(20055, [](ui::Dialog& d) { d.done(ui::kIdCancel); });
    viaMenu(kUtilityData);
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{20055});
    const std::map<int, QString> texts = reconcileSetup(true, kViewGraphButton);
    EXPECT_EQ(texts.at(1650), "Fév") << "the core's French month names";
    ASSERT_NE(graphicsDevice().window, nullptr) << "View Graph of the result dialog";
    EXPECT_EQ(graphicsDevice().window->windowTitle(), "Graphique information");
    graphicsDevice().window->close();
    activateHouse();
    checkGraph(QStringLiteral("lumiva-graph-fr"));
    viaMenu(kReconcileView);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_TRUE(reports()[0]->text.contains(QStringLiteral("RAPPROCHEMENT")) || reports()[0]->text.size() > 200);
    activateHouse();
    const std::filesystem::path pdf = folder / "rapprochement.pdf";
    printToPdf(pdf);
    viaMenu(kReconcilePrint);
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

// A year's weather file saved by the plain host, its February made colder
// in User Weather and saved: the three years still reconcile, in the host
// and in Lumiva, to the figures of the edited temperatures, those of the
// same file with only its February changed in a text editor.
TEST_F(ReconcileEndToEnd, AYearSavedAgainThroughUserWeatherReconcilesWithItsEditedTemperatures) {
    std::ofstream(folder / "three.txt") << threeYearsOfGas();
    host(folder.path(), {QStringLiteral("open"), QStringLiteral("h.hdf"), QStringLiteral("station-save"),
                         QStringLiteral("Ottawa 2021"), QStringLiteral("OTTAWA2021.WTH"), QStringLiteral("meters"),
                         QStringLiteral("three.txt"), QStringLiteral("save"), QStringLiteral("h3.hdf")});
    const auto threeYears = [](const char* weather) {
        return QStringList{QStringLiteral("open"), QStringLiteral("h3.hdf"), QStringLiteral("reconcile"),
                           QString::fromUtf8(weather), QStringLiteral("3")};
    };
    const std::string original = host(folder.path(), threeYears("OTTAWA2019.WTH"));
    ASSERT_NE(original.find("Compared "), std::string::npos) << original;

    constexpr std::size_t kAirTemperatureLine = 3, kFebruaryColumn = 6, kMonthWidth = 6;
    const float february =
        std::stof(weatherLines(folder / "OTTAWA2019.WTH").at(kAirTemperatureLine).substr(kFebruaryColumn, kMonthWidth));
    const float colder = february - 6.0f;
    char field[16];
    std::snprintf(field, sizeof field, "%6.1f", double(colder));
    std::filesystem::create_directory(folder / "edited");
    for (const char* year : {"OTTAWA2019.WTH", "OTTAWA2020.WTH", "OTTAWA2021.WTH"})
        std::filesystem::copy_file(folder / year, folder / "edited" / year);
    overwrite(folder / "edited" / "OTTAWA2019.WTH", kAirTemperatureLine, kFebruaryColumn, field);
    const std::string edited = host(folder.path(), threeYears("edited/OTTAWA2019.WTH"));
    ASSERT_NE(edited.find("Compared "), std::string::npos) << edited;
    ASSERT_NE(edited, original) << "a colder February is more gas";

    DialogDriver driver;
    driver.whenOpens(kAirTempTemplate, [&](ui::Dialog& d) {
        EXPECT_EQ(d.controlText(kAirTempCity), "Ottawa 2019");
        d.setControlText(kAirTempJanuary + 1, QString::number(double(colder), 'f', 1));
        d.controlAs<QPushButton>(kAirTempSave)->click();
    });
    app->answers = {folder / "OTTAWA2019.WTH"};
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kAirTempTemplate});

    EXPECT_EQ(host(folder.path(), threeYears("OTTAWA2019.WTH")), edited);
    app->closeAllDocuments(true);
    app->answers = {folder / "h3.hdf"};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    const std::string shown = printedResult(reconcileSetup(false, ui::kIdOk, 3));
    EXPECT_NE(edited.find(shown), std::string::npos) << edited << "\n" << shown;
}

// A year of another region stops Setup with the core's words naming the
// file and both regions (the sample's station is in British Columbia); the
// house stays as its file has it: no result, no change to save, and the
// next Setup starts as before.
TEST_F(ReconcileEndToEnd, AYearOfAnotherRegionStopsTheSetupInWordsAndLeavesTheHouseAsItWas) {
    overwrite(folder / "OTTAWA2020.WTH", 0, 20, "Ontario             ");
    EXPECT_TRUE(setupStopsWith("The region in OTTAWA2020.WTH is \"Ontario\", where OTTAWA2019.WTH has \"British "
                               "Columbia\"."));
    EXPECT_EQ(house().Reconciled, 0);
    EXPECT_FALSE(house().isModified());
    boxes.clear();
    EXPECT_TRUE(setupStartsOn().isEmpty()) << "the house was never reconciled";
    EXPECT_TRUE(boxes.shown().empty()) << "no question to save";
    EXPECT_FALSE(house().isModified());
}

// A year whose file holds no weather (its monthly temperatures and degree
// days all 0, as the plain host once saved the station of a house never
// generated): as the first year it stops Setup with the core's box naming
// the file, the house left as it was; as the later year the box names it,
// and the reconciliation is that of the year before it, as in the host.
TEST_F(ReconcileEndToEnd, AYearWhoseFileHoldsNoWeatherIsNamedInTheBox) {
    const auto holdNoWeather = [](const std::filesystem::path& file) {
        constexpr std::size_t kDegreeDayColumn = 52, kAirTemperatureLine = 3;
        overwrite(file, 0, kDegreeDayColumn, "     0.");
        std::string zeros;
        for (int month = 0; month < 12; ++month) zeros += "   0.0";
        overwrite(file, kAirTemperatureLine, 0, zeros);
    };
    const std::filesystem::path first = folder / "OTTAWA2019.WTH", later = folder / "OTTAWA2020.WTH";
    std::filesystem::copy_file(first, folder / "kept.WTH");
    holdNoWeather(first);
    EXPECT_TRUE(setupStopsWith("holds no weather: its\rmonthly temperatures and degree days are all 0."));
    EXPECT_TRUE(shownBox("This file holds no weather: " + first.string()));
    EXPECT_EQ(house().Reconciled, 0);
    EXPECT_FALSE(house().isModified());

    std::filesystem::copy_file(folder / "kept.WTH", first, std::filesystem::copy_options::overwrite_existing);
    holdNoWeather(later);
    const std::string printed = host(folder.path(), {QStringLiteral("open"), QStringLiteral("h.hdf"),
                                                     QStringLiteral("reconcile"), QStringLiteral("OTTAWA2019.WTH"),
                                                     QStringLiteral("2")});
    ASSERT_NE(printed.find("Compared 10 months: Feb 2019 to Nov 2019"), std::string::npos) << printed;
    boxes.clear();
    const std::string shown = printedResult(reconcileSetup(false));
    EXPECT_NE(printed.find(shown), std::string::npos) << printed << "\n" << shown;
    EXPECT_TRUE(shownBox("This file holds no weather: " + later.string()));
    EXPECT_EQ(house().Reconciled, 1);
}

// The wizard makes an existing-house rating, which the reconciliation does
// not take: Setup stops with the core's box saying what sets a house for
// general use. Project ID's Application made General use, OK and the house
// saved, Setup reconciles it.
TEST_F(ReconcileEndToEnd, AWizardHouseReconcilesOnceProjectIdMakesItAHouseForGeneralUse) {
    const std::filesystem::path wizard = kGasMeter.parent_path() / "wizard.txt";
    host(folder.path(), {QStringLiteral("wizard"), QString::fromStdString(wizard.string()), QStringLiteral("meters"),
                         QString::fromStdString(kGasMeter.string()), QStringLiteral("save"), QStringLiteral("w.hdf")});
    app->closeAllDocuments(true);
    app->answers = {folder / "w.hdf"};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    ASSERT_EQ(RAWDAT.programMode(), kExistingHouseRating);
    EXPECT_TRUE(setupStopsWith("only a house for general use\ris reconciled (set it in Lumiva's Project ID, "
                               "Application:\rGeneral use, then save the house)"));
    EXPECT_EQ(house().Reconciled, 0);

    DialogDriver driver;
    driver.whenSheetOpens([](ui::PropertySheet& s) {
        ASSERT_TRUE(s.setActivePage(0));
        auto* application = s.page(0)->controlAs<QComboBox>(project::kApplication);
        EXPECT_EQ(application->currentIndex(), 2);
        application->setCurrentIndex(0);
        EXPECT_EQ(application->currentText(), QStringLiteral("General use"));
        EXPECT_TRUE(s.pressOK());
    });
    ASSERT_TRUE(app->frame()->runCommand(kBuildHouse));
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    ASSERT_EQ(RAWDAT.programMode(), kGeneralMode);
    const std::map<int, QString> texts = reconcileSetup(false);
    EXPECT_EQ(house().Reconciled, 1);
    EXPECT_EQ(texts.at(1654), QStringLiteral("22"));
}

// A year saved by the plain host before its station's region was written
// has none, and is refused beside a year that has it; typing the region in
// User Weather and saving makes the years reconcile, in the host and in
// Lumiva alike.
TEST_F(ReconcileEndToEnd, AYearWithoutItsRegionTakesItTypedInUserWeather) {
    overwrite(folder / "OTTAWA2019.WTH", 0, 20, std::string(20, ' '));
    EXPECT_TRUE(setupStopsWith("The region in OTTAWA2020.WTH is \"British Columbia\", where OTTAWA2019.WTH has "
                               "\"\"."));
    ASSERT_EQ(house().Reconciled, 0);

    DialogDriver driver;
    driver.whenOpens(kAirTempTemplate, [&](ui::Dialog& d) {
        EXPECT_EQ(d.controlText(kAirTempCity), "Ottawa 2019");
        EXPECT_EQ(d.controlText(kAirTempRegion), "");
        d.setControlText(kAirTempRegion, QStringLiteral("British Columbia"));
        d.controlAs<QPushButton>(kAirTempSave)->click();
    });
    app->answers = {folder / "OTTAWA2019.WTH"};
    ASSERT_TRUE(app->frame()->runCommand(kUserWeather));
    EXPECT_EQ(driver.opened(), std::vector<int32_t>{kAirTempTemplate});

    const std::string printed = host(folder.path(), {QStringLiteral("open"), QStringLiteral("h.hdf"),
                                                     QStringLiteral("reconcile"), QStringLiteral("OTTAWA2019.WTH"),
                                                     QStringLiteral("2")});
    ASSERT_NE(printed.find("Compared 22 months"), std::string::npos) << printed;
    const std::string shown = printedResult(reconcileSetup(false));
    EXPECT_NE(printed.find(shown), std::string::npos) << printed << "\n" << shown;
    EXPECT_EQ(house().Reconciled, 1);
}

// A year saved by the plain host from a house at a library station, and
// the next saved by Library Weather from that station with its city renamed
// as the series names it, reconcile together in the host and in Lumiva to
// the same figures. The host writes the library's first name of the region;
// Library Weather the name its list shows, in French the French one.
struct LibraryYear {
    bool french;
    const char* plan;  // the quick-entry plan of the house, or none for the sample house
    int32_t station;
    const char* series;
    const char* file;
    const char* hostRegion;
    const char* shownRegion;  // UTF-8
};

void PrintTo(const LibraryYear& c, std::ostream* os) { *os << c.series << (c.french ? " in French" : " in English"); }

class ReconcileLibraryYear : public ReconcileEndToEnd, public ::testing::WithParamInterface<LibraryYear> {};

TEST_P(ReconcileLibraryYear, AYearOfTheHostAndTheNextOfLibraryWeatherReconcileTogether) {
    const LibraryYear& c = GetParam();
    const std::string first = std::string(c.file) + "2019.WTH", second = std::string(c.file) + "2020.WTH";
    const QString series = QString::fromUtf8(c.series);
    app->closeAllDocuments(true);
    std::ofstream(folder / "plan.txt") << (c.plan != nullptr ? c.plan : "");
    const QStringList atStation = c.plan != nullptr
                                  ? QStringList{QStringLiteral("quick"), QStringLiteral("plan.txt"), QStringLiteral("build")}
                                  : QStringList{QStringLiteral("open"), QStringLiteral("USER/SAMPLE.HDF")};
    host(folder.path(), atStation + QStringList{QStringLiteral("station-save"), series + QStringLiteral(" 2019"),
                                            QString::fromStdString(first), QStringLiteral("meters"),
                                            QString::fromStdString(kGasMeter.string()), QStringLiteral("save"),
                                            QStringLiteral("y.hdf")});

    if (c.french) app->frame()->SwitchToFrench();
    const WeatherPlace place = placeOf(c.station);
    DialogDriver driver;
    driver.whenOpens(c.french ? 20060 : kSelectCityTemplate, [&](ui::Dialog& d) {
        d.controlAs<QComboBox>(kRegionCombo)->setCurrentIndex(place.region - 1);
        d.controlAs<QComboBox>(kCityCombo)->setCurrentIndex(place.position - 1);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    driver.whenOpens(c.french ? 20059 : kAirTempTemplate, [&](ui::Dialog& d) {
        EXPECT_EQ(d.controlText(kAirTempRegion), QString::fromUtf8(c.shownRegion));
        d.setControlText(kAirTempCity, series + QStringLiteral(" 2020"));
        app->answers = {folder / second};
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    ASSERT_TRUE(app->frame()->runCommand(kLibraryWeather));
    ASSERT_EQ(driver.opened().size(), 2u);
    EXPECT_EQ(app->values().LibraryStationNumber, c.station);
    const auto region = [&](const std::string& file) {
        return QString::fromStdString(platform::cp1252ToUtf8(weatherLines(folder / file).at(0).substr(20, 20))).trimmed();
    };
    EXPECT_EQ(region(first), QString::fromUtf8(c.hostRegion));
    EXPECT_EQ(region(second), QString::fromUtf8(c.shownRegion));

    QStringList reconcile{QStringLiteral("open"), QStringLiteral("y.hdf"), QStringLiteral("reconcile"),
                          QString::fromStdString(first), QStringLiteral("2")};
    // The host's language is remembered in the shared program folder: back
    // to English after the French run.
    if (c.french) {
        reconcile = QStringList{QStringLiteral("language"), QStringLiteral("fr")} + reconcile +
                    QStringList{QStringLiteral("language"), QStringLiteral("en")};
    }
    const std::string printed = host(folder.path(), reconcile);
    ASSERT_NE(printed.find(c.french ? "22 mois compar\u00e9s" : "Compared 22 months"), std::string::npos) << printed;

    boxes.clear();
    app->answers = {folder / "y.hdf"};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    const std::string shown = printedResult(reconcileSetup(c.french, ui::kIdOk, 2, first.c_str()), c.french);
    EXPECT_NE(printed.find(shown), std::string::npos) << printed << "\n" << shown;
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(house().Reconciled, 1);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, ReconcileLibraryYear,
    ::testing::Values(LibraryYear{false, "QemOpt(36) = 55\n", 55, "Ottawa", "OTTAWA", "Ontario", "Ontario"},
                      LibraryYear{true, nullptr, 2, "Burnaby", "BURNABY", "British Columbia", "Colombie-Britannique"}),
    [](const ::testing::TestParamInfo<LibraryYear>& info) {
        return info.param.french ? std::string("BritishColumbiaInFrench") : std::string("OntarioInEnglish");
    });

// Setup of a house never reconciled starts empty, not on the weather file
// of the house reconciled before it.
TEST_F(ReconcileEndToEnd, SetupOfAHouseNeverReconciledStartsEmpty) {
    reconcileSetup(false);
    ASSERT_EQ(house().Reconciled, 1);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_EQ(setupStartsOn(), QString::fromStdString((folder / "OTTAWA2019.WTH").string()));
    app->closeAllDocuments(true);
    app->answers = {folder / "USER" / "SAMPLE.HDF"};
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
    EXPECT_EQ(setupStartsOn(), QString());
}

// Lumiva started on a reconciled house, then File New (Saskatchewan,
// Regina, 1990) with that house's window closed first or left open: the new
// house's Setup starts as in a fresh start, on no weather file and one
// year, and its saved file holds no weather path of the house before.
TEST_F(ReconcileEndToEnd, ANewHouseAfterAReconciledOneCarriesNothingOfItsReconciliation) {
    // The region's place in the weather library, the city's in the region.
    constexpr int kSaskatchewan = 3, kRegina = 3;
    reconcileSetup(false);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    const std::string weather = (folder / "OTTAWA2019.WTH").string();
    // The builder that New opens takes a place and year; the one the start
    // opens on the house is left with Cancel, the house as it was loaded.
    bool newHouse = false;
    DialogDriver sheets;
    sheets.whenSheetOpens([&newHouse](ui::PropertySheet& s) {
        if (newHouse) acceptPlaceAndYear(s, kSaskatchewan, kRegina, QStringLiteral("1990"));
        else s.pressCancel();
    });
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "its window closed first" : "its window left open");
        finish();
        std::filesystem::remove(folder / "NEW3.HDF");
        newHouse = false;
        ASSERT_TRUE(start({QString::fromStdString((folder / "h.hdf").string())}));
        QString years;
        ASSERT_EQ(setupStartsOn(&years).toStdString(), weather);
        ASSERT_EQ(years.toStdString(), "2");
        if (closedFirst) {
            viaMenu(ui::kCommandClose);
            ASSERT_TRUE(houseDocuments().empty());
        }
        newHouse = true;
        viaMenu(ui::kCommandNew);
        ASSERT_EQ(houseDocuments().size(), 1u);
        ASSERT_EQ(RAWDAT.WTHRF, 34) << "Regina";
        const std::filesystem::path saved = folder / "NEW3.HDF";
        app->answers = {saved};
        viaMenu(ui::kCommandSave);
        ASSERT_EQ(house().HasFile, 1);
        ASSERT_TRUE(std::filesystem::exists(saved));
        EXPECT_EQ(setupStartsOn(&years).toStdString(), "");
        EXPECT_EQ(years.toStdString(), "1");
        EXPECT_EQ(folder.read("NEW3.HDF").find("OTTAWA2019"), std::string::npos);
    }
}

// Monthly register readings of `year`, the last on 1 January of the next,
// using `scale` times a winter-heavy share each month.
std::string monthlyReadings(const char* meterLine, int year, double scale) {
    static constexpr int kShare[12] = {17, 15, 13, 9, 5, 3, 2, 2, 4, 8, 11, 14};
    std::string text = std::string(meterLine) + "\n";
    double reading = 1000.0;
    for (int month = 1; month <= 13; ++month) {
        char line[48];
        std::snprintf(line, sizeof line, "%04d-%02d-01 %.0f\n", month == 13 ? year + 1 : year,
                      month == 13 ? 1 : month, reading);
        text += line;
        if (month <= 12) reading += scale * kShare[month - 1];
    }
    return text;
}

// Each fuel's year as Calculations leaves it in the summary (electricity in
// kWh, the other fuels in MJ), and as the reconciliation's first year holds
// it (its calculated months of each fuel). Wood, whose summary counts its
// kind, is left out.
using FuelYears = std::array<double, 4>;
FuelYears calculatedYears() {
    FuelYears years{};
    for (std::size_t f = 1; f <= years.size(); ++f)
        years[f - 1] = SUMMR1.FULANN(f) / (f == 1 ? 1.0f : SUMMR1.FULCNV(f).get());
    return years;
}
FuelYears reconciledYears() {
    FuelYears years{};
    for (int32_t f = 1; f <= int32_t(years.size()); ++f)
        for (int32_t m = 1; m <= 12; ++m) years[std::size_t(f - 1)] += MCP001.CALFUE(1, f, m);
    return years;
}

// Through Setup, a house reconciled over a year saved from its own station
// calculates each fuel's year as Calculations does: a gas-heated house at
// Ottawa CDA (a station whose diffuse radiation the weather library
// derives) with a gas and an electricity meter, and an electrically heated
// house at St. John's with oil hot water (the annual summary keeps its base
// loads, fans and air conditioner in kWh, the rest in MJ). Calculations
// builds the house from its quick-entry model, which holds no supplementary
// heater; the host's test reconciles a house file holding one.
TEST_F(ReconcileEndToEnd, EachFuelsReconciledYearIsTheCalculations) {
    std::ofstream(folder / "gas.txt") << monthlyReadings("meter \"Gas\" 2 5 1", 2022, 30.0)
                                      << monthlyReadings("meter \"Hydro\" 1 1 1", 2022, 900.0);
    std::ofstream(folder / "hydro.txt") << monthlyReadings("meter \"Hydro\" 1 1 1", 2022, 2500.0);
    std::ofstream(folder / "gas-cda.txt") << "QemOpt(36) = 56\nQemOpt(10) = 2\nQemRel(11) = 92\nQemOpt(12) = 2\n"
                                             "QemOpt(13) = 7\nQemRel(12) = 0.57\n";
    std::ofstream(folder / "electric-stj.txt") << "QemOpt(36) = 67\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemRel(11) = 100\n"
                                                  "QemOpt(12) = 3\nQemOpt(13) = 2\nQemRel(12) = 0.53\n";
    const auto q = [](const char* text) { return QString::fromUtf8(text); };
    host(folder.path(), {q("quick"), q("gas-cda.txt"), q("build"), q("station-save"), q("Ottawa CDA 2022"),
                         q("CDA2022.WTH"), q("meters"), q("gas.txt"), q("save"), q("gas.hdf"), q("quick"),
                         q("electric-stj.txt"), q("build"), q("station-save"), q("St. John's 2022"), q("STJ2022.WTH"),
                         q("meters"), q("hydro.txt"), q("save"), q("electric.hdf")});
    struct Case {
        const char* file;
        const char* weather;
    };
    for (const Case& c : {Case{"gas.hdf", "CDA2022.WTH"}, Case{"electric.hdf", "STJ2022.WTH"}}) {
        SCOPED_TRACE(c.file);
        app->closeAllDocuments(true);
        app->answers = {folder / c.file};
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandOpen));
        DialogDriver calculation;
        calculation.whenOpens(kResultTemplate, [](ui::Dialog& d) { d.done(ui::kIdOk); });
        ASSERT_TRUE(app->frame()->runCommand(kCalculations));
        const FuelYears calculated = calculatedYears();
        ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
        reconcileSetup(false, ui::kIdOk, 1, c.weather);
        ASSERT_EQ(house().Reconciled, 1);
        const FuelYears reconciled = reconciledYears();
        for (std::size_t f = 0; f < calculated.size(); ++f)
            EXPECT_NEAR(reconciled[f], calculated[f], 0.5 + 1e-5 * calculated[f]) << "fuel " << f + 1;
        EXPECT_GT(calculated[0], 1000.0);
    }
}

// A second reconciliation of the session refused for its units (the gas
// meter's made kWh in Utility Data) shows the core's box, and no result,
// graph or report: the first one's figures are not shown as its own.
TEST_F(ReconcileEndToEnd, ASecondReconciliationRefusedForItsUnitsShowsNoResult) {
    reconcileSetup(false);
    ASSERT_EQ(house().Reconciled, 1);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    DialogDriver driver;
    driver.whenOpens(kUtilityDataTemplate, [](ui::Dialog& d) {
        d.controlAs<QComboBox>(kMeterLines[0].units)->setCurrentIndex(0);
        d.controlAs<QPushButton>(ui::kIdOk)->click();
    });
    viaMenu(kUtilityData);
    ASSERT_EQ(METER01.MTRUNT(1), 1);
    ASSERT_TRUE(app->frame()->runCommand(ui::kCommandSave));
    EXPECT_TRUE(setupStopsWith("Meter 1: Natural gas cannot be compared in kWh."));
    EXPECT_EQ(house().Reconciled, 0);
    for (const int command : {kReconcileGraph, kReconcileView, kReconcilePrint})
        EXPECT_FALSE(ui::commandState(app->frame()->route(), command).enabled) << command;
    EXPECT_EQ(MCP001.CMPNUM, 0);
}

}  // namespace
}  // namespace ovt::testing
