// The door rows of the quick-entry model: three rows of height, width,
// count and type, defaulted from the house (two doors, three with an
// attached garage, of the default door size and type) until the user
// customises them.
#include <cmath>

#include "core/quickentry/quick_entry_checks.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/units/length_constants.h"

namespace ovt::qem {
namespace {

constexpr float kPresentSize = 0.1f;
constexpr float kSameSize = 0.1f;
constexpr int32_t kDoorTypes = 8;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

struct DefaultDoor {
    float height, width;
    int32_t count, type;
};

// The default door in the model's units. A default type below 1 becomes 2;
// so does one beyond the eight door types (a file's or a host's value the
// door table has no row for), with a diagnostic line.
DefaultDoor defaultDoor() {
    const float toUnits = QEM001.QemOpt(6) == 1 ? 1.0f : kFeetPerMetre;
    if (opt(41) > kDoorTypes) {
        ROUTSTR(composeLine("(a,i9)", {" Door type outside the door table, taken as 2:", opt(41)}));
    }
    if (opt(41) < 1 || opt(41) > kDoorTypes) opt(41) = 2;
    return {QEM001.DFLTD01(1, 11) * toUnits, QEM001.DFLTD01(2, 11) * toUnits, opt(8) == 1 ? 3 : 2, opt(41)};
}

R4& height(int32_t r) { return rel(72 + 2 * r); }
R4& width(int32_t r) { return rel(73 + 2 * r); }
I4& count(int32_t r) { return opt(91 + r); }

bool present(int32_t r) { return height(r) > kPresentSize && width(r) > kPresentSize && count(r) >= 1; }

void clearRow(int32_t r) {
    height(r) = 0.0f;
    width(r) = 0.0f;
    count(r) = 0;
}

void setRowFlags(bool customised, const DefaultDoor& d) {
    if (!customised) {
        QEM001.QemOptFlg(89) = 0;
        for (int32_t r = 1; r <= 3; ++r) {
            QEM001.QemOptFlg(91 + r) = 0;
            QEM001.QemRelFlg(72 + 2 * r) = 0;
            QEM001.QemRelFlg(73 + 2 * r) = 0;
        }
        return;
    }
    QEM001.QemOptFlg(89) = opt(89) != d.type;
    QEM001.QemOptFlg(92) = count(1) != d.count;
    QEM001.QemRelFlg(74) = std::fabs(height(1) - d.height) > kSameSize;
    QEM001.QemRelFlg(75) = std::fabs(width(1) - d.width) > kSameSize;
    for (int32_t r = 2; r <= 3; ++r) {
        const int32_t on = present(r) ? 1 : 0;
        QEM001.QemOptFlg(91 + r) = on;
        QEM001.QemRelFlg(72 + 2 * r) = on;
        QEM001.QemRelFlg(73 + 2 * r) = on;
    }
}

}  // namespace

void doorDefaults() {
    if (QEM001.QemOptFlg(2) != 0) return;
    const DefaultDoor d = defaultDoor();
    opt(89) = d.type;
    count(1) = d.count;
    height(1) = d.height;
    width(1) = d.width;
}

void reconcileDoors() {
    const DefaultDoor d = defaultDoor();
    bool rowPresent[4] = {false, present(1), present(2), present(3)};
    for (int32_t r = 1; r <= 3; ++r) {
        if (rowPresent[r]) continue;
        if (r == 1) {
            if (height(1) < kPresentSize) height(1) = d.height;
            if (width(1) < kPresentSize) width(1) = d.width;
        } else {
            clearRow(r);
        }
    }
    bool asDefault = rowPresent[1] && !rowPresent[2] && !rowPresent[3];
    if (asDefault) {
        if (height(1) < kPresentSize) height(1) = d.height;
        if (width(1) < kPresentSize) width(1) = d.width;
        if (count(1) < 1) count(1) = d.count;
        asDefault = std::fabs(height(1) - d.height) <= kSameSize && std::fabs(width(1) - d.width) <= kSameSize &&
                    count(1) == d.count;
    }
    QEM001.QemOptFlg(2) = asDefault ? 0 : 1;
    setRowFlags(!asDefault, d);
}

void resetDoors() {
    QEM001.QemOptFlg(2) = 0;
    const DefaultDoor d = defaultDoor();
    opt(89) = d.type;
    count(1) = d.count;
    height(1) = d.height;
    width(1) = d.width;
    clearRow(2);
    clearRow(3);
}

}  // namespace ovt::qem
