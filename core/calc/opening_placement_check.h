// What the garage check and the room check share: each places the windows
// and doors of its zone on their hosts, takes them off their host's area and
// asks the user through an alert at each problem found.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/energy_code.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"

namespace ovt::placement {

inline constexpr int32_t kWallOpenings = 180;  // openings one main wall may hold

// Problems of an opening's host address and of the areas, and the alerts
// that show them.
inline constexpr int32_t kBadAddress = 142;
inline constexpr int32_t kNoSuchHost = 75;
inline constexpr int32_t kSkylightOffCeiling = 638;
inline constexpr int32_t kTooManyOpenings = 492;
inline constexpr int32_t kOpeningsTooLarge = 76;
inline constexpr int32_t kAreaStatus = 2;  // openings larger than their host, or a net area too small

// Messages; a door's line is the window's + 1.
inline constexpr int32_t kAddressLine = 1377;
inline constexpr int32_t kHostLine = 1379;
inline constexpr int32_t kLargerThanHost = 1381;
inline constexpr int32_t kEmptyAreaSum = 1418;
inline constexpr int32_t kTypeSummary = 1419;

inline constexpr float kLeastItemArea = 0.001f;
inline constexpr float kLeastCeilingLength = 0.1f;
inline constexpr float kLeastNetSum = 0.01f;
// A resistance no division goes below, so that an RSIMIN of 0 cannot divide
// by zero.
inline constexpr float kLeastResistance = 1.0e-4f;
inline constexpr std::string_view kNoCode = "0000000000";

inline float rsiMin() { return ECODEA.RSIMIN; }

// The alert of a problem with `line` as its extra text; true on OK.
inline bool confirmed(int32_t problem, const std::string& line) {
    REPTCHC.MSGTXT.assign(line);
    int32_t answer = 0;
    ALERT(problem, -kAlertOkCancel, answer);
    return answer == 1;
}

}  // namespace ovt::placement
