/*
 * Builds the starting codes at compile time; constinit guarantees the tables are filled before any
 * dynamic initializer can read them.
 */
#include "core/records/qem002.h"

namespace {

template <typename Table>
constexpr void fillWithNoCode(Table& table) {
    for (auto& code : table.v) code = ovt::chars<10>("0000000000");
}

constexpr ovt::Qem002Record initialCodes() {
    // Value-initialised first: QemCod, WinCod and QemInfo keep this state, as only the four tables
    // are filled below.
    ovt::Qem002Record r{};
    fillWithNoCode(r.QemCodTbA);
    fillWithNoCode(r.QemCodTbB);
    fillWithNoCode(r.QemCodTbC);
    fillWithNoCode(r.QemCodTbD);
    return r;
}

}  // namespace

extern "C" {
OVT_EXPORT constinit ovt::Qem002Record QEM002 = initialCodes();
}
