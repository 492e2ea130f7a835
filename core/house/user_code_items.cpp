// Statements 26 and 27: the house's own construction codes with all ten
// layers each, and its lintels.
#include "core/house/house_items.h"

#include "core/records/codat.h"
#include "core/records/rawdat.h"

namespace ovt::house {

void userCodeItems(Statement& s, std::span<const int32_t> codes) {
    constexpr int kCodes = static_cast<int>(userCodeEntries) - 1;  // the last entry is a work entry
    for (const int32_t code : codes) {
        const int u = s.count(code, kCodes);
        if (u < 1) continue;
        s << CODAT1.uCodNL(u) << CODAT2.uCodStr(u) << CODAT2.uStrCd(u);
        for (int k = 1; k <= static_cast<int>(codeLayers); ++k) {
            for (int a = 1; a <= 8; ++a) s << CODAT1.uCodInt(u, k, a);
            for (int b = 1; b <= 9; ++b) s << CODAT1.uCodRel(u, k, b);
            for (int c = 1; c <= 2; ++c) s << CODAT2.uCodID(u, k, c);
        }
    }
}

void lintelItems(Statement& s) {
    const int lintels = s.count(RAWDAT.GenDes(47), static_cast<int>(userLintels));
    for (int i = 1; i <= lintels; ++i) {
        s << CODAT1.uLinInt(i, 1) << CODAT1.uLinInt(i, 2) << CODAT2.uLinStr(i);
        for (int k = 1; k <= 3; ++k) s << CODAT1.uLinRel(i, k);
        for (int k = 1; k <= 3; ++k) s << CODAT2.uLinID(i, k);
    }
}

}  // namespace ovt::house
