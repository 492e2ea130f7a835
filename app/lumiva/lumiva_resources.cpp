/*
 * Wraps the embedded resource bytes, with the length their C accessor reports, in a span and
 * registers them as a built-in module.
 */
#include "app/lumiva/lumiva_resources.h"

#include <cstdint>
#include <span>

#include "platform/resources/resource_modules.h"

extern "C" const unsigned char* ovtLumivaResources(unsigned long* size);

namespace ovt::lumiva {

bool addLumivaResources() {
    unsigned long size = 0;
    const unsigned char* bytes = ovtLumivaResources(&size);
    return resources::addBuiltInModule(std::span<const uint8_t>(bytes, size));
}

}  // namespace ovt::lumiva
