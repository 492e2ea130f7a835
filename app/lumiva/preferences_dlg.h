// The Preferences dialog: the user's identification texts (filled and
// stored by the caller), the weather library, the language and the
// separator of database exports, which the dialog applies itself on OK.
#pragma once

#include <array>
#include <string>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kPreferencesTemplate = 141;

// The identification texts in the order of their initialisation-file keys.
enum UserText { kUserName, kUserCompany, kUserAddress, kUserCity, kUserProvince, kUserZip, kUserPhone, kUserEmail,
                kUserFileId, kUserTextCount };

struct UserTextField {
    const char* key;  // in the section "USER_Preference"
    int control;
    int width;  // the core's field, and the edit's limit
};
extern const std::array<UserTextField, kUserTextCount> kUserTextFields;

// The texts into the core's user fields, each cut to its width.
void storeUserTexts(const std::array<std::string, kUserTextCount>& texts);

class CPreferencesDlg : public ui::Dialog {
public:
    explicit CPreferencesDlg(QWidget* parent = nullptr)
        : Dialog(kPreferencesTemplate, shell::dialogSlot("CPreferencesDlg"), parent) {}

    std::array<std::string, kUserTextCount> texts;
    std::string weatherDirectory;  // the chosen weather directory file
    int languageIndex = -1;        // 0 English, 1 French
    int tabSeparator = 0;

protected:
    bool onInitDialog() override;
    void onOK() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    std::string weatherAtOpen_;
};

}  // namespace ovt::lumiva
