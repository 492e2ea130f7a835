#include "core/quickentry/insulation_placement.h"

#include "core/quickentry/quick_entry_operations.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

constexpr float kRValuePerRsi = 5.67826f;
constexpr float kPresentResistance = 0.099f;

// The resistance QEMFUN `op` leaves in QemRel(94), as RSI: an imperial
// model holds it as an R-value, which the presence test must not take for
// an RSI (nor convert a second time).
float resistanceOf(int32_t op) {
    int32_t ignored = 0;
    qem::operation(op, ignored);
    const float value = QEM001.QemRel(94);
    return QEM001.QemOpt(6) == 1 ? value : value / kRValuePerRsi;
}

}  // namespace
}  // namespace ovt

void LVUTIL(const int32_t& op, int32_t& status) {
    using namespace ovt;
    if (op != LVU_INSPOS) {
        COREMB(composeLine("(a,i3)", {" ILL LVUTIL call #", op}));
        return;
    }
    QEM001.QemOpt(50) = QEM001.QemOpt(22);
    QEM001.QemOpt(42) = QEM001.QemOpt(21);
    QEM001.QemOpt(43) = QEM001.QemOpt(72);
    QEM002.QemCod(6) = QEM002.QemCod(4);
    const float interior = resistanceOf(QEM_FDNCOD);
    const bool inside = interior > kPresentResistance;
    ROUTSTR(composeLine("(a,f10.4,L4)", {" LVUTIL interior", interior, format::Value::logical(inside)}));

    QEM001.QemOpt(50) = QEM001.QemOpt(74);
    QEM001.QemOpt(42) = QEM001.QemOpt(73);
    const float exterior = resistanceOf(QEM_EXTRSI);
    const bool outside = exterior > kPresentResistance;
    ROUTSTR(composeLine("(a,f8.3,L4)", {" LVUTIL Exterior", exterior, format::Value::logical(outside)}));
    status = inside && outside ? 3 : (inside ? 1 : (outside ? 2 : 0));
}
