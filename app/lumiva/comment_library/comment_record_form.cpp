#include "app/lumiva/comment_library/comment_record_form.h"

#include "platform/cp1252.h"

namespace ovt::lumiva {

std::string shownText(const std::string& stored) { return platform::cp1252ToUtf8(stored); }
std::string storedText(const std::string& shown) { return platform::utf8ToCp1252(shown).bytes; }

CommentFormValues CommentFormValues::of(const cmtlib::CCommentData& record, const std::string& parentTitle) {
    CommentFormValues v;
    const bool comment = record.m_nLevel == cmtlib::kComment;
    v.m_strComponent = shownText(comment ? parentTitle : record.m_strTitle);
    if (comment) {
        v.m_strTitle = shownText(record.m_strTitle);
        v.m_strComment = shownText(record.m_strComment);
        v.m_fCost = record.m_fCost;
    }
    return v;
}

void CommentFormValues::exchange(ui::DataExchange& dx) {
    ui::exchangeText(dx, kComponentEdit, m_strComponent);
    ui::validateLength(dx, m_strComponent, kTitleLimit);
    ui::exchangeText(dx, kTitleEdit, m_strTitle);
    ui::validateLength(dx, m_strTitle, kTitleLimit);
    ui::exchangeText(dx, kCostEdit, m_fCost);
    ui::validateRange(dx, m_fCost, 0.0F, kHighestCost);
    ui::exchangeText(dx, kCommentEdit, m_strComment);
    ui::validateLength(dx, m_strComment, kCommentLimit);
}

void CommentFormValues::enableFor(ui::Dialog& form, int32_t level) {
    form.enableControl(kComponentEdit, level == cmtlib::kComponent);
    for (const int id : {kTitleEdit, kCostEdit, kCommentEdit}) form.enableControl(id, level == cmtlib::kComment);
}

}  // namespace ovt::lumiva
