/*
 * Opens comment libraries through the document template registered for them: a new one from an
 * empty path, an existing one from the user's choice. Without that template the New command does
 * nothing.
 */
#include "app/lumiva/comment_library/comment_commands.h"

#include "app/lumiva/comment_library/comment_library_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"

namespace ovt::lumiva {
namespace {

ui::DocTemplate* commentTemplate() {
    for (const auto& t : COVTWINApp::instance().docTemplates())
        if (t->resourceId() == kCommentLibraryTemplate) return t.get();
    return nullptr;
}

}  // namespace

void NewCommentLibrary() {
    if (ui::DocTemplate* t = commentTemplate()) t->openDocument({});
}

void EditCommentLibrary() {
    const std::optional<std::filesystem::path> chosen = askCommentFile(true, kChangeLibraryFilter);
    if (!chosen || chosen->empty()) return;
    // The name is checked even though the prompt has a filter, and a refused one opens nothing.
    if (!isCommentLibraryName(*chosen)) {
        showCommentMessage(kOnlyCommentLibraryFiles);
        return;
    }
    COVTWINApp::instance().openDocumentFile(*chosen);
}

void installCommentLibraryCommands(COVTWINApp& app) {
    app.handle(kNewCommentLibrary, NewCommentLibrary);
    app.handle(kEditCommentLibrary, EditCommentLibrary);
}

}  // namespace ovt::lumiva
