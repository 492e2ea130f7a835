// Small structure libraries built by the tests, and the core started once
// per test program (its messages and weather directory).
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "app/started_core.h"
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

}  // namespace ovt::testing
