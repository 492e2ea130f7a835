// The data files start-up reads, made small by the tests: the text pair with
// the lists and messages start-up uses, the parameter file, the range table
// of the exports and the energy-code tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "core/records/parameter_set.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {

// A parameter set with this name whose 40 values are first + k - 1.
ParameterSetRecord parameterSet(std::string_view name, float first = 1.0f);

// PARAM8.DAT of these sets; `count` overrides the number written first.
std::string parameterFile(const std::vector<ParameterSetRecord>& sets, std::optional<int32_t> count = {});

// The feature-code lists from 1060 on: each item four configurations of
// eight two-digit codes, 14 items to a list.
void addFeatureLists(TextPairSource& texts, const std::vector<std::vector<int32_t>>& codesBySet);

// The texts of a start-up: the language names, the wall and ceiling code
// lists, the messages and the alert start-up shows, and the feature codes.
TextPairSource startupTexts(const std::vector<std::vector<int32_t>>& codesBySet);

// A range table of the exports with a few entries.
std::string rangeFile();

// A weather library of one location: WTH910.DIR and WTH910.DAT.
std::string weatherDirectory();
std::string weatherData();

// NECH8004.bin: `bytes` bytes, each 4-byte word i (from 0) holding i.
std::string energyCodeTableFile(std::size_t bytes);
inline constexpr std::size_t kEnergyCodeTableBytes = 230784;

}  // namespace ovt::testing
