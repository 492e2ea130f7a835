#include "app/lumiva/case_dialogs.h"

#include <QComboBox>

#include "app/shell/core_lists.h"
#include "core/include/ovtcore.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {
namespace {

constexpr int kCaseGroup = 1000;
constexpr int kUnitsList = 1349;
constexpr int32_t kComparisonUnits = 941;  // core list
constexpr std::size_t kUnitsFlag = 12;     // CmpFlg element
constexpr int32_t kPrint = 1, kOmit = 2;
// The check box of CmpFlg(1) .. CmpFlg(11).
constexpr int kSectionBoxes[] = {1338, 1339, 1340, 1341, 1345, 1342, 1346, 1343, 1347, 1344, 1348};

}  // namespace

void CSelCmpCaseDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeRadio(dx, kCaseGroup, choice); }

bool CSelCaseRptDlg::onInitDialog() {
    if (!caption_.isEmpty()) setWindowTitle(caption_);
    return true;
}

void CSelCaseRptDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeRadio(dx, kCaseGroup, choice); }

bool CCmpRptSectDlg::onInitDialog() {
    shell::FillComboFromCoreList(kComparisonUnits, controlAs<QComboBox>(kUnitsList));
    for (std::size_t k = 0; k < sections.size(); ++k) sections[k] = CMPDAT.CmpFlg(k + 1) == kPrint ? 1 : 0;
    units = CMPDAT.CmpFlg(kUnitsFlag) - 1;
    updateData(false);
    return true;
}

void CCmpRptSectDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < sections.size(); ++k) ui::exchangeCheck(dx, kSectionBoxes[k], sections[k]);
    ui::exchangeComboIndex(dx, kUnitsList, units);
}

void CCmpRptSectDlg::onOK() {
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    for (std::size_t k = 0; k < sections.size(); ++k) CMPDAT.CmpFlg(k + 1) = sections[k] != 0 ? kPrint : kOmit;
    CMPDAT.CmpFlg(kUnitsFlag) = units + 1;
}

}  // namespace ovt::lumiva
