// Lumiva's customisation file CUSTMDES.DAT, plain and in the compressed
// SZDD form: the first byte chooses. Compressed, the rest of the input is
// the LZSS stream after a header that promises its first two bytes' worth
// (as a little-endian count) of expanded text; either way the settings are
// taken from the file as at start-up.
#include <cstdlib>
#include <string>

#include "app/customisation/customisation.h"
#include "harness/fuzz_home.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    if (size < 1) return 0;
    const bool compressed = (data[0] & 1) != 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (compressed && bytes.size() >= 2) {
        const std::string length{bytes[0], bytes[1], '\0', '\0'};
        bytes = std::string("SZDD\x88\xF0\x27\x33" "A_", 10) + length + bytes.substr(2);
    }
    fuzz::writeHomeFile("CUSTMDES.DAT", {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    const customisation::CustomisationSettings settings = customisation::loadCustomisation(fuzz::fuzzHome() / "CUSTMDES.DAT");
    if (!settings.present) std::abort();  // the file is there
    return 0;
}
