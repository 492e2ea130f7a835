// The Door Details dialog: three rows of doors (two of the main floors, one
// of the basement), each a door type, two dimensions and a number of doors,
// with the thermal resistance of the type. Dimensions are stored in metres
// or feet and shown in millimetres or inches; one left alone keeps the
// value the model held. What the user types is marked
// as entered (black), the rest shows as defaults (green). OK writes the
// model; Restore Defaults changes it at once through the core; the opener
// keeps a copy of the model for Cancel.
#pragma once

#include <array>
#include <string>

#include "app/lumiva/envelope/entered_marks.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kDoorDetailsTemplate = 157;
inline constexpr int kDoorRows = 3;

class CDoorDetailsDlg : public ui::Dialog {
public:
    explicit CDoorDetailsDlg(QWidget* parent = nullptr);

    // Per row: the first dimension (under "Height") and the second (under
    // "Width"), in the model's units; number of doors; type selection (list 267).
    std::array<float, 2 * kDoorRows> dimensions{};
    std::array<int, kDoorRows> counts{};
    std::array<int, kDoorRows> types{-1, -1, -1};
    std::array<std::string, kDoorRows> resistances;
    // Marks of the six dimensions, then of the three counts.
    std::array<int, 3 * kDoorRows> marks{};

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void loadFromModel();
    void showResistance(int row);
    void onRestoreDefaults();

    EnteredMarks entered_;
};

}  // namespace ovt::lumiva
