// The garage of a host's description, made as the garage page makes it
// (described_pages.h): the page offers a one-car and a two-car garage of
// set sizes or one of the user's size, beside the house in one of six
// pictured places or in a custom one, and after each choice has the core
// work out the garage's defaults (quick-entry operation 7): the size of a
// one-car or two-car garage and the lengths a pictured place attaches.
#include <cstdio>
#include <string>
#include <vector>

#include "core/quickentry/described_pages.h"
#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

constexpr int32_t kIncluded = 8, kHeated = 32, kSize = 33, kLevel = 34, kLocation = 35;
constexpr int32_t kWidth = 13, kDepth = 14, kAttachedWidth = 15, kAttachedDepth = 16;
constexpr int32_t kUsersSize = 3, kCustomLocation = 7;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

std::string option(int32_t n) { return "QemOpt(" + std::to_string(n) + ") = " + std::to_string(opt(n).get()); }

std::string twoDecimals(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(v));
    return text;
}

struct GarageLines {
    std::size_t included, heated, size, level, location, width, depth, attachedWidth, attachedDepth;
};

GarageLines garageLines(const DescribedLines& lines) {
    auto option = [&](int32_t n) { return std::size_t(lines.options[n - 1]); };
    auto real = [&](int32_t n) { return std::size_t(lines.reals[n - 1]); };
    return {option(kIncluded), option(kHeated), option(kSize),           option(kLevel),          option(kLocation),
            real(kWidth),      real(kDepth),    real(kAttachedWidth),    real(kAttachedDepth)};
}

// A dimension given beside the choice that sets it: the reason, naming both
// lines, when the choice sets another than the page would show for it.
std::string dimensionRefused(std::size_t dimensionLine, int32_t dimension, float given, std::size_t choiceLine,
                             int32_t choice) {
    if (dimensionLine == 0 || ranges::GarageForm::shown(given) == rel(dimension)) return {};
    return linesNamed({dimensionLine, choiceLine}) + ": the garage of " + option(choice) + " has QemRel(" +
           std::to_string(dimension) + ") = " + twoDecimals(rel(dimension)) + ", not " + twoDecimals(given);
}

}  // namespace

std::string matchGarage(const DescribedLines& lines) {
    const GarageLines g = garageLines(lines);
    const std::vector<std::size_t> parts{g.heated, g.size, g.level, g.location,
                                         g.width,  g.depth, g.attachedWidth, g.attachedDepth};
    bool anyPart = false;
    for (std::size_t line : parts) anyPart = anyPart || line != 0;
    if (g.included == 0 && !anyPart) return {};
    if (opt(kIncluded) != 1 && anyPart) {
        std::vector<std::size_t> named = parts;
        named.push_back(g.included);
        return linesNamed(named) + ": the house has no garage (" + option(kIncluded) +
               "), whose size and place are not given; QemOpt(8) = 1 includes one";
    }
    // A size or attachment given alone is the user's, as the page takes it
    // only for its own size and its custom place.
    if (g.size == 0 && (g.width != 0 || g.depth != 0)) opt(kSize) = kUsersSize;
    if (g.location == 0 && (g.attachedWidth != 0 || g.attachedDepth != 0)) opt(kLocation) = kCustomLocation;
    const float width = rel(kWidth), depth = rel(kDepth), attachedWidth = rel(kAttachedWidth),
                attachedDepth = rel(kAttachedDepth);
    int32_t status = QEM_GARAGE;
    operation(QEM_GARAGE, status);
    // The page keeps the dimensions as it shows them.
    for (int32_t n = kWidth; n <= kAttachedDepth; ++n) rel(n) = ranges::GarageForm::shown(rel(n));
    for (const std::string& why :
         {dimensionRefused(g.width, kWidth, width, g.size, kSize), dimensionRefused(g.depth, kDepth, depth, g.size, kSize),
          dimensionRefused(g.attachedWidth, kAttachedWidth, attachedWidth, g.location, kLocation),
          dimensionRefused(g.attachedDepth, kAttachedDepth, attachedDepth, g.location, kLocation)}) {
        if (!why.empty()) return why;
    }
    return {};
}

}  // namespace ovt::qem
