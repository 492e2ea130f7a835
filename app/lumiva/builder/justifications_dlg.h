// "Justifications": why a submitted house file departs from the rules of
// file submission. One flag (1 yes, 2 no) and for some items a text per item
// in JUSTIFYDLG; OK also writes the compact justification text JSTTXT and
// the two summary words QemOpt(160) and QemOpt(163). Cancel writes nothing.
#pragma once

#include <array>
#include <string>

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kJustificationsTemplate = 724;

// The justification text of the items checked (Justify order 2..11, 13;
// `checked` and `texts` by Justify number 1..13), as OK stores it in JSTTXT.
std::string justificationText(const std::array<int, 14>& checked, const std::array<std::string, 14>& texts);

class CJustificationsDlg : public ui::Dialog {
public:
    explicit CJustificationsDlg(QWidget* parent = nullptr);

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void show();
    void applyEnabling();
    void onControlChanged();
    void onOtherLeft();

    std::array<int, 14> checked_{};          // by Justify number; 12 unused
    std::array<std::string, 14> texts_{};    // items 5..9 and 13
    int energyStar_ = -1;
    bool initialised_ = false;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva
