// The economic analysis of two cases: from an economics file or a
// description of its inputs, calculated and reported; and its file saved.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// Loads FILE - an economics file, or a "Name(index) = value" description of
// the analysis's inputs (EcoOn, EcoPct, EcoAmt, ItmAmt, EcoOpt, EcoYrs,
// ItmYr, EcoFlg, EcoNam) over the defaults - calculates it, writes its
// report into OUT and prints the comparison's figures.
std::string economicsAnalysis(const std::filesystem::path& file, const std::filesystem::path& out);

// Saves the analysis into the economics file FILE.
std::string saveEconomics(const std::filesystem::path& file);

}  // namespace ovt::host
