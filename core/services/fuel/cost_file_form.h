// The text form of fuel-cost files (".CST") and of the core's fuel library:
//
//   line 1   the block count in columns 1-5, five blanks, then the file's
//            own name between double quotes; readers take columns 1-5 only
//   line 2   a double quote, the format the block lines are read with, a
//            tilde and a double quote
//   then     one line of 140 characters per block: "id","name", the fuel
//            type and units index in 3 columns each, then V1..V10
//            alternately in 8 columns (one decimal) and 10 (three decimals)
//
// A block line that ends before the last column its format reads is
// refused: read as blanks, its missing digits would price the fuel at a
// fraction of its tariff. The last line may lack its line end.
//
// The file names no units: values are stored as entered. A file chooses its
// own block format on line 2, but only a format that reads exactly the items
// of one block (two texts, two integers, ten reals) out of one line is
// used; any other is replaced by the built-in format with a diagnostic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/services/fuel/fuel_blocks.h"

namespace ovt {

inline constexpr std::string_view kHeaderWriteFormat = "(i5,5x,1h\",a,1h\")";
inline constexpr std::string_view kHeaderReadFormat = "(i5)";
inline constexpr std::string_view kFormatLineWriteFormat = "(1h\",a,2h~\")";
inline constexpr std::string_view kBlockReadFormat = "(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )";
inline constexpr std::string_view kBlockWriteFormat =
    "('\"',A8,'\",\"',A30,'\",',2I3,5(F8.1,F10.3))";
inline constexpr std::size_t kFormatLineColumns = 80;  // line 2 is read into this many
inline constexpr std::size_t kBlockLineColumns = 140;

// Statuses of a read that are not the file layer's, and the numbers of the
// messages that report a failed read (they double as statuses).
inline constexpr int32_t kNoBlocksInFile = 2340;      // a header count below 1
inline constexpr int32_t kBlockImpossible = 2341;  // a block fails impossibleBlockField
inline constexpr int32_t kBlockLineShort = 2342;   // a block line ends inside or before its fields
inline constexpr int32_t kCostFileNotRead = 1130;     // message: the file's name
inline constexpr int32_t kCostFileReadFailed = 1131;  // message: name, I/O status, lines read

struct CostFileRead {
    int32_t status = 0;     // the first failure's status, else 0
    int32_t count = 0;      // the header's block count, limited to the capacity
    int32_t linesRead = 0;  // lines read and taken apart, header lines included
    std::string refusedBlock;  // after kBlockImpossible: its field and block (blockRefusal)
    // After kBlockLineShort: the columns the line holds and those its format reads.
    std::size_t lineColumns = 0, blockColumns = 0;

    bool ok() const { return status == 0; }
    bool headerRead() const { return linesRead >= 2; }
};

// Reads the file open on `unit` into blocks 1..count; a header count above
// `capacity` reads only `capacity` blocks, one below 1 fails with
// kNoBlocksInFile, a block line shorter than its format reads with
// kBlockLineShort. Blocks from the first that fails keep what they held.
CostFileRead readCostFile(int32_t unit, const FuelBlocks& blocks, int32_t capacity);

// The format for the block lines from line 2 as read: its first character
// and the two that end it blanked. The built-in format when that is not a
// format reading one block from one line.
std::string blockFormatOf(std::string_view formatLine);

// Writes the header (the count of `which` and the name), line 2 and a line
// for each block listed in `which`; the first failing status, else 0.
int32_t writeCostFile(int32_t unit, std::string_view fileName, const FuelBlocks& blocks,
                      std::span<const int32_t> which);

struct CostFileSave {
    int32_t status = 0;   // the open's, the first failing write's or the close's status
    bool opened = false;  // the file could be opened for writing
};

// Writes the file afresh through writeCostFile; the previous file stays as
// it was until the new one is complete, and after a failure.
CostFileSave saveCostFile(int32_t unit, std::string_view fileName, const FuelBlocks& blocks,
                          std::span<const int32_t> which);

// Routes the block count of a table just loaded or saved.
void routeBlockCount();

// The line reporting a read that failed: message 1130 with the name when no
// line was read, message 1134 with the name and the block refused when a
// block failed the readers' check, message 10380 with the name, the line and
// its columns when a block line was short, else message 1131 with the name,
// status and lines read.
std::string failedReadLine(std::string_view fileName, const CostFileRead& read);

// What makes block g one no tariff can have, in the user's words (message
// 1133: "the first price of rate block BC-EL23: -1"); empty when it is
// possible. Every reader of rate blocks names the block it refuses so.
std::string blockRefusal(const FuelBlocks& blocks, int32_t g);

}  // namespace ovt
