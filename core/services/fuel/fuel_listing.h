// The fuel-cost table listed on the report: for each fuel its blocks, with
// their units, minimum charge and rate steps, or a line saying it has none.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/fields.h"
#include "core/services/fuel/fuel_blocks.h"

namespace ovt {

// Lists the table in the report file, titled HFILE1; 1 when listed, 0 when
// the report file could not be prepared.
int32_t listTable();

// The listing's lines on the report channel LO, its pages counted in the
// page words of DEVICE.
void writeListing();

// Unit labels of the rate blocks, (units index u, fuel type k), each fuel's
// five read with "(5a8)" from message `before` + k.
inline constexpr std::size_t kUnitsPerFuel = 5;
using RateUnitLabels = Array<Chars<8>, kUnitsPerFuel, kFuelTypes>;
RateUnitLabels readRateUnitLabels(int32_t before);

// The lines of block g of the table: an empty line, the block line (text
// 1138) with `mark` in column 1 and `unitLabel`, then a line (text 1139) for
// each rate step up to the first whose limit is not above 0.
std::vector<std::string> rateBlockLines(int32_t g, std::string_view mark, std::string_view unitLabel);

}  // namespace ovt
