// The main dialog's record browser: the edits written back before every
// move, the four moves through TabuloData, the upgrade title list of the
// shown report, the upgrade and recommendation buttons, and help.
#include <QComboBox>
#include <QDesktopServices>
#include <QKeySequence>
#include <QShortcut>
#include <QSignalBlocker>
#include <QUrl>

#include <optional>

#include "platform/database/database_error.h"
#include "reports/db/database_error_boxes.h"
#include "reports/help_file.h"
#include "reports/main_dialog_ids.h"
#include "reports/messages.h"
#include "reports/record_dialogs.h"
#include "reports/tabulo_dlg.h"

namespace ovt::tabulo {
namespace {

using namespace ids;

constexpr int kTopOfFile = 102, kEndOfFile = 103, kTopCaption = 120, kEndCaption = 121;

}  // namespace

void CTabuloDlg::connectBrowser() {
    // A database error ends the handler with its message; the dialog stays.
    const auto handle = [this](void (CTabuloDlg::*handler)()) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const database::DatabaseError& e) {
                showDatabaseError(e);
            }
        };
    };
    on(ui::ControlEvent::Click, kTop, handle(&CTabuloDlg::OnTop));
    on(ui::ControlEvent::Click, kPrev, handle(&CTabuloDlg::OnPrev));
    on(ui::ControlEvent::Click, kNext, handle(&CTabuloDlg::OnNext));
    on(ui::ControlEvent::Click, kEnd, handle(&CTabuloDlg::OnEnd));
    on(ui::ControlEvent::Click, kAdd, handle(&CTabuloDlg::OnAdd));
    on(ui::ControlEvent::Click, kDelete, handle(&CTabuloDlg::OnDelete));
    on(ui::ControlEvent::Click, kDel, handle(&CTabuloDlg::OnDel));
    on(ui::ControlEvent::Click, kFind, handle(&CTabuloDlg::OnFind));
    on(ui::ControlEvent::SelectionChange, kUpgTitle, handle(&CTabuloDlg::OnSelchangeUpgTitle));
    on(ui::ControlEvent::FocusGain, kUpgTitle, handle(&CTabuloDlg::OnSetfocusUpgTitle));
    on(ui::ControlEvent::FocusLoss, kUpgTitle, handle(&CTabuloDlg::OnKillfocusUpgTitle));
    on(ui::ControlEvent::Click, kUpgradeRadio, [this] { OnUpgrade(); });
    on(ui::ControlEvent::Click, kRecommendationRadio, [this] { OnRecommendation(); });
    on(ui::ControlEvent::Click, kHelp, [this] { OnHelp(); });
    on(ui::ControlEvent::Click, kPreview, handle(&CTabuloDlg::OnPreview));
    on(ui::ControlEvent::Click, kPrint, handle(&CTabuloDlg::OnPrint));
    auto* contextHelp = new QShortcut(QKeySequence::HelpContents, this);
    QObject::connect(contextHelp, &QShortcut::activated, this, [this] { OnHelpInfo(); });
}

// The upgrade cursor stands on a row of the shown report.
bool CTabuloDlg::upgradeRowShown() const {
    return !m_recUpgs.isBOF() && !m_recUpgs.isEOF() && m_recUpgs.m_AuditID.value() == m_strFileID;
}

void CTabuloDlg::SaveRecord() {
    updateData(true);
    storeRecord();
}

// Writes the notes and the shown upgrade row. A title typed while no
// upgrade row of this report is shown has no row to go to and is dropped.
// The row keeps its number (the import's category of an upgrade) unless
// the user made it the other kind.
void CTabuloDlg::storeRecord() {
    m_recData.edit();
    m_recData.m_RepComments = m_strNotes;
    m_recData.m_CommentExists = m_strNotes.empty() ? 0 : 1;
    m_recData.update();
    if (m_strUpgTitle.empty() || !upgradeRowShown()) return;
    m_recUpgs.edit();
    m_recUpgs.m_UpgTitle = m_strUpgTitle;
    m_recUpgs.m_UpgDesc = m_strUpgDesc;
    m_recUpgs.m_UpgCost = m_dUpgCost;
    m_recUpgs.m_UpgEnSave = m_dUpgEnSave;
    const bool recommendation = m_nUpgKind == 1;
    if (recommendation != (m_recUpgs.m_UpgNum == kRecommendation))
        m_recUpgs.m_UpgNum = recommendation ? kRecommendation : 0;
    m_recUpgs.update();
}

// An empty table has nothing to show: the display is only refreshed.
void CTabuloDlg::showCurrentRecord() {
    if (!tableEmpty()) {
        UpdateReportKind();
        ShowRecord();
    }
    updateData(false);
}

void CTabuloDlg::OnTop() {
    if (!tableEmpty()) {
        SaveRecord();
        m_recData.moveFirst();
        m_nRecordNumber = 1;
    }
    showCurrentRecord();
}

void CTabuloDlg::OnEnd() {
    if (!tableEmpty()) {
        SaveRecord();
        m_recData.moveLast();
        m_nRecordNumber = m_nRecordCount;
    }
    showCurrentRecord();
}

void CTabuloDlg::OnNext() {
    if (!m_recData.isEOF()) {
        SaveRecord();
        m_recData.moveNext();
        ++m_nRecordNumber;
        if (m_recData.isEOF()) {
            m_recData.movePrev();
            --m_nRecordNumber;
            plainMessageBox(kEndOfFile, kEndCaption);
        }
    } else {
        plainMessageBox(kEndOfFile, kEndCaption);
    }
    showCurrentRecord();
}

void CTabuloDlg::OnPrev() {
    if (!m_recData.isBOF()) {
        SaveRecord();
        m_recData.movePrev();
        if (m_nRecordNumber > 1) --m_nRecordNumber;
        if (m_recData.isBOF()) {
            m_recData.moveNext();
            m_nRecordNumber = 1;
            plainMessageBox(kTopOfFile, kTopCaption);
        }
    } else {
        plainMessageBox(kTopOfFile, kTopCaption);
    }
    showCurrentRecord();
}

void CTabuloDlg::ShowCostSavings(bool recommendation) {
    showCostSavings(*this, {kUpgCost, kCostLabel, kUpgEnSave, kSavingsLabel}, recommendation, m_strReportType);
}

// Lists the titles of the shown report's rows in stored order, at most
// NumOfECMs of them, and leaves the upgrade cursor on the first; false when
// the report has none.
bool CTabuloDlg::listUpgradeTitles() {
    auto* combo = controlAs<QComboBox>(kUpgTitle);
    const QSignalBlocker quiet(combo);
    if (combo != nullptr) combo->clear();
    if ((m_recUpgs.isBOF() && m_recUpgs.isEOF()) || !m_recUpgs.seek("=", m_strFileID)) return false;
    const database::Bookmark first = m_recUpgs.bookmark();
    for (int row = 0; row < m_recData.m_NumOfECMs && upgradeRowShown(); ++row) {
        if (combo != nullptr) combo->addItem(QString::fromStdString(m_recUpgs.m_UpgTitle));
        m_recUpgs.moveNext();
    }
    m_recUpgs.setBookmark(first);
    return true;
}

void CTabuloDlg::showUpgradeRow() {
    m_strUpgTitle = m_recUpgs.m_UpgTitle;
    m_strUpgDesc = m_recUpgs.m_UpgDesc;
    m_dUpgCost = m_recUpgs.m_UpgCost;
    m_dUpgEnSave = m_recUpgs.m_UpgEnSave;
    const bool recommendation = m_recUpgs.m_UpgNum == kRecommendation;
    m_nUpgKind = recommendation ? 1 : 0;
    ShowCostSavings(recommendation);
}

void CTabuloDlg::clearUpgradeRow() {
    m_strUpgTitle.clear();
    m_strUpgDesc.clear();
    m_dUpgCost = 0.0;
    m_dUpgEnSave = 0.0;
    m_nUpgKind = -1;
}

// After loading the combo, its selection is the shown row's own index.
void CTabuloDlg::selectShownTitle() {
    auto* combo = controlAs<QComboBox>(kUpgTitle);
    if (combo == nullptr || m_nUpgSel < 0 || m_nUpgSel >= combo->count()) return;
    if (combo->itemText(m_nUpgSel) != QString::fromStdString(m_strUpgTitle)) return;
    combo->setCurrentIndex(m_nUpgSel);
}

void CTabuloDlg::OnSetfocusUpgTitle() {
    if (auto* combo = controlAs<QComboBox>(kUpgTitle)) m_nUpgSel = combo->currentIndex();
}

// Moves by index, so a title that repeats another is reachable; the shown
// row keeps the title it had before the selection changed the edit field.
void CTabuloDlg::OnSelchangeUpgTitle() {
    auto* combo = controlAs<QComboBox>(kUpgTitle);
    if (combo == nullptr) return;
    const int selected = combo->currentIndex();
    if (selected < 0 || selected == m_nUpgSel || !upgradeRowShown()) return;
    const std::string previousTitle = m_strUpgTitle;
    updateData(true);
    m_strUpgTitle = previousTitle;
    storeRecord();
    m_recUpgs.move(selected - m_nUpgSel);
    m_nUpgSel = selected;
    showUpgradeRow();
    updateData(false);
}

// Stores a title typed into the edit field of the combo and lists it; text
// typed while no upgrade row is shown is dropped.
void CTabuloDlg::OnKillfocusUpgTitle() {
    if (!m_strUpgTitle.empty()) {
        SaveRecord();
        std::optional<database::Bookmark> current;
        if (upgradeRowShown()) current = m_recUpgs.bookmark();
        listUpgradeTitles();
        if (current) m_recUpgs.setBookmark(*current);
        else clearUpgradeRow();
    }
    updateData(false);
}

void CTabuloDlg::OnHelp() {
    if (auto file = findHelpFile(context_.programFolder, m_nLang == 1 ? "TABULO.HLP" : "FTABULO.HLP"))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string())));
}

bool CTabuloDlg::OnHelpInfo() {
    OnHelp();
    return true;
}

}  // namespace ovt::tabulo
