// House input steps over the foundations f = 1..24 of BSMT96: their entered
// dimensions and resistances, the values the foundation check derives, their
// surfaces and their exposed parts.
#include <array>
#include <utility>

#include "core/records/bsmt96.h"
#include "core/services/units/house_conversion.h"

namespace ovt::units {
namespace {

using ColumnRule = std::pair<int, Rule>;  // column m of rFndatn(f, m)


constexpr int kFirstFoundationType = 2;  // types below are no foundation
constexpr int kWalkout = 7;
constexpr int kSurfaceCapacity = 266;    // surfaces of a foundation
constexpr int kExtraSurfaces = 3;        // surfaces beyond the stored count
constexpr int kExposedPerimeter = 1;     // modes of the specified exposed parts
constexpr int kExposedByAttachment = 2;

// Column 5 and 9 are lengths of a walkout, an area and a resistance of the
// other types.
constexpr std::array<ColumnRule, 5> kWalkoutColumns{{
    {5, kLength}, {9, kLength}, {28, kLength}, {29, kLength}, {30, kLength}}};
constexpr std::array<ColumnRule, 2> kOtherColumns{{{5, kArea}, {9, kResistance}}};
constexpr std::array<ColumnRule, 10> kCommonColumns{{
    {6, kArea}, {7, kResistance}, {8, kLength}, {14, kResistance}, {15, kResistance},
    {16, kResistance}, {17, kLength}, {18, kLength}, {19, kResistance}, {26, kVolume}}};

// Columns 33..56, derived by the foundation check.
constexpr std::array<Rule, 24> kDerivedColumns{
    kArea,  kArea,  kArea,  kArea,  kArea,  kVolume, kPower, kPower, kAirFlow, kAirFlow, kPower, kPower,
    kPower, kPower, kPower, kPower, kPower, kPower,  kPower, kPower, kVolume,  kArea,    kArea,  kArea};
constexpr int kFirstDerivedColumn = 33;

// The five values of each surface.
constexpr std::array<Rule, 5> kSurfaceValues{kResistance, kArea, kArea, kPower, kPower};

// The four real planes of an attachment.
constexpr std::array<Rule, 4> kAttachmentPlanes{kArea, kArea, kLength, kArea};

template <std::size_t N>
void convertColumns(const Converter& to, int f, const std::array<ColumnRule, N>& columns) {
    for (const auto& [m, rule] : columns) to.convert(BSMT96.rFndatn(f, m), rule);
}

void convertExposedParts(const Converter& to, int f) {
    switch (BSMT96.iSpecExposed(f)) {
        case kExposedPerimeter:
            to.convert({{BSMT96.rSpecExposed(f, 1), kLength},
                        {BSMT96.rSpecExposed(f, 2), kArea},
                        {BSMT96.rSpecExposed(f, 3), kArea},
                        {BSMT96.rSpecExposed(f, 4), kArea}});
            break;
        case kExposedByAttachment:
            for (int v = 1; v <= static_cast<int>(maxFoundations); ++v) {
                for (int p = 1; p <= 4; ++p) to.convert(BSMT96.FndAtt(f, v, p), kAttachmentPlanes[p - 1]);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void convertFoundationDimensions(const Converter& to) {
    for (int f = 1; f <= static_cast<int>(maxFoundations); ++f) {
        const int type = BSMT96.iFndatn(f, 1);
        if (type < kFirstFoundationType) continue;
        for (int m = 1; m <= 4; ++m) to.convert(BSMT96.rFndatn(f, m), kLength);
        if (type == kWalkout) {
            convertColumns(to, f, kWalkoutColumns);
        } else {
            convertColumns(to, f, kOtherColumns);
        }
        convertColumns(to, f, kCommonColumns);
    }
}

void convertFoundationSurfaces(const Converter& to) {
    for (int f = 1; f <= static_cast<int>(maxFoundations); ++f) {
        const int type = BSMT96.iFndatn(f, 1);
        if (type < kFirstFoundationType || type > kWalkout) continue;
        for (int k = 0; k < static_cast<int>(kDerivedColumns.size()); ++k) {
            to.convert(BSMT96.rFndatn(f, kFirstDerivedColumn + k), kDerivedColumns[k]);
        }
        const int surfaces = countUpTo(static_cast<long long>(BSMT96.surfaceCount(f)) + kExtraSurfaces,
                                       kSurfaceCapacity);
        for (int b = 1; b <= surfaces; ++b) {
            for (int v = 1; v <= 5; ++v) to.convert(BSMT96.surfaceValues(f, v, b), kSurfaceValues[v - 1]);
        }
        convertExposedParts(to, f);
    }
}

}  // namespace ovt::units
