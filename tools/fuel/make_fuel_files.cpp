// Writes the shipped fuel-cost files from the readable rate source, with
// the core's own writer of the text form:
//   make_fuel_files SOURCE FOLDER
// writes FOLDER/FuelLib.FLC (the fuel library) and FOLDER/FUELRATE.CST (the
// default fuel-cost file of the interactive program), both holding every
// block of the source. Any problem in the source fails with its line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "core/services/fuel/fcstfun.h"
#include "core/services/fuel/fuel_blocks.h"
#include "tools/fuel/rate_source.h"

namespace {

constexpr const char* kOutputs[] = {"FuelLib.FLC", "FUELRATE.CST"};

void fill(ovt::FcstrecRecord& buffer, const std::vector<ovt::tools::RateBlock>& blocks) {
    const ovt::FuelBlocks columns = ovt::bufferBlocks(buffer);
    int32_t g = 0;
    for (const ovt::tools::RateBlock& block : blocks) {
        ++g;
        columns.ids(g).assign(block.id);
        columns.names(g).assign(block.name);
        columns.types(g) = block.fuel;
        columns.units(g) = block.units;
        for (std::size_t c = 1; c <= ovt::fuelBlockValues; ++c) columns.values(g, c) = block.values[c - 1];
    }
    buffer.blockCount = g;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_fuel_files SOURCE FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const ovt::tools::RateSource source = ovt::tools::readRateSource(in);
    for (const std::string& problem : source.problems) std::cerr << argv[1] << ": " << problem << "\n";
    if (!source.problems.empty()) return 1;

    auto buffer = std::make_unique<ovt::FcstrecRecord>();
    fill(*buffer, source.blocks);
    // The files name themselves in their header: write them from their folder.
    std::filesystem::current_path(argv[2]);
    for (const char* output : kOutputs) {
        std::string name(output);
        name.resize(ovt::kFcstfunNameSize, ' ');
        int32_t status = -1;
        FCSTFUN(ovt::FCSTFUN_WRITE, name.data(), *buffer, status);
        if (status != 0) {
            std::cerr << output << ": not written, status " << status << "\n";
            return 1;
        }
    }
    return 0;
}
