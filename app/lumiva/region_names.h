// The names of the weather library's regions, as the program shows them.
#pragma once

#include <QString>

#include <cstdint>

namespace ovt::lumiva {

// Region `region` (from 1) in English or French; empty outside the library's regions.
QString regionName(int32_t region, bool french);

}  // namespace ovt::lumiva
