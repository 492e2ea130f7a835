// A data-file record and the weather fields of PARM, field by field in the
// record's order (library_format.h).
#include <algorithm>
#include <array>
#include <cstring>

#include "core/records/parm.h"
#include "core/services/weather/library_format.h"

namespace ovt::weather {

namespace {

static_assert(4 * (kStoredOrientations * 12 + 7 * 12 + 7) == kStoredBytes);

// The places of the record's values in PARM, in record order.
template <typename Visit>
void forEachStoredValue(Visit visit) {
    for (int j = 1; j <= kStoredOrientations; ++j) {
        for (int m = 1; m <= 12; ++m) visit(PARM.SOLVRT(j, m));
    }
    for (Array<R4, 12>* series : {&PARM.TMPMON, &PARM.TMPMN2, &PARM.WNDSPD, &PARM.TDIFM1,
                                  &PARM.SOLHOR, &PARM.SOLDIF, &PARM.TDIFM2}) {
        for (R4& value : *series) visit(value);
    }
    for (R4* value : {&PARM.DHDBT, &PARM.TGRND, &PARM.DEGDAY, &PARM.WLAT, &PARM.DCDBT,
                      &PARM.DCWBT, &PARM.WTHCOF}) {
        visit(*value);
    }
}

}  // namespace

void decodeStation(std::span<const std::byte, kStoredBytes> record) {
    std::size_t at = 0;
    forEachStoredValue([&](R4& value) {
        std::memcpy(&value, record.data() + at, sizeof value);
        at += sizeof value;
    });
}

void encodeStation(std::span<std::byte, kRecordBytes> record) {
    std::fill(record.begin(), record.end(), std::byte{0});
    std::size_t at = 0;
    forEachStoredValue([&](R4& value) {
        std::memcpy(record.data() + at, &value, sizeof value);
        at += sizeof value;
    });
}

}  // namespace ovt::weather
