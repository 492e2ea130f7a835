// A garage on a new house with no components: the house-check fixture (the
// shipped texts, construction codes, scripted boxes) with the garage record
// cleared and put back afterwards, helpers that enter garage items, and a
// copy of the work space the garage check borrows.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/records/garagedat.h"
#include "core/runs/house_check/house_check_fixture.h"

namespace ovt::testing {

class GarageTest : public HouseCheckTest {
protected:
    GarageTest();
    ~GarageTest() override;

    // Item k of type t (1..4) with its area, resistance and two dimensions;
    // construction code of zeros.
    static void item(int32_t t, int32_t k, float area, float rsi, float first = 0.0f, float second = 0.0f);
    // Window k of orientation o: address, count, two sizes, tilt or kind
    // (181.1 vertical); the double-glazed library code.
    static void window(int32_t o, int32_t k, std::string_view address, int32_t count, float first, float second,
                       float tilt = 181.1f);
    // Door k: address, two sizes and resistance.
    static void door(int32_t k, std::string_view address, float first, float second, float rsi);

    static int32_t check();
    // The bytes of the house's placement table, opening lists, size lists
    // and assembly table, which the check must leave as it found them.
    static std::vector<unsigned char> borrowedBytes();
    // Fills the borrowed work space with a pattern, so that a change shows.
    static void markBorrowed();
    // The boxes shown other than the main-wall lines of the packing.
    std::vector<std::string> alerts() const;

private:
    std::unique_ptr<GaragedatRecord> garage_ = std::make_unique<GaragedatRecord>(GARAGEDAT);
    std::unique_ptr<GaragedatcRecord> garageTexts_ = std::make_unique<GaragedatcRecord>(GARAGEDATC);
};

}  // namespace ovt::testing
