// The contents of records 2 to 4 of the index files as the readable source
// gives them (data/texts/index-records.txt): blocks, each naming an item of
// the index records and giving its values.
//
//   text NAME        then en:/fr:/both: lines of quoted texts
//   reals NAME       then lines of numbers (none: the item stays zero)
//   integers NAME    the same for integer items
//   groups NAME      then one line of numbers per group
//   variables NAME   then one line per variable: "name" "descriptor" number
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/texts/source_lines.h"
#include "tools/texts/text_sources.h"

namespace ovt::texts_tool {

enum class BlockKind { Text, Reals, Integers, Groups, Variables };

struct ResourceBlock {
    BlockKind kind = BlockKind::Text;
    std::string name;
    SourcePlace place;
    std::array<std::vector<std::string>, 2> texts;  // text blocks, per language
    std::array<bool, 2> given = {false, false};
    std::vector<SourceLine> rows;                   // the other blocks, a row per line
};

std::vector<ResourceBlock> parseResourceBlocks(const std::vector<SourceLine>& lines,
                                               std::vector<std::string>& problems);

std::vector<ResourceBlock> readResourceBlocks(const std::filesystem::path& file,
                                              std::vector<std::string>& problems);

}  // namespace ovt::texts_tool
