// The house inputs a run on standard inputs or a rating run replaces for its
// calculation: the standard occupancy, temperatures, hot water, base loads,
// site and switches, the stove and dryer, the air conditioner of a rating,
// and the ventilation the rating runs add. Kept before such a run and put
// back after it, so the house the user saves is the house the user entered.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ovt {

class EnteredInputs {
public:
    EnteredInputs();  // copies the fields as they are now
    void putBack() const;

private:
    std::vector<std::span<std::byte>> fields_;
    std::vector<std::vector<std::byte>> saved_;
};

}  // namespace ovt
