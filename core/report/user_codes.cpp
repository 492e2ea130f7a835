/*
 * Keeps track of which user codes were met and lists them. Codes are marked first, and
 * writeUserCodeLines then turns the flags into numbered lines.
 */
#include "core/report/user_codes.h"

#include <algorithm>

#include "core/codes/code_alphabet.h"
#include "core/records/codat.h"
#include "core/report/report_lines.h"

namespace ovt::report {
namespace {

constexpr int32_t kUserCodeLine = 1511;

// The upper limit stops short of the working slot, which is therefore neither matched nor listed.
int32_t userCodes() { return std::clamp<int32_t>(CODAT1.NumCds(), 0, kWorkingSlot - 1); }

}  // namespace

// The size is fixed here; codes added to the table later are not seen by this object.
UserCodeUse::UserCodeUse() : flags_(std::size_t(userCodes()), false) {}

void UserCodeUse::mark(std::string_view code) {
    for (std::size_t u = 1; u <= flags_.size(); ++u) {
        if (CODAT2.uStrCd(u).view() == code.substr(0, 10)) {
            flags_[u - 1] = true;
            return;
        }
    }
}

void UserCodeUse::clear() { std::fill(flags_.begin(), flags_.end(), false); }

int32_t UserCodeUse::count() const { return int32_t(std::count(flags_.begin(), flags_.end(), true)); }

std::vector<int32_t> UserCodeUse::used() const {
    std::vector<int32_t> numbers;
    for (std::size_t u = 1; u <= flags_.size(); ++u) {
        if (flags_[u - 1]) numbers.push_back(int32_t(u));
    }
    return numbers;
}

int32_t writeUserCodeLines(const UserCodeUse& use, int32_t first) {
    // Each line takes the next number: with first = 5 and two flagged codes the lines are 5 and 6,
    // and 7 is returned for the caller to go on from.
    for (const int32_t u : use.used()) writeNumbered(kUserCodeLine, {first++, CODAT2.uStrCd(u), CODAT2.UDCNAM(u)});
    return first;
}

}  // namespace ovt::report
