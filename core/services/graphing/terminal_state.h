// The terminal's state beside TK: what a new page resets of it.
#pragma once

namespace ovt::graphing {

// TKVXY forgets that its last vector was a draw.
void resetVectorMemory();

// The dash engine forgets its pattern and where its last segment ended.
void resetDashEngine();

}  // namespace ovt::graphing
