// CAddCmtDlg: "Add Comments From Library" (20067, French 20068), with which
// the advisor picks comments of a comment library for the house's upgrade
// comments through three cascading lists (main category, component,
// title). "Add One" hands back the chosen comment, "Add All" the chosen
// component and its comments; "Change..." reads another library, which
// becomes the program's comment library.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lumiva/comment_library/comment_library_document.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kAddCommentsTemplate = 20067;
inline constexpr int kCategoryList = 1777, kComponentList = 1776, kTitleList = 1774;
inline constexpr int kAddOne = 1769, kAddAll = 1113;

// What the dialog hands back: "Add One" the comment in g_PickedComment;
// "Add All" the component in g_PickedComment and the component with its
// comments in g_PickedComments. Both keep their values between runs.
extern cmtlib::CCommentData g_PickedComment;
extern cmtlib::CommentList g_PickedComments;

class CAddCmtDlg : public ui::Dialog {
public:
    explicit CAddCmtDlg(QWidget* parent = nullptr);

    CRLBDoc& library() { return *m_pLibrary; }
    bool libraryOpen() const { return m_bLibraryOpen; }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    bool readLibrary(const std::filesystem::path& path);
    void FillLists();
    void emptyLists();
    void chooseCategory();
    void chooseComponent();
    void chooseTitle();
    void show(int record);
    void AddOne();
    void AddAll();
    void Change();
    int chosen(int list, const std::vector<int>& indexes) const;

    std::unique_ptr<CRLBDoc> m_pLibrary;
    std::string m_strLibraryName;
    bool m_bLibraryOpen = false;
    std::string m_strComment;  // UTF-8
    float m_fCost = 0;
    std::vector<int> m_anCategoryIndex, m_anComponentIndex, m_anTitleIndex;
};

}  // namespace ovt::lumiva
