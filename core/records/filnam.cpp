// The file-name table as the core ships it. The fields not set here start as
// NUL bytes, as the host expects before it writes them.
#include "core/records/filnam.h"

namespace {

using ovt::blanks;
using ovt::chars;

constexpr ovt::FilnamRecord shippedFilnam() {
    ovt::FilnamRecord filnam{};
    filnam.AltPath = {blanks<256>(), blanks<256>(), blanks<256>()};
    filnam.IMPPTH = blanks<256>();
    filnam.CFGPTH = blanks<256>();
    filnam.weatherDataPath = blanks<256>();
    filnam.USECTY = blanks<20>();
    filnam.USEPRV = blanks<20>();
    filnam.OSNAME = chars<8>("MsDos");
    filnam.OVTFIL = {chars<32>("PARAM8.DAT"), chars<32>("WTH910.DIR"), chars<32>("FuelLib.FLC"),
                     chars<32>("WTH910.DAT"), chars<32>("Orv7.00"),    blanks<32>()};
    filnam.VERNUM = {{'9', '.', '3', '3', ' ', '\0', '\0', '\0'}};  // "9.33", a blank, three NULs
    return filnam;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::FilnamRecord FILNAM = shippedFilnam();

}  // extern "C"
