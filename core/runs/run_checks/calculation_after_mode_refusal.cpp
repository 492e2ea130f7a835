#include "core/runs/run_checks/mode_refusal.h"

#include "core/services/alerts/message_boxes.h"

namespace ovt {

void calculateAgainAfterModeRefusal(const std::function<void()>& calculation) {
    const ModeRefusalWatch watch;
    {
        // After the refusal the run only ends without results, and it is
        // done again below.
        const MutedCoreBoxes afterRefusal([&watch] { return watch.refused(); });
        calculation();
    }
    if (watch.refused()) calculation();
}

}  // namespace ovt

void OVTHOST_CALCULATE_AGAIN_AFTER_MODE_REFUSAL(void (*calculation)(void*), void* context) {
    ovt::calculateAgainAfterModeRefusal([calculation, context] { calculation(context); });
}
