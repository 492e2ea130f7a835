/*
 * Runs the technical report's set-up dialogs on top of the core's records. CRptSetupDlg turns the
 * one-based words of DEVICE into list rows, and its OK, View and Print buttons go through store(),
 * which fills the records and then has the configuration written. The sections dialog, opened from
 * the list of kinds, writes its flags to DEVICE on its own OK, so the set-up copies them when it
 * opens and puts them back on Cancel.
 */
#include "app/lumiva/report_setup.h"

#include <QListWidget>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/house_commands.h"
#include "core/include/ovtcore.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {
namespace {

constexpr int kUnitsList = 1008, kOptionsList = 1009;
constexpr int kUnitsCount = 4, kOptionsCount = 7;
constexpr int kInputUnits = 3;  // "Input (default)"
constexpr int kCurrentDetailed = 5, kSelectNewDetailed = 6;
constexpr int32_t kHouseReportRun = 1;  // RPTTYP
constexpr int32_t kConfigWrite = 1;
constexpr int kAllNo = 1062, kAllYes = 1063;
// The check box of RptFlag(1) .. RptFlag(20); there is no box 1019.
constexpr int kSectionBoxes[kReportSections] = {1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1020, 1021,
                                                1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1018};
constexpr int32_t kPrint = 1, kOmit = 2;

void fillList(QListWidget* list, int32_t first, int count) {
    for (int k = 0; k < count; ++k)
        if (const std::optional<std::string> text = ui::loadString(first + k))
            list->addItem(QString::fromStdString(*text));
}

// The output units letter of IODFLT(4): the house's input units for 4.
char unitsLetter(int32_t units) {
    switch (units) {
        case 1: return 'M';
        case 2: return 'I';
        case 3: return 'U';
        default: return RAWCHR.IUNITS.c[0];
    }
}

}  // namespace

bool CRptSetupDlg::onInitDialog() {
    fillList(controlAs<QListWidget>(kUnitsList), kReportSetupStrings, kUnitsCount);
    // The kinds follow the four units without a gap: units are strings 41446 to 41449, kinds 41450
    // to 41456.
    fillList(controlAs<QListWidget>(kOptionsList), kReportSetupStrings + kUnitsCount, kOptionsCount);
    // Words outside the lists open on the input units and the first kind,
    // so that OK always stores a units word and a kind the core knows.
    const int32_t unitsWord = DEVICE.IODFLT(4), optionWord = DEVICE.IODFLT(5);
    // Words count from 1 and rows from 0: word 2 opens row 1, while 0 or 9 opens row 3, the input
    // units.
    units = unitsWord >= 1 && unitsWord <= kUnitsCount ? unitsWord - 1 : kInputUnits;
    option = optionWord >= 1 && optionWord <= kOptionsCount ? optionWord - 1 : 0;
    // Kept for store(), which falls back on them when a list comes back with a negative index.
    openedUnits_ = units;
    openedOption_ = option;
    if (DEVICE.NOHSE != 0) {
        enableControl(kPrintReportButton, false);
        enableControl(kViewReportButton, false);
    }
    updateData(false);
    // Taken before the handlers are set, thus before the sections dialog can change the flags.
    for (std::size_t k = 0; k < kReportSections; ++k) savedFlags_[k] = DEVICE.RptFlag(k + 1);
    on(ui::ControlEvent::SelectionChange, kOptionsList, [this] { chooseSections(); });
    on(ui::ControlEvent::Click, kViewReportButton, [this] {
        if (store()) endDialog(kViewReportButton);
    });
    on(ui::ControlEvent::Click, kPrintReportButton, [this] {
        if (store()) endDialog(kPrintReportButton);
    });
    return true;
}

void CRptSetupDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeListIndex(dx, kUnitsList, units);
    ui::exchangeListIndex(dx, kOptionsList, option);
}

// "Select new detailed" opens the sections; whatever their end, the list
// then stands on "Current detailed", the kind that prints them.
void CRptSetupDlg::chooseSections() {
    auto* list = controlAs<QListWidget>(kOptionsList);
    if (list->currentRow() != kSelectNewDetailed) return;
    CTechRptSectDlg().runModal();
    // Moving off row 6 also means that choosing it again is a change of selection, which opens the
    // sections once more.
    list->setCurrentRow(kCurrentDetailed);
}

bool CRptSetupDlg::store() {
    if (!updateData(true)) return false;
    if (units < 0) units = openedUnits_;
    if (option < 0) option = openedOption_;
    DEVICE.IODFLT(4) = units + 1;
    // RPTKND holds the kind counted from 0 and IODFLT(5) the same kind from 1: row 5 is stored as
    // 5 and as 6.
    RAWDAT.RPTKND = int16_t(option);
    DEVICE.IODFLT(5) = option + 1;
    if (DEVICE.RPTTYP == kHouseReportRun) RAWCHR.OUTUNT.c[0] = unitsLetter(DEVICE.IODFLT(4));
    int32_t status = -1;
    // Comes after the assignments, so that the core is asked to write the new words and not the
    // old ones.
    coreSeam().config(kConfigWrite, status);
    return true;
}

void CRptSetupDlg::onOK() {
    if (store()) endDialog(ui::kIdOk);
}

// Only the section flags need putting back, since units and kind reach the records in store()
// alone.
void CRptSetupDlg::onCancel() {
    for (std::size_t k = 0; k < kReportSections; ++k) DEVICE.RptFlag(k + 1) = savedFlags_[k];
    endDialog(ui::kIdCancel);
}

bool CTechRptSectDlg::onInitDialog() {
    // Any flag but 1 opens unchecked, and OK stores it as 2 unless the box is checked meanwhile.
    for (std::size_t k = 0; k < kReportSections; ++k) sections[k] = DEVICE.RptFlag(k + 1) == kPrint ? 1 : 0;
    updateData(false);
    on(ui::ControlEvent::Click, kAllYes, [this] { setAll(1); });
    on(ui::ControlEvent::Click, kAllNo, [this] { setAll(0); });
    return true;
}

void CTechRptSectDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < kReportSections; ++k) ui::exchangeCheck(dx, kSectionBoxes[k], sections[k]);
}

void CTechRptSectDlg::setAll(int value) {
    sections.fill(value);
    updateData(false);
}

void CTechRptSectDlg::onOK() {
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    for (std::size_t k = 0; k < kReportSections; ++k) DEVICE.RptFlag(k + 1) = sections[k] != 0 ? kPrint : kOmit;
}

void CPrtTechRptDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeRadio(dx, 1000, choice); }

}  // namespace ovt::lumiva
