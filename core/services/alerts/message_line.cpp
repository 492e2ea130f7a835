// The line a numbered message writes without items, for the plain host.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/export.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

OVT_API void OVTHOST_MESSAGE_LINE(const int32_t& number, char* line256);

void OVTHOST_MESSAGE_LINE(const int32_t& number, char* line256) {
    const std::string line = ovt::composeLine(ovt::messageText(number), {});
    const std::size_t n = std::min<std::size_t>(line.size(), 255);
    std::memcpy(line256, line.data(), n);
    line256[n] = '\0';
}
