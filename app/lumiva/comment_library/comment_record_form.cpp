/*
 * Moves a record between its stored Windows-1252 texts and the UTF-8 values of a form. of() fills
 * the values, exchange() carries them to or from the edits and checks them, and storedText()
 * converts edited text back for the record.
 */
#include "app/lumiva/comment_library/comment_record_form.h"

#include "app/shell/dialog_data.h"
#include "platform/cp1252.h"

namespace ovt::lumiva {

std::string shownText(const std::string& stored) { return platform::cp1252ToUtf8(stored); }
std::string storedText(const std::string& shown) { return platform::utf8ToCp1252(shown).bytes; }

CommentFormValues CommentFormValues::of(const cmtlib::CCommentData& record, const std::string& parentTitle) {
    CommentFormValues v;
    // A comment shows its parent's title as the component. Other levels show their own title there
    // and leave the remaining values empty and the cost 0.
    const bool comment = record.m_nLevel == cmtlib::kComment;
    v.m_strComponent = shownText(comment ? parentTitle : record.m_strTitle);
    if (comment) {
        v.m_strTitle = shownText(record.m_strTitle);
        v.m_strComment = shownText(record.m_strComment);
        v.m_fCost = record.m_fCost;
    }
    return v;
}

// In the interface's language: the checks' messages take its string offset.
void CommentFormValues::exchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kComponentEdit, m_strComponent);
    shell::DDV_MaxCharsLang(dx, m_strComponent, kTitleLimit);
    shell::DDX_TextLang(dx, kTitleEdit, m_strTitle);
    shell::DDV_MaxCharsLang(dx, m_strTitle, kTitleLimit);
    shell::DDX_TextLang(dx, kCostEdit, m_fCost);
    shell::DDV_MinMaxFloatLang(dx, m_fCost, 0.0F, kHighestCost);
    shell::DDX_TextLang(dx, kCommentEdit, m_strComment);
    shell::DDV_MaxCharsLang(dx, m_strComment, kCommentLimit);
}

// A main category, or level 0 for no record, enables none of the edits.
void CommentFormValues::enableFor(ui::Dialog& form, int32_t level) {
    form.enableControl(kComponentEdit, level == cmtlib::kComponent);
    for (const int id : {kTitleEdit, kCostEdit, kCommentEdit}) form.enableControl(id, level == cmtlib::kComment);
}

}  // namespace ovt::lumiva
