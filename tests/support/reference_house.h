// The reference house of the calculation tests, built from its own records:
// a detached two-storey metric house, 10 x 10 m, over a full basement, with
// an attic, components of given RSI (code "0000000000"), windows on four
// sides with an overhang on the south ones, a gas furnace of ample entered
// capacity without part-load loss and with its fan off, a gas water heater
// with a tank in the basement, no air conditioner, and one flat rate per fuel. The core must have
// been started (BOOTIT) in a home folder with the shipped data.
#pragma once

#include <cstdint>
#include <string>

namespace ovt::testing {

// Location number of a cold station of the shipped library.
inline constexpr int16_t kReferenceStation = 55;

// Resets the house to a new house and enters the reference house, with its
// weather location loaded.
void buildReferenceHouse();

// The wall RSI and the south window count of the reference house, for the
// tests that vary them.
void setMainWallRsi(float rsi);
void setSouthWindows(int16_t count);

// An air conditioner sized from the house's design gain (COP 3, set point
// 24 C, sensible heat ratio 0.75, a 300 W fan).
void fitAirConditioner();

// The basement wall code (of entered RSI) that the rating checks ask for.
void setBasementWallCode();
// Saves the current house as `path`; true when the save succeeded.
bool saveHouse(const std::string& path);

}  // namespace ovt::testing
