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
    ASSERT_NE(newHouse, nullptr);
    ASSERT_TRUE(rawchr && rawdat && justify);
    // The other records the reset touches (the quick-entry model, the
    // economics and energy-code records) are put back, as other tests see
    // them at load.
    struct Kept {
        const char* name;
        std::size_t size;
        std::string bytes;
    };
    Kept kept[] = {{"ECODEA", 145868, {}}, {"ECODEC", 109618, {}}, {"ECODAT", 14880, {}}, {"ECODATC", 60, {}},
                   {"QEM001", 8384, {}},   {"QEM002", 5936, {}},   {"QEM005", 240, {}}};
    for (Kept& k : kept) {
        const auto* bytes = static_cast<const char*>(dlsym(core, k.name));
        ASSERT_NE(bytes, nullptr) << k.name;
        k.bytes.assign(bytes, k.size);
    }

    newHouse();
    EXPECT_EQ(std::string(rawchr + 19028, 32), "NotPushedYet RAWCHR.FileID....32");
    EXPECT_EQ(rawchr[54599], 'N');                               // FUELCI
    EXPECT_EQ(valueAt<float>(rawdat, 47242), 21.0f);              // TMAIN, at an unaligned byte
    EXPECT_EQ(valueAt<int16_t>(rawdat, 48068), 1);                // VNTTYP
    EXPECT_EQ(valueAt<int32_t>(justify, 4 * 11), 1);              // Justify(12)
    for (const Kept& k : kept) std::memcpy(dlsym(core, k.name), k.bytes.data(), k.size);
}

}  // namespace
