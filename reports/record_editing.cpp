// The main dialog's record editing: a new upgrade or recommendation row of
// the shown report, deleting the shown row or the whole shown report, and
// finding a report by its File ID. Add, Delete and Find write back what the
// user typed first, as the moves do, since each shows the stored values
// again afterwards.
#include <QComboBox>
#include <QSlider>

#include "platform/database/database_error.h"
#include "platform/message_box.h"
#include "platform/ui/qt_message_boxes.h"
#include "reports/db/database_error_boxes.h"
#include "reports/main_dialog_ids.h"
#include "reports/messages.h"
#include "reports/record_dialogs.h"
#include "reports/tabulo_dlg.h"

namespace ovt::tabulo {
namespace {

using namespace ids;

constexpr int kDeleteRecord = 123, kDeleteCaption = 124, kNotFound = 125, kDeleteUpgrade = 126;

// A step whose database error is shown and passed over; false when it failed.
template <typename Step>
bool guarded(Step step) {
    try {
        step();
        return true;
    } catch (const database::DatabaseError& e) {
        showDatabaseError(e);
        return false;
    }
}

bool confirmDelete(int question) {
    return messageBox(resourceText(question), platform::kButtonsYesNo | ui::kIconQuestion, resourceText(kDeleteCaption)) ==
           platform::kButtonYes;
}

}  // namespace

void CTabuloDlg::OnAdd() {
    CUpgrades upgrades(m_strReportType, m_nLang, this);
    if (upgrades.runModal() != ui::kIdOk) return;
    if (!tableEmpty()) SaveRecord();
    const bool recommendation = upgrades.m_nKind == 1;
    m_recUpgs.addNew();
    m_recUpgs.m_AuditID = m_strFileID;
    m_recUpgs.m_UpgTitle = upgrades.m_strTitle;
    m_recUpgs.m_UpgDesc = upgrades.m_strDescription;
    m_recUpgs.m_UpgCost = static_cast<double>(upgrades.m_lCost);
    m_recUpgs.m_UpgEnSave = static_cast<double>(upgrades.m_lEnergySavings);
    m_recUpgs.m_UpgNum = recommendation ? kRecommendation : 0;
    m_recUpgs.update();
    m_recData.edit();
    m_recData.m_NumOfECMs = m_recData.m_NumOfECMs + 1;
    m_recData.update();
    // The new row is the report's last in stored order: show it.
    listUpgradeTitles();
    const int listed = controlAs<QComboBox>(kUpgTitle) != nullptr ? controlAs<QComboBox>(kUpgTitle)->count() : 0;
    m_recUpgs.move(listed - 1);
    m_nUpgSel = listed - 1;
    showUpgradeRow();
    updateData(false);
}

void CTabuloDlg::OnDelete() {
    if (!upgradeRowShown() || !m_recUpgs.canUpdate()) return;
    if (!confirmDelete(kDeleteUpgrade)) return;
    SaveRecord();
    guarded([this] { m_recUpgs.deleteRow(); });
    guarded([this] { m_recUpgs.moveNext(); });
    if (m_recUpgs.isEOF()) guarded([this] { m_recUpgs.movePrev(); });
    m_recData.edit();
    m_recData.m_NumOfECMs = m_recData.m_NumOfECMs - 1;
    m_recData.update();
    ShowRecord();
    updateData(false);
}

// Deletes the shown report with its upgrade rows; the last report stays.
void CTabuloDlg::OnDel() {
    if (!m_recData.canUpdate() || m_recData.isBOF() || m_recData.isEOF() || m_nRecordCount < 2) return;
    if (!confirmDelete(kDeleteRecord)) return;
    const std::string key = m_recData.m_AuditID;
    // A row that cannot be deleted ends the loop, which would otherwise
    // find it again for ever.
    while (!(m_recUpgs.isBOF() && m_recUpgs.isEOF()) && m_recUpgs.seek("=", key)) {
        if (!guarded([this] { m_recUpgs.deleteRow(); })) break;
        guarded([this] { m_recUpgs.moveFirst(); });
    }
    guarded([this] { m_recData.deleteRow(); });
    m_recData.moveNext();
    if (m_recData.isEOF()) {
        guarded([this] { m_recData.movePrev(); });
        --m_nRecordNumber;
    }
    --m_nRecordCount;
    setSliderRange();
    UpdateReportKind();
    ShowRecord();
    updateData(false);
}

// Find needs an exact File ID.
void CTabuloDlg::OnFind() {
    CTabuloFind find(m_nLang, this);
    if (find.runModal() != ui::kIdOk) return;
    if (!tableEmpty()) SaveRecord();
    const database::Bookmark shown = m_recData.bookmark();
    if (m_recData.seek("=", find.m_strSearch)) {
        UpdateRecordNumber();
        UpdateReportKind();
        ShowRecord();
        updateData(false);
        return;
    }
    messageBox(kNotFound);
    m_recData.setBookmark(shown);
}

}  // namespace ovt::tabulo
