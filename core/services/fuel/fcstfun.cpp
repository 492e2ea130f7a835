/*
 * Serves fuel-cost file operations through fixed-size character arguments and a block buffer.
 * Reading fills the buffer from a file and adds default blocks, writing saves the buffer to a
 * file, and a third operation copies it into the shared fuel table, so loading a file into the
 * table takes a read and then that copy. Two further calls word why a block or a file is refused.
 */
#include "core/services/fuel/fcstfun.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/connected_file.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/cost_file_form.h"
#include "core/services/fuel/fuel_defaults.h"

namespace ovt {
namespace {

// Reads the file into the buffer; `read` tells how far the text form went.
int32_t readIntoBuffer(std::string_view name, FcstrecRecord& buffer, CostFileRead& read) {
    const int32_t opened = openUnit(kFcstfunChannel, name,
                                    {.status = OpenStatus::Old, .access = FileAccess::Read});
    const std::string line =
        composeLine("(3a,i6)", {"FCSTFUN 1 file <", name, ">  IoStat=", opened});
    ROUTSTR(line);
    DBGMB(line);
    if (opened != 0) return opened;
    const FuelBlocks blocks = bufferBlocks(buffer);
    read = readCostFile(kFcstfunChannel, blocks, tableCapacity());
    // Closed before the status is looked at, so a failed read does not leave the channel open.
    closeUnit(kFcstfunChannel);
    buffer.blockCount = read.count;
    if (!read.ok()) return read.headerRead() ? kCostFileReadFailed : kCostFileNotRead;
    int32_t count = read.count;
    const DefaultsAdded added = addDefaultBlocks(blocks, count, tableCapacity(), kBufferDefaults);
    buffer.blockCount = count;
    // A full table is reported but does not fail the read.
    if (added.full) COREMB(routeFullTable(tableCapacity()));
    return 0;
}

int32_t writeFromBuffer(std::string_view name, FcstrecRecord& buffer) {
    if (buffer.blockCount < 1) return kFcstfunNoBlocks;
    std::vector<int32_t> which(std::size_t(std::min<int32_t>(buffer.blockCount, tableCapacity())));
    // Blocks are numbered from 1: a count of 3 lists 1, 2 and 3.
    std::iota(which.begin(), which.end(), 1);
    return saveCostFile(kFcstfunChannel, name, bufferBlocks(buffer), which).status;
}

int32_t copyIntoTable(FcstrecRecord& buffer) {
    const int32_t count = buffer.blockCount;
    // An empty buffer empties the table as well, although the status returned reports a failure.
    if (count < 1) {
        FUELC01.NUMFUEL = 0;
        return kFcstfunNoBlocks;
    }
    // Unlike a write, which cuts the count to the capacity, this refuses and leaves the table as
    // it was.
    if (count > tableCapacity()) {
        const std::string line = composeLine(
            "(2a,2i10)", {"FCSTFUN 3 Error", ": NUMFUEL too big", count, FUELC01.NMAXFUEL});
        ROUTSTR(line);
        COREMB(line);
        return kFcstfunNoBlocks;
    }
    const FuelBlocks from = bufferBlocks(buffer);
    const FuelBlocks table = tableBlocks();
    for (int32_t g = 1; g <= count; ++g) copyBlock(from, g, table, g);
    FUELC01.NUMFUEL = count;
    return 0;
}

}  // namespace
}  // namespace ovt

void FCSTFUN(const int32_t& op, char* fileName, ovt::FcstrecRecord& buffer, int32_t& status) {
    using namespace ovt;
    // A capacity below 1 counts as unset and gets its default before the operation runs.
    if (FUELC01.NMAXFUEL < 1) FUELC01.NMAXFUEL = kBlockCapacity;
    // The view spans kFcstfunNameSize characters whatever they hold, so the caller must supply
    // that many. Without a usable name the operation goes on with an empty one.
    const std::string_view name =
        fileNameOf(std::string_view(fileName, kFcstfunNameSize)).value_or(std::string_view());
    switch (op) {
    case FCSTFUN_READ: {
        CostFileRead read;
        status = readIntoBuffer(name, buffer, read);
        break;
    }
    case FCSTFUN_WRITE: status = writeFromBuffer(name, buffer); break;
    case FCSTFUN_SETCORE: status = copyIntoTable(buffer); break;
    default: status = kFcstfunUnknownOperation; break;
    }
}

// Returns -1 for g outside 1 to kBlockCapacity, 0 for a possible block, else the number of the
// refused field. The text is cut or blank-padded to exactly kFcstfunNameSize characters, with no
// NUL added.
int32_t OvtFuelBlockRefusal(ovt::FcstrecRecord& buffer, const int32_t& g, char* text) {
    using namespace ovt;
    const bool inBuffer = g >= 1 && g <= kBlockCapacity;
    std::string refusal = inBuffer ? blockRefusal(bufferBlocks(buffer), g) : std::string();
    refusal.resize(kFcstfunNameSize, ' ');
    std::copy(refusal.begin(), refusal.end(), text);
    return inBuffer ? impossibleBlockField(bufferBlocks(buffer), g) : -1;
}

// Repeats the whole read into a scratch record, so no caller's buffer changes, though the read's
// diagnostics are routed again. The line comes back blank when the read succeeds or fails before
// the block lines.
void OVTHOST_COSTFILE_REFUSAL(char* fileName, char* line) {
    using namespace ovt;
    const std::string_view name =
        fileNameOf(std::string_view(fileName, kFcstfunNameSize)).value_or(std::string_view());
    auto scratch = std::make_unique<FcstrecRecord>();
    CostFileRead read;
    std::string refusal;
    if (readIntoBuffer(name, *scratch, read) != 0 && read.headerRead()) refusal = failedReadLine(name, read);
    refusal.resize(kFcstfunNameSize, ' ');
    std::copy(refusal.begin(), refusal.end(), line);
}
