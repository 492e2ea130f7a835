// The header statement (2), the check points (1, 16) and the conditions that
// the header's counts and switches decide.
#include "core/house/house_items.h"

#include "core/house/record_bytes.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"

namespace ovt::house {

// Zero and negative flags both mean that no results are held.
bool resultsHeld() { return RAWDAT.resultsFlag() > 0; }

// Tells whether any component type from first to last, both included, has a positive count; an
// empty range (first above last) answers false. NCOMP travels in the header statement, so on a
// load the header must be read before this is asked.
bool hasComponents(int first, int last) {
    for (int t = first; t <= last; ++t) {
        if (RAWDAT.NCOMP(t) > 0) return true;
    }
    return false;
}

// The point is passed by reference because a read stores the file's tag and version in it; a
// caller that compares them needs the expected values elsewhere.
void checkPointItems(Statement& s, CheckPoint& point) { s << point.tag << point.version; }

// One statement gathers fields from seven records, and their sequence is the file layout. Offsets
// jump back and forth: the letter at 54590 follows 54594, 54595 closes the letters, and the four
// reals at 47310 to 47325 come well after the three at 47326 to 47337. Sorting or merging items
// would shift everything behind them in files already saved. A new value therefore cannot simply
// be inserted here.
void headerItems(Statement& s) {
    // Runs give inclusive byte offsets, so 0 to 479 is 480 bytes. The same rule sizes the reals
    // further down: 3712 to 3811 is 25 values and 3812 to 3939 is 32.
    s << bytes<0, 479>(RAWCHR)                     // identification lines
      << bytes<480, 559>(RAWCHR)                   // cities and provinces
      << bytes<560, 599>(RAWCHR)                   // references and postal codes
      << elements(RAWDAT.GenDesWords, 1, 64)
      << RAWCHR.CLTPHN << RAWCHR.WTHCTY
      << bytes<54583, 54589>(RAWCHR)               // one-letter settings 1-7
      << c1<54591>(RAWCHR) << c1<54592>(RAWCHR) << c1<54593>(RAWCHR) << c1<54594>(RAWCHR)
      << c1<54590>(RAWCHR) << c1<54596>(RAWCHR) << c1<54597>(RAWCHR) << c1<54598>(RAWCHR)
      << c1<54599>(RAWCHR) << c1<54595>(RAWCHR)
      << bytes<47934, 47939>(RAWDAT) << reals<47326, 47337>(RAWDAT)
      << i2<5016>(FUELC01) << i2<5020>(FUELC01) << i2<5022>(FUELC01) << i2<5024>(FUELC01)
      << CALDAT.UWNUM
      << RAWDAT.NCOMP
      << bytes<47390, 47397>(RAWDAT)
      << bytes<48060, 48065>(RAWDAT)               // weather location, region, report kind
      << r4<47242>(RAWDAT) << r4<47246>(RAWDAT) << r4<47250>(RAWDAT) << r4<47254>(RAWDAT)
      << r4<47258>(RAWDAT) << r4<47262>(RAWDAT) << r4<47266>(RAWDAT) << r4<47270>(RAWDAT)
      << r4<47274>(RAWDAT) << r4<47306>(RAWDAT) << r4<47278>(RAWDAT) << r4<47282>(RAWDAT)
      << bytes<47406, 47421>(RAWDAT)
      << r4<47286>(RAWDAT) << r4<47290>(RAWDAT) << r4<47294>(RAWDAT)
      << reals<47310, 47325>(RAWDAT)
      << i2<48066>(RAWDAT) << i2<48068>(RAWDAT)
      << r4<47298>(RAWDAT)
      << r4<15056>(CALDAT) << i2<18518>(CALDAT) << i2<454>(HEATPM)
      << r4<18470>(CALDAT) << r4<18474>(CALDAT) << r4<18478>(CALDAT) << r4<18482>(CALDAT)
      << r4<18486>(CALDAT) << r4<18490>(CALDAT) << r4<18494>(CALDAT) << r4<18510>(CALDAT)
      << r4<18514>(CALDAT) << r4<18520>(CALDAT) << r4<18524>(CALDAT) << r4<18528>(CALDAT)
      << r4<296>(HRVDAT) << r4<308>(HRVDAT) << r4<316>(HRVDAT) << r4<320>(HRVDAT)
      << r4<324>(HRVDAT) << r4<328>(HRVDAT)
      << r4<18532>(CALDAT) << r4<18536>(CALDAT) << r4<18540>(CALDAT)
      << r4<14260>(SUMMR1) << r4<14220>(SUMMR1) << r4<14224>(SUMMR1) << r4<14228>(SUMMR1)
      << r4<14236>(SUMMR1) << bytes<14256, 14259>(SUMMR1) << r4<14272>(SUMMR1)
      << r4<288>(HRVDAT) << r4<292>(HRVDAT)
      << r4<14284>(SUMMR1) << r4<14280>(SUMMR1) << r4<14288>(SUMMR1) << r4<14268>(SUMMR1)
      << reals<3712, 3811>(SUMMR1) << reals<3812, 3939>(SUMMR1) << reals<14292, 14339>(SUMMR1)
      << r4<584>(COOLCM)
      << bytes<47398, 47405>(RAWDAT)
      << r4<18544>(CALDAT)
      << r4<47302>(RAWDAT)
      << elements(RAWDAT.GenDatValues, 1, 64);
}

}  // namespace ovt::house
