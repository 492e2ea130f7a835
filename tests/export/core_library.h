// Opens libovtcore.so by its path, as a host loads it, to look up exported names.
#pragma once

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

namespace ovt::testing {

inline void* coreLibrary() {
    static void* handle = dlopen(OVT_CORE_LIBRARY, RTLD_NOW);
    return handle;
}

// The size in bytes of an exported data object, 0 when the name is not exported.
inline std::size_t exportedSize(const char* name) {
    void* address = dlsym(coreLibrary(), name);
    if (address == nullptr) return 0;
    Dl_info info;
    void* entry = nullptr;
    if (dladdr1(address, &info, &entry, RTLD_DL_SYMENT) == 0 || entry == nullptr) return 0;
    return static_cast<const ElfW(Sym)*>(entry)->st_size;
}

}  // namespace ovt::testing
