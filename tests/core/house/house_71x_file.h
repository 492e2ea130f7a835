// A test-side writer of version 7.1x house files: records of the record
// container, laid out item by item as version 7.1x wrote them. Only the items
// the tests look at are named; every other run of a record is written as
// zeros of its stated length.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/files/record_items.h"

namespace ovt::testing {

using Record71x = std::vector<std::byte>;

// The general data (record 2).
struct General71x {
    std::string clientName = "CLIENT";
    std::string mailPostalCode = "K1A0B1";   // the second C10, RAWCHR 570
    std::array<int16_t, 64> genDes{};       // GenDes(1..64)
    std::string weatherCity = "OTTAWA";
    std::string foundationLetters = "    "; // RAWCHR 54583..54586
    char ventilator = 'N';                  // RAWCHR 54593
    char airConditioner = 'N';              // RAWCHR 54595
    int16_t fuelTables = 0;                 // FUELC01 5024
    std::string fuelCostFile = "RATES.CST";
    int16_t windowCodeEntries = 0;          // CALDAT 16628
    std::array<int16_t, 26> counts{};       // NCOMP(1..26)
    int16_t location = 1;                   // GenDes(320)
    int16_t region = 1;                     // GenDes(321)
    float mainTemperature = 21.0F;          // TMAIN
    float absorptivity = 0.5F;              // RAWDAT 47270
    float effectiveMassFraction = 0.5F;     // EffMF
    std::array<float, 64> genDat{};         // GenDat(1..64)
};

Record71x header71x(const std::string& tag, int16_t version);
Record71x general71x(const General71x& general);

// Record 6 of a component type: code, three integers, two reals per entry.
struct Component71x {
    std::string code;
    std::array<int16_t, 3> ints{};
    std::array<float, 2> reals{};
};
Record71x components71x(const std::vector<Component71x>& entries);
// Record 7: three section values per entry.
Record71x sections71x(const std::vector<std::array<float, 3>>& entries);

// Items written in order: numbers as their bytes, texts padded to a width.
class Items71x {
public:
    Items71x& i2(int16_t value) { return put(value); }
    Items71x& i4(int32_t value) { return put(value); }
    Items71x& r4(float value) { return put(value); }
    Items71x& text(const std::string& value, std::size_t width);
    Items71x& zeros(std::size_t count);
    Record71x done() const { return bytes_; }

private:
    template <typename T>
    Items71x& put(T value) {
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof value);
        std::memcpy(bytes_.data() + at, &value, sizeof value);
        return *this;
    }
    Record71x bytes_;
};

// The smallest complete file: header, general data, the records every file
// carries after it (ventilation, the middle marker, heating), the switches
// GenDes(65..128) (`genDes` holds GenDes(1..128); its first 64 are the
// general data's) with GenDat(65..96), the system tables and the closing
// record. Records a test adds go before the closing one.
std::vector<Record71x> plainFile71x(const std::string& tag, const General71x& general,
                                    const std::array<int16_t, 128>& genDes);

// The records of the file, written with the container's marks. `firstByte`
// other than 75 makes a damaged file.
void write71x(const std::filesystem::path& path, const std::vector<Record71x>& records,
              unsigned char firstByte = 75);

}  // namespace ovt::testing
