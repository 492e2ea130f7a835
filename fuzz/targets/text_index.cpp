// The index file of the numbered texts (EOVTNDX8.DAT), loaded with the
// shipped text file.
#include "core/services/texts/text_store.h"
#include "harness/fuzz_home.h"
#include "targets/load_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ovt::fuzz::fuzzHome();
    ovt::fuzz::writeHomeFile("Dat/EOVTNDX8.DAT", {data, size});
    ovt::fuzz::loadEnglishTexts();
    return 0;
}
