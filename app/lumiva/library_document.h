// CLIBDoc: the structure library document of template 137, over the
// library without windows (app/structure_library). A document made with a
// nonzero flag is a lookup: it is opened for one record of the default
// library and never saved. Its frame and view come with the library editor.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/structure_library/library_transfer.h"
#include "app/structure_library/structure_library.h"
#include "platform/ui/document.h"

namespace ovt::lumiva {

inline constexpr int32_t kLibraryTemplate = 137;
inline constexpr int32_t kLookupConversionQuestion = 62481;

class CLIBDoc : public ui::Document {
public:
    CLIBDoc() = default;
    explicit CLIBDoc(int32_t lookup) : library_(lookup) {}

    structlib::StructureLibrary& library() { return library_; }

    bool onNewDocument() override;
    bool onOpenDocument(const std::filesystem::path& path) override;
    bool onSaveDocument(const std::filesystem::path& path) override;

    // Copies the record of the location and year into LIBREC1/LIBREC2 and
    // keeps the applied record in the program's values; 1 when it did.
    int32_t TransferRecord(const std::string& location, int32_t year);

private:
    structlib::StructureLibrary library_;
};

// The texts the library's boxes need from the program.
structlib::LibraryMessages libraryMessages();

}  // namespace ovt::lumiva
