/*
 * Opens structure library windows through the document template registered for them, and lets the
 * user pick the library that house defaults come from. The two window commands reach the core seam
 * as functions that report success, while SelectDefaultLibrary changes the program's values
 * directly. A file the user picks passes the same extension test on either path.
 */
#include "app/lumiva/library_editor/library_window_commands.h"

#include <QString>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "platform/message_box.h"
#include "platform/ui/application.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

ui::DocTemplate* libraryTemplate() {
    for (const auto& t : ui::Application::instance()->docTemplates())
        if (t->resourceId() == kLibraryTemplate) return t.get();
    return nullptr;
}

bool isLibraryFile(const std::filesystem::path& path) {
    // Only the last four characters count, and the file need not exist: "Old.slb" passes,
    // "Old.slb.bak" does not.
    return QString::fromStdString(path.string()).right(4).toUpper() == QStringLiteral(".SLB");
}

}  // namespace

// The template titles it "NewLibrary" and its running number.
CLIBDoc* newStructureLibraryWindow() {
    ui::DocTemplate* t = libraryTemplate();
    // The empty path asks the template for a new document; the cast gives null when none was made
    // or it is of another type.
    return t == nullptr ? nullptr : dynamic_cast<CLIBDoc*>(t->openDocument({}));
}

CLIBDoc* openStructureLibraryWindow(const std::filesystem::path& path) {
    if (!isLibraryFile(path)) {
        shell::showCoreMessage(kNotALibraryFile);
        return nullptr;
    }
    ui::DocTemplate* t = libraryTemplate();
    return t != nullptr ? dynamic_cast<CLIBDoc*>(t->openDocument(path)) : nullptr;
}

void SelectDefaultLibrary() {
    COVTWINApp& app = COVTWINApp::instance();
    std::string first, last;
    shell::LoadCoreMessage(kSelectLibraryQuestion, first);
    shell::LoadCoreMessage(kSelectLibraryQuestionEnd, last);
    const QString current = QString::fromStdString(app.values().StructureLibraryPath.string());
    const QString question = QString::fromStdString(first) + QStringLiteral(" \n[") + current + QStringLiteral("]. \n\n") +
                             QString::fromStdString(last);
    if (ui::showFrameworkMessage(question, platform::kButtonsYesNo) != platform::kButtonYes) return;
    const std::optional<std::filesystem::path> chosen = app.askLibraryFile(true, {});
    if (!chosen || chosen->empty()) return;
    if (!isLibraryFile(*chosen)) {
        shell::showCoreMessage(kNotALibraryFile);
        return;
    }
    // A local document tries the file out without a window. The stored path changes only after a
    // successful read, so a file that is refused leaves the previous default in force.
    CLIBDoc lookup(1);
    if (!lookup.onOpenDocument(*chosen)) {
        shell::showCoreMessage(kLibraryNotRead, QStringLiteral(" ") + QString::fromStdString(chosen->string()) +
                                                    QStringLiteral(" !"));
        return;
    }
    app.values().StructureLibraryPath = *chosen;
    app.RefreshHouseViews();
}

void addStructureLibraryWindows(CoreSeam& seam) {
    seam.newStructureLibrary = [] { return newStructureLibraryWindow() != nullptr; };
    seam.openStructureLibrary = [] {
        const std::optional<std::filesystem::path> chosen = COVTWINApp::instance().askLibraryFile(true, {});
        // Cancelling the file dialog gives false, just like a file that does not open.
        return chosen && !chosen->empty() && openStructureLibraryWindow(*chosen) != nullptr;
    };
}

}  // namespace ovt::lumiva
