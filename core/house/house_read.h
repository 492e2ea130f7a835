// What one read of a house file finds out besides its status, handed from
// the load that owns the read down to the edition readers.
#pragma once

#include <string>

namespace ovt::house {

struct HouseRead {
    // The stored path of the weather library the house was saved with,
    // when this machine does not have it.
    std::string unavailableWeatherLibrary;
};

}  // namespace ovt::house
