// Parsed formats, kept by their text: the core applies a limited set of
// format texts over and over, so each is parsed once. The cache holds at most
// kCachedFormats entries and drops the least recently used one beyond that.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "core/services/format/program.h"

namespace ovt::format::detail {

inline constexpr std::size_t kCachedFormats = 64;

// The parse of `text`, from the cache when it is there. Safe to call from
// several threads.
std::shared_ptr<const ParsedFormat> parsedFormat(std::string_view text);

}  // namespace ovt::format::detail
