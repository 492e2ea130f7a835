// The resource modules a program searches: modules loaded from shared
// libraries by full path come first (the report program's French module),
// then the modules built into the program, in the order they were added.
// A resource no module holds is an error status (a null or empty answer),
// never a crash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/resources/resource_model.h"

namespace ovt::resources {

enum class ModuleStatus { Loaded, NotFound, NoModule, Malformed };

// The symbol a resource library exports: it answers its module's bytes.
using ModuleEntry = const unsigned char* (*)(unsigned long* size);
inline constexpr const char* kModuleEntryName = "ovtResourceModule";

// Adds a module built into the program; false when its bytes are malformed.
bool addBuiltInModule(std::span<const uint8_t> bytes);

// Loads a resource library and searches it before the built-in modules.
ModuleStatus loadModuleLibrary(const std::filesystem::path& library);

// Drops every module (tests start from a known set).
void clearModules();

const DialogTemplate* findDialog(int32_t id);
const Menu* findMenu(int32_t id);
const AcceleratorTable* findAccelerators(int32_t id);
const Toolbar* findToolbar(int32_t id);
const Image* findImage(int32_t id);
std::optional<std::string> findString(int32_t id);

}  // namespace ovt::resources
