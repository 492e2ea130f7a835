/*
 * Shows a help file as an HTML page in a dialog that stays open beside the program.
 */
#include "app/lumiva/help_window.h"

#include <QDialog>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace ovt::lumiva {

bool helpFileReadable(const std::filesystem::path& file) {
    QFile help(QString::fromStdString(file.string()));
    return help.open(QIODevice::ReadOnly);
}

void showHelp(const std::filesystem::path& file, QWidget* parent) {
    QFile help(QString::fromStdString(file.string()));
    if (!help.open(QIODevice::ReadOnly)) return;
    auto* window = new QDialog(parent);
    // show() returns at once, so the dialog has to delete itself when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* browser = new QTextBrowser(window);
    browser->setHtml(QString::fromUtf8(help.readAll()));
    // The title comes from the page, so it is known only after setHtml.
    window->setWindowTitle(browser->documentTitle());
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser);
    window->resize(560, 480);
    window->show();
}

}  // namespace ovt::lumiva
