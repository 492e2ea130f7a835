#include "platform/paths.h"

#include <algorithm>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/cp1252.h"
#include "platform/folder_listing.h"
#include "platform/utf8.h"

namespace fs = std::filesystem;

namespace ovt::platform {
namespace {

bool hasDriveLetter(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return false;
    const char letter = path[0];
    return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

// Case folding of the letters a Windows-1252 name can hold.
char32_t foldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;  // À..Þ except ×
    switch (c) {
        case 0x0152: return 0x0153;  // Œ
        case 0x0160: return 0x0161;  // Š
        case 0x0178: return 0x00FF;  // Ÿ
        case 0x017D: return 0x017E;  // Ž
        default: return c;
    }
}

// The entry of `folder` that `name` means: the exact spelling when it exists,
// else the first (in name order, so the choice is repeatable) of those that
// differ only in case.
std::optional<fs::path> matchEntry(const fs::path& folder, const fs::path& name, bool missingAsSpelled) {
    const fs::path in = folder.empty() ? fs::path(".") : folder;
    std::error_code error;
    if (!missingAsSpelled && fs::exists(in / name, error)) return name;
    std::optional<fs::path> best;
    // Held here: a range-for over *folderNames(in) would free the listing
    // before the loop reads it when the folder changed meanwhile.
    const auto listing = folderNames(in);
    for (const fs::path& candidate : *listing) {
        if (sameIgnoringCase(candidate.native(), name.native()) && (!best || candidate < *best)) best = candidate;
    }
    return best;
}

bool existsAsSpelled(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A native path as the component walk below builds it when every component
// exists as spelled.
fs::path asWalked(const fs::path& root, std::span<const fs::path> parts) {
    fs::path walked = root;
    for (const fs::path& part : parts) walked /= part;
    return walked;
}

// Matches the components of a native path in turn. Returns the path matched
// and the components left from the first one without a match (empty when
// every component matched). `missingAsSpelled`: the whole path is known not
// to exist as spelled.
//
// Most paths asked for name a file in a folder that exists as spelled, and
// then each component of the folder matches its own spelling: one look at
// the folder stands for a look at each component (a system call each, and a
// house opened and calculated looks up several paths).
std::pair<fs::path, fs::path> matchComponents(const fs::path& native, bool missingAsSpelled = false) {
    const fs::path relative = native.relative_path();
    const std::vector<fs::path> parts(relative.begin(), relative.end());
    fs::path matched = native.root_path();
    std::size_t next = 0;
    if (parts.size() > 1) {
        fs::path folder = asWalked(matched, std::span(parts).first(parts.size() - 1));
        if (existsAsSpelled(folder)) {
            matched = std::move(folder);
            next = parts.size() - 1;
        }
    }
    fs::path rest;
    bool spelledSoFar = true;  // each component matched so far is spelled as given
    for (; next < parts.size(); ++next) {
        const fs::path& part = parts[next];
        const bool lastMissing = missingAsSpelled && spelledSoFar && next + 1 == parts.size();
        if (!rest.empty()) {
            rest /= part;
        } else if (part.empty() || part == "." || part == "..") {
            matched /= part;
        } else if (std::optional<fs::path> found = matchEntry(matched, part, lastMissing)) {
            spelledSoFar = spelledSoFar && *found == part;
            matched /= *found;
        } else {
            rest = part;
        }
    }
    return {std::move(matched), std::move(rest)};
}

}  // namespace

// Names on disk need not be valid UTF-8: their malformed bytes compare exactly.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t startA = i, startB = j;
        const std::optional<char32_t> ca = nextCodePoint(a, i);
        const std::optional<char32_t> cb = nextCodePoint(b, j);
        if (ca && cb) {
            if (foldCase(*ca) != foldCase(*cb)) return false;
        } else if (ca || cb || a[startA] != b[startB]) {
            return false;
        }
    }
    return i == a.size() && j == b.size();
}

fs::path nativePath(std::string_view stored) {
    if (hasDriveLetter(stored)) stored.remove_prefix(2);
    std::string utf8 = cp1252ToUtf8(stored);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return fs::path(std::move(utf8));
}

std::optional<fs::path> resolveExisting(std::string_view stored) { return resolveExistingNative(nativePath(stored)); }

fs::path resolveForWriting(std::string_view stored) { return resolveNativeForWriting(nativePath(stored)); }

std::optional<fs::path> resolveExistingNative(const fs::path& native) {
    if (native.empty()) return std::nullopt;
    // A path that exists as spelled is its own match.
    if (existsAsSpelled(native)) {
        const fs::path relative = native.relative_path();
        return asWalked(native.root_path(), std::vector<fs::path>(relative.begin(), relative.end()));
    }
    auto [matched, rest] = matchComponents(native, true);
    if (!rest.empty() || !existsAsSpelled(matched)) return std::nullopt;
    return matched;
}

fs::path resolveNativeForWriting(const fs::path& native) {
    const fs::path name = native.filename();
    if (name.empty()) return native;
    auto [folder, rest] = matchComponents(native.parent_path());
    if (!rest.empty()) return folder / rest / name;
    const std::optional<fs::path> existing = matchEntry(folder, name, false);
    return folder / (existing ? *existing : name);
}

std::string spelledAsOnDisk(std::string_view stored) {
    const std::optional<fs::path> found = resolveExisting(stored);
    const std::string_view name = namePart(stored);
    if (!found || name.empty()) return std::string(stored);
    const Cp1252Text onDisk = utf8ToCp1252(found->filename().string());
    if (onDisk.unmapped != 0 || onDisk.bytes.size() != name.size()) return std::string(stored);
    return std::string(stored.substr(0, stored.size() - name.size())) + onDisk.bytes;
}

std::string_view namePart(std::string_view path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos) return path.substr(separator + 1);
    if (hasDriveLetter(path)) return path.substr(2);
    return path;
}

}  // namespace ovt::platform
