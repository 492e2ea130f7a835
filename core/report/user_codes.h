// The house's own construction codes as the description lists them: which
// of them the listed elements use, and the listing of those.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace ovt::report {

// One flag per user code 1..NumCds (NumCds held within the 31 user entries).
class UserCodeUse {
public:
    UserCodeUse();
    // Flags the first user code of that identifier, if the house has one.
    void mark(std::string_view code);
    void clear();
    int32_t count() const;
    // The flagged codes' numbers in table order.
    std::vector<int32_t> used() const;

private:
    std::vector<bool> flags_;
};

// Text 1511 for each flagged code, numbered from `first` on; the next number.
int32_t writeUserCodeLines(const UserCodeUse& use, int32_t first);

}  // namespace ovt::report
