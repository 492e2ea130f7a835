// The templates, strings and menus of tests/ui/res.
#pragma once

#include <cstdint>
#include <span>

#include "platform/resources/resource_modules.h"

extern "C" const unsigned char* ovtTestResources(unsigned long* size);

namespace ovt::testing {

inline bool addTestResources() {
    unsigned long size = 0;
    const unsigned char* bytes = ovtTestResources(&size);
    return resources::addBuiltInModule(std::span<const uint8_t>(bytes, size));
}

}  // namespace ovt::testing
