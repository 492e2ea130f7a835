// The Define Overhangs dialog: the overhang width and header height above
// seven window groups (three windows and the patio door of the main floors,
// two windows and the patio door of the basement), each marked as typed by
// the user (black) or a default (green). The quick-entry model has no place
// for these values, and no Part reads them: the dialog keeps them, with their
// marks, in public members that an opener loads before and reads after OK.
#pragma once

#include <array>

#include "app/lumiva/envelope/entered_marks.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kOverhangsTemplate = 299;
inline constexpr int kOverhangValues = 14;

class COverhangsDlg : public ui::Dialog {
public:
    explicit COverhangsDlg(QWidget* parent = nullptr);

    // By edit, in id order 1458..1471 (overhang widths 1458..1464, header
    // heights 1465..1471), in metres or feet; a mark is 1 when typed.
    std::array<float, kOverhangValues> values{};
    std::array<int, kOverhangValues> marks{};

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    EnteredMarks entered_;
};

}  // namespace ovt::lumiva
