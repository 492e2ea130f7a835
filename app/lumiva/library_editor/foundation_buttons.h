// The library form's foundation buttons: a record's basement, crawl-space
// and slab defaults edited in the foundation editors, each member carried
// into the editor field of the same meaning and back after OK. DEVICE's
// IODFLT(24) tells the editors who opened them while they run.
#pragma once

#include "app/structure_library/library_record.h"

namespace ovt::lumiva {

inline constexpr int kFullBasementButton = 1862, kShallowBasementButton = 1863, kWalkoutBasementButton = 1864,
                     kCrawlSpaceButton = 1865, kSlabOnGradeButton = 1866;
inline constexpr int32_t kBasementContext = 1, kCrawlContext = 5, kSlabContext = 10;

// `kind`: 0 full, 1 shallow, 2 walkout; `units` the form's units index.
// True when the editor ended with OK (the group then holds its fields).
bool editBasementDefaults(structlib::BasementDefaults& b, int kind, int units);
bool editCrawlDefaults(structlib::CrawlDefaults& c, int units);
bool editSlabDefaults(structlib::SlabDefaults& s, int units);

}  // namespace ovt::lumiva
