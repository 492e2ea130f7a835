/*
 * Reads numbers out of list item texts and makes trace output depend on one DEVICE flag.
 */
#include "core/codes/code_lists.h"

#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt {

int32_t readListNumbers(int32_t list, int32_t item, std::string_view format,
                        std::initializer_list<format::Target> targets) {
    Chars<64> label;
    int32_t at = item;
    GETTGL(list, at, label);
    return format::read(label.view(), format, targets);
}

bool tracing() { return DEVICE.IODFLT(7) != 0; }

// The items are evaluated before the flag is tested, so a caller with list lookups among them
// should test tracing() itself.
void codeTrace(std::string_view format, std::initializer_list<format::Value> items) {
    if (tracing()) ROUTSTR(composeLine(format, items));
}

}  // namespace ovt
