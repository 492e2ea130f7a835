// Small structure libraries built by the tests, and the core started once
// per test program (its messages and weather directory).
#pragma once

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/started_core.h"
#include "app/structure_library/record_check.h"
#include "app/structure_library/structure_library.h"

namespace ovt::testing {

inline const structlib::LibraryMessages kMessages{"Lumiva", "Convert the old library?"};

// Two zones (COAST with limits 1960 and 2015, NORTH with 1990), two locations.
inline structlib::StructureLibrary smallLibrary() {
    using namespace structlib;
    StructureLibrary library;
    library.Records = {newLibraryRecord(), newLibraryRecord(), newLibraryRecord()};
    library.Records[0].ZoneKey = "COAST";
    library.Records[0].YearLimit = 2015;
    library.Records[1].ZoneKey = "COAST";
    library.Records[1].YearLimit = 1960;
    library.Records[2].ZoneKey = "NORTH";
    library.Records[2].YearLimit = 1990;
    library.RecordCount = 3;
    library.buildLocations({{"Victoria", "British Columbia"}, {"Iqaluit", "Nunavut"}});
    library.Locations[0].ZoneKey = "COAST";
    library.Locations[1].ZoneKey = "NORTH";
    library.RebuildZoneNames();
    return library;
}

// A little-endian byte writer of the file's fields, written apart from the
// library's own writer.
struct Bytes {
    std::vector<uint8_t> v;
    Bytes& i32(int32_t x) {
        for (int k = 0; k < 4; ++k) v.push_back(uint8_t(uint32_t(x) >> (8 * k)));
        return *this;
    }
    Bytes& f32(float x) { return i32(std::bit_cast<int32_t>(x)); }
    Bytes& text(const std::string& s) {
        v.push_back(uint8_t(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    // The members of a record the version stores.
    Bytes& record(const structlib::CLibRecord& r, int32_t version) {
        structlib::forEachMember(
            [&](int n, structlib::MemberName, const auto& m) {
                if (n >= structlib::kFoundationMembersFirst && version < 2) return;
                using T = std::decay_t<decltype(m)>;
                if constexpr (std::is_same_v<T, std::string>) text(m);
                else if constexpr (std::is_same_v<T, float>) f32(m);
                else i32(m);
            },
            r);
        return *this;
    }
};

// A member's number as a double, and set from one.
inline double valueOf(const structlib::CLibRecord& r, int member) {
    double v = 0;
    structlib::forEachMember(
        [&](int n, structlib::MemberName, const auto& m) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(m)>, std::string>)
                if (n == member) v = double(m);
        },
        r);
    return v;
}
inline void setValue(structlib::CLibRecord& r, int member, double v) {
    structlib::forEachMember(
        [&](int n, structlib::MemberName, auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (!std::is_same_v<T, std::string>)
                if (n == member) m = T(v);
        },
        r);
}

// The ends of what the form takes for member n of `r`, as the record check
// names them when the member lies far outside; none for a member without.
struct Ends {
    bool held = false;
    double low = 0, high = 0;
};
inline Ends endsOf(const structlib::CLibRecord& r, int member, bool integer, int32_t units) {
    structlib::CLibRecord outside = r;
    setValue(outside, member, integer ? double(INT_MAX) : 1e30);
    const std::optional<structlib::RecordFault> fault = structlib::recordFault(outside, units, true);
    if (!fault || fault->kind != structlib::RecordFault::Kind::OutOfRange) return {};
    return {true, std::stod(fault->low), std::stod(fault->high)};
}

// The last number the check takes at a real member's end, which the check
// names rounded to six digits: found from the named end one step of single
// precision at a time, outward while taken, inward while refused.
inline float exactEnd(structlib::CLibRecord r, int member, double end, double inward, int32_t units) {
    const auto taken = [&](float v) {
        setValue(r, member, v);
        return !structlib::recordFault(r, units, true).has_value();
    };
    const float outward = end < inward ? -INFINITY : INFINITY;
    float v = float(end);
    for (int step = 0; step < 1000 && !taken(v); ++step) v = std::nextafter(v, float(inward));
    for (int step = 0; step < 1000 && taken(std::nextafter(v, outward)); ++step) v = std::nextafter(v, outward);
    return v;
}

inline std::string memberText(structlib::MemberName name) {
    return name.group.empty() ? std::string(name.name) : std::string(name.group) + "." + std::string(name.name);
}

// Sets the integer member named `member` ("Crawl.Choice5") to 0.
inline void resetMember(structlib::CLibRecord& r, const std::string& member) {
    structlib::forEachMember(
        [&](int n, structlib::MemberName name, auto& m) {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, int32_t>)
                if (memberText(name) == member) setValue(r, n, 0);
        },
        r);
}

}  // namespace ovt::testing
