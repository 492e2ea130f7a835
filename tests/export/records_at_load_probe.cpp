// Loads libovtcore.so into a process of its own and names every exported
// record given as NAME=SIZE that is not all zero bytes: what a host sees
// before any call. Exit status 0 when every record is zero.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LIBRARY NAME=SIZE...\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string record = argv[i];
        const auto equals = record.find('=');
        const std::string name = record.substr(0, equals);
        const std::size_t size = std::strtoul(record.c_str() + equals + 1, nullptr, 10);
        const auto* bytes = static_cast<const unsigned char*>(dlsym(library, name.c_str()));
        if (bytes == nullptr) {
            std::printf("%s missing\n", name.c_str());
            status = 1;
        } else if (!std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; })) {
            std::printf("%s not zero\n", name.c_str());
            status = 1;
        }
    }
    dlclose(library);
    return status;
}
