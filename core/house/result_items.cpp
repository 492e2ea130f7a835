// Statements 28 to 34: the placement table, the design words and reals, the
// heater and radiant-panel settings, the system tables with the check word,
// and the component and monthly results.
#include "core/house/house_items.h"

#include "core/house/record_bytes.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"

namespace ovt::house {

// The placement table I2 (9, 64, 3) for the entries the file holds, then the
// R4 (3, 9, 3) table.
void placementItems(Statement& s) {
    constexpr std::size_t kRow = 9 * 2, kPlane = 64 * kRow;
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t j = 0; j < static_cast<std::size_t>(s.held().entries); ++j)
            s << bytesAt(SUMMR1, 256 + kPlane * k + kRow * j, kRow);
    }
    s << reals<3960, 4283>(SUMMR1);
}

void designItems65(Statement& s) {
    s << elements(RAWDAT.GenDesWords, 65, 128) << elements(RAWDAT.GenDatValues, 65, 96);
}

void designItems129(Statement& s) {
    s << elements(RAWDAT.GenDesWords, 129, 256) << elements(RAWDAT.GenDatValues, 97, 256);
}

void heaterItems(Statement& s) {
    s << bytes<36640, 36719>(RAWDAT) << reals<36440, 36599>(RAWDAT) << bytes<36720, 36751>(RAWDAT)
      << reals<36600, 36639>(RAWDAT) << reals<36200, 36439>(RAWDAT) << bytes<18488, 18667>(RAWCHR);
}

void systemTableItems(Statement& s, I2& checkWord) {
    s << reals<36762, 37049>(RAWDAT) << reals<37050, 38489>(RAWDAT) << bytes<38490, 38585>(RAWDAT)
      << bytes<38586, 38825>(RAWDAT) << checkWord;
}

void componentResultItems(Statement& s) {
    constexpr int kSlots = static_cast<int>(codeSlots);
    for (int k = 1; k <= 2; ++k) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            const int type = slot == kSlots ? 26 : slot;
            const int n = s.count(RAWDAT.NCOMP(type), static_cast<int>(maxEntries));
            for (int j = 1; j <= n; ++j) s << SUMMR1.BldAss(k, slot, j);
        }
    }
}

void monthlyLossItems(Statement& s) {
    s << reals<13656, 14951>(CALDAT) << reals<15588, 15635>(CALDAT) << reals<13500, 14219>(SUMMR1);
}

}  // namespace ovt::house
