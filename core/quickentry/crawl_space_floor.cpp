/*
 * Runs the shared floor routine on copies of the model's code and resistance, then stores both.
 */
#include "core/quickentry/crawl_space_floor.h"

#include "core/quickentry/quick_entry_operations.h"

namespace ovt::qem {

void takeCrawlSpaceFloorOfChoice() {
    Chars<10> code = QEM002.QemCod(8);
    float value = QEM001.QemRel(88);
    crawlSpaceFloorOfChoice(QEM001.QemOpt(71), code, value, [](int32_t op) {
        int32_t status = 0;
        operation(op, status);
        return status == 0;
    });
    // After a failed operation both copies are unchanged.
    QEM002.QemCod(8) = code;
    QEM001.QemRel(88) = value;
}

}  // namespace ovt::qem
