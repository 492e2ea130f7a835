// The constants as the core ships them. Start-up derives the rest (hours per
// month, declinations in radians and their functions, pi and the air values);
// the text index file fills the tables it carries.
#include "core/records/condat.h"

#include "core/codes/layer_selection_table.h"

namespace {

constexpr ovt::CondatRecord shippedCondat() {
    ovt::CondatRecord condat{};
    condat.DAYMON = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 0; m < 12; ++m) condat.DECMON.v[m] = ovt::kShippedDeclinationDegrees[m];
    condat.sectionKind = {0,  0,  0,  0,  0,   // column 1 is not part of the table
                          5,  6,  7,  0,  0,   // class 2
                          8,  9,  0,  0,  0,   // class 3
                          11, 12, 13, 0,  0,   // class 4
                          14, 15, 16, 17, 0};  // class 5
    condat.componentKind = {1, 2, 0, 3, 2, 3, 3, 3, 2, 2, 2, 3, 3, 2, 2, 3, 3};
    condat.CNVFAC = {
        0.3048f,       3.28084f,      // length, ft and m
        0.09290304f,   10.76391f,     // area, ft2 and m2
        0.028316846f,  35.31467f,     // volume, ft3 and m3
        0.1761101f,    5.678263f,     // thermal resistance, R and RSI
        25.4f,         0.03937008f,   // thickness, in and mm
        1055.056f,     0.000947817f,  // energy, BTU and J
        0.2930711f,    3.412141f,     // power, BTU/h and W
        2.8316846f,    0.3531466f,    // gas volume
        4.54609f,      0.2199692f,    // liquid volume, imperial gallon and L
        0.9071847f,    1.102311f,     // mass, short ton and tonne
        0.0002930711f, 3412.141f,     // energy, BTU and kWh
        0.471947f,     2.11888f,      // air flow, cfm and L/s
        0.0253213f,    39.4924f,      // kind 13
        0.272557f,     3.66892f,      // radiation, Btu/(h ft2) and MJ/(m2 day)
        1.60934f,      0.621371f,     // distance, mile and km
        0.555556f,     1.8f,          // temperature difference, F and C
        6.4516f,       0.155f,        // small area, in2 and cm2
        0.00693347f,   144.228f,      // kind 18
    };
    condat.ETRMON = {38.45f, 38.12f, 37.60f, 36.97f, 36.41f, 36.09f,
                     36.02f, 36.29f, 36.79f, 37.42f, 38.02f, 38.26f};
    // Clear-sky beam extinction coefficient of each month, January first.
    condat.EXTINB = {0.142f, 0.144f, 0.156f, 0.180f, 0.196f, 0.205f,
                     0.207f, 0.201f, 0.177f, 0.160f, 0.149f, 0.142f};
    // Azimuth of orientations S, SE, E, NE, N, NW, W, SW: 0, -45, -90, -135,
    // 180, 135, 90, 45 degrees from south.
    condat.SINAZ = {0.0f, -0.707107f, -1.0f, -0.707107f, 0.0f, 0.707107f, 1.0f, 0.707107f};
    condat.COSAZ = {1.0f, 0.707107f, 0.0f, -0.707107f, -1.0f, -0.707107f, 0.0f, 0.707107f};
    condat.doorResistance = {0.37f, 0.39f, 0.29f, 0.98f, 1.14f, 0.85f, 0.98f, 0.0f};
    condat.ventilatorDefaults = {5.0f, 0.0f, 152.4f, 0.0f, 0.7f};
    condat.DHWNTY = {6, 11, 3, 11, 6, 2};
    // The hot-water equipment table of the equipment functions: rows, tank
    // codes (4: the electric tank, 3: the fuel-fired tank, 7: no tank),
    // default factors and energy-factor pairs (k, c) as the rating rules give
    // them, with the pilot and flue data of gas and propane equipment.
    condat.hotWaterTable = {0, 3, 8, 18,
                            4, 4, 7, 7, 7,                   // fuel 1, equipment 2..6
                            3, 3, 7, 7, 7, 3, 3, 3, 3, 3,    // fuels 2 and 4, equipment 2..11
                            3, 7};                           // fuel 3, equipment 2..3
    condat.hotWaterDefaultFactors = {0.8218f, 0.5711f, 0.5302f, 0.5711f};
    condat.hotWaterFactorPairs = {0.3f,   0.0f,         // 0: fuels 5 and 6 (default factors)
                                  0.879f, 0.0003443f,   // 1..5: fuel 1
                                  0.942f, 0.00025f,
                                  0.936f, 0.0f,
                                  1.9f,   0.0f,
                                  1.901f, 0.0f,
                                  0.63f,  0.0007936f,   // 6..15: fuels 2 and 4
                                  0.63f,  0.0007936f,
                                  0.72f,  0.0f,
                                  0.83f,  0.0f,
                                  0.8f,   0.0f,
                                  0.63f,  0.0006173f,
                                  0.63f,  0.0006173f,
                                  0.63f,  0.0005732f,
                                  0.63f,  0.0005732f,
                                  0.86f,  0.0f,
                                  0.568f, 0.0004401f,   // 16, 17: fuel 3
                                  0.4f,   0.0f};
    // Gas and propane equipment 3, 6, 8 and 10 burn a pilot; 2, 3, 6, 7, 8
    // and 10 vent through a flue of 76.2 mm (3 in), 10 through 25.4 mm (1 in).
    condat.hotWaterPilotFlue = {0, 0,   // (pilot, flue) of equipment 1
                                0, 1,   // 2
                                1, 1,   // 3
                                0, 0,   // 4
                                0, 0,   // 5
                                1, 1,   // 6
                                0, 1,   // 7
                                1, 1,   // 8
                                0, 0,   // 9
                                1, 1};  // 10
    condat.hotWaterPilot = 17.7f;
    condat.hotWaterFlue = {0.0f, 76.2f, 76.2f, 0.0f, 0.0f, 76.2f, 76.2f, 76.2f, 0.0f, 25.4f};
    condat.oilHotWaterFlue = 101.6f;   // 4 in
    condat.woodHotWaterFlue = 127.0f;  // 5 in
    condat.SectSlot = {1, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 7, 8, 0, 0, 9, 10};
    // Wood lintel depth (m) over an opening wider than each width (mm): the
    // depths of 38 x 140, 38 x 184, 38 x 235 and 38 x 286 members at the
    // spans they carry in a house wall.
    condat.windowRatingSize = {1.22f, 1.22f, 1.22f, 0.60f, 1.55f, 0.92f, 1.55f, 0.92f, 2.085f, 1.83f};
    condat.LINDEP = {560.0f, 0.140f, 1400.0f, 0.184f, 1960.0f, 0.235f, 2240.0f, 0.286f};
    condat.CPAIR = 1005.0f;
    condat.RHOAIR = 1.177f;
    return condat;
}

constexpr ovt::CondatcRecord shippedCondatc() {
    ovt::CondatcRecord condatc{};
    for (std::size_t i = 0; i < condatc.LAYMAT.count; ++i) {
        condatc.LAYMAT.v[i] = i < ovt::kLayerSelection.size() ? ovt::chars<5>(ovt::kLayerSelection[i].material)
                                                              : ovt::blanks<5>();
    }
    return condatc;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::CondatRecord CONDAT = shippedCondat();
OVT_EXPORT constinit ovt::CondatcRecord CONDATC = shippedCondatc();

}  // extern "C"
