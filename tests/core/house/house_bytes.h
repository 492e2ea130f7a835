// The bytes of every record a house owns, to compare a house before and
// after work that must leave it as it was.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/house/house_snapshot.h"

namespace ovt::testing {

inline std::vector<std::vector<std::byte>> houseBytes() {
    std::vector<std::vector<std::byte>> bytes;
    for (const std::span<std::byte> record : houseOwnedRecords()) bytes.emplace_back(record.begin(), record.end());
    return bytes;
}

}  // namespace ovt::testing
