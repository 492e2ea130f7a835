// The record container of the core's sequential binary files (the
// "UnFormatted" form: the text index, the configuration file, 7.1x house
// files).
//
//   file   = 75 record* 130
//   record = block* last-block, each block being L data L:
//            L = 129: 128 data bytes follow and the record goes on;
//            L = 0..128: L data bytes follow and the record ends.
//
// A trailing length byte must repeat the leading one. 130 where a record
// should start ends the file. A file that ends where a record should start
// ends there too; one that ends inside a block is damaged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace ovt::record_container {

inline constexpr unsigned char kFileMark = 75;
inline constexpr unsigned char kContinuedBlock = 129;
inline constexpr unsigned char kEndMark = 130;
inline constexpr std::size_t kBlockBytes = 128;

// The longest record a read accepts; no record of the core comes near it.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{16} << 20;

// Each function answers an I/O status (io_status.h).
int32_t writeFileMark(std::FILE* out);
int32_t writeRecord(std::FILE* out, std::span<const std::byte> record);
int32_t writeEndMark(std::FILE* out);

int32_t readFileMark(std::FILE* in);
// Reads the next record whole into `record`. At the end mark the stream
// stays before it, so every later read meets the end again.
int32_t readRecord(std::FILE* in, std::vector<std::byte>& record);

}  // namespace ovt::record_container
