// A fuel-cost library: its rate blocks, each fuel's default block and the
// next block identifier, in one of two archive forms chosen by the file's
// extension: .FLC, which begins with a format version, and the archive form
// of .CST, which does not. Lumiva's library document wraps it; ovthost reads
// and writes the same files.
//
// The file, after the .FLC form's version (a real, at most 1.0):
//
//   count A, then A tagged block records (the first with the new-class tag,
//     schema 0 and "CFuelCostData", the others with the class reference
//     0x8001), every block, deleted ones included
//   count B, then B untagged bodies of the blocks not deleted; these are
//     the library: they overwrite the first B records
//   count K, then K 32-bit defaults: the block id of fuel k's default
//   the read-only word (int32) and the next block id (int16)
//
// Counts are 16-bit, or 0xFFFF and 32 bits. A reader refuses what the
// program never writes: a newer version, another class or schema, another
// class reference, count B above count A, any count the remaining bytes
// cannot hold; and a block of the library that no tariff can have: a fuel
// outside 0-4, or values the core's text form refuses (the core's own check
// decides). A refused file changes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/fuel_cost_library/fuel_cost_data.h"
#include "platform/archive.h"
#include "platform/uint_array_serial.h"

namespace ovt::fuelcost {

inline constexpr uint32_t kNoDefault = 9999;
inline constexpr float kCurrentVersion = 1.0f;
inline constexpr const char* kBlockClass = "CFuelCostData";

// The storage form: 1 archive .CST, 2 .FLC; another value stores and reads nothing.
enum FileType : int32_t { kArchiveCst = 1, kFlc = 2 };

enum class ReadFault {
    None,
    Truncated,            // a count or a text runs past the end
    NewerVersion,         // an .FLC version above 1.0
    UnknownClass,         // another class name or schema than the block's
    BadClassReference,    // a later record that does not refer to the block's class
    MoreBodiesThanRecords,
    ImpossibleBlock,      // a block of the library with a fuel or a value no tariff has
};

// The block a reader refused, and the field that made it so.
struct RefusedBlock {
    int32_t number = 0;  // its place among the library's blocks, from 1
    std::string rateId;
    // The field in the user's words: for an impossible block the core's
    // whole refusal ("the first price of rate block B: -1", UTF-8), else
    // the field's name ("the comment") with its value below.
    std::string field;
    std::string value;
};

// Why a file was refused, in English (ovthost's reason); an impossible
// block is named with its field and value.
std::string describe(ReadFault fault, const RefusedBlock& refused = {});

// The last four characters of a path, in capitals.
std::string upperExtension(const std::filesystem::path& path);

// Items 2 to 6 of the file: the blocks (their bodies read last) and the defaults.
struct BlocksAndDefaults {
    std::vector<CFuelCostData> blocks;
    std::vector<uint32_t> defaults;
    RefusedBlock refused;  // after ReadFault::ImpossibleBlock
};
ReadFault readBlocksAndDefaults(platform::ArchiveReader& in, BlocksAndDefaults& out);

class FuelCostLibrary {
public:
    float m_fVersion = kCurrentVersion;
    platform::CUIntArraySerial m_aDefaultBlock;
    int16_t m_nNextBlockId = 1;
    std::vector<CFuelCostData> m_aBlocks;  // deleted blocks stay until the library closes
    int32_t m_bReadOnly = 0;
    int32_t m_nFileType = kArchiveCst;

    // A new library: no blocks, no fuel with a default.
    void OnNewDocument();
    // Appends a block (its defaults otherwise) and answers its index; the
    // caller advances m_nNextBlockId.
    int AddBlock(const std::string& rateId, int32_t fuel, int32_t blockId);
    void DeleteBlock(int index);

    // The block id of fuel's default, kNoDefault when it has none (also
    // beyond an array shorter than five).
    uint32_t defaultBlockOf(int32_t fuel) const;
    bool isDefault(const CFuelCostData& block) const;
    void setDefault(const CFuelCostData& block);
    int liveBlockCount() const;

    // The storage form of an extension: ".CST" or ".FLC" set it, any other keeps it.
    void setFileTypeOf(const std::filesystem::path& path);

    // The file in the library's form.
    std::vector<uint8_t> fileBytes() const;
    // The first block its reader would refuse, named in `refused` as the
    // reader names it; false when the reader takes them all. A writer runs
    // it before it writes.
    bool hasImpossibleBlock(RefusedBlock& refused) const;
    // Reads a file in the library's form; on a fault nothing changes, and
    // `refused` (when given) names an impossible block.
    ReadFault readFile(std::span<const uint8_t> bytes, RefusedBlock* refused = nullptr);
};

}  // namespace ovt::fuelcost
