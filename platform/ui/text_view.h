// A view of a whole text file, read-only, printed page by page in its font.
#pragma once

#include <filesystem>

#include <QStringList>

#include "platform/ui/view.h"

class QPlainTextEdit;

namespace ovt::ui {

class TextView : public View {
public:
    explicit TextView(Document& document, QWidget* parent = nullptr);

    // Shows the whole file; false when it cannot be read.
    bool loadFile(const std::filesystem::path& path);
    void setText(const QString& text);
    QString text() const;
    // The font the text shows and prints in.
    QFont textFont() const;
    void setTextFont(const QFont& font);

    bool onPreparePrinting(PrintInfo& info) override;
    void onBeginPrinting(QPainter& painter, PrintInfo& info) override;
    void onPrint(QPainter& painter, PrintInfo& info) override;

    // Lines per printed page of the last job.
    int linesPerPage() const { return linesPerPage_; }

private:
    QPlainTextEdit* edit_;
    QStringList lines_;  // while printing
    int linesPerPage_ = 0;
};

}  // namespace ovt::ui
