/*
 * Builds version 7.1x house files byte by byte for the tests and writes them to disk. Items71x
 * grows one record from numbers, padded texts and runs of zeros, and the record functions chain
 * its calls in the order the items lie in the file. Nothing in a record labels its items, so a run
 * of the wrong length shifts the ones behind it. plainFile71x lines the records up in file order,
 * and write71x sends such a list to disk between an opening byte or mark and the container's end
 * mark.
 */
#include "core/house/house_71x_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "core/house/reader_71x.h"
#include "core/services/files/record_container.h"

namespace ovt::testing {

// A longer value is cut and a shorter one filled with blanks, so the items behind it keep their
// offsets: "CLIENT" at width 30 gives 6 letters and 24 blanks.
Items71x& Items71x::text(const std::string& value, std::size_t width) {
    std::string padded = value.substr(0, width);
    padded.resize(width, ' ');
    const auto* p = reinterpret_cast<const std::byte*>(padded.data());
    bytes_.insert(bytes_.end(), p, p + width);
    return *this;
}

Items71x& Items71x::zeros(std::size_t count) {
    bytes_.insert(bytes_.end(), count, std::byte{0});
    return *this;
}

std::vector<Record71x> plainFile71x(const std::string& tag, const General71x& general,
                                    const std::array<int16_t, 128>& genDes) {
    // The 64 words take 128 bytes, and the 128 zero bytes added to them in the list below are the
    // 32 reals GenDat(65..96).
    Items71x switches;
    for (std::size_t k = 65; k <= 128; ++k) switches.i2(genDes[k - 1]);
    return {header71x(tag, house::kVersion71x),
            general71x(general),
            Items71x().zeros(68).done(),
            Items71x().zeros(40).done(),
            Items71x().zeros(64).done(),
            header71x(tag, house::kVersion71x),
            Items71x().zeros(50).done(),
            switches.zeros(128).done(),
            Items71x().zeros(732).done(),
            Items71x().text(tag, 5).i2(house::kVersion71x).zeros(8).done()};
}

Record71x header71x(const std::string& tag, int16_t version) { return Items71x().text(tag, 5).i2(version).done(); }

Record71x general71x(const General71x& g) {
    Items71x out;
    out.text(g.clientName, 30).text("", 30 * 15);      // HseId0(1..16)
    out.text("", 80);                                  // four C20 address texts
    out.text("", 10).text(g.mailPostalCode, 10).text("", 20);  // four C10
    for (const int16_t value : g.genDes) out.i2(value);
    out.text("", 12).text(g.weatherCity, 20);          // CLTPHN, WTHCTY
    out.text(g.foundationLetters, 4).text("", 3);
    // Ten letters: 54591, 54592, 54593 (ventilator), 54594, 54590, 54596,
    // 54597, 54598, 54599, 54595 (air conditioner).
    out.text(" ", 1).text("N", 1).text(std::string(1, g.ventilator), 1).text("M", 1).text("M", 1);
    out.text("", 4).text(std::string(1, g.airConditioner), 1);
    out.zeros(6 + 12);                                 // I2x3, R4x3
    out.i2(0).i2(0).i2(0).i2(g.fuelTables);            // FUELC01 words
    out.text(g.fuelCostFile, 80).i2(g.windowCodeEntries);
    for (const int16_t count : g.counts) out.i2(count);
    out.zeros(8).i2(g.location).i2(g.region).i2(0);
    // The runs add up to the twelve reals as 1 + 6 + 1 + 4, which makes the absorptivity the
    // eighth.
    out.r4(g.mainTemperature).zeros(4 * 6).r4(g.absorptivity).zeros(4 * 4);  // twelve R4
    out.zeros(16 + 12 + 16 + 4 + 4 + 4 + 2 + 2);       // to HEATPM 454
    out.zeros(48 + 24 + 12 + 28 + 8 + 16 + 100 + 128 + 48 + 4 + 8);
    out.r4(g.effectiveMassFraction).zeros(4);
    for (const float value : g.genDat) out.r4(value);
    return out.done();
}

Record71x components71x(const std::vector<Component71x>& entries) {
    Items71x out;
    for (const Component71x& entry : entries) {
        out.text(entry.code, 10);
        for (const int16_t value : entry.ints) out.i2(value);
        for (const float value : entry.reals) out.r4(value);
    }
    return out.done();
}

Record71x sections71x(const std::vector<std::array<float, 3>>& entries) {
    Items71x out;
    for (const auto& entry : entries)
        for (const float value : entry) out.r4(value);
    return out.done();
}

void write71x(const std::filesystem::path& path, const std::vector<Record71x>& records, unsigned char firstByte) {
    // The pointer closes the file on every way out and skips a null one. ASSERT_TRUE leaves this
    // function only, so a calling test runs on after a failed open.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(path.c_str(), "wb"), &std::fclose);
    ASSERT_TRUE(out != nullptr);
    if (firstByte == record_container::kFileMark) {
        record_container::writeFileMark(out.get());
    } else {
        std::fputc(firstByte, out.get());
    }
    for (const Record71x& record : records) record_container::writeRecord(out.get(), record);
    record_container::writeEndMark(out.get());
}

}  // namespace ovt::testing
