// A fuel-cost library read in both archive forms (.FLC, whose version comes
// first, and the archive .CST), as Lumiva's library document and the load
// for the core read it; a library that reads is handed to FCSTREC and
// written again, and what is written reads back and writes the same bytes.
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "app/fuel_cost_library/fuel_cost_library.h"
#include "app/fuel_cost_library/legacy_fuel_cost.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt::fuelcost;
    const std::span<const std::uint8_t> bytes(data, size);
    for (const int32_t form : {kFlc, kArchiveCst}) {
        FuelCostLibrary library;
        library.m_nFileType = form;
        if (library.readFile(bytes) != ReadFault::None) continue;
        std::vector<const CFuelCostData*> blocks;
        for (const CFuelCostData& block : library.m_aBlocks) blocks.push_back(&block);
        auto buffer = std::make_unique<ovt::FcstrecRecord>();
        fillBuffer(blocks, *buffer);
        const std::vector<std::uint8_t> written = library.fileBytes();
        FuelCostLibrary again;
        again.m_nFileType = form;
        if (again.readFile(written) != ReadFault::None || again.fileBytes() != written) std::abort();
    }
    return 0;
}
