/*
 * Loads the shipped texts through global records: the member initialisers copy those records
 * before the constructor body alters them, and the destructor empties the text store and puts the
 * copies back.
 */
#include "shipped_texts.h"

#include <filesystem>
#include <span>

#include "core/services/texts/text_store.h"

namespace ovt::testing {

ShippedTexts::ShippedTexts() {
    const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
    FILNAM.HOMDIR.assign(programFolder);
    FILNAM.AltPath(3).assign(programFolder);
    DEVICE.IODFLT(6) = 0;
    REPTCH.TXTREC = 256;  // bytes of a text-file record, as start-up sets it
    resetTextStore();
    Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
    int32_t ok = 0;
    LODLANG(std::span<char, 36>(names.c, 36), ok);
    loaded_ = ok == 1;
    // The changed folders serve only the load, so FILNAM is restored already here.
    FILNAM = filnam_;
}

ShippedTexts::~ShippedTexts() {
    resetTextStore();
    DEVICE = device_;
    FILNAM = filnam_;
    REPTCH = reptch_;
    REPTCHC = reptchc_;
    CTLCHR = ctlchr_;
    CONDAT = condat_;
}

}  // namespace ovt::testing
