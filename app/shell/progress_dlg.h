// A modeless progress box: a text and a bar, shown as soon as it is made,
// closed when the object goes.
#pragma once

#include <QString>

#include <cstdint>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::shell {

inline constexpr int kIdProgressText = 1286;
inline constexpr int kIdProgressBar = 1285;

class CProgressDlg : public ui::Dialog {
public:
    explicit CProgressDlg(QWidget* owner);

    void SetRange(int16_t low, int16_t high);
    void SetPos(int position);
    void SetText(const QString& text);
};

}  // namespace ovt::shell
