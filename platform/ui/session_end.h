// The end of the session: SIGTERM, SIGINT and SIGHUP end the program as the
// platform's end of session did. Open boxes and dialogs end as cancelled,
// later ones answer Cancel without being shown, and the program's own end
// (closing documents unsaved, the main frame, the application's exit) runs
// once the event loop has unwound.
#pragma once

#include <functional>

namespace ovt::ui {

// Catches the three signals; `end` runs from the event loop when one comes.
// Needs a running QApplication.
void installSessionEnd(std::function<void()> end);

bool sessionEnding();

// What a signal starts, callable directly (tests, a platform's own request).
void endSession();

}  // namespace ovt::ui
