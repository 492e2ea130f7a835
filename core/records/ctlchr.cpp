// The fixed characters as the core ships them: only the code alphabet is
// given; the letter tables come from the text index file and start-up blanks
// the user texts.
#include "core/records/ctlchr.h"

namespace {

constexpr ovt::CtlchrRecord shippedCtlchr() {
    ovt::CtlchrRecord ctlchr{};
    ctlchr.DIGITS = ovt::chars<32>("0123456789ABCDEFGHIJKLMNOPQRSTUV");
    return ctlchr;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::CtlchrRecord CTLCHR = shippedCtlchr();

}  // extern "C"
