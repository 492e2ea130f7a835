// The state the calculation routines work in: the core started in a home
// folder holding the data files the build ships, a station of the shipped
// weather library loaded, and the calculation and house records saved and
// restored around each test.
#pragma once

#include <cstdint>
#include <memory>

#include "core/services/startup/core_state_fixture.h"

namespace ovt::testing {

// Location numbers of the shipped library.
inline constexpr int16_t kOttawaAirport = 55;
inline constexpr int16_t kIqaluit = 72;

class CalcTest : public CoreStateTest {
protected:
    CalcTest();
    ~CalcTest() override;

    void SetUp() override;

    // Loads the library location into PARM (metric).
    void loadStation(int16_t location);

private:
    struct SavedRecords;
    std::unique_ptr<SavedRecords> saved_;
};

}  // namespace ovt::testing
