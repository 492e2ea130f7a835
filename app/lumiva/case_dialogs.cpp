/*
 * Runs the case questions and the comparison report's set-up, and works out the units the
 * comparison lists in. The two case questions only exchange a radio choice, while the set-up
 * dialog copies CMPDAT into its members on opening and writes it back on an accepted OK, so a
 * cancelled run leaves CMPDAT as it was.
 */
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

int32_t ComparisonUnits() {
    const int32_t chosen = CMPDAT.CmpFlg(kUnitsFlag);
    // A code outside 1 to 3 counts as no choice and leaves the decision to the house's letter: 0
    // with 'U' gives 3.
    if (chosen >= 1 && chosen <= 3) return chosen;
    switch (RAWCHR.IUNITS.c[0]) {
        case 'I': return 2;
        case 'U': return 3;
        default: return 1;
    }
}

void CSelCmpCaseDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeRadio(dx, kCaseGroup, choice); }

bool CSelCaseRptDlg::onInitDialog() {
    if (!caption_.isEmpty()) setWindowTitle(caption_);
    return true;
}

void CSelCaseRptDlg::doDataExchange(ui::DataExchange& dx) { ui::exchangeRadio(dx, kCaseGroup, choice); }

bool CCmpRptSectDlg::onInitDialog() {
    // The list needs its rows before updateData(false) can select one. Codes are one more than
    // indexes, so imperial, 2, selects row 1.
    shell::FillComboFromCoreList(kComparisonUnits, controlAs<QComboBox>(kUnitsList));
    for (std::size_t k = 0; k < sections.size(); ++k) sections[k] = CMPDAT.CmpFlg(k + 1) == kPrint ? 1 : 0;
    units = ComparisonUnits() - 1;
    updateData(false);
    return true;
}

void CCmpRptSectDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < sections.size(); ++k) ui::exchangeCheck(dx, kSectionBoxes[k], sections[k]);
    ui::exchangeComboIndex(dx, kUnitsList, units);
}

void CCmpRptSectDlg::onOK() {
    // A failed exchange keeps the dialog open and CMPDAT unchanged.
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    for (std::size_t k = 0; k < sections.size(); ++k) CMPDAT.CmpFlg(k + 1) = sections[k] != 0 ? kPrint : kOmit;
    CMPDAT.CmpFlg(kUnitsFlag) = units + 1;
}

}  // namespace ovt::lumiva
