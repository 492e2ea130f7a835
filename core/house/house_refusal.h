// A house file refused for what one of its fields holds: after it was read,
// or before it is written, when the writer runs the reader's holds on the
// house it is about to save (a file its reader refuses is never written).
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt::house {

// Why the holds run: a refusal on reading says the file was refused, one on
// saving that it was not saved and nothing was written.
enum class HouseCheck { Reading, Saving };

// Shows and routes reading message `message` (or its saving twin) with the
// house file's name (HFILE1) and `what` (the field and its value), and sets
// `status` to `refusal`.
void refuseHouseFile(HouseCheck check, int32_t message, std::string_view what, int32_t refusal, int32_t& status);

// The same for a field outside its range or list: the message takes the
// field with its value, then the range's two ends.
void refuseHouseFile(HouseCheck check, int32_t message, std::string_view what, std::string_view low,
                     std::string_view high, int32_t refusal, int32_t& status);

}  // namespace ovt::house
