#include "core/quickentry/dimension_defaults.h"

#include <array>

#include "core/records/qem001.h"

namespace ovt::qem {
namespace {

// Height, thickness or width, ratio or overhang of rows 1 to 12, metres.
// The 0.61 m wall thickness of rows 1 to 10 is the model's own built-in
// value (it is the same figure as the 2 ft window width); the library
// defaults replace it with the record's thicknesses.
constexpr std::array<std::array<float, kDimensionQuantities>, 12> kBuiltIn{{
    {0.6f, 0.61f, 1.0f},    // crawl space
    {1.2f, 0.61f, 1.0f},    // shallow basement
    {1.9f, 0.61f, 1.0f},    // full basement and walkout
    {2.46f, 0.61f, 1.0f},   // first storey; slab foundation
    {2.46f, 0.61f, 1.0f},   // second storey
    {2.46f, 0.61f, 1.0f},   // third storey
    {1.3f, 0.61f, 0.75f},   // half storey over one storey
    {1.3f, 0.61f, 0.75f},   // half storey over two storeys
    {1.3f, 0.61f, 0.0f},    // shallow basement: height above grade
    {0.6f, 0.61f, 0.0f},    // full basement: height above grade
    {2.07f, 0.81f, 0.4f},   // door height and width; eave overhang width
    {1.22f, 0.61f, 0.1f},   // window height and width; window heads to eaves
}};

}  // namespace

float builtInDimensionDefault(int32_t k, int32_t i) {
    if (k < 1 || k > kDimensionQuantities || i < 1 || i > int32_t(kBuiltIn.size())) return 0.0f;
    return kBuiltIn[std::size_t(i - 1)][std::size_t(k - 1)];
}

void setBuiltInDimensionDefaults() {
    for (int32_t i = 1; i <= kDimensionRows; ++i) {
        for (int32_t k = 1; k <= kDimensionQuantities; ++k) QEM001.DFLTD01(k, i) = builtInDimensionDefault(k, i);
    }
}

}  // namespace ovt::qem
