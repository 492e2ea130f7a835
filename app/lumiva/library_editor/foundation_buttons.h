// The library form's foundation buttons: a record's basement, crawl-space
// and slab defaults edited in the foundation editors, each member carried
// into the editor field of the same meaning and back after OK. DEVICE's
// IODFLT(24) tells the editors who opened them while they run.
#pragma once

#include "app/structure_library/library_record.h"
#include "core/quickentry/form_ranges.h"

namespace ovt::lumiva {

inline constexpr int kFullBasementButton = 1862, kShallowBasementButton = 1863, kWalkoutBasementButton = 1864,
                     kCrawlSpaceButton = 1865, kSlabOnGradeButton = 1866;
inline constexpr int32_t kBasementContext = 1, kCrawlContext = 5, kSlabContext = 10;

// `kind`: 0 full, 1 shallow, 2 walkout; `units` the form's units index.
// True when the editor ended with OK (the group then holds its fields).
bool editBasementDefaults(structlib::BasementDefaults& b, int kind, int units);
bool editCrawlDefaults(structlib::CrawlDefaults& c, int units);
bool editSlabDefaults(structlib::SlabDefaults& s, int units);

// The range of a foundation editor's insulation value: while a library
// form's button runs the editor, a record's, held for a house of either units.
ranges::Range editedValueRange(ranges::Range editor);

}  // namespace ovt::lumiva
