// The core's side of fuel-cost libraries: FCSTREC, the buffer of up to 80
// rate blocks that FCSTFUN reads from and writes to the core's text form and
// copies into the core's table, filled from a library's blocks and read
// back into blocks; the load of an archive library for the core (the
// receiver the core calls for a file that does not read as text); and the
// selection of the library in use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/fuel_cost_library/fuel_cost_library.h"
#include "core/records/fcstrec.h"

namespace ovt::fuelcost {

inline constexpr int32_t kCoreBlockCapacity = 80;

// Result codes of LoadLibrary: 0 done, else why the file did not open (or,
// for an archive .CST, did not read).
enum LoadResult : int32_t {
    kLoaded = 0,
    kFileNotFound = 2,
    kBadPath = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidFile = 6,
    kSharingViolation = 7,
};

// The program's own texts of the boxes shown here, in Windows-1252 with
// lines separated by "\r".
struct FuelCostMessages {
    std::string caption;
    std::string emptyFileName;    // the core handed a blank name
    std::string firstBlocksOnly;  // more blocks than the core takes; "%1" the count
    std::string unreadable;       // an .FLC that cannot be read; "%1" the path
};

// One text per fuel 0-4 (of ten): the rate id of the fuel's default block in
// the library last loaded for the core, empty when it has none.
using DefaultRateIds = std::vector<std::string>;

// The file-name argument of FCSTFUN: the path, a NUL and blanks.
std::array<char, 256> fcstfunName(std::string_view path);

// Blocks into records 1, 2, ... of the buffer, at most 80; sets its count
// and answers it.
int32_t fillBuffer(const std::vector<const CFuelCostData*>& blocks, FcstrecRecord& buffer);
// Record g (from 1) as a block: the texts up to their first NUL, blanks kept.
CFuelCostData recordBlock(const FcstrecRecord& buffer, int32_t g);

// Whether a block is one no tariff can have: a fuel outside 0-4, or a value
// the core's check of the text form refuses; `refused` then names the member
// and its value.
bool isImpossibleBlock(const CFuelCostData& block, RefusedBlock& refused);

class CLegacyFuelCost {
public:
    explicit CLegacyFuelCost(const FuelCostMessages& messages) : messages_(messages) {}

    // Reads a library in the archive form of its extension (.CST or .FLC)
    // into the buffer and the default rate ids (emptied first). Another
    // extension reads nothing and leaves the ids. More than 80 blocks: the
    // first 80, after a box that says so.
    int32_t LoadLibrary(std::string_view path, FcstrecRecord& buffer, DefaultRateIds& defaultRateIds) const;
    // FCSTFUN operations 1 and 2: the text form read and written; the status.
    static int32_t ReadTextFile(std::string_view path, FcstrecRecord& buffer);
    static int32_t WriteTextFile(std::string_view path, FcstrecRecord& buffer);
    // The core's line naming a text fuel-cost file it refused past its
    // header and why (the line, the block), in Windows-1252; empty for any
    // other file.
    static std::string TextFileRefusal(std::string_view path);

private:
    const FuelCostMessages& messages_;
};

// The receiver's work: the library named by the core (blanks trimmed) read
// and, when it was, handed to the core (FCSTFUN 3). A blank name shows the
// empty-name box.
void loadFuelCostForCore(std::string_view name, const FuelCostMessages& messages, DefaultRateIds& defaultRateIds);

// A record of a text file whose rate ID another block of its fuel holds
// (one of the library's, or a record before it), imported under a new one.
struct RenamedBlock {
    int32_t record = 0;  // from 1
    int32_t fuel = 0;    // 0-4
    std::string comment;
    std::string rateId;  // as the file has it
    std::string renamed;
};

// The records of a text file into the library, each a new block with the
// next block id; `progress` hears each record's number. A rate ID names one
// block of its fuel: a record whose rate ID a block of its fuel already
// holds is imported under the first free one (rate_ids.h) that no later
// record of its fuel holds either. Answers those records.
std::vector<RenamedBlock> importRecords(const FcstrecRecord& buffer, FuelCostLibrary& library,
                                        const std::function<void(int32_t)>& progress = {});
// Whether a live block's rate id or comment, as far as the text form keeps
// them (8 and 30 characters), holds a line feed, which would end the form's
// line: such a block cannot be exported. `refused` then names the first.
bool hasBlockUnfitForText(const FuelCostLibrary& library, RefusedBlock& refused);
// The live blocks into the buffer (defaults are lost: the text form has
// none); false, and nothing filled, when they are more than the buffer holds.
bool exportBlocks(const FuelCostLibrary& library, FcstrecRecord& buffer,
                  const std::function<void(int32_t)>& progress = {});

// True when the path names the library in use (FCPTH), trimmed and
// compared without regard to case.
bool isLibraryInUse(std::string_view path);
// The house's rate picks and the core's fuel-rate state cleared, so that the
// core reloads the library and rates are picked again; the caller writes
// the configuration.
void clearFuelChoice();

}  // namespace ovt::fuelcost
