// The layer a digit of a library construction code selects: its material
// code and default thickness, by item 1..85 in six segments (exterior
// finishes, sheathings, continuous insulations, cavity insulations, interior
// finishes, solid structures). Items 86..128 are blank.
//
// This is the core's own library of assemblies, shipped with the program;
// the material codes are those the material table values (material_values.h).
// The material codes live in CONDATC (LAYMAT), the thicknesses stay here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ovt {

struct LayerItem {
    std::string_view material;  // 5-character material code
    float thickness;            // default thickness, mm; 0 = fills the framing depth
};

inline constexpr int32_t kLayerItems = 128;
inline constexpr int32_t kLayerItemsUsed = 85;

// Segment starts: item = start + digit.
inline constexpr std::array<int32_t, 7> kLayerSegmentStarts{0, 7, 19, 31, 60, 69, 85};

inline constexpr std::array<LayerItem, kLayerItemsUsed> kLayerSelection{{
    // Exterior finishes, items 1-7 (4 and 7 have an air space behind them).
    {"MLA41", 19.0f}, {"MLA44", 10.0f}, {"MLA45", 10.0f}, {"MLA22", 101.6f},
    {"MLA2D", 12.7f}, {"MLA2E", 12.7f}, {"MLA2F", 152.4f},
    // Sheathings, items 8-19.
    {"MLA17", 9.5f}, {"MLA17", 11.1f}, {"MLA17", 15.9f}, {"MLA14", 9.5f},
    {"MLA14", 12.7f}, {"MLA14", 15.5f}, {"MLA14", 18.5f}, {"MLA15", 9.5f},
    {"MLA15", 11.1f}, {"MLA11", 9.5f}, {"MLA11", 12.7f}, {"MLA23", 50.8f},
    // Continuous insulations, items 20-31; item 28 stands for "the cavity
    // insulation's material".
    {"MLB32", 50.8f}, {"MLB33", 38.1f}, {"MLB33", 76.2f}, {"MLB34", 19.0f},
    {"MLB34", 38.1f}, {"MLB34", 63.5f}, {"MLB30", 25.4f}, {"MLB35", 19.0f},
    {"SameA", 0.0f},  {"MLB33", 50.8f}, {"MLB34", 25.4f}, {"MLB33", 25.4f},
    // Cavity insulations, items 32-60.
    {"MLB10", 65.0f}, {"MLB13", 89.0f}, {"MLB15", 152.0f}, {"MLB16", 140.0f},
    {"MLB17", 202.0f}, {"MLB22", 148.0f}, {"MLB22", 207.0f}, {"MLB22", 380.0f},
    {"MLB22", 0.0f},  {"MLB23", 0.0f},  {"MLB21", 191.0f}, {"MLB21", 265.0f},
    {"MLB21", 483.0f}, {"MLB21", 0.0f}, {"MLB44", 0.0f},  {"MLB44", 89.0f},
    {"MLB44", 140.0f}, {"MLB44", 177.8f}, {"MLB1E", 280.0f}, {"MLB1F", 72.0f},
    {"MLB1G", 241.0f}, {"MLB26", 0.0f}, {"MLB29", 0.0f},  {"MLB27", 0.0f},
    {"MLB24", 0.0f},  {"MLB28", 0.0f},  {"MLB32", 0.0f},  {"MLB33", 0.0f},
    {"MLB34", 0.0f},
    // Interior finishes, items 61-69; 62 and 63 are the strapping member and
    // the insulation between the straps.
    {"MLA11", 12.7f}, {"MLC15", 19.0f}, {"MLB10", 6.5f}, {"MLA57", 3.0f},
    {"MLA57", 3.0f},  {"MLA56", 19.0f}, {"MLA56", 19.0f}, {"MLA52", 12.7f},
    {"MLA5B", 25.4f},
    // Solid structures, items 70-85.
    {"MLA23", 76.2f}, {"MLA23", 203.2f}, {"MLA23", 304.8f}, {"MLA26", 200.0f},
    {"MLA27", 304.8f}, {"MLA2C", 254.0f}, {"MLA23", 203.2f}, {"MLA23", 139.7f},
    {"MLA23", 159.0f}, {"MLA59", 304.8f}, {"MLA5A", 152.4f}, {"MLA59", 254.0f},
    {"MLA59", 406.4f}, {"MLA2F", 609.6f}, {"MLA5A", 101.6f}, {"MLA22", 101.6f},
}};

}  // namespace ovt
