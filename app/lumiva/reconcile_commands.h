// The house document's utility-bill commands: Utility Data... (the meters
// and their readings) and the Reconcile submenu: Setup... (the weather
// file and years, the core's set-up and load, the result dialog), View
// Graph (the chart in the graph window), View Report and Print Report....
#pragma once

namespace ovt::lumiva {

class COVTWINDoc;

// Puts the handlers and update rules of the five commands on the document.
void installReconcileCommands(COVTWINDoc& document);

}  // namespace ovt::lumiva
