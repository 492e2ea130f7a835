// A copy of every record that loading a house changes: the house records,
// the calculation, quick-entry, fuel-cost, meter, economics and energy-code
// records the house file carries, and the house's file-name fields. Taken
// before a load and put back when the load fails, so that a file that cannot
// be read leaves the open house as it was. The weather library in use is the
// program's, not the house's, and is not part of it.
#pragma once

#include <memory>

namespace ovt {

class HouseSnapshot {
public:
    HouseSnapshot();  // copies the records as they are now
    ~HouseSnapshot();
    HouseSnapshot(const HouseSnapshot&) = delete;
    HouseSnapshot& operator=(const HouseSnapshot&) = delete;

    void restore() const;

private:
    struct Records;
    std::unique_ptr<Records> records_;
};

}  // namespace ovt
