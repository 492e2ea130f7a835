// The compiled form of a resource set: a compact little-endian byte module.
//
// The module starts with an 8-byte signature, then holds one record per
// resource (a one-byte kind, then its fields) and ends with a zero kind.
// Numbers are 32-bit, texts a 32-bit length and their UTF-8 bytes. The
// decoder checks every count and length against the bytes that remain.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/resources/resource_model.h"

namespace ovt::resources {

std::vector<uint8_t> encodeModule(const ResourceSet& set);

// Nothing when the bytes are not a whole, well-formed module.
std::optional<ResourceSet> decodeModule(std::span<const uint8_t> bytes);

}  // namespace ovt::resources
