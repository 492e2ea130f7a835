// Member values of a structure library's source put into a record: numbers
// as they stand, texts from UTF-8 into Windows-1252, and the words of a
// choice through the table of choice words (data/libraries/README.md).
#pragma once

#include <string>

#include "app/structure_library/library_record.h"
#include "tools/libraries/library_source.h"

namespace ovt::libraries {

// Puts the assignment's values into the member it names (every element of
// an array in order); the reason when it cannot, else empty.
std::string assign(structlib::CLibRecord& record, const Assignment& assignment);

}  // namespace ovt::libraries
