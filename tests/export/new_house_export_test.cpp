// A host resets the house through the exported NEWHSE and sees the new
// house in the exported records, by byte position.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "export/core_library.h"

namespace {

template <typename T>
T valueAt(const char* record, std::size_t byte) {
    T value;
    std::memcpy(&value, record + byte, sizeof value);
    return value;
}

TEST(ExportedEntries, NewHouseResetsTheRecordsAHostReads) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    const auto newHouse = reinterpret_cast<void (*)()>(dlsym(core, "NEWHSE"));
    const auto* rawchr = static_cast<char*>(dlsym(core, "RAWCHR"));
    const auto* rawdat = static_cast<const char*>(dlsym(core, "RAWDAT"));
    const auto* justify = static_cast<const char*>(dlsym(core, "JUSTIFYDLG"));
    auto* ecodea = static_cast<char*>(dlsym(core, "ECODEA"));
    auto* ecodec = static_cast<char*>(dlsym(core, "ECODEC"));
    ASSERT_NE(newHouse, nullptr);
    ASSERT_TRUE(rawchr && rawdat && justify && ecodea && ecodec);
    // The energy-code records that the reset also touches are put back, as
    // other tests see them at load.
    const std::string savedEcodea(ecodea, 145868), savedEcodec(ecodec, 109618);

    newHouse();
    EXPECT_EQ(std::string(rawchr + 19028, 32), "NotPushedYet RAWCHR.FileID....32");
    EXPECT_EQ(rawchr[54599], 'N');                               // FUELCI
    EXPECT_EQ(valueAt<float>(rawdat, 47242), 21.0f);              // TMAIN, at an unaligned byte
    EXPECT_EQ(valueAt<int16_t>(rawdat, 48068), 1);                // VNTTYP
    EXPECT_EQ(valueAt<int32_t>(justify, 4 * 11), 1);              // Justify(12)
    std::memcpy(ecodea, savedEcodea.data(), savedEcodea.size());
    std::memcpy(ecodec, savedEcodec.data(), savedEcodec.size());
}

}  // namespace
