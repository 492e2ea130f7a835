// The resources built into the program (the scripts of app/res).
#pragma once

namespace ovt::ui {

// Adds the program's module to the modules searched; false when its bytes
// are malformed (a build fault).
bool addProgramResources();

}  // namespace ovt::ui
