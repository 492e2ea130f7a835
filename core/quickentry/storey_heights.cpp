/*
 * Picks the defaults row behind a storey height and resets heights that no longer fit the storey
 * model. The row also serves as the storey's identity: a typed height stays only while both models
 * give its element the same row.
 */
#include "core/quickentry/storey_heights.h"

#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kFirstStoreyHeight = 180, kLastStoreyHeight = 182;
// The defaults QemRel(183..189) stand seven elements after QemRel(176..182).
constexpr int32_t kDefaultOffset = 7;
constexpr int32_t kFirstStoreyRow = 4;

}  // namespace

int32_t storeyRow(int32_t model, int32_t n) {
    switch (n) {
        case 180: return kFirstStoreyRow;
        case 181: return model == 2 ? 7 : (model >= 3 && model <= 5) ? 5 : 0;
        case 182: return model == 4 ? 8 : model == 5 ? 6 : 0;
        default: return 0;
    }
}

void takeStoreyHeightDefaults(int32_t typedFor) {
    Qem001Record& m = QEM001;
    const int32_t model = m.QemOpt(3);
    for (int32_t n = kFirstStoreyHeight; n <= kLastStoreyHeight; ++n) {
        const int32_t row = storeyRow(model, n);
        // A second-storey height typed for model 3 has row 5; model 2 gives row 7, so it is reset,
        // while model 5 keeps it.
        if (m.QemRelFlg(n) == 1 && row != 0 && row == storeyRow(typedFor, n)) continue;
        m.QemRel(n) = m.QemRel(n + kDefaultOffset);
        m.QemRelFlg(n) = 0;
    }
}

}  // namespace ovt::qem
