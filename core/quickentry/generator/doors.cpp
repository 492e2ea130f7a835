/*
 * Fills the door section of the house record, either with default doors of one size and type or by
 * expanding the user's three door rows into single doors. buildDoors checks the customised counts
 * before it writes a door, resolves each row's size and type, passes every door to writeDoor, and
 * closes with the section's total area and count. In the default case the values used are also
 * stored in the model.
 */
#include "core/quickentry/generator/doors.h"

#include <string_view>

#include "core/quickentry/generator/house_sections.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::generator {
namespace {

constexpr int32_t kUserRsiDoor = 8;
constexpr int32_t kDefaultDoorType = 2;
constexpr int32_t kDoorRows = 3;

struct DoorKind {
    int32_t type;
    float rsi;
};

// Type 8 takes the user's RSI; without one, and for a type outside the
// table, the door is of the default type.
DoorKind doorKind(int32_t type, float userRsi) {
    if (type < 1 || type > kUserRsiDoor || (type == kUserRsiDoor && userRsi < 0.01f)) type = kDefaultDoorType;
    // Type 8 never reaches the resistance table. Type 8 with an RSI of 0 has become type 2 by now
    // and reads that entry.
    return {type, type == kUserRsiDoor ? userRsi : static_cast<float>(CONDAT.doorResistance(type))};
}

void writeDoor(int32_t k, float height, float width, const DoorKind& kind, std::string_view storey) {
    RAWDAT.SectDim()(kDoors, 1, k) = height;
    RAWDAT.SectDim()(kDoors, 2, k) = width;
    RAWDAT.SectInt()(kDoors, 1, k) = static_cast<int16_t>(kind.type);
    ARNET(kDoors, k + 3) = height * width;
    CALDAT.SectRSI(kDoors, k) = kind.rsi;
    RAWCHR.LvlCod()(9, k).assign(storey);
}

// The option that tells of a pony wall depends on the foundation type: QemOpt(81) for types 3 to
// 6, QemOpt(83) for the others.
bool hasPonyWall() {
    const Qem001Record& m = QEM001;
    const int32_t type = m.QemOpt(7);
    const bool walkout = type >= 3 && type <= 6;
    return walkout ? m.QemOpt(81) == 2 : m.QemOpt(83) == 2;
}

bool doorCountsAllowed() {
    const Qem001Record& m = QEM001;
    int32_t total = 0;
    for (int32_t r = 1; r <= kDoorRows; ++r) {
        RAWCHR.SectLbl(kDoors, r).assign(numberedName("Door-", r));
        const int32_t count = m.QemOpt(91 + r);
        total += count;
        if (count > kMostDoors) {
            COREMB(composeLine(messageText(kDoorsInRowMessage), {r, count}));
            return false;
        }
        // The total is tested row by row, so the message shows the sum up to the row that passed
        // the limit, not necessarily that of all three.
        if (total > kMostDoors) {
            COREMB(composeLine(messageText(kDoorsInAllMessage), {total}));
            return false;
        }
    }
    return true;
}

}  // namespace

bool buildDoors(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    const float defaultHeight = m.DFLTD01(1, 11);
    const float defaultWidth = m.DFLTD01(2, 11);
    int32_t count = 0;
    float total = 0;
    if (m.QemOptFlg(2) == 0) {
        const int32_t n = state.garage ? 3 : 2;
        const DoorKind kind = doorKind(m.QemOpt(41), m.QemRel(116));
        for (int32_t k = 1; k <= n; ++k) {
            writeDoor(k, defaultHeight, defaultWidth, kind, "M1 ");
            RAWCHR.SectLbl(kDoors, k).assign(numberedName("Door-", k));
            total += defaultHeight * defaultWidth;
        }
        count = n;
        // These are the entries of door row 1, the same ones the customised branch reads as 88 +
        // r, 91 + r, 72 + 2r and 73 + 2r.
        m.QemOpt(89) = kind.type;
        m.QemOpt(92) = n;
        m.QemRel(74) = defaultHeight;
        m.QemRel(75) = defaultWidth;
    } else {
        if (!doorCountsAllowed()) return false;
        for (int32_t r = 1; r <= kDoorRows; ++r) {
            const int32_t doors = m.QemOpt(91 + r);
            if (doors <= 0) continue;
            // A size below 0.1 m counts as not entered, height and width separately. Row 2 reads
            // entries 76 and 77.
            const float height = m.QemRel(72 + 2 * r) < 0.1f ? defaultHeight : static_cast<float>(m.QemRel(72 + 2 * r));
            const float width = m.QemRel(73 + 2 * r) < 0.1f ? defaultWidth : static_cast<float>(m.QemRel(73 + 2 * r));
            const DoorKind kind = doorKind(m.QemOpt(88 + r), m.QemRel(116 + r));
            const std::string_view storey = r < kDoorRows ? "M1 " : hasPonyWall() ? "P1 " : "B1 ";
            for (int32_t d = 0; d < doors; ++d) {
                // Doors are numbered on across the rows: counts of 2, 0 and 1 give doors 1 and 2
                // from row 1 and door 3 from row 3.
                writeDoor(++count, height, width, kind, storey);
                // Each door its own name, as the default doors have: a row of
                // several would leave the names past the third unset.
                RAWCHR.SectLbl(kDoors, count).assign(numberedName("Door-", count));
                total += height * width;
            }
        }
    }
    // Doors without area leave an empty section; entries already written stay behind the zero
    // count.
    if (total < 0.1f) {
        total = 0;
        count = 0;
    }
    ARNET(kDoors, 2) = total;
    RAWDAT.SectNum()(kDoors) = static_cast<int16_t>(count);
    return true;
}

}  // namespace ovt::generator
