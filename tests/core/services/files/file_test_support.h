// What the file-layer tests share: a temporary folder, the units they use
// (free before and closed after every test: the core keeps its weather
// library open on a unit between calls) and byte conversions.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/files/file_units.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {

inline std::span<const std::byte> textBytes(std::string_view text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

inline std::string textOf(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Opens an existing file of lines to read.
inline constexpr FileOpen kReadLines{OpenStatus::Old, FileForm::Formatted, FileAccess::Read};

class FileUnitTest : public ::testing::Test {
protected:
    static constexpr int32_t kUnit = 2;
    static constexpr int32_t kOtherUnit = 3;

    void SetUp() override { closeUnits(); }
    void TearDown() override { closeUnits(); }

    static void closeUnits() {
        closeUnit(kUnit);
        closeUnit(kOtherUnit);
    }

    std::string pathOf(std::string_view name) const { return (folder / name).string(); }

    TemporaryFolder folder;
};

}  // namespace ovt::testing
