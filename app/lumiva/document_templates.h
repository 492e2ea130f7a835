// The seven document templates of Lumiva, registered in this order: the
// house (with its project tree), then the structure library, fuel costs,
// user weather, comment library, and the two text kinds (the core's
// reports and the savings report). A user weather document has no window:
// opening a .WTH file only keeps its folder as the weather folder.
#pragma once

#include "platform/ui/application.h"

namespace ovt::lumiva {

inline constexpr int32_t kDocumentTemplates[] = {129, 137, 20001, 317, 319, 136, 138};

// Registers the templates; answers the house template.
ui::DocTemplate* registerDocumentTemplates(ui::Application& app);

// Writes the placement of a document's frames (the house's, the libraries')
// when they close with their document, which sends them no close.
void keepHouseFramePlacement(ui::Document& document);

}  // namespace ovt::lumiva
