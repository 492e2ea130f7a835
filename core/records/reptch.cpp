// The text store's records as the core ships them: empty tables (start-up
// sets the counters) and the English month abbreviations, which the text
// index file replaces.
#include "core/records/reptch.h"

namespace {

constexpr ovt::ReptchcRecord shippedReptchc() {
    ovt::ReptchcRecord reptchc{};
    constexpr const char* months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    for (std::size_t m = 0; m < 12; ++m) {
        for (std::size_t c = 0; c < 3; ++c) reptchc.MONNAM.v[m].c[c] = months[3 * m + c];
    }
    return reptchc;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::ReptchRecord REPTCH{};
OVT_EXPORT constinit ovt::ReptchcRecord REPTCHC = shippedReptchc();

}  // extern "C"
