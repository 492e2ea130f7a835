// A structure library (.SLB) read as a house's defaults lookup reads it,
// with the location list completed from the shipped weather directory and
// one record transferred; a library that reads is written again, and what
// is written reads back and writes the same bytes.
#include <cstdlib>
#include <vector>

#include "app/structure_library/library_transfer.h"
#include "app/structure_library/structure_library.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt::structlib;
    ovt::fuzz::fuzzHome();
    const LibraryMessages messages{"fuzz", "Convert the old library?"};
    StructureLibrary library(1);
    if (!library.readFile(std::vector<std::uint8_t>(data, data + size), messages)) return 0;
    library.AddMissingLocations();
    AppliedRecord applied;
    TransferRecord(library, "Ottawa Airport", 1985, messages, applied);
    if (library.Version > kCurrentVersion) return 0;
    const std::vector<std::uint8_t> written = library.writeFile(messages);
    StructureLibrary again(1);
    if (!again.readFile(written, messages) || again.writeFile(messages) != written) std::abort();
    return 0;
}
