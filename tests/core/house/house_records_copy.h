// A copy of every record that loading, saving or resetting a house changes:
// the house records, the calculation, quick-entry, fuel-cost, meter,
// economics and energy-code records the house file carries, and the house's
// file-name fields. Tests take one before and put it back after.
#pragma once

#include <memory>

namespace ovt::testing {

class HouseRecordsCopy {
public:
    HouseRecordsCopy();  // copies the records as they are now
    ~HouseRecordsCopy();
    HouseRecordsCopy(const HouseRecordsCopy&) = delete;
    HouseRecordsCopy& operator=(const HouseRecordsCopy&) = delete;

    void restore() const;

private:
    struct Records;
    std::unique_ptr<Records> records_;
};

}  // namespace ovt::testing
