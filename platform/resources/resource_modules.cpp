/*
 * Keeps the decoded modules in one ordered list and answers lookups by id from the first module
 * that holds the resource. addBuiltInModule appends to the list and loadModuleLibrary puts its
 * module in front, so the library loaded last wins. Both decode the bytes first and leave the list
 * alone when that fails.
 */
#include "platform/resources/resource_modules.h"

#include <dlfcn.h>

#include <deque>
#include <memory>

#include "platform/resources/resource_codec.h"

namespace ovt::resources {
namespace {

struct LibraryCloser {
    void operator()(void* handle) const noexcept { dlclose(handle); }
};

struct Module {
    ResourceSet set;
    std::unique_ptr<void, LibraryCloser> library;  // null for built-in modules
};

// Search order: front to back.
std::deque<Module>& modules() {
    static std::deque<Module> all;
    return all;
}

// The pointer leads into a module's own map. Adding modules at either end of a deque does not move
// those already there, so it stays valid until clearModules.
template <typename Map>
const typename Map::mapped_type* search(Map ResourceSet::* map, int32_t id) {
    for (const Module& m : modules()) {
        const Map& entries = m.set.*map;
        if (auto it = entries.find(id); it != entries.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace

bool addBuiltInModule(std::span<const uint8_t> bytes) {
    std::optional<ResourceSet> set = decodeModule(bytes);
    if (!set) return false;
    modules().push_back(Module{std::move(*set), nullptr});
    return true;
}

ModuleStatus loadModuleLibrary(const std::filesystem::path& library) {
    // RTLD_LOCAL lets several libraries export the same entry name, and dlsym then asks this
    // handle alone. An early return below closes the library through the handle.
    std::unique_ptr<void, LibraryCloser> handle(dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!handle) return ModuleStatus::NotFound;
    auto entry = reinterpret_cast<ModuleEntry>(dlsym(handle.get(), kModuleEntryName));
    if (entry == nullptr) return ModuleStatus::NoModule;
    unsigned long size = 0;
    const unsigned char* bytes = entry(&size);
    std::optional<ResourceSet> set = decodeModule({bytes, size});
    if (!set) return ModuleStatus::Malformed;
    modules().push_front(Module{std::move(*set), std::move(handle)});
    return ModuleStatus::Loaded;
}

void clearModules() { modules().clear(); }

const DialogTemplate* findDialog(int32_t id) { return search(&ResourceSet::dialogs, id); }
const Menu* findMenu(int32_t id) { return search(&ResourceSet::menus, id); }
const AcceleratorTable* findAccelerators(int32_t id) { return search(&ResourceSet::accelerators, id); }
const Toolbar* findToolbar(int32_t id) { return search(&ResourceSet::toolbars, id); }
const Image* findImage(int32_t id) { return search(&ResourceSet::images, id); }

std::optional<std::string> findString(int32_t id) {
    // Answers a copy, so the text outlives clearModules, unlike what the pointers above lead to.
    if (const std::string* s = search(&ResourceSet::strings, id)) return *s;
    return std::nullopt;
}

}  // namespace ovt::resources
