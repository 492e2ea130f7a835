/*
 * Hands the bytes from ovtProgramResources, with the length it reports, to
 * resources::addBuiltInModule and returns that call's result.
 */
#include "platform/ui/program_resources.h"

#include <cstdint>
#include <span>

#include "platform/resources/resource_modules.h"

extern "C" const unsigned char* ovtProgramResources(unsigned long* size);

namespace ovt::ui {

bool addProgramResources() {
    unsigned long size = 0;
    const unsigned char* bytes = ovtProgramResources(&size);
    return resources::addBuiltInModule(std::span<const uint8_t>(bytes, size));
}

}  // namespace ovt::ui
