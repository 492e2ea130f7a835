// The units entries as a host reaches them in libovtcore.so: each text
// followed by its length.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "export/core_library.h"

namespace {

using Cvunit = void (*)(const char*, int32_t, const char*, int32_t);
using Metset = void (*)(const int32_t&, const char*, int32_t);

// Copies the word out of the record's raw bytes, which works whatever the alignment of the offset.
int32_t unitsWord(unsigned char* ecodea) {
    int32_t word;
    std::memcpy(&word, ecodea + ovt::testing::kUnitsWordAt, sizeof word);
    return word;
}

TEST(UnitsExports, HostSetsTheUnitsWordThroughTheExportedEntries) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    const auto cvunit = reinterpret_cast<Cvunit>(dlsym(core, "CVUNIT"));
    const auto metset = reinterpret_cast<Metset>(dlsym(core, "METSET"));
    auto* ecodea = static_cast<unsigned char*>(dlsym(core, "ECODEA"));
    ASSERT_NE(cvunit, nullptr);
    ASSERT_NE(metset, nullptr);
    ASSERT_NE(ecodea, nullptr);

    const int32_t metric = 1;
    // The length follows the text as a separate argument, so no terminator is relied on.
    metset(metric, "M", 1);
    EXPECT_EQ(unitsWord(ecodea), 1);

    // 9 serves as a marker: had CVUNIT set the word again, the marker would be gone. The two texts
    // have lengths 1 and 2 and differ only in the trailing blank.
    const int32_t nine = 9;
    std::memcpy(ecodea + ovt::testing::kUnitsWordAt, &nine, sizeof nine);
    cvunit("M", 1, "M ", 2);
    EXPECT_EQ(unitsWord(ecodea), 9) << "the same letter, trailing blanks aside, changes nothing";

    // The mangled name stands for ovt::CONVRT(int, int&). A change to its parameters changes this
    // string, and the check would then look for a name that no longer exists.
    EXPECT_EQ(dlsym(core, "_ZN3ovt6CONVRTEiRi"), nullptr) << "the conversion itself stays internal";
}

}  // namespace
