// The edits of one comment record shared by the library's form (403) and
// the upgrade comments' form (20066): component 1760, title 1757, cost 1754
// and comment 1755, checked as the editors check them (256, 256 and 512
// characters, a cost from 0 to 100000000). Texts are shown as Unicode and
// kept in the records as Windows-1252.
#pragma once

#include <string>

#include "app/comment_library/comment_data.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int kComponentEdit = 1760, kTitleEdit = 1757, kCostEdit = 1754, kCommentEdit = 1755;
inline constexpr int kLibraryPath = 1788, kChangeLibrary = 1770;
inline constexpr int kTitleLimit = 256, kCommentLimit = 512;
using cmtlib::kHighestCost;

struct CommentFormValues {
    std::string m_strComponent, m_strTitle, m_strComment;  // UTF-8
    float m_fCost = 0;

    // What the form shows of `record`, whose parent is titled `parentTitle`.
    static CommentFormValues of(const cmtlib::CCommentData& record, const std::string& parentTitle);
    void exchange(ui::DataExchange& dx);
    // Enables the edits by the record's level.
    static void enableFor(ui::Dialog& form, int32_t level);
};

// A form template with the values it exchanges.
class CommentFormDialog : public ui::Dialog {
public:
    using ui::Dialog::Dialog;
    CommentFormValues values;

protected:
    void doDataExchange(ui::DataExchange& dx) override { values.exchange(dx); }
};

// Windows-1252 text of a record to UTF-8 and back ("?" for what 1252 lacks).
std::string shownText(const std::string& stored);
std::string storedText(const std::string& shown);

}  // namespace ovt::lumiva
