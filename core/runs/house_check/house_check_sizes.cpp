// The sizes of the house's components: an area or a length beyond any house
// (or below zero, or no number) would carry the calculation to energies no
// house can use, so the check refuses it, naming the value. The check runs
// in metric units.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kSizeAlert = 10271;
constexpr int32_t kSizeLine = 10272;   // message: the value's name, entry, value and unit
constexpr int32_t kSizeNames = 10272;  // list of the names below

// The largest area and length of any component, m2 and m: the limits the
// host's own commands put on a component's area and a wall's length.
constexpr float kMostArea = 1.0e6f;
constexpr float kMostLength = 1.0e3f;

// Items of list 10272.
enum Name : int32_t {
    kCeilingArea = 1,
    kMainWallArea,
    kDoorArea,
    kExposedFloorArea,
    kMainWallHeight,
    kMainWallPerimeter,
    kDoorWidth,
    kDoorHeight,
    kWindowWidth,
    kWindowHeight,
    kFoundationLength,
    kFoundationArea,
    kHeaderArea,
    kPonyWallArea,
    kHeaderHeight,
    kHeaderPerimeter,
    kPonyWallHeight,
    kPonyWallPerimeter,
};

constexpr int32_t kCeilings = 1, kMainWalls = 2, kDoors = 3, kExposedFloors = 4, kHeaders = 14, kPonyWalls = 15;
constexpr int32_t kWindowGroups = 8;
constexpr int32_t kFirstWindowType = 18;

struct Beyond {
    Name name;
    int32_t entry;
    float value;
    bool area;
};

// The value named when it lies outside 0..most (a NaN lies outside).
std::optional<Beyond> beyond(Name name, int32_t entry, float value, float most) {
    if (value >= 0.0f && value <= most) return std::nullopt;
    return Beyond{name, entry, value, most == kMostArea};
}

int32_t entries(int32_t type) {
    return std::clamp(static_cast<int32_t>(RAWDAT.NCOMP(type)), 0, static_cast<int32_t>(maxEntries));
}

std::optional<Beyond> areaBeyond() {
    const struct {
        int32_t type;
        Name name;
    } areas[] = {{kCeilings, kCeilingArea}, {kMainWalls, kMainWallArea}, {kDoors, kDoorArea},
                 {kExposedFloors, kExposedFloorArea}, {kHeaders, kHeaderArea}, {kPonyWalls, kPonyWallArea}};
    for (const auto& c : areas) {
        for (int32_t j = 1; j <= entries(c.type); ++j) {
            if (auto b = beyond(c.name, j, CALDAT.ARENT(c.type, j), kMostArea)) return b;
        }
    }
    return std::nullopt;
}

// Walls keep their height and perimeter, doors their width and height, in
// the two reals of an entry; windows their width and height.
std::optional<Beyond> lengthBeyond() {
    const struct {
        int32_t type;
        Name first, second;
    } lengths[] = {{kMainWalls, kMainWallHeight, kMainWallPerimeter},
                   {kDoors, kDoorWidth, kDoorHeight},
                   {kHeaders, kHeaderHeight, kHeaderPerimeter},
                   {kPonyWalls, kPonyWallHeight, kPonyWallPerimeter}};
    for (const auto& c : lengths) {
        for (int32_t j = 1; j <= entries(c.type); ++j) {
            if (auto b = beyond(c.first, j, RAWDAT.CmpRel(c.type, 1, j), kMostLength)) return b;
            if (auto b = beyond(c.second, j, RAWDAT.CmpRel(c.type, 2, j), kMostLength)) return b;
        }
    }
    for (int32_t g = 1; g <= kWindowGroups; ++g) {
        for (int32_t j = 1; j <= entries(kFirstWindowType + g - 1); ++j) {
            if (auto b = beyond(kWindowWidth, j, RAWDAT.WndRel(g, 3, j), kMostLength)) return b;
            if (auto b = beyond(kWindowHeight, j, RAWDAT.WINHT(g, j), kMostLength)) return b;
        }
    }
    return std::nullopt;
}

// Foundations of the kinds the foundation check builds: wall height, depth,
// perimeter, length and width (and a walkout's own lengths), floor area.
std::optional<Beyond> foundationBeyond() {
    constexpr int32_t kBasement = 2, kWalkout = 7;
    constexpr int32_t kLengths[] = {1, 2, 3, 4, 18};
    constexpr int32_t kWalkoutLengths[] = {28, 29, 30};
    constexpr int32_t kFloorArea = 5;
    for (int32_t f = 1; f <= static_cast<int32_t>(maxFoundations); ++f) {
        const int32_t kind = BSMT96.iFndatn(f, 1);
        if (kind < kBasement || kind > kWalkout) continue;
        for (const int32_t k : kLengths) {
            if (auto b = beyond(kFoundationLength, f, BSMT96.rFndatn(f, k), kMostLength)) return b;
        }
        for (const int32_t k : kWalkoutLengths) {
            if (kind != kWalkout) break;
            if (auto b = beyond(kFoundationLength, f, BSMT96.rFndatn(f, k), kMostLength)) return b;
        }
        if (auto b = beyond(kFoundationArea, f, BSMT96.rFndatn(f, kFloorArea), kMostArea)) return b;
    }
    return std::nullopt;
}

}  // namespace

bool sizesPossible() {
    std::optional<Beyond> beyond = areaBeyond();
    if (!beyond) beyond = lengthBeyond();
    if (!beyond) beyond = foundationBeyond();
    if (!beyond) return true;
    alertWith(kSizeAlert, composeLine(messageText(kSizeLine), {listItemText(kSizeNames, beyond->name), beyond->entry,
                                                                beyond->value, beyond->area ? "m2" : "m"}));
    return false;
}

}  // namespace ovt::house_check
