#include "core/house/house_refusal.h"

#include <string>

#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

void refuse(const std::string& line, int32_t refusal, int32_t& status) {
    COREMB(line);
    ROUTSTR(line);
    status = refusal;
}

}  // namespace

void refuseHouseFile(int32_t message, std::string_view what, int32_t refusal, int32_t& status) {
    refuse(composeLine(messageText(message), {trimmed(FILNAM.HFILE1.view()), what}), refusal, status);
}

void refuseHouseFile(int32_t message, std::string_view what, std::string_view low, std::string_view high,
                     int32_t refusal, int32_t& status) {
    refuse(composeLine(messageText(message), {trimmed(FILNAM.HFILE1.view()), what, low, high}), refusal, status);
}

}  // namespace ovt::house
