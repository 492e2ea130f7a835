// The built-in texts that answer message requests before the text files are
// loaded: what start-up and the abnormal-termination report need on their own.
#include <algorithm>
#include <array>
#include <string_view>

#include "core/records/reptch.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// Pairs a message number with its text, which is a view of a string literal and so stays valid for
// the whole run.
struct FallbackText {
    int32_t number;
    std::string_view text;
};

// The size is part of the type, so an added entry needs it raised. Entries in parentheses are
// formats, handed on unexpanded. The order is free, but the first of two equal numbers would win.
constexpr std::array<FallbackText, 17> kFallbackTexts{{
    {1012, " Strike a key when ready . . ."},
    {1013, " PRESS <RETURN> TO CONTINUE "},
    {1033, "(' Problem with Path Name=',A\\)"},
    {1045, "(' Invalid Drive:\\Path =',A)"},
    {1059, "('  *** No files found')"},
    {1061, "(' ERROR: Abnormal termination code #',i6)"},
    {1062, "('OvtCore Shutdown: Repair possible if files re- loaded')"},
    {1067, "(' ** WARNING ** Empty Directory ',A' or Error # =',I5)"},
    {1221, "(' Directory File ',A,'  Loaded with',I4,' City Files', I4,'  Regions')"},
    {1222, "('  Problem with File ',a,'  Status=',I5)"},
    {1224, "('   Weather File ',A,'  Opened on Unit #',I3)"},
    {1338, "(' Enter a new Path name or Q to Quit'//' ? '\\)"},
    {1339, "(' Path : ',A\\)"},
    {1340, "(' Vol. : ',A,T61, I2.2,2('/',I2.2),I4.2,':',i2.2\\)"},
    {1402, "(' Incorrect =->',A\\)"},
    {9027, "(' Path name exceeds limit of 60 characters')"},
    {10002, "Orvanta Done"},
}};

// Gives 0 for a blank text, unlike LENTRM, which gives at least 1.
std::size_t trimmedLength(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

void DFLSTR(int32_t number, int32_t& length) {
    const auto found = std::find_if(kFallbackTexts.begin(), kFallbackTexts.end(),
                                    [number](const FallbackText& t) { return t.number == number; });
    // Kept in a local string and stored last, so anything the reporting calls leave in MSGTXT is
    // replaced by the answer.
    std::string text;
    if (found != kFallbackTexts.end()) {
        text = found->text;
    } else {
        // The format is spelled out here, so the report needs no numbered text. The same line then
        // serves as the answer: 77 gives " GetStr NOT FOUND    77".
        text = composeLine("(' GetStr NOT FOUND ',I5)", {number});
        COREMB(text);
        ABTERM(0);
    }
    REPTCHC.MSGTXT.assign(text);
    length = static_cast<int32_t>(trimmedLength(REPTCHC.MSGTXT.view()));
}

}  // namespace ovt
