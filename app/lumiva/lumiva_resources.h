// Lumiva's own resources (the scripts of app/res/lumiva): menus,
// accelerators, toolbar, strings, dialogs and images.
#pragma once

namespace ovt::lumiva {

// Adds them to the modules searched; false when their bytes are malformed.
bool addLumivaResources();

}  // namespace ovt::lumiva
