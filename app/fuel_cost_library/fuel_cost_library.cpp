/*
 * Turns a fuel-cost library into archive bytes and back, and keeps its blocks and per-fuel
 * defaults in memory between the two. readFile takes the version where the form has one, leaves
 * the blocks and defaults to readBlocksAndDefaults, then takes the trailing words and assigns the
 * members after the last check; fileBytes emits the same sequence. Both follow m_nFileType, so it
 * must be set before either runs. Deletion only marks a block, which keeps indexes valid; the live
 * count, the second list of bodies and the validity check pass over marked blocks.
 */
#include "app/fuel_cost_library/fuel_cost_library.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "app/fuel_cost_library/legacy_fuel_cost.h"

namespace ovt::fuelcost {
namespace {

// This value equals kNewClassTag, but position tells them apart: one stands where a count is
// expected, the other where a record begins.
constexpr uint16_t kWideCount = 0xFFFF;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kBlockClassReference = 0x8001;
constexpr uint16_t kBlockSchema = 0;
constexpr std::size_t kTagBytes = 2;

// A count of 65534 takes two bytes; 65535 already takes six, because its 16-bit form would read as
// the marker for a wide count.
void putCount(platform::ArchiveWriter& out, std::size_t n) {
    if (n < kWideCount) {
        out.u16(static_cast<uint16_t>(n));
    } else {
        out.u16(kWideCount);
        out.u32(static_cast<uint32_t>(n));
    }
}

// A count of items of at least `itemSize` bytes; fails the reader when
// that many cannot remain.
uint32_t getCount(platform::ArchiveReader& in, std::size_t itemSize) {
    uint32_t n = in.u16();
    if (n == kWideCount) n = in.u32();
    // Dividing the remaining bytes, not multiplying n, cannot overflow, and it bounds what the
    // caller allocates. With 54-byte items and 540 bytes left, 10 passes and 11 fails.
    if (in.failed() || n > in.remaining() / itemSize) {
        // The 0 returned next is also a valid count, so callers must test in.failed() to tell the
        // two apart.
        in.fail();
        return 0;
    }
    return n;
}

// The tag of record `index`: the new-class tag with the block's class the
// first time, its class reference after.
ReadFault readTag(platform::ArchiveReader& in, uint32_t index) {
    const uint16_t tag = in.u16();
    // Tested before the tag is compared, so that a file that ends here is reported as truncated
    // and not as a bad reference.
    if (in.failed()) return ReadFault::Truncated;
    if (index > 0) return tag == kBlockClassReference ? ReadFault::None : ReadFault::BadClassReference;
    if (tag != kNewClassTag) return ReadFault::BadClassReference;
    const uint16_t schema = in.u16();
    const uint16_t length = in.u16();
    // The length is checked against the remaining bytes before the name is allocated and read.
    if (in.failed() || in.remaining() < length) return ReadFault::Truncated;
    std::string name(length, '\0');
    for (char& c : name) c = static_cast<char>(in.u8());
    return schema == kBlockSchema && name == kBlockClass ? ReadFault::None : ReadFault::UnknownClass;
}

// The library's blocks as the reader checks them: those not deleted, numbered from 1.
template <typename Blocks>
bool firstImpossibleBlock(const Blocks& blocks, RefusedBlock& refused) {
    int32_t number = 0;
    for (const CFuelCostData& block : blocks) {
        if (block.m_bDeleted != 0) continue;
        // Deleted blocks take no number: if the second of three is deleted, a bad third is
        // reported as block 2, its place in the file's second list.
        ++number;
        if (isImpossibleBlock(block, refused)) {
            refused.number = number;
            return true;
        }
    }
    return false;
}

}  // namespace

// Only ImpossibleBlock uses `refused`; its field may hold the core's whole sentence, so it is set
// in as it stands.
std::string describe(ReadFault fault, const RefusedBlock& refused) {
    switch (fault) {
        case ReadFault::None: return {};
        case ReadFault::Truncated: return "the file ends before the library does";
        case ReadFault::NewerVersion: return "the library's format version is above 1.0";
        case ReadFault::UnknownClass: return "its records are not rate blocks";
        case ReadFault::BadClassReference: return "a record refers to an unknown class";
        case ReadFault::MoreBodiesThanRecords: return "it lists more rate blocks than it holds";
        case ReadFault::ImpossibleBlock:
            return "in its block " + std::to_string(refused.number) + ", " + refused.field +
                   " (a block is of one of the five fuels, in one of that fuel's units, its values are numbers "
                   "from 0 up to below 1000000, and no limit falls below the one before it)";
    }
    return {};
}

std::string upperExtension(const std::filesystem::path& path) {
    std::string text = path.string();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Takes the last four characters, not the text after the last dot: "rates.flc" gives ".FLC",
    // "x.json" gives "JSON", and a shorter path comes back whole.
    text = text.substr(text.size() - std::min<std::size_t>(4, text.size()));
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

ReadFault readBlocksAndDefaults(platform::ArchiveReader& in, BlocksAndDefaults& out) {
    const uint32_t records = getCount(in, kTagBytes + kShortestBody);
    if (in.failed()) return ReadFault::Truncated;
    std::vector<CFuelCostData> blocks(records);
    for (uint32_t k = 0; k < records; ++k) {
        if (const ReadFault fault = readTag(in, k); fault != ReadFault::None) return fault;
        // These bodies are overwritten or dropped later, but they vary in length, so each must be
        // parsed to find the next tag.
        blocks[k].load(in);
        if (in.failed()) return ReadFault::Truncated;
    }
    // Read without getCount, so that a count above the number of records gets its own fault before
    // the size test can call it truncation.
    uint32_t live = in.u16();
    if (live == kWideCount) live = in.u32();
    if (in.failed()) return ReadFault::Truncated;
    if (live > records) return ReadFault::MoreBodiesThanRecords;
    if (live > in.remaining() / kShortestBody) return ReadFault::Truncated;
    // This can only shrink the list, as live <= records. With 3 records and 2 live bodies, the
    // third goes and the first two are loaded again.
    blocks.resize(live);
    for (CFuelCostData& block : blocks) block.load(in);
    platform::CUIntArraySerial defaults;
    defaults.load(in);
    // One check covers the live bodies and the defaults, and it comes before the blocks are
    // judged, so truncation is reported first.
    if (in.failed()) return ReadFault::Truncated;
    if (firstImpossibleBlock(blocks, out.refused)) return ReadFault::ImpossibleBlock;
    out.blocks = std::move(blocks);
    out.defaults = std::move(defaults.values);
    return ReadFault::None;
}

void FuelCostLibrary::OnNewDocument() { m_aDefaultBlock.values.insert(m_aDefaultBlock.values.end(), kFuels, kNoDefault); }

// Returns an index because a later append may reallocate the vector and invalidate references.
// Neither the rate id nor the block id is checked for duplicates.
int FuelCostLibrary::AddBlock(const std::string& rateId, int32_t fuel, int32_t blockId) {
    CFuelCostData& block = m_aBlocks.emplace_back();
    block.m_strRateId = rateId;
    block.m_nBlockId = blockId;
    block.m_nFuel = fuel;
    return int(m_aBlocks.size()) - 1;
}

void FuelCostLibrary::DeleteBlock(int index) {
    if (index >= 0 && index < int(m_aBlocks.size())) m_aBlocks[std::size_t(index)].m_bDeleted = 1;
}

uint32_t FuelCostLibrary::defaultBlockOf(int32_t fuel) const {
    const std::vector<uint32_t>& defaults = m_aDefaultBlock.values;
    // The array's length comes from the file, so a valid fuel can still lie beyond its end.
    return fuel >= 0 && fuel < kFuels && std::size_t(fuel) < defaults.size() ? defaults[std::size_t(fuel)]
                                                                             : kNoDefault;
}

bool FuelCostLibrary::isDefault(const CFuelCostData& block) const {
    return defaultBlockOf(block.m_nFuel) == static_cast<uint32_t>(block.m_nBlockId);
}

void FuelCostLibrary::setDefault(const CFuelCostData& block) {
    if (block.m_nFuel < 0 || block.m_nFuel >= kFuels) return;
    std::vector<uint32_t>& defaults = m_aDefaultBlock.values;
    // Gaps are filled with kNoDefault: for fuel 3 and an empty array, entries 0 to 2 become 9999
    // and entry 3 takes the id.
    if (defaults.size() <= std::size_t(block.m_nFuel)) defaults.resize(std::size_t(block.m_nFuel) + 1, kNoDefault);
    defaults[std::size_t(block.m_nFuel)] = static_cast<uint32_t>(block.m_nBlockId);
}

int FuelCostLibrary::liveBlockCount() const {
    return int(std::count_if(m_aBlocks.begin(), m_aBlocks.end(), [](const CFuelCostData& b) { return b.m_bDeleted == 0; }));
}

void FuelCostLibrary::setFileTypeOf(const std::filesystem::path& path) {
    const std::string extension = upperExtension(path);
    if (extension == ".CST") m_nFileType = kArchiveCst;
    if (extension == ".FLC") m_nFileType = kFlc;
}

std::vector<uint8_t> FuelCostLibrary::fileBytes() const {
    if (m_nFileType != kArchiveCst && m_nFileType != kFlc) return {};
    platform::ArchiveWriter out;
    if (m_nFileType == kFlc) out.f32(m_fVersion);
    putCount(out, m_aBlocks.size());
    for (std::size_t k = 0; k < m_aBlocks.size(); ++k) {
        if (k == 0) {
            out.u16(kNewClassTag);
            out.u16(kBlockSchema);
            out.u16(static_cast<uint16_t>(std::strlen(kBlockClass)));
            for (const char* c = kBlockClass; *c != '\0'; ++c) out.u8(static_cast<uint8_t>(*c));
        } else {
            out.u16(kBlockClassReference);
        }
        m_aBlocks[k].store(out);
    }
    // With three blocks of which the second is deleted, the counts are 3 and 2, and the bodies
    // that follow are those of blocks 1 and 3.
    putCount(out, std::size_t(liveBlockCount()));
    for (const CFuelCostData& block : m_aBlocks)
        if (block.m_bDeleted == 0) block.store(out);
    m_aDefaultBlock.store(out);
    out.i32(m_bReadOnly);
    out.i16(m_nNextBlockId);
    return out.bytes();
}

bool FuelCostLibrary::hasImpossibleBlock(RefusedBlock& refused) const {
    return firstImpossibleBlock(m_aBlocks, refused);
}

ReadFault FuelCostLibrary::readFile(std::span<const uint8_t> bytes, RefusedBlock* refused) {
    if (m_nFileType != kArchiveCst && m_nFileType != kFlc) return ReadFault::None;
    platform::ArchiveReader in(bytes);
    // The .CST form carries no version, so the library keeps the one it has.
    float version = m_fVersion;
    if (m_nFileType == kFlc) {
        version = in.f32();
        if (in.failed()) return ReadFault::Truncated;
        // Written as a negation so that a NaN, for which each comparison is false, is refused too.
        if (!(version <= kCurrentVersion)) return ReadFault::NewerVersion;
    }
    BlocksAndDefaults read;
    if (const ReadFault fault = readBlocksAndDefaults(in, read); fault != ReadFault::None) {
        if (refused != nullptr) *refused = read.refused;
        return fault;
    }
    const int32_t readOnly = in.i32();
    const int16_t nextBlockId = in.i16();
    if (in.failed()) return ReadFault::Truncated;
    // Nothing can be refused from here on; assigning earlier would leave a half-replaced library
    // after a fault.
    m_fVersion = version;
    m_aBlocks = std::move(read.blocks);
    m_aDefaultBlock.values = std::move(read.defaults);
    m_bReadOnly = readOnly;
    m_nNextBlockId = nextBlockId;
    return ReadFault::None;
}

}  // namespace ovt::fuelcost
