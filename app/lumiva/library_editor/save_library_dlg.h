// CSaveLibDlg: the password asked before the standard structure library is
// saved (dialog 332). The password is a Lumiva.INI setting; OK closes the
// dialog only for the right one, compared without regard to case.
#pragma once

#include <string>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kSaveLibraryTemplate = 332;
inline constexpr int kPasswordEdit = 1664;
inline constexpr int kPasswordLimit = 10;
// Where the password is kept, and its value when the file holds none.
inline constexpr const char* kPasswordSection = "Library";
inline constexpr const char* kPasswordKey = "StandardLibraryPassword";
inline constexpr const char* kDefaultPassword = "QUILTMAKER";

class CSaveLibDlg : public ui::Dialog {
public:
    explicit CSaveLibDlg(QWidget* parent = nullptr)
        : Dialog(kSaveLibraryTemplate, shell::dialogSlot("CSaveLibDlg"), parent) {}

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    std::string password_;
};

// The standard library's password of the initialisation file, upper-cased.
std::string standardLibraryPassword();

}  // namespace ovt::lumiva
