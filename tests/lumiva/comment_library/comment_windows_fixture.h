// Lumiva started with a copy of the standard comment library, and helpers
// to reach the comment windows' panes.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "app/lumiva/comment_library/comment_library_window.h"
#include "app/lumiva/comment_library/upgrade_comments_window.h"
#include "lumiva/lumiva_fixture.h"
#include "screenshots.h"

namespace ovt::testing {

// Starts the application for a test and gives it a private copy of the standard library, so that
// edits never touch the standard file. The helpers then lead from a path to a document, from there
// to a view, and on to its form or tree, where they imitate typing, leaving a field and clicking.
// They act directly on the widgets, without mouse or keyboard events.
class CommentWindowsTest : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        libraryCopy = folder / "USER" / "COPY.CLB";
        std::filesystem::copy_file(folder / "Dat" / "LVSTDCMT.CLB", libraryCopy,
                                   std::filesystem::copy_options::overwrite_existing);
        app->values().CommentLibraryPath = libraryCopy;
    }

    // Null when the file is refused, and also when it opens as another kind of document.
    lumiva::CRLBDoc* openLibrary(const std::filesystem::path& path) {
        return dynamic_cast<lumiva::CRLBDoc*>(app->openDocumentFile(path));
    }
    template <typename V>
    static V* viewOf(ui::Document& document) {
        for (ui::View* view : document.views())
            if (auto* v = dynamic_cast<V*>(view)) return v;
        return nullptr;
    }
    // The view must not be null, while viewOf returns null when nothing matches.
    static ui::Dialog& formOf(ui::FormView* view) { return view->form(); }
    // Setting the text emits textChanged but not a line edit's textEdited. A control of another
    // kind is left alone silently.
    static void type(ui::Dialog& form, int id, const QString& text) {
        if (auto* line = form.controlAs<QLineEdit>(id)) line->setText(text);
        else if (auto* block = form.controlAs<QPlainTextEdit>(id)) block->setPlainText(text);
    }
    // sendEvent delivers at once, so the field's checks have run when this returns.
    static void leave(ui::Dialog& form, int id) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(form.control(id), &out);
    }
    // Clicks record `record` of a tree as the user does (the selection follows).
    static void click(QTreeWidget& tree, lumiva::CommentTreeItems& items, int record) {
        tree.setCurrentItem(items.item(record));
    }
    static bool enabled(ui::CommandTarget& target, int id) {
        ui::CommandState state;
        state.id = id;
        target.updateCommand(state);
        return state.enabled;
    }
    std::string lastBox() const { return boxes.shown().empty() ? std::string() : boxes.shown().back().text; }

    std::filesystem::path libraryCopy;
};

}  // namespace ovt::testing
