#include "core/services/fuel/cost_file_form.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"
#include "platform/utf8.h"

namespace ovt {
namespace {

// The message texts serve as composeLine formats, so the items passed with them must keep the
// order and kinds the texts expect.
constexpr int32_t kBlockCountMessage = 1132;
constexpr int32_t kBlockFieldMessage = 1133;
constexpr int32_t kBlockRefusedMessage = 1134;
constexpr int32_t kShortBlockLineMessage = 10380;
constexpr int32_t kBlockFieldNames = 955;  // the fields by impossibleBlockField's number
constexpr int32_t kFuelCostFileLabel = 4;  // RESC16(4)

// Where the items of block g go, in the order of a block line.
std::vector<format::Target> blockTargets(const FuelBlocks& blocks, int32_t g) {
    // The targets refer to the block's own storage, so a read stores straight into block g.
    // writeBlockLine lists its items in this same order.
    std::vector<format::Target> targets{blocks.ids(g), blocks.names(g), blocks.types(g),
                                        blocks.units(g)};
    for (std::size_t c = 1; c <= fuelBlockValues; ++c) targets.emplace_back(blocks.values(g, c));
    return targets;
}

// Whether the format reads the items of one block, kind by kind, out of a
// single line: reading them from one blank line must succeed.
bool readsOneBlockPerLine(std::string_view format) {
    FcstrecRecord scratch{};
    const std::vector<format::Target> targets = blockTargets(bufferBlocks(scratch), 1);
    const std::string_view blankLine;
    return format::read(std::span<const std::string_view>(&blankLine, 1), format, targets) ==
           format::kOk;
}

// The header's block count. A text editor may have begun the file with the
// UTF-8 byte-order mark: the count is read after it.
int32_t readHeaderCount(int32_t unit, int32_t& count) {
    std::string line;
    if (const int32_t status = readLine(unit, line); status != kIoOk) return status;
    return format::read(platform::withoutUtf8Mark(line), kHeaderReadFormat, {count});
}

// The columns a block line must hold for the format to read all its fields.
std::size_t blockColumnsOf(std::string_view format) {
    // For the built-in format the columns add up to 1+8+3+30+2+6+5*18 = 140, so a line of 139 is
    // refused. The scratch record is there to give the targets something to refer to.
    FcstrecRecord scratch{};
    return format::firstRecordReach(format, blockTargets(bufferBlocks(scratch), 1));
}

// Reads block g from the next line; a line shorter than the format reads
// is refused, its columns kept in `read`.
int32_t readBlockLine(int32_t unit, std::string_view format, std::size_t columns, const FuelBlocks& blocks,
                      int32_t g, CostFileRead& read) {
    std::string line;
    if (const int32_t status = readLine(unit, line); status != kIoOk) return status;
    if (line.size() < columns) {
        read.lineColumns = line.size();
        read.blockColumns = columns;
        return kBlockLineShort;
    }
    const std::string_view record = line;
    return format::read(std::span<const std::string_view>(&record, 1), format, blockTargets(blocks, g));
}

int32_t writeBlockLine(int32_t unit, const FuelBlocks& blocks, int32_t g) {
    std::vector<format::Value> items{blocks.ids(g), blocks.names(g), blocks.types(g),
                                     blocks.units(g)};
    for (std::size_t c = 1; c <= fuelBlockValues; ++c) items.emplace_back(blocks.values(g, c));
    // The quotes and commas fall on the columns the built-in read format skips: one before the id,
    // three between id and name, two after the name.
    return writeFormatted(unit, kBlockWriteFormat, items);
}

}  // namespace

std::string blockFormatOf(std::string_view formatLine) {
    std::string format(formatLine.substr(0, kFormatLineColumns));
    format.resize(kFormatLineColumns, ' ');
    format[0] = ' ';
    // n must count from the first column, so this rests on trimmed leaving the leading blank in
    // place. In the line writeCostFile makes, the format has 43 characters, n is 46, and the two
    // columns blanked are the tilde and the closing quote.
    const std::size_t n = trimmed(format).size();
    if (n >= 2) format.replace(n - 2, 2, "  ");
    if (readsOneBlockPerLine(format)) return format;
    ROUTSTR(composeLine("(2a)", {" Fuel-cost file: block format refused, built-in format used: ",
                                 trimmed(format)}));
    return std::string(kBlockReadFormat);
}

CostFileRead readCostFile(int32_t unit, const FuelBlocks& blocks, int32_t capacity) {
    CostFileRead read;
    int32_t count = 0;
    read.status = readHeaderCount(unit, count);
    if (!read.ok()) return read;
    ++read.linesRead;
    // A header of 500 with a capacity of 200 reads 200 blocks and leaves the other lines unread.
    read.count = std::min(count, capacity);
    if (read.count < 1) {
        read.status = kNoBlocksInFile;
        return read;
    }
    Chars<kFormatLineColumns> formatLine;
    read.status = readFormatted(unit, "(a)", {formatLine});
    if (!read.ok()) return read;
    ++read.linesRead;
    const std::string format = blockFormatOf(formatLine.view());
    const std::size_t columns = blockColumnsOf(format);
    for (int32_t g = 1; g <= read.count; ++g) {
        read.status = readBlockLine(unit, format, columns, blocks, g, read);
        // Skipped when the line itself failed, so the read's own status is not replaced.
        if (read.ok() && impossibleBlockField(blocks, g) != 0) {
            read.status = kBlockImpossible;
            read.refusedBlock = blockRefusal(blocks, g);
        }
        if (!read.ok()) return read;
        // Counts accepted lines: when block 3 fails this stands at 4, and the failing line is 5.
        ++read.linesRead;
    }
    return read;
}

int32_t writeCostFile(int32_t unit, std::string_view fileName, const FuelBlocks& blocks,
                      std::span<const int32_t> which) {
    int32_t status =
        writeFormatted(unit, kHeaderWriteFormat, {int32_t(which.size()), trimmed(fileName)});
    if (status == 0) status = writeFormatted(unit, kFormatLineWriteFormat, {kBlockReadFormat});
    for (std::size_t k = 0; k < which.size() && status == 0; ++k) {
        status = writeBlockLine(unit, blocks, which[k]);
    }
    return status;
}

CostFileSave saveCostFile(int32_t unit, std::string_view fileName, const FuelBlocks& blocks,
                          std::span<const int32_t> which) {
    CostFileSave save;
    save.status = openUnit(unit, trimmed(fileName), {.status = OpenStatus::Unknown});
    if (save.status != 0) return save;
    save.opened = true;
    save.status = writeCostFile(unit, fileName, blocks, which);
    if (save.status != 0) {
        // Discards the unfinished file; the status returned stays that of the failed write, not of
        // this close.
        closeUnit(unit, CloseStatus::Delete);
        return save;
    }
    // A failure at the close counts as a failed save, though opened stays true.
    save.status = closeUnit(unit);
    return save;
}

void routeBlockCount() {
    // Reports NUMFUEL as it stands, so the table's count must be set first.
    ROUTSTR(composeLine(messageText(kBlockCountMessage),
                        {REPTCHC.RESC16(kFuelCostFileLabel), FUELC01.NUMFUEL}));
}

std::string failedReadLine(std::string_view fileName, const CostFileRead& read) {
    const std::string_view name = trimmed(fileName);
    if (read.linesRead == 0) return composeLine(messageText(kCostFileNotRead), {name});
    if (read.status == kBlockImpossible) return composeLine(messageText(kBlockRefusedMessage), {name, read.refusedBlock});
    if (read.status == kBlockLineShort) {
        // The short line was not counted in linesRead, hence the + 1.
        return composeLine(messageText(kShortBlockLineMessage),
                           {name, std::to_string(read.linesRead + 1), std::to_string(read.lineColumns),
                            std::to_string(read.blockColumns)});
    }
    // A header count below 1 ends here too, with status kNoBlocksInFile and one line read.
    return composeLine(messageText(kCostFileReadFailed), {name, read.status, read.linesRead});
}

std::string blockRefusal(const FuelBlocks& blocks, int32_t g) {
    const int32_t field = impossibleBlockField(blocks, g);
    if (field == 0) return {};
    std::string value;
    if (field == kFuelTypeField || field == kUnitsField) {
        value = std::to_string(int32_t(field == kFuelTypeField ? blocks.types(g) : blocks.units(g)));
    } else {
        char text[32];
        // Field numbers other than those of type and units double as the price's index in
        // values().
        const float v = blocks.values(g, std::size_t(field));
        // Without a precision, to_chars gives the shortest text that reads back as the same float,
        // so -1.0 becomes -1, and 32 characters are enough.
        value.assign(text, std::to_chars(text, text + sizeof text, v).ptr);
    }
    // An id shorter than its columns may end at a NUL, as the core compares ids.
    const std::string_view id = blocks.ids(g).view();
    // With no NUL in the id, find gives npos and substr keeps the whole of it.
    return composeLine(messageText(kBlockFieldMessage),
                       {listItemText(kBlockFieldNames, field), trimmed(id.substr(0, id.find('\0'))), value});
}

}  // namespace ovt
