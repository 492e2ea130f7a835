/*
 * Loads a fuel-cost library into the core and lists its rate blocks, and converts libraries
 * between the text and archive forms. Both commands try the input as text first; a file that does
 * not read as text goes through readLibrary, and a refusal there ends the command before a file
 * name in FILNAM or the output file is changed. The core's texts are Windows-1252, so paths are
 * converted on the way in and names on the way out. The receiver has to be registered before an
 * archive library is selected, because FuelRates hands such a file to it. An empty string returned
 * means success.
 */
#include "host/fuel_library_commands.h"

#include <array>
#include <cstdio>
#include <memory>

#include "app/fuel_cost_library/legacy_fuel_cost.h"
#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "platform/cp1252.h"
#include "platform/replacement_file.h"
#include "platform/whole_file.h"

namespace ovt::host {
namespace {

const fuelcost::FuelCostMessages kMessages{
    "ovthost", "Empty file name!", "The fuel cost library holds %1 rate blocks: only the first 80 are used to price the house.",
    "Cannot open %1:\rthe file is not a fuel cost library, or it is damaged."};

// The default block's rate id of each fuel, of the library last loaded for the core.
fuelcost::DefaultRateIds& defaultRateIds() {
    // Kept between calls: receiveFuelCostFile passes the list to the loader, and printBlocks reads
    // it afterwards, the ID of fuel 1 at index 0.
    static fuelcost::DefaultRateIds ids(10);
    return ids;
}

// Returns 0 whatever became of the load; selectFuelLibrary judges the outcome by FCFLdd instead.
int32_t receiveFuelCostFile(const char* name) {
    fuelcost::loadFuelCostForCore(name, kMessages, defaultRateIds());
    return 0;
}

// Characters without a Windows-1252 form are not reported here, which is why selectFuelLibrary
// asks whyUnstorable first.
std::string stored(const std::filesystem::path& path) { return platform::utf8ToCp1252(path.string()).bytes; }

// Drops the blanks and NULs that pad a fixed-size field at its end; leading blanks stay, and a
// field of padding alone becomes empty.
std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return std::string(text);
}

// False both for a file that is no text file and for a text file that was refused; readLibrary
// tells the two apart through textRefusal.
bool readsAsText(const std::filesystem::path& path, FcstrecRecord& buffer) {
    return fuelcost::CLegacyFuelCost::ReadTextFile(stored(path), buffer) == 0;
}

// The core's line on a text fuel-cost file it refused past its header; empty
// for any other file.
std::string textRefusal(const std::filesystem::path& path) {
    return platform::cp1252ToUtf8(fuelcost::CLegacyFuelCost::TextFileRefusal(stored(path)));
}

// The library of an archive file, or the reason it is refused: a text
// fuel-cost file's own when the text form refused the file past its header.
std::string readLibrary(const std::filesystem::path& path, fuelcost::FuelCostLibrary& library) {
    // The core's line names the file and why.
    if (std::string refusal = textRefusal(path); !refusal.empty()) return refusal;
    // Checked after the text refusal, so a faulty text file gets its own explanation whatever its
    // extension.
    const std::string extension = fuelcost::upperExtension(path);
    if (extension != ".CST" && extension != ".FLC") {
        return "the fuel cost library " + path.string() + " is neither a text fuel-cost file nor a .CST or .FLC library";
    }
    library.setFileTypeOf(path);
    const platform::WholeFile file = platform::readWholeFile(path);
    if (!file.failure.empty()) return "cannot read the fuel cost library " + path.string() + ": " + file.failure;
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size());
    fuelcost::RefusedBlock refused;
    // An impossible block means the library was recognized but one block is refused; the other
    // faults are worded as a file that is no library at all.
    if (const fuelcost::ReadFault fault = library.readFile(bytes, &refused); fault != fuelcost::ReadFault::None) {
        const std::string refusal = fault == fuelcost::ReadFault::ImpossibleBlock
                                        ? "the fuel cost library " + path.string() + " is refused: "
                                        : "the file " + path.string() +
                                              " is neither a text fuel-cost file nor a fuel cost library: ";
        return refusal + fuelcost::describe(fault, refused);
    }
    return {};
}

// Writes the library, when its reader takes every block, as a replacement of `path`.
std::string writeLibrary(const std::filesystem::path& path, const fuelcost::FuelCostLibrary& library) {
    // Tested before the replacement is begun, so a refused library leaves the file at `path` as it
    // was.
    if (fuelcost::RefusedBlock refused; library.hasImpossibleBlock(refused)) {
        return "fuel-convert: the fuel cost library " + path.string() + " was not written, its reader would refuse it: " +
               fuelcost::describe(fuelcost::ReadFault::ImpossibleBlock, refused);
    }
    const std::vector<uint8_t> bytes = library.fileBytes();
    auto file = platform::ReplacementFile::begin(path);
    // The order matters: commit is reached only when every byte was accepted, so a short write
    // never replaces the previous file.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) != bytes.size() || !file->commit())
        return "cannot write the fuel cost library " + path.string();
    return {};
}

// The table's blocks per fuel; with `marks`, each fuel's default block starred.
void printBlocks(bool marks) {
    for (int32_t f = 1; f <= fuelcost::kFuels; ++f) {
        std::printf("%s\n", platform::cp1252ToUtf8(trimmed(REPTCHC.RESC11(std::size_t(f)).view())).c_str());
        const std::string& defaultId = defaultRateIds()[std::size_t(f - 1)];
        bool any = false;
        // Bounded by the table's capacity as well as by NUMFUEL, so a larger count cannot lead
        // past the last block.
        for (int32_t g = 1; g <= FUELC01.NUMFUEL && g <= int32_t(fuelBlockCapacity); ++g) {
            if (FUELC01.FUELTYP(std::size_t(g)) != f) continue;
            const std::string id = trimmed(FUELC02.FuelID(std::size_t(g)).view());
            // Without the test for an empty default, a block with a blank ID would match it and be
            // starred. Both IDs are trimmed, so padding does not matter.
            const bool isDefault = marks && !defaultId.empty() && id == trimmed(defaultId);
            std::printf("  %c %-8s %s\n", isDefault ? '*' : ' ', platform::cp1252ToUtf8(id).c_str(),
                        platform::cp1252ToUtf8(trimmed(FUELC02.FUELNM(std::size_t(g)).view())).c_str());
            any = true;
        }
        if (!any) std::printf("    (no block)\n");
    }
}

// A block written under another rate ID than the text file's: a rate ID
// names one block of its fuel.
void printRenamed(const std::filesystem::path& file, const fuelcost::RenamedBlock& block) {
    // The block's fuel counts from 0 and RESC11 from 1: fuel 0 is named by RESC11(1).
    std::printf("The rate block %d of %s (%s, \"%s\") has the rate ID %s of another block of its fuel: it is "
                "written as %s\n",
                block.record, file.string().c_str(),
                platform::cp1252ToUtf8(trimmed(REPTCHC.RESC11(std::size_t(block.fuel + 1)).view())).c_str(),
                platform::cp1252ToUtf8(trimmed(block.comment)).c_str(), platform::cp1252ToUtf8(trimmed(block.rateId)).c_str(),
                platform::cp1252ToUtf8(block.renamed).c_str());
}

}  // namespace

void registerFuelCostReceiver() { OvtRegisterFuelCostReceiver(receiveFuelCostFile); }

// The file is read here on trial and then a second time by the core, so one that fails the trial
// leaves the names of the library in use unchanged.
std::string selectFuelLibrary(const std::filesystem::path& file) {
    if (std::string refused = whyUnstorable(file, FILNAM.FCPTH.size()); !refused.empty()) return refused;
    auto buffer = std::make_unique<FcstrecRecord>();
    const bool text = readsAsText(file, *buffer);
    fuelcost::FuelCostLibrary library;
    if (!text) {
        if (std::string refused = readLibrary(file, library); !refused.empty()) return refused;
    }
    // Asked before FCPTH is overwritten below. Selecting the library already in use keeps the fuel
    // choice; another library clears it.
    if (!fuelcost::isLibraryInUse(stored(file))) fuelcost::clearFuelChoice();
    FILNAM.FCPTH.assign(stored(file));
    // newHouse copies FCDFLT into FCPTH, so houses begun later take this library too.
    FILNAM.FCDFLT.assign(stored(file));
    // Loaded as the rate choice loads it: the core reads a text file itself
    // and hands any other to the receiver.
    FUELC01.FCFLdd = 0;
    // Both flags are raised for this one FuelRates call and lowered after it. FCFLdd was cleared
    // beforehand, so a value other than 0 afterwards comes from this load.
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    FuelRates();
    FUELC01.FRSet = 0;
    FUELC01.FCCalc = 0;
    // Set before the failure return, so a failed load leaves 0 here and not the block count of an
    // earlier library.
    DEVICE.IODFLT(16) = FUELC01.FCFLdd != 0 ? int32_t(FUELC01.NUMFUEL) : 0;
    if (FUELC01.FCFLdd == 0) return "fuel-library: the fuel cost library " + file.string() + " could not be loaded";
    std::printf("Fuel cost library %s (%s)\n", file.string().c_str(),
                text ? "text" : library.m_nFileType == fuelcost::kFlc ? ".FLC library" : "archive .CST library");
    // No stars for a text file: the core reads it without the receiver, so the default IDs would
    // still be those of an earlier archive library.
    printBlocks(!text);
    return {};
}

// The content of `in` decides the direction, not its name: a file that reads as text becomes a
// library, and anything else has to be a library and becomes text.
std::string convertFuelCosts(const std::filesystem::path& in, const std::filesystem::path& out) {
    auto buffer = std::make_unique<FcstrecRecord>();
    if (readsAsText(in, *buffer)) {
        fuelcost::FuelCostLibrary library;
        library.OnNewDocument();
        const std::string extension = fuelcost::upperExtension(out);
        if (extension != ".CST" && extension != ".FLC")
            return "fuel-convert: a fuel cost library is a file ending in .CST or .FLC, not " + out.string();
        library.setFileTypeOf(out);
        const std::vector<fuelcost::RenamedBlock> renamed = fuelcost::importRecords(*buffer, library);
        // The renamed blocks are reported only once the library is written, so a failed conversion
        // announces no new rate IDs.
        if (std::string failed = writeLibrary(out, library); !failed.empty()) return failed;
        for (const fuelcost::RenamedBlock& block : renamed) printRenamed(in, block);
        std::printf("%d rate blocks of %s written to the library %s\n", library.liveBlockCount(), in.string().c_str(),
                    out.string().c_str());
        return {};
    }
    fuelcost::FuelCostLibrary library;
    if (std::string refused = readLibrary(in, library); !refused.empty()) return refused;
    // The same limit selectFuelLibrary applies, so the text file gets a name that command can
    // store.
    if (std::string refused = whyUnstorable(out, FILNAM.FCPTH.size()); !refused.empty()) return "fuel-convert: " + refused;
    // This test and the block count below both precede WriteTextFile, so either refusal leaves
    // `out` untouched.
    if (fuelcost::RefusedBlock unfit; fuelcost::hasBlockUnfitForText(library, unfit)) {
        return "fuel-convert: the rate block " + std::to_string(unfit.number) + " of " + in.string() + " holds " +
               unfit.field + " \"" + platform::cp1252ToUtf8(unfit.value) +
               "\", with a line break that a text fuel-cost file cannot hold: nothing was written";
    }
    if (!fuelcost::exportBlocks(library, *buffer)) {
        return "fuel-convert: the library holds " + std::to_string(library.liveBlockCount()) +
               " rate blocks, but a text fuel-cost file holds at most 80: nothing was written";
    }
    if (const int32_t status = fuelcost::CLegacyFuelCost::WriteTextFile(stored(out), *buffer); status != 0)
        return "fuel-convert: the text fuel-cost file " + out.string() + " could not be written (status " +
               std::to_string(status) + ")";
    std::printf("%d rate blocks of %s written to the text file %s\n", int(buffer->blockCount), in.string().c_str(),
                out.string().c_str());
    return {};
}

}  // namespace ovt::host
