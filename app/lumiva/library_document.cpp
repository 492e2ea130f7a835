#include "app/lumiva/library_document.h"

#include <QApplication>

#include "app/lumiva/lumiva_app.h"
#include "platform/cp1252.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {
namespace {

std::string windowsText(const QString& text) { return platform::utf8ToCp1252(text.toStdString()).bytes; }

}  // namespace

structlib::LibraryMessages libraryMessages() {
    QString question = ui::loadText(kLookupConversionQuestion);
    question.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return {windowsText(QApplication::applicationName()), windowsText(question)};
}

bool CLIBDoc::onNewDocument() {
    if (!ui::Document::onNewDocument()) return false;
    library_.OnNewDocument();
    setModified(library_.Modified);
    return true;
}

bool CLIBDoc::onOpenDocument(const std::filesystem::path& path) {
    library_.Records.clear();
    if (!library_.OnOpenDocument(path, libraryMessages())) return false;
    setModified(library_.Modified);
    if (path.has_parent_path()) COVTWINApp::instance().values().LibraryFolder = path.parent_path();
    return true;
}

// Writes the library as it stands; a lookup never saves.
bool CLIBDoc::onSaveDocument(const std::filesystem::path& path) {
    if (library_.NoWindow != 0 || !library_.saveTo(path, libraryMessages())) return false;
    library_.RecordChanged = 0;
    setModified(false);
    return true;
}

int32_t CLIBDoc::TransferRecord(const std::string& location, int32_t year) {
    structlib::AppliedRecord applied;
    const int32_t transferred = structlib::TransferRecord(library_, location, year, libraryMessages(), applied);
    if (transferred == 1) {
        ProgramValues& values = COVTWINApp::instance().values();
        values.AppliedRecordKey = applied.AppliedRecordKey;
        values.AppliedRecordYear = applied.AppliedRecordYear;
    }
    return transferred;
}

}  // namespace ovt::lumiva
