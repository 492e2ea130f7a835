// Opens libovtcore.so by its path, as a host loads it, to look up exported names.
#pragma once

#include <dlfcn.h>
#include <link.h>

#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OVT_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define OVT_ADDRESS_SANITIZER 1
#endif
#ifdef OVT_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace ovt::testing {

inline void* coreLibrary() {
    static void* handle = dlopen(OVT_CORE_LIBRARY, RTLD_NOW);
    return handle;
}

// A shared record a host imports: its exported name and its size in bytes.
struct ExportedRecord {
    const char* name;
    std::size_t size;
};

// Where the units word lies in the exported ECODEA record.
constexpr std::size_t kUnitsWordAt = 145680;

// An exported routine by its name, as the type F it is called through; null when not exported.
template <typename F>
F exportedRoutine(const char* name) {
    return reinterpret_cast<F>(dlsym(coreLibrary(), name));
}

// The size in bytes of an exported data object, 0 when the name is not exported.
inline std::size_t exportedSize(const char* name) {
    void* address = dlsym(coreLibrary(), name);
    if (address == nullptr) return 0;
    Dl_info info;
    void* entry = nullptr;
    if (dladdr1(address, &info, &entry, RTLD_DL_SYMENT) == 0 || entry == nullptr) return 0;
    const std::size_t size = static_cast<const ElfW(Sym)*>(entry)->st_size;
#ifdef OVT_ADDRESS_SANITIZER
    // clang's AddressSanitizer counts a global's redzone in its symbol: the
    // object ends where the poisoned bytes begin.
    if (void* redzone = __asan_region_is_poisoned(address, size); redzone != nullptr)
        return std::size_t(static_cast<char*>(redzone) - static_cast<char*>(address));
#endif
    return size;
}

}  // namespace ovt::testing
