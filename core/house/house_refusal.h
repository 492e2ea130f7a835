// A house file refused after it was read, for what one of its fields holds.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::house {

// Shows and routes message `message` with the house file's name (HFILE1)
// and `what` (the field and its value), and sets `status` to `refusal`.
void refuseHouseFile(int32_t message, std::string_view what, int32_t refusal, int32_t& status);

// The same for a field outside its range or list: the message takes the
// field with its value, then the range's two ends.
void refuseHouseFile(int32_t message, std::string_view what, std::string_view low, std::string_view high,
                     int32_t refusal, int32_t& status);

}  // namespace ovt::house
