// What the house file tests share: the house fixture with a house file
// written and read on the house-file unit, a house filled so that every
// conditional statement of the file is present, byte positions of the
// statements of a new house's file, and snapshots of the records the file
// carries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/house/new_house.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/files/file_units.h"
#include "house_fixture.h"

namespace ovt::testing {

inline constexpr int32_t kHouseFileUnit = 4;  // LUNTAB(6) as shipped

// Byte positions in the file of a new house of a core-only host: only the
// statements always written and the ventilator statement (18) are present.
namespace new_house_file {
inline constexpr std::size_t kHeader = 7;              // statement 2
inline constexpr std::size_t kMiddleCheckPoint = 1846;  // statement 16
inline constexpr std::size_t kDesignWords65 = 1991;    // statement 29
inline constexpr std::size_t kDesignWords129 = 2247;   // statement 30
inline constexpr std::size_t kAfterHeaters = 3875;     // statement 35, or 32 when present
inline constexpr std::size_t kAfterEnergyCode = 32951; // statement 48, or 39 when present
inline constexpr std::size_t kTrailer = 43095;         // statement 51
inline constexpr std::size_t kCompany = 43146;         // statement 52
inline constexpr std::size_t kSize = 44398;
}  // namespace new_house_file

// Positions of words of the header statement, where every edition puts it.
constexpr std::size_t genDesInHeader(int k) { return new_house_file::kHeader + 600 + 2 * (k - 1); }
constexpr std::size_t componentsInHeader(int t) { return new_house_file::kHeader + 805 + 2 * (t - 1); }
inline constexpr std::size_t kWindowCodeEntriesInHeader = new_house_file::kHeader + 803;

// Writes `value` over a file's bytes at `at`.
template <typename T>
void patch(std::string& file, std::size_t at, T value) {
    std::memcpy(file.data() + at, &value, sizeof value);
}

// The bytes of a record field, as a file holds them.
template <typename T>
std::string fieldBytes(const T& field) {
    return std::string(reinterpret_cast<const char*>(&field), sizeof field);
}

// A copy of the bytes of the records a house file carries, to compare.
struct CarriedRecords {
    std::vector<std::vector<std::byte>> bytes;
    static CarriedRecords now();
};

// The records (by name) and first byte where two copies differ, one per
// differing record.
std::vector<std::string> differences(const CarriedRecords& expected, const CarriedRecords& actual);

class HouseFileTest : public HouseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // OutBufs on Houses/<name>; the status (the unit is closed after).
    int32_t save(const std::string& name);
    // InBufs over the records as they are; the status.
    int32_t read(const std::string& name);
    // The all-or-nothing load; the status.
    int32_t load(const std::string& name);

    std::string fileBytes(const std::string& name) const { return home.read("Houses/" + name); }
    void writeFile(const std::string& name, const std::string& bytes) const {
        home.write("Houses/" + name, bytes);
    }

    // Whether a message box showed a text holding `words`.
    bool shown(const std::string& words) const;
    // Whether the diagnostic router wrote the line (it writes lines without
    // their trailing blanks).
    bool routed(const std::string& line) const;

    // Fills the records with arbitrary bytes, then sets the counts, letters
    // and switches so that every conditional statement is written: several
    // component types with type 26, windows, window code entries, a user
    // weather file, ventilator, air conditioner, results, fuel costs, user
    // codes, lintels, system tables, three foundations, two rooms, meters,
    // the quick-entry model with case images and measures, justifications
    // and the photovoltaic array. The values also agree with what the
    // reader repairs, so that reading the file changes nothing.
    void fillEveryStatement();

private:
    // Opens Houses/<name> on the house-file unit, runs the routine on it and
    // closes the unit; the routine's status.
    int32_t onUnit(const std::string& name, const FileOpen& how, void (*routine)(int32_t, int32_t&));

    Mcp002Record savedMcp002_;
};

}  // namespace ovt::testing
