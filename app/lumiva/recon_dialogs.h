// The reconciliation's two dialogs: "Reconcile - Setup", which chooses the
// weather file of the metered period and the number of years and keeps
// them with the house (RECFIL, GenDes(90)), and "Lumiva vs Utility Data",
// which shows the result of the last reconciliation and leads on to its
// chart and report.
#pragma once

#include <string>

#include "app/lumiva/recon_data.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kReconSetupTemplate = 327;
inline constexpr int32_t kUtilCmpTemplate = 331;
// The result dialog's buttons, each ending it.
inline constexpr int kViewGraphButton = 1114;

class CReconSetupDlg : public ui::Dialog {
public:
    CReconSetupDlg();

    // "<- Select": a weather file chosen through the file prompt.
    void selectFile();

    const std::string& fullPath() const { return fullPath_; }
    int yearsIndex() const { return years_; }  // the number of years - 1

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    std::string fileName_;
    std::string fullPath_;
    int years_ = 0;
};

class CUtilCmpDlg : public ui::Dialog {
public:
    CUtilCmpDlg();
    // The record to show; false for none.
    bool SetReconData(const ReconData* data);

protected:
    bool onInitDialog() override;

private:
    const ReconData* data_ = nullptr;
};

// The text after the last "/" or "\", or nothing when there is none.
std::string fileNameOf(const std::string& path);

}  // namespace ovt::lumiva
