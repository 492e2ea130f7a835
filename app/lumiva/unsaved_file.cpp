/*
 * Turns a failed save into a warning box by checking the path for an obstacle and putting the
 * matching reason, with the path, into one loaded text.
 */
#include "app/lumiva/unsaved_file.h"

#include <QString>

#include "platform/message_box.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"
#include "platform/write_permission.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kUnsavedString = 1641;  // "%1" the file, "%2" why
constexpr int32_t kIsFolderString = 1642, kReadOnlyFileString = 1643, kNoFolderString = 1644,
                  kReadOnlyFolderString = 1645, kWritingFailedString = 1646;

// None means that no obstacle was found although the save failed, so it gets the general writing
// failure.
int32_t reasonString(platform::SaveObstacle obstacle) {
    switch (obstacle) {
        case platform::SaveObstacle::IsFolder: return kIsFolderString;
        case platform::SaveObstacle::ReadOnlyFile: return kReadOnlyFileString;
        case platform::SaveObstacle::NoFolder: return kNoFolderString;
        case platform::SaveObstacle::ReadOnlyFolder: return kReadOnlyFolderString;
        case platform::SaveObstacle::None: break;
    }
    return kWritingFailedString;
}

}  // namespace

// Call it after the save has failed, since the obstacle is looked up only now. Both values go into
// one arg call, so a "%2" within the file name is not replaced.
void tellUnsaved(const std::filesystem::path& file) {
    const QString text = ui::loadText(kUnsavedString)
                             .arg(QString::fromStdString(file.string()),
                                  ui::loadText(reasonString(platform::saveObstacle(file))));
    ui::showFrameworkMessage(text, platform::kButtonsOk | ui::kIconExclamation);
}

}  // namespace ovt::lumiva
