#include "host/rate_commands.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "core/include/ovtcore.h"
#include "host/console_text.h"
#include "host/house_commands.h"
#include "platform/paths.h"

namespace ovt::host {
namespace {

constexpr int kFuels = 5;
constexpr int kFirstPick = 103;  // QemOpt(102 + fuel)

std::string trimmedText(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string{} : std::string(text.substr(0, end + 1));
}

bool exists(const Chars<256>& path) {
    const std::string stored = trimmedText(path.view());
    return !stored.empty() && platform::resolveExisting(stored).has_value();
}

// The house's fuel-cost file, else the one in use, else the active fuel
// library of the data folder (whose path then names the one in use).
void chooseCostFile() {
    if (exists(FUELC02.FCFiln)) {
        FILNAM.FCPTH = FUELC02.FCFiln;
    } else if (!exists(FILNAM.FCPTH)) {
        std::string path = trimmedText(FILNAM.AltPath(1).view());
        path += trimmedText(FILNAM.CURFIL(3).view());
        FILNAM.FCPTH.assign(path);
    }
}

// The table's blocks of fuel f, in table order.
std::vector<int> blocksOf(int f) {
    std::vector<int> blocks;
    for (int g = 1; g <= FUELC01.NUMFUEL && g <= int(fuelBlockCapacity); ++g) {
        if (FUELC01.FUELTYP(g) == f) blocks.push_back(g);
    }
    return blocks;
}

// A block's id as the core compares ids: up to its first NUL, blanks trimmed.
std::string idOf(int g) {
    const std::string_view id = FUELC02.FuelID(g).view();
    return trimmedText(id.substr(0, id.find('\0')));
}

// The position of the block a word names among the fuel's blocks (0 none),
// or -1 when it names none of them.
int position(std::string_view word, const std::vector<int>& blocks) {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error == std::errc() && end == word.data() + word.size()) {
        return number >= 0 && number <= int(blocks.size()) ? number : -1;
    }
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        if (idOf(blocks[k]) == word) return int(k + 1);
    }
    return -1;
}

std::string refusal(int f, std::string_view word, const std::vector<int>& blocks) {
    std::string text = "rates: ";
    text += word;
    text += " is no block of ";
    text += consoleText(REPTCHC.RESC11(f).view());
    text += "; give 0, a position from 1 to ";
    text += std::to_string(blocks.size());
    text += " or one of";
    for (const int g : blocks) {
        text += ' ';
        text += idOf(g);
    }
    return text;
}

// The picks are the base case's, from which the upgrade case takes them
// too. The working base case is kept whole, as Lumiva keeps it after its
// Select Fuel Cost Rates; an upgrade case made working by `case` stays
// working as it was, giving the base case its picks alone.
void givePicksToBaseCase(const int (&picks)[kFuels]) {
    if (workingCase() == WorkingCase::Base) {
        int32_t status = 0;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        return;
    }
    for (int f = 1; f <= kFuels; ++f) ECODAT.CaseOpt(1, kFirstPick - 1 + f) = picks[f - 1];
}

}  // namespace

std::string setRates(const Arguments& arguments) {
    chooseCostFile();
    // Load the file: a priced house whose picks are all "none" loads it and
    // changes nothing else.
    for (int f = 1; f <= kFuels; ++f) QEM001.QemOpt(kFirstPick - 1 + f) = 0;
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 1;
    FUELC01.FCCalc = 1;
    FuelRates();
    if (FUELC01.FCFLdd == 0) {
        FUELC01.FRSet = 0;
        FUELC01.FCCalc = 0;
        std::string text = "rates: the fuel-cost file ";
        text += consoleText(FILNAM.FCPTH.view());
        text += " could not be loaded";
        return text;
    }
    int picks[kFuels] = {};
    for (int f = 1; f <= kFuels; ++f) {
        const std::vector<int> blocks = blocksOf(f);
        picks[f - 1] = position(arguments.word(std::size_t(f - 1)), blocks);
        if (picks[f - 1] < 0) return refusal(f, arguments.word(std::size_t(f - 1)), blocks);
    }
    for (int f = 1; f <= kFuels; ++f) QEM001.QemOpt(kFirstPick - 1 + f) = picks[f - 1];
    givePicksToBaseCase(picks);
    FuelRates();
    for (int f = 1; f <= kFuels; ++f) {
        const std::vector<int> blocks = blocksOf(f);
        const int pick = std::max<int>(RAWDAT.FRSel(f, 1), 1);
        const std::string name = paddedTo(consoleText(REPTCHC.RESC11(f).view()), 11);
        if (pick > int(blocks.size())) {
            std::printf("%s (no block)\n", name.c_str());
            continue;
        }
        const int g = blocks[std::size_t(pick - 1)];
        std::printf("%s %s %s\n", name.c_str(), paddedTo(consoleText(idOf(g)), 8).c_str(),
                    consoleText(FUELC02.FUELNM(g).view()).c_str());
    }
    return {};
}

}  // namespace ovt::host
