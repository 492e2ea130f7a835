/*
 * Turns the economics records into byte blocks and back, with one set of field tables serving both
 * directions. Saving appends the listed fields to three buffers and writes them behind a version
 * word into a replacement file. Loading picks a reader by the first four bytes and scatters the
 * blocks over copies of the records, which reach the globals after the blocks and their reals have
 * passed. Block 1 has to come first, since its result flag and period tell which blocks follow and
 * how long the last one is.
 */
#include "core/cases/economics/economics_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/records/economics.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/io_status.h"
#include "core/services/files/record_container.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"
#include "platform/stream.h"

namespace ovt {
namespace {

constexpr int32_t kFileRefusedAlert = 112;

using Field = std::span<std::byte>;

// The span views the field itself, so copying into it changes the record, and the record must
// outlive it.
template <typename T>
Field bytesOf(T& field) {
    return std::as_writable_bytes(std::span<T, 1>(&field, 1));
}

// The fields of each block in file order; a yearly series of two cases is
// one field of the two adjacent values.
std::array<Field, 16> inputFields(EcodatRecord& e, EcodatcRecord& names) {
    // This order is the file layout: moving, adding or resizing a field shifts all later ones, and
    // the sizes must add up to kEconomicsInputsBytes.
    return {bytesOf(e.NUMBRH), bytesOf(names.EcoNam), bytesOf(e.EcoPct), bytesOf(e.EcoAmt), bytesOf(e.EcoLoan),
            bytesOf(e.EcoPmt), bytesOf(e.ItmOn),      bytesOf(e.EcoOn),  bytesOf(e.ItmAmt), bytesOf(e.EcoOpt),
            bytesOf(e.OptRes), bytesOf(e.EcoYrs),     bytesOf(e.ItmYr),  bytesOf(e.EcoFlg), bytesOf(e.EcoDone),
            bytesOf(e.EcoRpF)};
}

std::array<Field, 5> figureFields(EcodatRecord& e) {
    return {bytesOf(e.BrkYr), bytesOf(e.SmpPay), bytesOf(e.DscPay), bytesOf(e.RetPct), bytesOf(e.PvSav)};
}

std::array<Field, 5> yearFields(EcodatRecord& e, int32_t y) {
    // Covers cases 1 and 2 of year y in one piece, which works because the case index runs fastest
    // in memory. Five pairs of 4-byte reals make the 40 bytes of a year.
    const auto both = [y](auto& series) { return std::as_writable_bytes(std::span(&series(1, y), 2)); };
    return {both(e.EcoPay), both(e.EcoMnt), both(e.EcoNrg), both(e.EcoOth), both(e.EcoTot)};
}

// The years block 3 holds for these records; the period as stored, none
// below 1.
int32_t storedYears(const EcodatRecord& e) { return std::max<int32_t>(e.EcoYrs(1), 0); }

bool resultsPresent(const EcodatRecord& e) { return e.EcoDone(1) != 0; }

// The blocks of the records as the file holds them.
struct Blocks {
    // Without results, figures and years stay empty, and saving then skips them.
    std::vector<std::byte> inputs, figures, years;
};

template <std::size_t N>
void append(std::vector<std::byte>& out, const std::array<Field, N>& fields) {
    for (const Field& field : fields) out.insert(out.end(), field.begin(), field.end());
}

// Cuts the block up in field order. No length is checked here, so the caller must pass at least
// the sum of the field sizes; surplus bytes are ignored.
template <std::size_t N>
void scatter(std::span<const std::byte> in, const std::array<Field, N>& fields) {
    for (const Field& field : fields) {
        std::copy_n(in.begin(), field.size(), field.begin());
        in = in.subspan(field.size());
    }
}

Blocks blocksOf(EcodatRecord& e, EcodatcRecord& names) {
    Blocks blocks;
    append(blocks.inputs, inputFields(e, names));
    if (resultsPresent(e)) {
        append(blocks.figures, figureFields(e));
        const int32_t years = std::min(storedYears(e), EcodatRecord::kYears);
        for (int32_t y = 1; y <= years; ++y) append(blocks.years, yearFields(e, y));
    }
    return blocks;
}

// Reads the blocks of one form into the copies; an I/O status.
class BlockReader {
public:
    virtual ~BlockReader() = default;
    // On kIoOk the block holds at least the bytes asked for, which scatter relies on; it may hold
    // more.
    virtual int32_t read(std::size_t bytes, std::vector<std::byte>& block) = 0;
};

class CurrentForm : public BlockReader {
public:
    explicit CurrentForm(std::FILE* in) : in_(in) {}
    int32_t read(std::size_t bytes, std::vector<std::byte>& block) override {
        block.resize(bytes);
        // The current form stores no block lengths, so a short read is the one sign of a truncated
        // block.
        return std::fread(block.data(), 1, bytes, in_) == bytes ? kIoOk : kIoEndOfFile;
    }

private:
    std::FILE* in_;
};

class OlderForm : public BlockReader {
public:
    explicit OlderForm(std::FILE* in) : in_(in) {}
    int32_t read(std::size_t bytes, std::vector<std::byte>& block) override {
        if (const int32_t status = record_container::readRecord(in_, block); status != kIoOk) return status;
        // The record carries its own length; a longer one is accepted and its tail is left unused
        // by scatter.
        return block.size() >= bytes ? kIoOk : kIoRecordTooShort;
    }

private:
    std::FILE* in_;
};

// Fills the copies from the file; false when the file is refused.
bool readBlocks(BlockReader& reader, EcodatRecord& e, EcodatcRecord& names) {
    std::vector<std::byte> block;
    if (reader.read(kEconomicsInputsBytes, block) != kIoOk) return false;
    scatter(block, inputFields(e, names));
    // The flag was filled by the scatter above; without results nothing after block 1 is read.
    if (!resultsPresent(e)) return true;
    const int32_t years = storedYears(e);
    // Must precede the year loop: a period of 51 would index past the yearly series.
    if (years > EcodatRecord::kYears) return false;
    if (reader.read(kEconomicsFiguresBytes, block) != kIoOk) return false;
    scatter(block, figureFields(e));
    if (years == 0) return true;
    if (reader.read(kEconomicsYearBytes * std::size_t(years), block) != kIoOk) return false;
    for (int32_t y = 1; y <= years; ++y) {
        // Year y starts 40 * (y - 1) bytes into the block: with a period of 20 the block has 800
        // bytes, and year 3 starts at 80.
        scatter(std::span(block).subspan(kEconomicsYearBytes * std::size_t(y - 1)), yearFields(e, y));
    }
    return true;
}

// A real of the file that is no number (a damaged file: bytes of 0xFF read
// as a real) would be calculated and reported as if it were an amount, or
// shown as stored results; such a file is refused like one that ends early.
template <typename Reals>
bool allFinite(const Reals& reals) {
    return std::all_of(reals.begin(), reals.end(), [](const R4& r) { return std::isfinite(r.get()); });
}

bool realsFinite(const EcodatRecord& e) {
    const std::array<float, 4> figures{e.SmpPay, e.DscPay, e.RetPct, e.PvSav};
    return allFinite(e.EcoPct) && allFinite(e.EcoAmt) && allFinite(e.ItmAmt) && allFinite(e.EcoLoan) &&
           allFinite(e.EcoPmt) && allFinite(e.EcoOpt) && allFinite(e.OptRes) && allFinite(e.EcoPay) &&
           allFinite(e.EcoMnt) && allFinite(e.EcoNrg) && allFinite(e.EcoOth) && allFinite(e.EcoTot) &&
           std::all_of(figures.begin(), figures.end(), [](float r) { return std::isfinite(r); });
}

// The version word as the file holds it.
std::array<std::byte, 4> versionWord() {
    I4 word = kEconomicsFileVersion;
    std::array<std::byte, 4> bytes{};
    const Field field = bytesOf(word);
    std::copy(field.begin(), field.end(), bytes.begin());
    return bytes;
}

// Read-only causes keep their own status for the error report; all other refusals become a plain
// failure to open.
int32_t refusalStatus(platform::ReplacementRefusal refusal) {
    switch (refusal) {
    case platform::ReplacementRefusal::ReadOnlyFile: return kIoFileReadOnly;
    case platform::ReplacementRefusal::ReadOnlyFolder: return kIoFolderReadOnly;
    default: return kIoCannotOpen;
    }
}

bool readFile(std::FILE* in, EcodatRecord& e, EcodatcRecord& names) {
    std::array<std::byte, 4> version{};
    if (std::fread(version.data(), 1, version.size(), in) != version.size()) return false;
    if (version == versionWord()) {
        CurrentForm reader(in);
        return readBlocks(reader, e, names);
    }
    // In the older form the four bytes just read belong to the file mark, so reading starts over.
    std::rewind(in);
    if (record_container::readFileMark(in) != kIoOk) return false;
    OlderForm reader(in);
    return readBlocks(reader, e, names);
}

}  // namespace

int32_t loadEconomicsFile(std::string_view name) {
    const auto path = platform::resolveExisting(name);
    if (!path) return 0;
    platform::Stream in(std::fopen(path->c_str(), "rb"));
    if (!in) return 0;
    // Working copies of the current records: years beyond the file's period, and the figures and
    // yearly costs when the file has none, keep the values now in memory.
    EcodatRecord economics = ECODAT;
    EcodatcRecord names = ECODATC;
    if (!readFile(in.get(), economics, names) || !realsFinite(economics)) {
        int32_t answer = 0;
        ALERT(kFileRefusedAlert, kAlertOk, answer);
        return 0;
    }
    ECODAT = economics;
    ECODATC = names;
    return 1;
}

int32_t saveEconomicsFile(std::string_view name) {
    if (trimmed(name).empty()) {
        FILERR(name, kIoBadFileName);
        return 0;
    }
    EcodatRecord& e = ECODAT;
    const Blocks blocks = blocksOf(e, ECODATC);
    platform::ReplacementRefusal refusal = platform::ReplacementRefusal::None;
    auto file = platform::ReplacementFile::begin(platform::resolveForWriting(name), &refusal);
    if (!file) {
        FILERR(name, refusalStatus(refusal));
        return 0;
    }
    const std::array<std::byte, 4> version = versionWord();
    bool written = std::fwrite(version.data(), 1, version.size(), file->stream()) == version.size();
    // Once a write fails, written stays false and the remaining blocks are skipped.
    for (const std::vector<std::byte>* block : {&blocks.inputs, &blocks.figures, &blocks.years}) {
        written = written && (block->empty() ||
                              std::fwrite(block->data(), 1, block->size(), file->stream()) == block->size());
    }
    if (!written) file->discard();
    // commit is tried only after a complete write; its own failure is reported the same way.
    if (!written || !file->commit()) {
        FILERR(name, kIoWriteError);
        return 0;
    }
    return 1;
}

}  // namespace ovt
