// The crawl-space editor as a dialog, for the crawl-space entries of a
// structure library record: the opener sets m_bImperial and the members,
// runs the dialog and after OK reads the members back (the coverage index
// follows from m_nCoverageCode). The resistances are worked out on a copy
// of the quick-entry model in the library's units (LibraryModelScope).
#pragma once

#include <optional>
#include <string>

#include "app/lumiva/foundation/crawl_editor.h"
#include "app/lumiva/foundation/library_model_scope.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kCrawlDialogTemplate = 20079;

class CFdtnCrawDlg : public ui::Dialog, public CrawlMembers {
public:
    explicit CFdtnCrawDlg(QWidget* parent = nullptr)
        : Dialog(kCrawlDialogTemplate, shell::dialogSlot("CFdtnCrawDlg"), parent) {
        m_nWallType = 4;
        m_nWallInsul = 0;
        m_nFloorInsul = 3;
    }

    std::string m_strWallCode = "0000000000";
    std::string m_strFloorCode = "0000000000";
    int m_bImperial = 0;  // 0 metric lists, any other value imperial

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override { editor_.exchange(dx); }
    void onOK() override;
    void done(int result) override;

private:
    std::optional<LibraryModelScope> model_;
    crawl::CrawlEditor editor_{*this, *this, false, &m_bImperial};
};

}  // namespace ovt::lumiva
