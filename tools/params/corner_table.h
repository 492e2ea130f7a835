// The corner-correction table of the below-grade heat-loss correlation, as
// its readable source gives it (data/params/corner-correction.csv): a header
// "m,k1,...,k16", then rows m = 1..19 of 16 coefficients.
//
// A table that is not that shape, or whose known zero terms are not zero
// (k1 and k2 at m = 2, 7, 8, 9, 12, 16; k3 and k4 at m = 15), is refused:
// those zeros mark the terms the two narrow corner columns leave out, and a
// shifted or mistyped table would break them first.
#pragma once

#include <array>
#include <istream>
#include <string>
#include <vector>

namespace ovt::tools {

inline constexpr int kCornerTerms = 19;
inline constexpr int kCornerColumns = 16;

using CornerTable = std::array<std::array<double, kCornerColumns>, kCornerTerms>;  // [m - 1][k - 1]

struct CornerSource {
    CornerTable table{};
    std::vector<std::string> problems;  // empty when the table may ship
};

CornerSource readCornerTable(std::istream& in);

// The C++ source that defines the table for the core as
// `const float ovt::kCornerCorrection[19][16]`.
std::string cornerTableSource(const CornerTable& table);

}  // namespace ovt::tools
