/*
 * Holds a single copy of the fuel table, replaced by each later read that is kept. The caller
 * takes the stamp before reading, passes it to keepCostFile while the table still holds that read,
 * and tries restoreKeptCostFile before the next one.
 */
#include "core/services/fuel/kept_cost_file.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/records/fcstrec.h"
#include "core/services/fuel/fuel_blocks.h"
#include "platform/paths.h"

namespace ovt {
namespace {

struct KeptCostFile {
    std::string name;
    std::filesystem::path file;
    platform::FileStamp stamp;
    int32_t capacity = 0;
    CostFileRead read;
    FcstrecRecord blocks{};
};

std::unique_ptr<KeptCostFile>& kept() {
    static std::unique_ptr<KeptCostFile> costFile;
    return costFile;
}

}  // namespace

std::optional<platform::FileStamp> costFileStamp(std::string_view name) {
    const std::optional<std::filesystem::path> file = platform::resolveExisting(name);
    return file ? platform::fileStamp(*file) : std::nullopt;
}

void keepCostFile(std::string_view name, const platform::FileStamp& stamp, const CostFileRead& read) {
    std::unique_ptr<KeptCostFile>& costFile = kept();
    const std::optional<std::filesystem::path> file = platform::resolveExisting(name);
    // An unsettled stamp, a vanished file or a failed read also discards the earlier copy, so the
    // next restore finds nothing.
    if (!stamp.settled || !file || !read.ok()) {
        costFile.reset();
        return;
    }
    if (!costFile) costFile = std::make_unique<KeptCostFile>();
    costFile->name = name;
    costFile->file = *file;
    costFile->stamp = stamp;
    costFile->capacity = tableCapacity();
    costFile->read = read;
    const FuelBlocks to = bufferBlocks(costFile->blocks);
    for (int32_t g = 1; g <= read.count; ++g) copyBlock(tableBlocks(), g, to, g);
}

std::optional<CostFileRead> restoreKeptCostFile(std::string_view name) {
    const std::unique_ptr<KeptCostFile>& costFile = kept();
    // Names must match exactly: another spelling of the same path is a miss.
    if (!costFile || costFile->name != name || costFile->capacity != tableCapacity()) return std::nullopt;
    const std::optional<std::filesystem::path> file = platform::resolveExisting(name);
    // The same name may resolve to a different file by now, so the path is compared before the
    // stamp.
    if (!file || *file != costFile->file || !platform::unchangedSince(costFile->stamp, *file)) return std::nullopt;
    // Emptied only after every check has passed, since a miss must leave the table alone.
    emptyTable();
    const FuelBlocks from = bufferBlocks(costFile->blocks);
    for (int32_t g = 1; g <= costFile->read.count; ++g) copyBlock(from, g, tableBlocks(), g);
    return costFile->read;
}

}  // namespace ovt
