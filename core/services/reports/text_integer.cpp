#include "core/services/reports/text_integer.h"

#include <string>

#include "core/services/format/format.h"
#include "core/services/text_helpers.h"

namespace ovt {

void TXTINT(std::string_view text, int32_t& value) {
    // LENTRM on a copy: the caller's text is only read.
    std::string copy(text);
    const int32_t length = LENTRM(std::span<char>(copy));
    const std::string_view format = length < 3 ? "(1x,i1)" : "(1x,i2)";
    if (format::read(copy, format, {format::Target(value)}) != format::kOk) value = 0;
}

}  // namespace ovt
