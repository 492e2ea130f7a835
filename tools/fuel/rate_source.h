// The readable source of the shipped rate blocks (data/fuel): one block a
// line, "id | name | fuel | unit | units @ charge | limit @ price; ...",
// "#" starting a comment. The file's own header describes the fields.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace ovt::tools {

struct RateBlock {
    std::string id;
    std::string name;
    int32_t fuel = 0;                // 1 electricity .. 5 wood
    int32_t units = 0;               // units index within the fuel
    std::array<float, 10> values{};  // minimum units and charge, then (limit, price) x 4
};

// The blocks of the source, or the problems found (each "line N: ..."),
// which the blocks are not to be used with.
struct RateSource {
    std::vector<RateBlock> blocks;
    std::vector<std::string> problems;
};

RateSource readRateSource(std::istream& in);

}  // namespace ovt::tools
