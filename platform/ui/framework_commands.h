// The ids of the commands the framework itself handles or lists.
#pragma once

namespace ovt::ui {

enum FrameworkCommand : int {
    kCommandNew = 57600, kCommandOpen = 57601, kCommandClose = 57602, kCommandSave = 57603,
    kCommandSaveAs = 57604, kCommandPrint = 57607, kCommandPrintPreview = 57609,
    kCommandFirstRecentFile = 57616, kCommandLastRecentFile = 57631, kCommandExit = 57665,
    kCommandNewWindow = 57648, kCommandArrange = 57649, kCommandCascade = 57650, kCommandTile = 57651,
    kCommandViewToolbar = 59392, kCommandViewStatusBar = 59393,
    kCommandFirstWindow = 0xFF00,
};

}  // namespace ovt::ui
