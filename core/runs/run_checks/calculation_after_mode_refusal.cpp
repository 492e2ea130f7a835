#include "core/runs/run_checks/mode_refusal.h"

namespace ovt {

void calculateAgainAfterModeRefusal(const std::function<void()>& calculation) {
    const ModeRefusalWatch watch;
    calculation();
    if (watch.refused()) calculation();
}

}  // namespace ovt

void OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(void (*calculation)(void*), void* context) {
    ovt::calculateAgainAfterModeRefusal([calculation, context] { calculation(context); });
}
