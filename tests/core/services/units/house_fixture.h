// A small house for the units tests, in the records a conversion reads and
// writes (saved before each test and put back after it), with a snapshot of
// those records to tell which bytes a conversion changed.
//
// The house: components of types 1 (two ceilings), 2, 4, 5, 6, 10, 15, 26 and
// two windows of group 2; a basement, a walkout and a slab; two rooms; a
// heat pump, a heat-recovery ventilator, temperature-scheduled fans, radiant
// floor heating, a photovoltaic array, a basement and a crawl space, and
// calculation results. Every other byte of the numeric records holds 0x41
// (12.078 as a real at any even offset), so a stray write shows.
#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {

// The numeric and text records of the house and its results.
std::vector<std::span<unsigned char>> houseRecords();

class HouseSnapshot {
public:
    HouseSnapshot();

    // A description of the first byte that differs from the snapshot in each
    // record, leaving out the bytes of the given fields; empty when none.
    std::string changesOutside(const std::set<const void*>& fields4, const std::set<const void*>& fields2 = {},
                               const std::set<const void*>& fields1 = {}) const;

private:
    std::vector<std::vector<unsigned char>> bytes_;
};

class UnitsTest : public TextStoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Fills the records with the pattern and gives them the house above.
    void buildHouse();
    // Loads texts whose message 10100 holds the gallon labels "  Igal  " and
    // "  USgal ".
    void loadGallonLabels();

private:
    std::vector<std::vector<unsigned char>> saved_;
};

inline constexpr unsigned char kPattern = 0x41;
float patternReal();

// The values of the house measured in gallons: hot-water use, the two tank
// volumes, and the oil and propane consumption by category and in the year.
std::vector<R4*> gallonValues();

}  // namespace ovt::testing
