/*
 * Composes the text of a refusal, shows it in a box, routes it and sets the caller's status.
 * Callers pass the reading message's number whatever the check; a save swaps it for its twin, so
 * both texts must take the same arguments in the same order.
 */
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

// Each reading refusal's message and its twin for a save.
struct Twin {
    int32_t reading, saving;
};
// A message not listed here keeps its reading text on a save: 1425 becomes 10342, but a new number
// needs its own pair.
constexpr Twin kTwins[] = {{1414, 10341}, {1425, 10342}, {10283, 10343}, {10284, 10344}, {10285, 10345}, {10386, 10387}};

std::string messageOf(HouseCheck check, int32_t message) {
    if (check == HouseCheck::Saving) {
        for (const Twin& twin : kTwins)
            if (twin.reading == message) return messageText(twin.saving);
    }
    return messageText(message);
}

void refuse(const std::string& line, int32_t refusal, int32_t& status) {
    COREMB(line);
    ROUTSTR(line);
    status = refusal;
}

}  // namespace

void refuseHouseFile(HouseCheck check, int32_t message, std::string_view what, int32_t refusal, int32_t& status) {
    refuse(composeLine(messageOf(check, message), {trimmed(FILNAM.HFILE1.view()), what}), refusal, status);
}

void refuseHouseFile(HouseCheck check, int32_t message, std::string_view what, std::string_view low,
                     std::string_view high, int32_t refusal, int32_t& status) {
    refuse(composeLine(messageOf(check, message), {trimmed(FILNAM.HFILE1.view()), what, low, high}), refusal,
           status);
}

}  // namespace ovt::house
