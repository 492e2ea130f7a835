// The one foundation page a house sheet shows, by the house's foundation
// type: the house builder sheet and the energy upgrade sheet choose alike.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/property_sheet.h"

namespace ovt::lumiva {

enum class FoundationPage { Basement, CrawlSpace, Slab };
// The foundation page of a foundation type (QemOpt(7)): 10 slab, 7 to 9 the
// crawl spaces, every other value a basement.
FoundationPage foundationPageFor(int32_t foundationType);
// A new page of that kind, its window not yet made.
std::unique_ptr<ui::PropertyPage> makeFoundationPage(FoundationPage kind);

}  // namespace ovt::lumiva
