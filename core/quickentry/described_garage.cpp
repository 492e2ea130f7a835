// The garage of a host's description, made as the garage page makes it
// (described_pages.h): the page offers a one-car and a two-car garage of
// set sizes or one of the user's size, beside the house in one of six
// pictured places or in a custom one, and after each choice has the core
// work out the garage's defaults (quick-entry operation 7): the size of a
// one-car or two-car garage and the lengths a pictured place attaches.
#include <algorithm>
#include <array>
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
constexpr int32_t kUsersSize = 3, kCustomLocation = 7;

// The page's dimensions (QemRel), each with the choice that sets it unless
// the choice is the user's own: the width and depth by the size, the
// lengths attached to the house by the location.
struct Dimension {
    int32_t element, choice, usersChoice;
};
constexpr std::array<Dimension, 4> kDimensions{{{13, kSize, kUsersSize},
                                                {14, kSize, kUsersSize},
                                                {15, kLocation, kCustomLocation},
                                                {16, kLocation, kCustomLocation}}};
constexpr std::array<int32_t, 4> kChoices{kHeated, kSize, kLevel, kLocation};

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

std::string option(int32_t n) { return "QemOpt(" + std::to_string(n) + ") = " + std::to_string(opt(n).get()); }

std::string twoDecimals(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(v));
    return text;
}

}  // namespace

std::string matchGarage(const DescribedLines& lines) {
    auto optionLine = [&](int32_t n) { return std::size_t(lines.options[n - 1]); };
    auto realLine = [&](int32_t n) { return std::size_t(lines.reals[n - 1]); };
    std::vector<std::size_t> parts;
    for (int32_t choice : kChoices) parts.push_back(optionLine(choice));
    for (const Dimension& d : kDimensions) parts.push_back(realLine(d.element));
    const bool anyPart = std::any_of(parts.begin(), parts.end(), [](std::size_t line) { return line != 0; });
    if (optionLine(kIncluded) == 0 && !anyPart) return {};
    if (opt(kIncluded) != 1 && anyPart) {
        parts.push_back(optionLine(kIncluded));
        return linesNamed(parts) + ": the house has no garage (" + option(kIncluded) +
               "), whose size and place are not given; QemOpt(8) = 1 includes one";
    }
    // A dimension given alone is the user's, as the page takes one only for
    // its own size and its custom location.
    std::array<float, kDimensions.size()> given{};
    for (std::size_t k = 0; k < kDimensions.size(); ++k) {
        const Dimension& d = kDimensions[k];
        if (realLine(d.element) != 0 && optionLine(d.choice) == 0) opt(d.choice) = d.usersChoice;
        given[k] = rel(d.element);
    }
    int32_t status = QEM_GARAGE;
    operation(QEM_GARAGE, status);
    // The page keeps the dimensions as it shows them.
    for (const Dimension& d : kDimensions) rel(d.element) = ranges::GarageForm::shown(rel(d.element));
    for (std::size_t k = 0; k < kDimensions.size(); ++k) {
        const Dimension& d = kDimensions[k];
        if (realLine(d.element) == 0 || ranges::GarageForm::shown(given[k]) == rel(d.element)) continue;
        return linesNamed({realLine(d.element), optionLine(d.choice)}) + ": the garage of " + option(d.choice) +
               " has QemRel(" + std::to_string(d.element) + ") = " + twoDecimals(rel(d.element)) + ", not " +
               twoDecimals(given[k]);
    }
    return {};
}

}  // namespace ovt::qem
