// The graphics receiver of the graphing tests: a host's display list over
// the exchange records (cell 14 x 22), registered for the life of the
// fixture, with every mode the core sent in order.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/display_list.h"

namespace ovt::testing {

class GraphingTest : public ::testing::Test {
protected:
    GraphingTest();
    ~GraphingTest() override;

    // The primitives of the page, as listing lines.
    std::vector<std::string> pageLines() const;
    // The primitives recorded since the last mark, as listing lines.
    std::vector<std::string> drawnSinceMark() const;
    // Starts a new stretch of primitives (and of modes).
    void mark();

    const platform::GraphicsPage& page() const;
    std::vector<int32_t> modes;

private:
    std::size_t marked_ = 0;
};

}  // namespace ovt::testing
