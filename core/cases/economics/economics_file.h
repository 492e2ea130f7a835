// The economics file: the inputs and results of the economic analysis as
// little-endian bytes.
//
//   current form = I4 8001, block 1, [block 2, block 3]
//   older form   = the same blocks, each one record of the record container
//                  (core/services/files/record_container.h), without 8001
//
// Block 1 (340 bytes) holds the inputs, the flags and the payments; blocks 2
// (20 bytes: the comparison figures) and 3 (40 bytes a year of the period:
// the ten monthly costs of the year) follow only when EcoDone(1) says the
// comparison is present. The order of the fields is economics_file.cpp's
// table, used for reading and writing alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ovt {

inline constexpr int32_t kEconomicsFileVersion = 8001;
inline constexpr std::size_t kEconomicsInputsBytes = 340;
inline constexpr std::size_t kEconomicsFiguresBytes = 20;
inline constexpr std::size_t kEconomicsYearBytes = 40;

// Reads the file into the economics records: 1 when read, 0 when it cannot
// be opened (nothing shown) or is refused (alert 112). A refused file - one
// that ends early, whose yearly block would pass the 50 years the records
// hold, or with a real that is no number - leaves the records as they were.
int32_t loadEconomicsFile(std::string_view name);

// Writes the file: 1 when the whole file was written; else the file error
// is reported and a previous file of that name stays as it was.
int32_t saveEconomicsFile(std::string_view name);

}  // namespace ovt
