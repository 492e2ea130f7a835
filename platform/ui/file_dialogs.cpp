#include "platform/ui/file_dialogs.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>

#include "platform/ui/file_list_locale.h"

namespace ovt::ui {
namespace {

constexpr int kNameColumn = 0;
// Wide enough for the name beside the longest kinds the program names
// ("Bibliothèque des coûts en carburant"), a size and a date.
constexpr int kLeastWidth = 860;

// Qt's own dialog (where the system has no dialog of its own) gives its
// columns fixed widths that cut the size, the kind and the date: each of
// them takes the width of its contents, and the name the rest. Its list of
// places is as wide as its longest name ("Ordinateur" in French).
void showColumnsWhole(QFileDialog& dialog) {
    if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                                places->verticalScrollBar()->sizeHint().width());
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (list == nullptr) return;
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    for (int column = 0; column < header->count(); ++column)
        header->setSectionResizeMode(column, column == kNameColumn ? QHeaderView::Stretch
                                                                   : QHeaderView::ResizeToContents);
}

}  // namespace

QString askFileName(QWidget* parent, FilePrompt kind, const QString& caption, const QString& start,
                    const QString& filter) {
    QFileDialog dialog(parent, caption, start, filter);
    const bool open = kind == FilePrompt::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setProxyModel(new FileListInDefaultLocale(&dialog));
    showColumnsWhole(dialog);
    dialog.resize(dialog.sizeHint().expandedTo(QSize(kLeastWidth, 0)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front();
}

}  // namespace ovt::ui
