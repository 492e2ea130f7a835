// The Expand All and Collapse All commands of the library windows' trees:
// the fuel-cost and comment library toolbars carry the same two buttons,
// with the same prompts (app/res/lumiva/fuel_library.rc).
#pragma once

namespace ovt::lumiva {

enum TreeCommand : int { kExpandAll = 20009, kCollapseAll = 20010 };

}  // namespace ovt::lumiva
