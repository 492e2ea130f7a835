/*
 * Runs documents through their life in an application with a main frame: created or opened by
 * template, saved through the archive, closed with a question, and listed as recent files. The
 * fixture supplies the application, its frame, two document templates, a temporary folder and
 * scripted message boxes. File names that would be asked of the user come from app.answers, so a
 * test fills that, and the box answers, before it runs the command that needs them. Results are
 * checked both in memory and in the files written.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/language.h"

namespace ovt::ui {
namespace {

using testing::NoteDocument;

class Documents : public testing::AppFixture {};

TEST_F(Documents, FilesOpenWithTheTemplateOfTheirExtensionElseTheFirst) {
    const auto text = folder.write("a.txt", "line one\nline two\n");
    // The extension belongs to no template, so the first one takes the file. The leading byte 2 is
    // the length of the string that follows, which is how "hi" is read back.
    const auto other = folder.write("b.dat", std::string("\x02hi", 3));
    Document* shown = app.openDocumentFile(text);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->docTemplate(), texts);
    EXPECT_EQ(shown->title(), "a.txt");
    EXPECT_EQ(app.openDocumentFile(text), shown) << "an open file is shown again, not opened twice";
    // The default open reads the file as an archive.
    Document* note = app.openDocumentFile(other);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->docTemplate(), notes);
    EXPECT_EQ(static_cast<NoteDocument*>(note)->text, "hi");
    // Three calls to open, but only two windows, since the second call for a.txt brought back the
    // same document.
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 2);
    // Newest first, and the file opened twice is listed once.
    EXPECT_EQ(app.recentFiles().files(), (std::vector<std::string>{other.string(), text.string()}));
}

TEST_F(Documents, NewUsesTheTemplateWithANewFileName) {
    Document* first = app.newFile();
    Document* second = app.newFile();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->docTemplate(), notes);
    EXPECT_EQ(first->title(), "Note1");
    EXPECT_EQ(second->title(), "Note2");
    // A new document has only a title, made of the template's name and a running number. The path
    // stays empty until the first save.
    EXPECT_TRUE(first->path().empty());
    EXPECT_EQ(frame->activeChildFrame()->windowTitle(), "Note2");
}

// Document strings are written once for both languages.
TEST_F(Documents, InFrenchTheDocumentStringsServeAsInEnglish) {
    // Restores the offset in its destructor, so that an ASSERT which leaves the test early still
    // puts English back.
    struct French {
        French() { setLanguageStringOffset(2000); }
        ~French() { setLanguageStringOffset(0); }
    } french;
    EXPECT_EQ(notes->docString(DocStringPart::FilterExt), ".note");
    EXPECT_EQ(notes->docString(DocStringPart::FileNewName), "Note");
    EXPECT_EQ(loadString(57600), "Crée un nouveau document") << "a string of each language gives the French one";
    ASSERT_TRUE(frame->runCommand(kCommandNew));
    ASSERT_EQ(app.documents().size(), 1u);
    EXPECT_EQ(app.documents()[0]->title(), "Note1");
    // Extensions match whatever their case: ".NOTE" fits the filter ".note".
    EXPECT_TRUE(notes->matches(folder / "maison.NOTE"));
    Document* text = app.openDocumentFile(folder.write("a.txt", "ligne\n"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->docTemplate(), texts);
}

TEST_F(Documents, SaveAndOpenGoThroughTheArchive) {
    auto* note = static_cast<NoteDocument*>(app.newFile());
    // Long enough that the length no longer fits the single byte used for short strings.
    note->text = std::string(300, 'n');
    note->setModified();
    const auto path = folder / "house.note";
    // The document has no path yet, so Save has to ask for one, and this is the answer it gets.
    app.answers.push_back(path);
    ASSERT_TRUE(frame->runCommand(kCommandSave));
    EXPECT_FALSE(note->isModified());
    EXPECT_EQ(note->path(), path);
    EXPECT_EQ(note->title(), "house.note");
    // The listing is compared whole, so a working file left behind by the save would fail here.
    EXPECT_EQ(folder.listing(), "house.note\n");
    const std::string bytes = folder.read("house.note");
    // A long string is stored as the byte 255, two bytes of length and then its characters: 3 +
    // 300 bytes.
    ASSERT_EQ(bytes.size(), 3u + 300u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 255);

    // The document must be gone first. Otherwise opening the path would only show the one already
    // in memory, and nothing would be read from disk.
    app.closeAllDocuments(true);
    auto* again = static_cast<NoteDocument*>(app.openDocumentFile(path));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text, std::string(300, 'n'));
    // A file that is not a whole archive does not open.
    const auto cut = folder.write("cut.note", std::string("\xff\x2c\x01xx", 5));
    EXPECT_EQ(app.openDocumentFile(cut), nullptr);
    // Only the window of house.note is left: the failed open leaves no empty one behind.
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), 1);
}

TEST_F(Documents, ClosingAModifiedDocumentAsksFirst) {
    // The button pressed in the question, whether the document then goes away, and whether its
    // file gets written.
    struct Case {
        int answer;
        bool closes;
        bool saved;
    };
    for (const Case c : {Case{platform::kButtonCancel, false, false}, Case{platform::kButtonNo, true, false},
                         Case{platform::kButtonYes, true, true}}) {
        boxes.clear();
        Document* note = app.newFile();
        note->setModified();
        // Taken before closing, because the document may no longer exist when the message is
        // compared.
        const std::string title = note->title().toStdString();
        const auto path = folder / ("saved" + std::to_string(c.answer) + ".note");
        // Replaces the list instead of adding to it: Cancel and No use no path, and one left over
        // would be handed to the next case.
        app.answers = {path};
        boxes.script({c.answer});
        frame->activeChildFrame()->close();
        QApplication::processEvents();
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "Save changes to " + title + "?");
        EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsYesNoCancel);
        EXPECT_EQ(app.documents().size(), c.closes ? 0u : 1u) << c.answer;
        EXPECT_EQ(std::filesystem::exists(path), c.saved) << c.answer;
        // After Cancel the document is still open. Closing it here lets each case start with none,
        // which the count above relies on.
        app.closeAllDocuments(true);
    }
}

TEST_F(Documents, RecentFileListKeepsEightNewestFirstInTheIniFile) {
    const auto ini = folder.write("LUMIVA.INI", "[Recent File List]\r\nFile1=old.note\r\n[Other]\r\nx=1\r\n");
    app.setProfile(ini);
    EXPECT_EQ(app.recentFiles().files(), (std::vector<std::string>{"old.note"}));
    // With old.note that makes ten names for eight places, so old.note and f1 drop out and f9 to
    // f2 remain.
    for (int i = 1; i <= 9; ++i) app.addToRecentFileList("f" + std::to_string(i) + ".note");
    // A name already listed moves to the front and pushes nothing out: f5, f9, f8, f7, f6, f4, f3,
    // f2.
    app.addToRecentFileList("f5.note");
    ASSERT_TRUE(app.saveProfile());
    EXPECT_EQ(folder.read("LUMIVA.INI"),
              "[Recent File List]\r\nFile1=f5.note\r\nFile2=f9.note\r\nFile3=f8.note\r\nFile4=f7.note\r\n"
              "File5=f6.note\r\nFile6=f4.note\r\nFile7=f3.note\r\nFile8=f2.note\r\n[Other]\r\nx=1\r\n");
    // The File menu lists them in place of its placeholder.
    QMenu* file = frame->menuAt(0);
    // The entries are filled in when the menu is updated, so this has to come before they are
    // looked up. They take consecutive command ids, the eighth being the first plus 7.
    frame->updateMenu(file);
    EXPECT_EQ(frame->findItem(kCommandFirstRecentFile)->text(), "&1 f5.note");
    EXPECT_EQ(frame->findItem(kCommandFirstRecentFile + 7)->text(), "&8 f2.note");
}

TEST_F(Documents, ViewsHearOfChangesFromTheirDocument) {
    struct CountingView : View {
        using View::View;
        int updates = 0;
        void onUpdate(View*, int) override { ++updates; }
    };
    Document document;
    // Views join their document as they are constructed. Being declared after it, they are also
    // destroyed before it.
    CountingView a(document), b(document);
    // The view that made the change is passed as sender and skipped, since it already knows; only
    // b is told.
    document.updateAllViews(&a, 3);
    EXPECT_EQ(a.updates, 0);
    EXPECT_EQ(b.updates, 1);
    EXPECT_EQ(document.views().size(), 2u);
}

}  // namespace
}  // namespace ovt::ui
