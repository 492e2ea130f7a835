/*
 * Settles the language first, then creates the main dialog and turns the way it ended into an exit
 * code. The language steps leave their results in members, so a French module that fails to load
 * costs two messages but does not stop the run.
 */
#include "reports/tabulo_app.h"

#include <dlfcn.h>

#include "platform/resources/resource_modules.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/ui/qt_translations.h"
#include "reports/messages.h"
#include "reports/pass_file.h"
#include "reports/tabulo_dlg.h"

namespace ovt::tabulo {
namespace {

constexpr int kFrenchNotLoaded = 169;

// The loader's own words for a module that did not load.
QString loaderText(resources::ModuleStatus status, const std::filesystem::path& module) {
    switch (status) {
        case resources::ModuleStatus::NotFound: {
            // dlerror hands out the last failure once and then clears it, so it is read into a
            // variable here and tested there; a second call would return null.
            const char* text = dlerror();
            return text != nullptr ? QString::fromLocal8Bit(text) : QString::fromStdString(module.string() + ": cannot be loaded");
        }
        case resources::ModuleStatus::NoModule:
            return QString::fromStdString(module.string() + ": holds no resource module");
        case resources::ModuleStatus::Malformed:
            return QString::fromStdString(module.string() + ": its resource module is damaged");
        case resources::ModuleStatus::Loaded: break;
    }
    return {};
}

}  // namespace

CTabuloApp::CTabuloApp(CommandLine commandLine, std::filesystem::path programFolder)
    : commandLine_(commandLine), programFolder_(std::move(programFolder)) {}

void CTabuloApp::chooseLanguage() {
    language_ = 1;
    if (commandLine_.startedByLumiva) {
        int message = 0;
        language_ = startupLanguage(kPassFileName, message);
        if (message != 0) messageBox(message);
        if (language_ == 2) loadFrench();
    }
    // Follows the language asked for, not frenchLoaded_: with language 2 and a failed module the
    // help file is still the French one.
    helpFile_ = language_ == 1 ? "Tabulo.hlp" : "FTabulo.hlp";
}

// Only the program folder's module counts: never one of the current folder
// or of the library search path.
void CTabuloApp::loadFrench() {
    const std::filesystem::path module = programFolder_ / kFrenchModule;
    const resources::ModuleStatus status = resources::loadModuleLibrary(module);
    frenchLoaded_ = status == resources::ModuleStatus::Loaded;
    if (frenchLoaded_) {
        // Qt's own buttons and dialogs speak French beside the French resources.
        ui::useQtTranslations(true);
        return;
    }
    messageBox(loaderText(status, module), ui::kIconInformation, "French Resource Load");
    messageBox(kFrenchNotLoaded);
}

// The language must be settled before the dialog is built from resources. An end code set during
// create comes first, since the dialog was then not fully set up; a PDF job comes next and returns
// its own code; a batch run without a PDF file skips the modal loop and returns 0.
int CTabuloApp::initInstance() {
    chooseLanguage();
    CTabuloDlg dialog(StartupContext{commandLine_, programFolder_});
    dialog.create();
    if (dialog.endCode()) return *dialog.endCode();
    if (!commandLine_.pdfFile.empty()) return dialog.printToPdf(commandLine_.pdfFile, commandLine_.label);
    if (!commandLine_.batch) dialog.runModal();
    return 0;
}

}  // namespace ovt::tabulo
