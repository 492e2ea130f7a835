// The text file of the numbered texts (EOVTres8.DAT), loaded with the
// shipped index file.
#include "harness/fuzz_home.h"
#include "targets/load_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ovt::fuzz::fuzzHome();
    ovt::fuzz::writeHomeFile("Dat/EOVTres8.DAT", {data, size});
    ovt::fuzz::loadEnglishTexts();
    return 0;
}
