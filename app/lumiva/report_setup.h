// The technical report's set-up: its units and kind (DEVICE IODFLT(4) and
// (5), written to the core's configuration file at once), the sections of
// the selective report (RptFlag), and the choice of the cases to print for
// a house with an upgrade case.
#pragma once

#include <array>
#include <cstdint>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kReportSetupTemplate = 131;
inline constexpr int32_t kReportSectionsTemplate = 139;
inline constexpr int32_t kPrintTechReportTemplate = 438;
inline constexpr std::size_t kReportSections = 20;
// The set-up's two lists of strings: four units, then seven kinds.
inline constexpr int32_t kReportSetupStrings = 41446;

class CRptSetupDlg : public ui::Dialog {
public:
    CRptSetupDlg() : Dialog(kReportSetupTemplate, shell::dialogSlot("CRptSetupDlg")) {}
    int units = -1;   // list 1008: IODFLT(4) - 1
    int option = -1;  // list 1009: IODFLT(5) - 1

protected:
    bool onInitDialog() override;
    void onOK() override;
    void onCancel() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    // The choices into DEVICE, RAWDAT and RAWCHR, and the configuration
    // file written; false when a control's value was refused.
    bool store();
    void chooseSections();

    int openedUnits_ = 0;
    int openedOption_ = 0;
    std::array<int32_t, kReportSections> savedFlags_{};
};

// The sections of the selective report: RptFlag 1..20 (1 print, 2 omit).
class CTechRptSectDlg : public ui::Dialog {
public:
    CTechRptSectDlg() : Dialog(kReportSectionsTemplate, shell::dialogSlot("CTechRptSectDlg")) {}
    std::array<int, kReportSections> sections{};

protected:
    bool onInitDialog() override;
    void onOK() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void setAll(int value);
};

// Which technical report to print: 0 the base case's, 1 the upgrade
// case's, 2 both.
class CPrtTechRptDlg : public ui::Dialog {
public:
    CPrtTechRptDlg() : Dialog(kPrintTechReportTemplate, shell::dialogSlot("CPrtTechRptDlg")) {}
    int choice = 2;

protected:
    void doDataExchange(ui::DataExchange& dx) override;
};

}  // namespace ovt::lumiva
