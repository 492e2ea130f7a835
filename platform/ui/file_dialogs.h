// The prompts for a file to open or to save: Qt's file dialog, with its
// list of files showing each column whole (name, size, kind, date) in the
// program's language (its default locale).
#pragma once

#include <QString>

class QWidget;

namespace ovt::ui {

enum class FilePrompt { Open, Save };

// The file chosen, or an empty text when the prompt was cancelled. `start`
// is the folder, or the proposed file, the prompt starts with; a caption
// left empty lets the system title the prompt ("Open", "Save As").
QString askFileName(QWidget* parent, FilePrompt kind, const QString& caption, const QString& start,
                    const QString& filter);

}  // namespace ovt::ui
