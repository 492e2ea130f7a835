// The element tables of the house as the house description reads them:
// counts held within their tables, the labels that window and door host
// references name, lintel texts and list labels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::report {

inline constexpr int32_t kWindowGroups = 8;

enum ElementKind : int32_t {
    kCeilings = 1,
    kMainWalls = 2,
    kDoors = 3,
    kExposedFloors = 4,
    kFloorHeaders = 14,
    kPonyWalls = 15,
    kFirstWindowKind = 18,
    kFloorsAboveBasements = 26,
};

// The number of elements of component type t (1..26), held within 0..64.
int32_t elementCount(int32_t t);
// The number of windows facing orientation o (1..8).
int32_t windowCount(int32_t o);

// A host reference: a host-kind letter (its position in HSTLET; 1 when it
// is not found or is the first letter) and a number of one or two digits
// (at least 1).
struct Host {
    int32_t kind = 1;
    int32_t number = 1;
};
Host hostOf(std::string_view reference);

// The label of the host a reference names (16 characters): the label of a
// ceiling, main wall, door or pony wall, else the name of a foundation;
// blank for a number outside its table.
std::string hostLabel(std::string_view reference);

// A lintel reference as the element lines show it: "N/A" in the language's
// word, a user lintel's leading "L" as a blank.
std::string lintelText(std::string_view reference, std::string_view notApplicable);

}  // namespace ovt::report
