// The index file of one language: four records in the record container,
// composed through the item lists of the text store's index layout, so the
// file holds exactly what the store reads.
//   record 1: the message and list tables of the laid-out text file;
//   record 2: the letters, resource texts and tables put into the shared
//             records by putResources;
//   record 3: the menu and dialog tables (empty);
//   record 4: the export variable catalogue put into PFILE1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/texts/text_layout.h"

namespace ovt::texts_tool {

using IndexRecords = std::vector<std::vector<std::byte>>;

IndexRecords indexRecords(const TextFileImage& image);

// Writes the index file: the file mark, the records and the end mark; the
// I/O status of the first write that failed, 0 when all succeeded.
int32_t writeIndexFile(const std::filesystem::path& path, const IndexRecords& records);

}  // namespace ovt::texts_tool
