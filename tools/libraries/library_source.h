// The readable source of a structure library (data/libraries): blocks of
// member values (common, by era, by climate zone and era, by region group
// and era) and the zones with their locations. Reading checks the form of
// every line; the values are checked when they are put into a record.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ovt::libraries {

struct Assignment {
    int line = 0;
    std::string member;               // "DoorRsi", "FullBasement.Value3"
    std::vector<std::string> values;  // words, numbers or quoted texts (quotes removed)
};

struct Block {
    std::vector<Assignment> values;
    std::vector<std::string> sources;
};

struct Zone {
    int line = 0;
    std::string key, group, climate;
    std::vector<std::string> locations;  // English names, UTF-8
};

struct LibrarySource {
    std::vector<int32_t> eras;  // year limits, newest first
    Block common;
    std::map<int32_t, Block> eraBlocks;
    std::map<std::pair<std::string, int32_t>, Block> climateBlocks;
    std::map<std::pair<std::string, int32_t>, Block> groupBlocks;
    std::vector<Zone> zones;
};

// Reads the source; on a malformed line `failure` names it.
LibrarySource readLibrarySource(const std::string& text, std::string& failure);

}  // namespace ovt::libraries
