// CRLBDoc: the comment library document of template 319, over the library
// without windows (app/comment_library). A document made with a nonzero
// flag has no window: the add-comments dialog and the upgrade comments
// window read a library into one, may file records into it and save it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/comment_library/comment_library.h"
#include "app/lumiva/tree_commands.h"
#include "platform/ui/document.h"

namespace ovt::lumiva {

inline constexpr int32_t kCommentLibraryTemplate = 319;

// The commands of the comment windows' toolbar 319 (with the trees' Expand
// All and Collapse All).
enum CommentCommand : int {
    kAddComment = 32903, kDeleteComment = 32904, kAddComponent = 32906, kDeleteComponent = 32907,
    kAddFromLibrary = 32911, kAddToLibrary = 32912,
};

// The view hints of the comment windows.
enum CommentHint : int {
    HINT_RECORD_DELETED = 10000, HINT_COMMENT_ADDED = 10001, HINT_SELECTION_CHANGED = 10002,
    HINT_TITLE_CHANGED = 10003, HINT_SAVE_EDITS = 10004, HINT_COMPONENT_ADDED = 10005, HINT_FORM_RELOAD = 10006,
    HINT_RECORD_EDITED = 10007, HINT_RECORD_DROPPED = 10008,
};

inline constexpr int32_t kEditCommentsCaption = 62561;
inline constexpr int32_t kCommentLibraryNotOpened = 62562;
inline constexpr int32_t kOnlyCommentLibraryFiles = 62563;
inline constexpr int32_t kSaveCommentsFilter = 62564;
inline constexpr int32_t kChangeLibraryFilter = 62565;
inline constexpr int32_t kUnexpectedFileFormat = 61725;
inline constexpr int32_t kSaveFailed = 61726;  // "%1" is the path
// The core's messages naming the kind of a file that is not a comment library.
inline constexpr int32_t kNotStructureLibrary = 10188, kNotHouse = 10189, kNotFuelCosts = 10190, kNotWeather = 10191;

class CRLBDoc : public ui::Document {
public:
    CRLBDoc();
    explicit CRLBDoc(int noWindow);

    cmtlib::CommentLibrary& library() { return library_; }
    cmtlib::CommentList& comments() { return library_.m_aComments; }
    int& current() { return library_.m_nCurrent; }
    bool noWindow() const { return m_bNoWindow; }

    bool onNewDocument() override;
    // Reads the library; the framework's message when it cannot be read or
    // is not one ("Unexpected file format."). A read sets the program's
    // comment-library folder.
    bool onOpenDocument(const std::filesystem::path& path) override;
    bool onSaveDocument(const std::filesystem::path& path) override;
    // The frame keeps its placement however it closes, at the end of a session too.
    void onCloseDocument() override;
    void CloseNoWindow() {}

    // Save As: refuses the names of the other file kinds; a name without an
    // extension takes ".CLB".
    void OnFileSaveAs();

    void AddComment(int = 0);
    void AddComponent(int = 0);
    void DeleteRecord(int = 0);
    void DeleteComponent(int unused = 0) { DeleteRecord(unused); }
    void GetRecord(int i, cmtlib::CCommentData& record) const { library_.GetRecord(i, record); }
    bool AddToLibrary(const cmtlib::CCommentData& record, const std::string& parentTitle,
                      const std::string& categoryTitle, int& insertion) {
        return library_.AddToLibrary(record, parentTitle, categoryTitle, insertion);
    }

    void NotifySelChanged() { updateAllViews(nullptr, HINT_SELECTION_CHANGED); }
    void NotifySelChanging() { updateAllViews(nullptr, HINT_SAVE_EDITS); }
    void NotifyTitleChanged() { updateAllViews(nullptr, HINT_TITLE_CHANGED); }

private:
    cmtlib::CommentLibrary library_;
    bool m_bNoWindow = false;
};

// Shows one of the program's own messages (an OK box).
void showCommentMessage(int32_t id);

// The comment file prompts (the application's), starting in the comment
// folder, with the filter of string `filterString`; nothing when cancelled.
std::optional<std::filesystem::path> askCommentFile(bool open, int32_t filterString);

// True for a path whose last four characters, upper-cased, are ".CLB".
bool isCommentLibraryName(const std::filesystem::path& path);

// "Change...": a .CLB file other than the program's comment library (in
// any letter case); nothing when cancelled, the same, or of another kind
// (refused with "Only COMMENT LIBRARY file (*.CLB) can be opened!").
std::optional<std::filesystem::path> askAnotherCommentLibrary();

}  // namespace ovt::lumiva
