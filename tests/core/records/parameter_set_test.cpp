/*
 * Builds one parameter set byte by byte, copies it over a ParameterSetRecord and reads it back
 * through the fields. This ties the member order and the packing of the struct to the file layout.
 */
#include "core/records/parameter_set.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ovt {
namespace {

// Appends the little-endian bytes of `value` as the parameter file stores them.
template <typename T>
void put(std::vector<unsigned char>& bytes, T value) {
    // Copies the host's own byte order, so the result is little-endian on a little-endian machine.
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof raw);
    bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

TEST(ParameterSetRecord, MapsOneSetOfTheFileInItsOrder) {
    std::vector<unsigned char> file;
    for (char c : std::string("BCIN_1  ")) file.push_back(static_cast<unsigned char>(c));
    for (int k = 1; k <= 40; ++k) put(file, 0.25f * static_cast<float>(k));
    put<int32_t>(file, 7);
    put<int32_t>(file, -3);
    for (int f = 1; f <= 16; ++f) put<int32_t>(file, 100 + f);
    // The parts add up to 8 + 160 + 4 + 4 + 64 = 240 bytes. ASSERT leaves the test on a mismatch,
    // before memcpy could read past the vector.
    ASSERT_EQ(file.size(), sizeof(ParameterSetRecord));

    ParameterSetRecord set;
    std::memcpy(&set, file.data(), sizeof set);
    EXPECT_EQ(set.PRMNAM.view(), "BCIN_1  ");
    EXPECT_EQ(set.PRMVAL(1), 0.25f);
    EXPECT_EQ(set.PRMVAL(40), 10.0f);
    EXPECT_EQ(set.PRMIA, 7);
    EXPECT_EQ(set.PRMIB, -3);
    EXPECT_EQ(set.PRMFLG(1), 101);
    EXPECT_EQ(set.PRMFLG(16), 116);
}

}  // namespace
}  // namespace ovt
