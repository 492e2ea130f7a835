// The library document's commands: saving the library in use, the form a
// save chooses by the name, and Import and Export of the text form.
#include <gtest/gtest.h>

#include <fstream>

#include <QDeadlineTimer>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "fuel_library_fixture.h"
#include "platform/cp1252.h"
#include "screenshots.h"
#include "platform/ui/framework_commands.h"

namespace ovt::testing {
namespace {

using lumiva::CFuelCostDoc;

class FuelCostDocument : public FuelLibraryFixture {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
    CFuelCostDoc* open(const std::filesystem::path& path) {
        return dynamic_cast<CFuelCostDoc*>(app->openDocumentFile(path));
    }
};

TEST_F(FuelCostDocument, SavingTheLibraryInUseClearsTheHousesPicks) {
    const std::filesystem::path path = writeLibrary("inuse.flc", {{"EL", 0}, {"GAS", 1}});
    CFuelCostDoc* doc = open(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()), path.string());
    EXPECT_EQ(DEVICE.IODFLT(14), 1);
    QEM001.QemOpt(103) = 2;
    QEM001.QemOpt(107) = 1;
    DEVICE.IODFLT(16) = 4;
    boxes.clear();
    ASSERT_TRUE(doc->onSaveDocument(path));
    EXPECT_EQ(QEM001.QemOpt(103), 0);
    EXPECT_EQ(QEM001.QemOpt(107), 0);
    EXPECT_EQ(DEVICE.IODFLT(16), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("The change to the fuel cost file " + path.string()), std::string::npos)
        << "the path as spelled: " << boxes.shown()[0].text;

    // Another library saved shows nothing and keeps the picks.
    QEM001.QemOpt(103) = 2;
    boxes.clear();
    ASSERT_TRUE(doc->onSaveDocument(folder / "other.flc"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(QEM001.QemOpt(103), 2);
}

TEST_F(FuelCostDocument, SaveAsTakesTheFormOfTheNameAndMakesItTheLibraryInUse) {
    const std::filesystem::path path = writeLibrary("start.flc", {{"EL", 0}});
    CFuelCostDoc* doc = open(path);
    ASSERT_NE(doc, nullptr);
    struct Case {
        const char* name;
        bool version;  // the .FLC form begins with the version 1.0
    };
    for (const Case c : {Case{"as.cst", false}, Case{"as.txt", false}, Case{"as.FLC", true}, Case{"again.txt", true}}) {
        app->answers.push_back(folder / c.name);
        ASSERT_TRUE(ui::executeCommand({doc}, ui::kCommandSaveAs)) << c.name;
        const std::string bytes = bytesOf(folder / c.name);
        ASSERT_GE(bytes.size(), 4u) << c.name;
        EXPECT_EQ(bytes.substr(0, 4) == std::string("\0\0\x80\x3F", 4), c.version) << c.name;
        EXPECT_EQ(doc->path(), folder / c.name);
        EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()), (folder / c.name).string());
    }
    EXPECT_EQ(doc->title(), QStringLiteral("again"));
}

TEST_F(FuelCostDocument, ImportAddsTheTextFilesBlocksAndExportWritesTheLiveOnes) {
    const std::filesystem::path path =
        writeLibrary("five.flc", {{"E-1", 0}, {"G-1", 1}, {"O-1", 2}, {"P-1", 3}, {"W-1", 4}, {"E-2", 0}});
    CFuelCostDoc* doc = open(path);
    ASSERT_NE(doc, nullptr);
    doc->DeleteBlock(5);
    EXPECT_TRUE(ui::commandState({doc}, lumiva::kFileExport).enabled);
    app->answers.push_back(folder / "text.cst");
    ASSERT_TRUE(ui::executeCommand({doc}, lumiva::kFileExport));
    ASSERT_TRUE(std::filesystem::exists(folder / "text.cst"));

    // Imported into the library it came from, each block takes a rate ID
    // of its own.
    doc->library().m_nNextBlockId = 12;
    app->answers.push_back(folder / "text.cst");
    boxes.clear();
    ASSERT_TRUE(ui::executeCommand({doc}, lumiva::kFileImport));
    ASSERT_EQ(doc->library().m_aBlocks.size(), 11u);
    EXPECT_EQ(doc->library().m_aBlocks[6].m_nBlockId, 12);
    EXPECT_EQ(doc->library().m_aBlocks[6].m_strRateId, "E-1-2");
    EXPECT_EQ(doc->library().m_aBlocks[10].m_strRateId, "W-1-2");
    EXPECT_EQ(doc->library().m_nNextBlockId, 17);
    EXPECT_TRUE(doc->isModified());
    EXPECT_EQ(windowOf(*doc)->tree()->tree()->topLevelItem(4)->childCount(), 2);  // W-1 and the imported W-1-2
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("\nblock 5, Wood (W-1 tariff): W-1, imported as W-1-2"), std::string::npos)
        << boxes.shown()[0].text;

    // A file that is not in the text form imports nothing.
    boxes.clear();
    app->answers.push_back(path);
    ASSERT_TRUE(ui::executeCommand({doc}, lumiva::kFileImport));
    EXPECT_EQ(doc->library().m_aBlocks.size(), 11u);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("cannot be imported"), std::string::npos) << boxes.shown()[0].text;

    // Nor does a text file whose last block line lost a column: its missing
    // digit would price the fuel at a tenth. Without only its last line end
    // it imports whole.
    const std::string text = bytesOf(folder / "text.cst");
    struct Cut {
        std::size_t bytes, imported;
    };
    for (const auto [cut, imported] : {Cut{3, 0}, Cut{2, 5}}) {
        SCOPED_TRACE(cut);
        std::ofstream(folder / "cut.cst", std::ios::binary | std::ios::trunc) << text.substr(0, text.size() - cut);
        const std::size_t before = doc->library().m_aBlocks.size();
        boxes.clear();
        app->answers.push_back(folder / "cut.cst");
        ASSERT_TRUE(ui::executeCommand({doc}, lumiva::kFileImport));
        EXPECT_EQ(doc->library().m_aBlocks.size(), before + imported);
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The box says where the file was refused, or the rate IDs the blocks took.
        EXPECT_NE(boxes.shown()[0].text.find(imported == 0 ? "refused: line " : "imported as W-1-3"), std::string::npos)
            << boxes.shown()[0].text;
    }
}

// A text file holding two gas blocks under one rate ID, a tariff kept for
// two years: Import takes the second under a rate ID of its own, saying
// so. A library saved with two such blocks, as before a rate ID named one
// block of its fuel, opens with both, and moving between them asks nothing.
TEST_F(FuelCostDocument, ImportRenamesABlockSharingItsFuelsRateIdAndALibraryWithSuchBlocksOpens) {
    std::ofstream(folder / "DUP.CST", std::ios::binary)
        << "    3     \"DUP.CST\"\r\n\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\r\n"
           "\"EL-A    \",\"Elec                          \",  1  1     0.0     0.000 99999.0     0.100     0.0     "
           "0.000     0.0     0.000     0.0     0.000\r\n"
           "\"NG-SAME \",\"Gas 2023                      \",  2  1     0.0    12.970 99999.0    14.000     0.0     "
           "0.000     0.0     0.000     0.0     0.000\r\n"
           "\"NG-SAME \",\"Gas 2024                      \",  2  1     0.0    12.970 99999.0    10.000     0.0     "
           "0.000     0.0     0.000     0.0     0.000\r\n";
    ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
    CFuelCostDoc* doc = fuelDocuments().back();
    app->answers.push_back(folder / "DUP.CST");
    ASSERT_TRUE(ui::executeCommand({doc}, lumiva::kFileImport));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "A rate ID names one block of its fuel. These rate blocks of " + (folder / "DUP.CST").string() +
                  " have the rate ID of another block of their fuel and were imported under a new one:\n"
                  "block 3, Natural gas (Gas 2024): NG-SAME, imported as NG-SAME2");
    QTreeWidgetItem* gas = windowOf(*doc)->tree()->tree()->topLevelItem(1);
    ASSERT_EQ(gas->childCount(), 2);
    EXPECT_EQ(gas->child(0)->text(0).trimmed(), QStringLiteral("NG-SAME"));  // as the file holds it
    EXPECT_EQ(gas->child(1)->text(0), QStringLiteral("NG-SAME2"));

    const std::filesystem::path shared =
        writeLibrary("shared.FLC", {{"NG-SAME", 1, 500, 0.4f, "Gas 2023"}, {"NG-SAME", 1, 500, 0.3f, "Gas 2024"}});
    CFuelCostDoc* opened = open(shared);
    ASSERT_NE(opened, nullptr);
    QTreeWidget* tree = windowOf(*opened)->tree()->tree();
    gas = tree->topLevelItem(1);
    ASSERT_EQ(gas->childCount(), 2);
    boxes.clear();
    tree->setCurrentItem(gas->child(1));
    tree->setCurrentItem(gas->child(0));
    tree->setCurrentItem(gas);
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].text;
    EXPECT_EQ(opened->library().m_aBlocks[1].m_strRateId, "NG-SAME");
}

// A new library is saved as its Save As saves it, however the save is asked
// for: the prompt offers the library forms, and a name without an extension
// becomes an archive .CST, never a house file.
TEST_F(FuelCostDocument, ANewLibraryIsSavedThroughItsOwnPrompt) {
    const QString libraryFilter = QStringLiteral(
        "Fuel Cost Libraries (*.flc *.FLC *.cst *.CST);;Fuel Cost Lib (*.flc *.FLC);;Fuel Cost Files (*.cst *.CST)");
    const struct {
        const char* how;
        int command;
        bool question;  // closing asks whether to save
    } ways[] = {{"File > Save", ui::kCommandSave, false}, {"Yes to the question on File > Close", ui::kCommandClose, true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kNewFuelCostLibrary));
        CFuelCostDoc* doc = fuelDocuments().back();
        const std::size_t open = fuelDocuments().size();
        doc->AddBlock("EL", 0, 1);
        doc->library().m_nNextBlockId = 2;
        const std::filesystem::path name = folder / (std::string("saved ") + std::to_string(way.command));
        app->answers = {name};
        app->captions.clear();
        boxes.clear();
        if (way.question) boxes.script({platform::kButtonYes});
        viaMenu(way.command);
        EXPECT_EQ(app->captions, QStringList{libraryFilter});
        std::filesystem::path saved = name;
        saved += ".CST";
        ASSERT_TRUE(std::filesystem::exists(saved));
        fuelcost::FuelCostLibrary read;
        read.setFileTypeOf(saved);
        const std::string bytes = bytesOf(saved);
        ASSERT_EQ(read.readFile({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}),
                  fuelcost::ReadFault::None);
        ASSERT_EQ(read.m_aBlocks.size(), 1u);
        EXPECT_EQ(read.m_aBlocks[0].m_strRateId, "EL");
        for (const auto& box : boxes.shown()) EXPECT_EQ(box.text.find(".HDF"), std::string::npos) << box.text;
        if (way.question) {
            EXPECT_EQ(fuelDocuments().size(), open - 1);
        } else {
            EXPECT_EQ(doc->path(), saved);
            EXPECT_FALSE(doc->isModified());
        }
    }
}

// A library holding a block no tariff can have is refused with the box that
// names it, and does not become the library in use.
TEST_F(FuelCostDocument, ALibraryWithAnImpossibleBlockIsRefused) {
    const std::filesystem::path inUse = writeLibrary("inuse.flc", {{"EL", 0}});
    ASSERT_NE(open(inUse), nullptr);
    for (const float price : {-1.0f, 1e30f}) {
        const std::filesystem::path path = writeLibrary("negative.flc", {{"EL", 0}, {"GAS", 1, 500, price}});
        boxes.clear();
        EXPECT_EQ(app->openDocumentFile(path), nullptr) << price;
        ASSERT_EQ(boxes.shown().size(), 1u) << price;
        EXPECT_NE(boxes.shown()[0].text.find(path.string()), std::string::npos) << boxes.shown()[0].text;
        EXPECT_EQ(lumiva::fieldText(FILNAM.FCPTH.view()), inUse.string()) << price;
    }
}

// A comment with a line break keeps the library from being exported into a
// file its own import would refuse.
TEST_F(FuelCostDocument, ExportRefusesACommentWithALineBreak) {
    CFuelCostDoc* doc = open(writeLibrary("quoted.flc", {{"EL", 0}, {"GAS", 1}}));
    ASSERT_NE(doc, nullptr);
    doc->library().m_aBlocks[1].m_strComment = "two\nlines";
    boxes.clear();
    app->answers = {folder / "quoted.cst"};
    ASSERT_TRUE(ui::executeCommand({doc}, lumiva::kFileExport));
    EXPECT_FALSE(std::filesystem::exists(folder / "quoted.cst"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("The rate block GAS cannot be exported"), std::string::npos)
        << boxes.shown()[0].text;
}

// A file that does not read as a library opens no window, and its box
// names it and says why, in the program's language: a text fuel-cost file
// is one that Import reads; anything else is no library, or a damaged one.
// So on the command line too, where the start then ends.
TEST_F(FuelCostDocument, AFileThatDoesNotReadOpensNoWindow) {
    const std::filesystem::path junk = folder.write("junk.flc", "not a library");
    const std::filesystem::path text = folder / "rates.cst";
    std::filesystem::copy_file(folder / "Dat/FUELRATE.CST", text, std::filesystem::copy_options::overwrite_existing);
    struct Case {
        const std::filesystem::path& file;
        bool french;
        const char* said;
    };
    const Case cases[] = {
        {junk, false, "the file is not a fuel cost library, or it is damaged"},
        {text, false, "it is a text (DOS format) fuel cost file. To use its rates, open or create a fuel cost "
                      "library and read the file into it with File > Import."},
        {junk, true, "le fichier n'est pas une bibliothèque des coûts en carburant, ou il est endommagé"},
        {text, true, "c'est un fichier des coûts en carburant en format texte (DOS). Pour utiliser ses tarifs, "
                     "ouvrez ou créez une bibliothèque des coûts en carburant et lisez-y le fichier avec "
                     "Fichier > Importer."},
    };
    for (const Case& c : cases) {
        if (c.french) app->frame()->SwitchToFrench();
        else app->frame()->SwitchToEnglish();
        boxes.clear();
        EXPECT_EQ(app->openDocumentFile(c.file), nullptr) << c.said;
        EXPECT_TRUE(fuelDocuments().empty()) << c.said;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.said;
        const std::string shown = platform::cp1252ToUtf8(boxes.shown()[0].text);  // as the box gets it
        EXPECT_NE(shown.find(c.said), std::string::npos) << shown;
        EXPECT_NE(shown.find(c.file.string()), std::string::npos) << shown;
        if (&c.file == &text) {
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Lumiva"), QString::fromStdString(shown),
                            QMessageBox::Ok);
            box.show();
            saveScreenshot(&box, c.french ? QStringLiteral("lumiva-62529-fr") : QStringLiteral("lumiva-62529-en"));
        }
    }
    app->frame()->SwitchToEnglish();
    finish();
    boxes.clear();
    EXPECT_FALSE(start({QString::fromStdString(text.string())}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("it is a text (DOS format) fuel cost file"), std::string::npos)
        << boxes.shown()[0].text;
}

// A library saved under a new name is listed by the first filter of the
// prompts that choose libraries (Save As, and Edit and Select Fuel Cost
// Library, which share theirs), in either form and either language: Qt's
// own prompt, in a folder of two libraries and a text file.
TEST_F(FuelCostDocument, ThePromptsFirstFilterListsTheLibrariesOfBothForms) {
    viaMenu(lumiva::kNewFuelCostLibrary);
    ASSERT_EQ(fuelDocuments().size(), 1u);
    CFuelCostDoc* doc = fuelDocuments().front();
    const std::filesystem::path libraries = folder / "libraries";
    app->answers.push_back(libraries / "saved");  // Save As adds .CST, the archive form
    folder.write("libraries/notes.txt", "not a library");
    writeLibrary("libraries/kept.flc", {{"EL", 0}});
    ASSERT_TRUE(ui::executeCommand({doc}, ui::kCommandSaveAs));
    ASSERT_TRUE(std::filesystem::exists(libraries / "saved.CST"));
    lumiva::COVTWINApp& program = *app;  // the real prompt, not the fixture's answers
    const auto listedBy = [&](const QString& filter, const QString& screenshot) {
        QStringList names;
        QTimer::singleShot(0, [&names, &screenshot] {
            auto* prompt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (prompt == nullptr) return;
            const auto* list = prompt->findChild<QListView*>(QStringLiteral("listView"));
            const QAbstractItemModel* model = list->model();
            // The folder is read in the background.
            const QDeadlineTimer deadline(3000);
            while (model->rowCount(list->rootIndex()) < 2 && !deadline.hasExpired()) QTest::qWait(50);
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
                names << model->index(row, 0, list->rootIndex()).data().toString();
            saveScreenshot(prompt, screenshot);
            prompt->reject();
        });
        program.COVTWINApp::askFuelCostFile(true, QString::fromStdString(libraries.string()), filter);
        names.sort();
        return names;
    };
    for (const bool french : {false, true}) {
        if (french) app->frame()->SwitchToFrench();
        app->fuelCostFilters.clear();
        viaMenu(lumiva::kEditFuelCostLibrary);
        ASSERT_TRUE(ui::executeCommand({doc}, ui::kCommandSaveAs));
        ASSERT_EQ(app->fuelCostFilters.size(), 2);
        for (const QString& filter : app->fuelCostFilters)
            EXPECT_EQ(listedBy(filter, french ? QStringLiteral("lumiva-62583-fr") : QStringLiteral("lumiva-62583-en")),
                      (QStringList{"kept.flc", "saved.CST"}))
                << filter.toStdString();
    }
    app->frame()->SwitchToEnglish();
}

}  // namespace
}  // namespace ovt::testing
