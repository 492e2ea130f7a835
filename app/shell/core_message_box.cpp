#include "app/shell/core_message_box.h"

#include <string>

#include "app/shell/core_lists.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::shell {

// The core's texts may open with a blank, which a box does not show.
int32_t showCoreMessage(int32_t number, const QString& after, int32_t buttons) {
    std::string text;
    LoadCoreMessage(number, text);
    return ui::showFrameworkMessage(QString::fromStdString(text).trimmed() + after, buttons);
}

}  // namespace ovt::shell
