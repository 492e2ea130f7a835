/*
 * Carries rate blocks between libraries and the core's fixed buffer, whose records count from 1.
 * For the core, loadFuelCostForCore calls LoadLibrary, which fills the buffer through fill and
 * fillBuffer, and then passes it on with FCSTFUN_SETCORE. For text files, ReadTextFile fills a
 * buffer that importRecords can turn into blocks, and exportBlocks fills one that WriteTextFile
 * can write. fillBuffer and recordBlock share slotsOf, so both directions agree on the order of
 * the values. isImpossibleBlock uses a one-record buffer too, which leaves the verdict to the
 * core.
 */
#include "app/fuel_cost_library/legacy_fuel_cost.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <iterator>
#include <limits>
#include <memory>

#include "app/fuel_cost_library/rate_ids.h"
#include "core/include/ovtcore.h"
#include "core/services/fuel/fcstfun.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ovt::fuelcost {
namespace {

constexpr int32_t kIconExclamation = 0x30;
constexpr int32_t kFirstPick = 103;  // QemOpt(103 + fuel): the house's rate of each fuel
constexpr int32_t kRatesSetSwitch = 21;
// The width of one record's text, taken from the buffer's own layout so that it follows any change
// there.
constexpr std::size_t kRateIdColumns = sizeof(FcstrecRecord::FuelID) / fuelBlockCapacity;
constexpr std::size_t kCommentColumns = sizeof(FcstrecRecord::FUELNM) / fuelBlockCapacity;

// The values of a record in FCSTREC's order: the minimum (units, charge),
// then the four (units, price) pairs.
template <typename Block>
auto slotsOf(Block& b) {
    // Units come before the charge here, the reverse of the struct's order. The pointers are const
    // for a const block, so one list serves both filling the buffer and reading it back; they are
    // valid only while the block lives.
    return std::array{&b.m_fMinUnits, &b.m_fMinCharge, &b.m_fUnits1, &b.m_fPrice1, &b.m_fUnits2,
                      &b.m_fPrice2,   &b.m_fUnits3,    &b.m_fPrice3, &b.m_fUnits4, &b.m_fPrice4};
}

template <std::size_t N>
void putText(Chars<N>& field, const std::string& text) {
    // Blanks go in first, then the text, then a NUL if there is room: "Block" in 8 columns becomes
    // the five letters, a NUL and two blanks. A text of 8 or more characters is cut to 8 and has
    // no NUL.
    std::fill(std::begin(field.c), std::end(field.c), ' ');
    std::copy_n(text.begin(), std::min(text.size(), N), field.c);
    if (text.size() < N) field.c[text.size()] = '\0';
}

template <std::size_t N>
std::string getText(const Chars<N>& field) {
    const std::string_view view = field.view();
    // A field filled to its last column has no NUL; find then gives npos, and the minimum turns
    // that into the full width.
    return std::string(view.substr(0, std::min(view.find('\0'), N)));
}

// Strips blanks and NULs in any mix, so a name padded by fcstfunName comes back as the bare path.
// The result is a view into the caller's text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

void show(const FuelCostMessages& messages, std::string text, std::string_view value = {}) {
    // Replaces the first "%1" only, and a "%1" within the value is not expanded again.
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
    platform::showMessageBox(messages.caption, text, platform::kButtonsOk | kIconExclamation, 0);
}

std::filesystem::path fileOf(std::string_view stored) {
    if (auto found = platform::resolveExisting(stored)) return *found;
    return platform::nativePath(stored);
}

int32_t openFailure(int error) {
    switch (error) {
        case ENOENT: return kFileNotFound;
        case ENOTDIR: case ENAMETOOLONG: case ELOOP: return kBadPath;
        case EMFILE: case ENFILE: return kTooManyOpenFiles;
        case EACCES: case EPERM: return kAccessDenied;
        case EISDIR: return kInvalidFile;
        case ETXTBSY: case EBUSY: return kSharingViolation;
        default: return kLoaded;
    }
}

// The file's bytes, or the result code of why it did not open.
int32_t readBytes(const std::filesystem::path& file, std::string& bytes) {
    // Opened only to learn from errno why it would fail; readWholeFile does the reading.
    // O_NONBLOCK keeps the open from waiting if the path is a FIFO without a writer.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return openFailure(errno);
    ::close(descriptor);
    platform::WholeFile whole = platform::readWholeFile(file);
    if (!whole.failure.empty()) return kInvalidFile;
    bytes = std::move(whole.bytes);
    return kLoaded;
}

// The span borrows the string's storage, so the string must outlive the reader and stay unchanged.
std::span<const uint8_t> asBytes(const std::string& bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// The blocks handed to the core, the first 80 (after a box when there are
// more), and the default rate ids they leave behind.
void fill(const std::vector<CFuelCostData>& blocks, const std::vector<uint32_t>& defaults, FcstrecRecord& buffer,
          DefaultRateIds& defaultRateIds, const FuelCostMessages& messages) {
    // Grows the list to five entries but does not shrink a longer one; the loop below then empties
    // the extra entries as well.
    if (defaultRateIds.size() < std::size_t(kFuels)) defaultRateIds.resize(std::size_t(kFuels));
    for (std::string& id : defaultRateIds) id.clear();
    if (blocks.size() > std::size_t(kCoreBlockCapacity)) show(messages, messages.firstBlocksOnly, std::to_string(blocks.size()));
    std::vector<const CFuelCostData*> handed;
    for (const CFuelCostData& block : blocks) {
        // Stops before the default is looked at, so a fuel whose default block lies past the 80th
        // is left with an empty rate id.
        if (handed.size() == std::size_t(kCoreBlockCapacity)) break;
        handed.push_back(&block);
        const int32_t fuel = block.m_nFuel;
        if (fuel >= 0 && fuel < kFuels && std::size_t(fuel) < defaults.size() &&
            defaults[std::size_t(fuel)] == static_cast<uint32_t>(block.m_nBlockId))
            defaultRateIds[std::size_t(fuel)] = block.m_strRateId;
    }
    fillBuffer(handed, buffer);
}

}  // namespace

std::array<char, 256> fcstfunName(std::string_view path) {
    std::array<char, 256> name;
    name.fill(' ');
    // A path of 256 bytes or more is cut and fills the array without a NUL; a shorter one is ended
    // by a NUL with blanks after it.
    std::copy_n(path.begin(), std::min(path.size(), name.size()), name.begin());
    if (path.size() < name.size()) name[path.size()] = '\0';
    return name;
}

int32_t fillBuffer(const std::vector<const CFuelCostData*>& blocks, FcstrecRecord& buffer) {
    int32_t g = 0;
    for (const CFuelCostData* block : blocks) {
        // Tested before g moves on, so record 80 is the last one written. Records above the final
        // count keep their earlier contents; blockCount tells where the valid ones end.
        if (g == kCoreBlockCapacity) break;
        ++g;
        const auto values = slotsOf(*block);
        for (std::size_t c = 0; c < values.size(); ++c) buffer.FUELRT(std::size_t(g), c + 1) = *values[c];
        buffer.FUELUNT(std::size_t(g)) = block->m_nUnits;
        // The core numbers fuels from 1, so electricity, 0 here, becomes 1; recordBlock subtracts
        // the 1 again.
        buffer.FUELTYP(std::size_t(g)) = block->m_nFuel + 1;
        putText(buffer.FuelID(std::size_t(g)), block->m_strRateId);
        putText(buffer.FUELNM(std::size_t(g)), block->m_strComment);
    }
    buffer.blockCount = g;
    return g;
}

CFuelCostData recordBlock(const FcstrecRecord& buffer, int32_t g) {
    // The buffer has no block id, so the result keeps the default of 0 until the caller gives it
    // one.
    CFuelCostData block;
    const auto values = slotsOf(block);
    for (std::size_t c = 0; c < values.size(); ++c) *values[c] = buffer.FUELRT(std::size_t(g), c + 1);
    block.m_nUnits = static_cast<int16_t>(buffer.FUELUNT(std::size_t(g)));
    block.m_nFuel = buffer.FUELTYP(std::size_t(g)) - 1;
    block.m_strRateId = getText(buffer.FuelID(std::size_t(g)));
    block.m_strComment = getText(buffer.FUELNM(std::size_t(g)));
    return block;
}

bool isImpossibleBlock(const CFuelCostData& block, RefusedBlock& refused) {
    // Set even when the block proves acceptable, so only the return value tells whether there was
    // a refusal.
    refused.rateId = block.m_strRateId;
    // The core reads the fuel as its type, one more (1..5 for fuels 0-4).
    CFuelCostData handed = block;
    // fillBuffer adds 1 to the fuel, which would overflow a signed integer at 2147483647. Lowered
    // to 2147483646, it becomes 2147483647, still far outside the five types, so the verdict is
    // the same.
    handed.m_nFuel = std::min(block.m_nFuel, std::numeric_limits<int32_t>::max() - 1);
    auto scratch = std::make_unique<FcstrecRecord>();
    fillBuffer({&handed}, *scratch);
    std::array<char, 256> text;
    if (OvtFuelBlockRefusal(*scratch, 1, text.data()) == 0) return false;
    // The text is read only after a refusal, and goes whole into `field`; `value` is left as it
    // was.
    refused.field = platform::cp1252ToUtf8(trimmed(std::string_view(text.data(), text.size())));
    return true;
}

int32_t CLegacyFuelCost::LoadLibrary(std::string_view path, FcstrecRecord& buffer,
                                     DefaultRateIds& defaultRateIds) const {
    path = trimmed(path);
    const std::string extension = upperExtension(std::string(path));
    // Cleared before anything can fail, so that an early return leaves no records of a previous
    // load counted.
    buffer.blockCount = 0;
    if (extension == ".CST") {
        std::string bytes;
        // The .CST branch reports a failure through the result code and leaves the default rate
        // ids alone; the .FLC branch shows a box instead and goes on.
        if (const int32_t failed = readBytes(fileOf(path), bytes); failed != kLoaded) return failed;
        platform::ArchiveReader in(asBytes(bytes));
        BlocksAndDefaults read;
        if (readBlocksAndDefaults(in, read) != ReadFault::None) return kInvalidFile;
        fill(read.blocks, read.defaults, buffer, defaultRateIds, messages_);
    } else if (extension == ".FLC") {
        FuelCostLibrary library;
        // readFile goes by this type and not by the path; with the initial value, .CST, it would
        // take the version for the first count.
        library.m_nFileType = kFlc;
        std::string bytes;
        if (readBytes(fileOf(path), bytes) != kLoaded || library.readFile(asBytes(bytes)) != ReadFault::None)
            show(messages_, messages_.unreadable, path);
        // After a failed read the library is still empty, since readFile changes nothing on a
        // fault. The fill then gives no records and empty default ids, and the result is kLoaded.
        fill(library.m_aBlocks, library.m_aDefaultBlock.values, buffer, defaultRateIds, messages_);
    }
    return kLoaded;
}

int32_t CLegacyFuelCost::ReadTextFile(std::string_view path, FcstrecRecord& buffer) {
    std::array<char, 256> name = fcstfunName(path);
    // The caller gets -1 if FCSTFUN leaves the status unset.
    int32_t status = -1;
    FCSTFUN(FCSTFUN_READ, name.data(), buffer, status);
    return status;
}

std::string CLegacyFuelCost::TextFileRefusal(std::string_view path) {
    std::array<char, 256> name = fcstfunName(path);
    std::array<char, 256> line{};
    OVTHOST_COSTFILE_REFUSAL(name.data(), line.data());
    const std::string_view text(line.data(), line.size());
    // The length is given because a plain literal would end at its NUL, and NULs would then not be
    // trimmed.
    const std::string_view padding(" \0", 2);
    const std::size_t first = text.find_first_not_of(padding);
    if (first == std::string_view::npos) return {};
    // Both ends are inclusive, hence the 1: a text from position 2 to position 10 has 9
    // characters.
    return std::string(text.substr(first, text.find_last_not_of(padding) + 1 - first));
}

int32_t CLegacyFuelCost::WriteTextFile(std::string_view path, FcstrecRecord& buffer) {
    std::array<char, 256> name = fcstfunName(path);
    int32_t status = -1;
    FCSTFUN(FCSTFUN_WRITE, name.data(), buffer, status);
    return status;
}

void loadFuelCostForCore(std::string_view name, const FuelCostMessages& messages, DefaultRateIds& defaultRateIds) {
    // Cut to the width of the core's name field before trimming, so blanks that end up last after
    // the cut go too.
    name = trimmed(name.substr(0, std::min<std::size_t>(name.size(), 256)));
    if (name.empty()) {
        show(messages, messages.emptyFileName);
        return;
    }
    auto buffer = std::make_unique<FcstrecRecord>();
    // On a nonzero result the core's table is not set. An unreadable .FLC gives kLoaded with no
    // records, so that empty buffer does go to the core.
    if (CLegacyFuelCost(messages).LoadLibrary(name, *buffer, defaultRateIds) != kLoaded) return;
    std::array<char, 256> field = fcstfunName(name);
    int32_t status = 0;
    FCSTFUN(FCSTFUN_SETCORE, field.data(), *buffer, status);
}

std::vector<RenamedBlock> importRecords(const FcstrecRecord& buffer, FuelCostLibrary& library,
                                        const std::function<void(int32_t)>& progress) {
    // The count indexes the buffer's fixed arrays, so a negative one is taken as 0 and one above
    // 80 as 80.
    const int32_t count = std::clamp<int32_t>(buffer.blockCount, 0, kCoreBlockCapacity);
    std::vector<CFuelCostData> records;
    // Decoded in full before the first is added, because choosing a new rate id needs those of the
    // records still to come.
    for (int32_t g = 1; g <= count; ++g) records.push_back(recordBlock(buffer, g));
    std::vector<RenamedBlock> renamed;
    for (int32_t g = 1; g <= count; ++g) {
        if (progress) progress(g);
        CFuelCostData record = records[std::size_t(g - 1)];
        // The library grows with each turn, so this finds earlier records of the same file as well
        // as the blocks it had before.
        if (blockWithRateId(library.m_aBlocks, record.m_nFuel, record.m_strRateId) >= 0) {
            const auto taken = [&](std::string_view id) {
                // As g counts from 1, this points just past the current record: for g = 2 it is
                // index 2, the third record. An id held by a later record is passed over, or that
                // record would have to be renamed in its turn.
                const auto later = std::next(records.begin(), g);
                return blockWithRateId(library.m_aBlocks, record.m_nFuel, id) >= 0 ||
                       std::any_of(later, records.end(), [&](const CFuelCostData& r) {
                           return r.m_nFuel == record.m_nFuel && sameRateId(r.m_strRateId, id);
                       });
            };
            renamed.push_back({g, record.m_nFuel, record.m_strComment, record.m_strRateId,
                               freeRateId(record.m_strRateId, taken)});
            record.m_strRateId = renamed.back().renamed;
        }
        const int index = library.AddBlock(record.m_strRateId, record.m_nFuel, library.m_nNextBlockId);
        library.m_nNextBlockId = static_cast<int16_t>(library.m_nNextBlockId + 1);
        // Taken only after AddBlock, whose append may have moved the blocks.
        CFuelCostData& block = library.m_aBlocks[std::size_t(index)];
        // Saved because the assignment below copies the whole record, including its block id of 0.
        const int32_t id = block.m_nBlockId;
        block = record;
        block.m_nBlockId = id;
    }
    return renamed;
}

bool hasBlockUnfitForText(const FuelCostLibrary& library, RefusedBlock& refused) {
    const auto unfit = [](const std::string& text, std::size_t kept) {
        // Looks only at what putText keeps: with 8 columns, a line feed as the ninth character is
        // cut off and does no harm.
        return text.substr(0, kept).find('\n') != std::string::npos;
    };
    int32_t number = 0;
    for (const CFuelCostData& block : library.m_aBlocks) {
        if (block.m_bDeleted != 0) continue;
        ++number;
        const bool id = unfit(block.m_strRateId, kRateIdColumns);
        if (!id && !unfit(block.m_strComment, kCommentColumns)) continue;
        // When both texts are unfit the rate id is the one named. The number counts live blocks
        // from 1, as in the reader's refusals.
        refused = {number, block.m_strRateId, id ? "the rate id" : "the comment",
                   id ? block.m_strRateId : block.m_strComment};
        return true;
    }
    return false;
}

bool exportBlocks(const FuelCostLibrary& library, FcstrecRecord& buffer, const std::function<void(int32_t)>& progress) {
    std::vector<const CFuelCostData*> live;
    for (const CFuelCostData& block : library.m_aBlocks)
        if (block.m_bDeleted == 0) live.push_back(&block);
    // Checked before any progress is reported or the buffer touched; fillBuffer alone would
    // silently stop at 80.
    if (live.size() > std::size_t(kCoreBlockCapacity)) return false;
    for (std::size_t k = 0; k < live.size(); ++k) {
        // Reported ahead of the copy, because fillBuffer takes all the blocks in one call.
        if (progress) progress(int32_t(k + 1));
    }
    fillBuffer(live, buffer);
    return true;
}

bool isLibraryInUse(std::string_view path) {
    // Compares the spelling only, so two different paths to one file do not match.
    return upper(trimmed(path)) == upper(trimmed(FILNAM.FCPTH.view()));
}

void clearFuelChoice() {
    // Clears five consecutive entries, 103 to 107, one for each fuel.
    for (int32_t fuel = 0; fuel < kFuels; ++fuel) QEM001.QemOpt(std::size_t(kFirstPick + fuel)) = 0;
    RAWDAT.GenDes(kRatesSetSwitch) = 0;
    FUELC01.FRSet = 0;
    FUELC01.FCFLdd = 0;
    DEVICE.IODFLT(16) = 0;
}

}  // namespace ovt::fuelcost
