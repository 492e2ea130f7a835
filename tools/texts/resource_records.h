// Puts the contents of the index records' source into the shared records that
// the text store loads records 2 and 4 into (CTLCHR, REPTCHC, CONDAT, PARM and
// PFILE1), for one language. Every item the blocks
// name is first blanked or zeroed, so an item without values ships empty.
#pragma once

#include <string>
#include <vector>

#include "tools/texts/resource_sources.h"

namespace ovt::texts_tool {

// Problems (unknown names, values that do not fit) go to `problems`.
void putResources(const std::vector<ResourceBlock>& blocks, Language language,
                  std::vector<std::string>& problems);

}  // namespace ovt::texts_tool
