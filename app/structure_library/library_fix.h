// Putting a version-2 library's foundation defaults in order (Lumiva's
// Ctrl+Shift+F and ovthost's library-fix): choices and codes that older
// program versions left inconsistent are reset to the new-record values.
#pragma once

#include <string>

#include "app/structure_library/structure_library.h"

namespace ovt::structlib {

// Puts every record in order when the library's version is exactly 2;
// returns whether it did. The modified flags are not touched.
bool FixLibrary(StructureLibrary& library);

void fixCrawl(CrawlDefaults& crawl);
void fixBasement(BasementDefaults& basement);

// The member of the record that the fix repairs and no house can take: a
// crawl space's or basement's insulation coverage code below 1, as
// "FullBasement.Choice4". Empty when the record has none.
std::string coverageToFix(const CLibRecord& record);

}  // namespace ovt::structlib
