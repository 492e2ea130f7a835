/*
 * Tests one character of a header code against a fixed list and, on a mismatch, reports the code
 * and then repairs it in place.
 */
#include "core/quickentry/header_code_check.h"

#include <string>
#include <string_view>

#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// The list has gaps: 9, A, E, F, lower-case letters and a blank are refused.
constexpr std::string_view kHeaderStructures = "012345678BCDGHI";
constexpr std::size_t kStructureCharacter = 5;
constexpr int32_t kBadStructureMessage = 1578;

}  // namespace

void Check_Header_Code(Chars<10>& code, int32_t& status) {
    const char structure = code(kStructureCharacter);
    if (kHeaderStructures.find(structure) != std::string_view::npos) {
        status = 1;
        return;
    }
    status = 0;
    const std::string shown(code.view());
    ROUTSTR("FAIL Check_Header_Code=" + shown);
    // The character in quotes, so that a blank one shows.
    COREMB(std::string(trimmed(messageText(kBadStructureMessage))) + " " + shown + " \"" + structure + "\"");
    // '0' is in the accepted list, so a second call with the repaired code gives status 1, though
    // this call still answers 0.
    code(kStructureCharacter) = '0';
}

}  // namespace ovt
