// The floor above a crawl space as its insulation choice QemOpt(71) gives
// it: the code and resistance the crawl-space page shows for that choice,
// and the ones the library defaults give a new crawl-space house, so that
// a house is built with the floor its page shows whether or not the page
// was ever shown. Inline, so that Lumiva runs it through its own route to
// the quick-entry operations.
#pragma once

#include <cstdint>

#include "core/quickentry/model_conventions.h"
#include "core/records/fields.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::qem {

// The insulation choices of the floor above a crawl space (list index + 1):
// 1 the library's floor (QemCod(12)), 2 the user's code, 3 a resistance
// entered, 4 and above the fixed insulations of the core.
inline constexpr int32_t kUserFloorCode = 2;
inline constexpr int32_t kEnteredFloorResistance = 3;
// The quick-entry operation that works out the floor of a choice: choice in
// QemOpt(50), the user's code in QemCod(6); resistance into QemRel(94),
// the code used into QemCod(6).
inline constexpr int32_t kCrawlFloorOperation = 14;

// The floor of `choice`. `code` holds the floor's code so far (the user's
// for choice 2), `value` its resistance so far (the one entered for choice
// 3), in the model's units; both become the floor's. `runOperation(op)`
// runs a quick-entry operation and answers whether its status was 0; when
// it was not, `code` and `value` stay as they were. Uses QemOpt(50) and
// QemCod(6) as the operation's arguments.
template <typename RunOperation>
void crawlSpaceFloorOfChoice(int32_t choice, Chars<10>& code, float& value, RunOperation&& runOperation) {
    if (choice == kEnteredFloorResistance) {
        code.assign(kNoCode);
        return;
    }
    QEM001.QemOpt(50) = choice;
    if (choice == kUserFloorCode) QEM002.QemCod(6) = code;
    if (!runOperation(kCrawlFloorOperation)) return;
    value = QEM001.QemRel(94);
    code = QEM002.QemCod(6);
}

// The model's floor above its crawl space, QemCod(8) and QemRel(88), made
// the one of its choice QemOpt(71) over the model's present footprint, as
// the page would show it (the library defaults and the house wizard, in the
// core).
void takeCrawlSpaceFloorOfChoice();

}  // namespace ovt::qem
