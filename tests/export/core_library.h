// Opens libovtcore.so by its path, as a host loads it, to look up exported names.
#pragma once

#include <dlfcn.h>

namespace ovt::testing {

inline void* coreLibrary() {
    static void* handle = dlopen(OVT_CORE_LIBRARY, RTLD_NOW);
    return handle;
}

}  // namespace ovt::testing
