// The constants as the core ships them. Start-up derives the rest (hours per
// month, declinations in radians and their functions, pi and the air values);
// the text index file fills the tables it carries.
#include "core/records/condat.h"

#include "core/records/layer_selection_table.h"
#include "platform/unit_factors.h"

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
        float(ovt::unit_factors::kSquareCentimetresPerSquareInch), 0.155f,  // small area, in2 and cm2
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
    // Attic layer resistances (RSI) of the gable ends and the roof: table A,
    // sheathing and cladding boards (11 rows); table B, gable-end finishes
    // (6 rows); table C, roofing (8 rows). Values of the attic model.
    condat.atticLayerResistances = {
        0.1045f, 0.1221f, 0.1749f, 0.0826f, 0.1105f, 0.1348f, 0.1609f, 0.1567f, 0.1831f, 0.0589f, 0.0787f,
        0.18f,   0.11f,   0.32f,   0.32f,   0.009f,  0.0088f,
        0.078f,  0.11f,   0.058f,  0.026f,  0.165f,  0.15f,   0.009f,  0.2f};
    // Terrain classes of the air-leakage model, open sea to city centre:
    // the usual roughness lengths of the wind profile, m.
    condat.terrainRoughness = {0.0002f, 0.005f, 0.03f, 0.1f, 0.25f, 0.5f, 1.0f, 2.0f};
    // Shielding classes, none to very heavy: the share of the wind pressure
    // left at the walls.
    condat.windShielding = {1.0f, 0.9f, 0.7f, 0.5f, 0.3f};
    // Air changes at 50 Pa of the four air-tightness types (loose, average,
    // present, energy tight). The coefficient rows of the text index file
    // (data/texts/index-records.txt, airTightnessRows) are these rates with
    // the exponent 0.65: a row's C x 50^n x 3600 gives its rate per m3.
    condat.airTightnessACH50 = {10.35f, 4.55f, 3.57f, 1.5f};
    condat.DHWNTY = {6, 11, 3, 11, 6, 2};
    // Default seasonal efficiencies, percent, of heating systems 1..11 (rows)
    // burning electricity, natural gas, oil, propane and wood (columns), as
    // the library defaults give them; 0 where the system does not burn the
    // fuel. Systems 9 and 10 share a row of values. Element (t, f) is the
    // word heatingEfficiency(t, f) reads.
    constexpr int32_t kHeatingEfficiency[11][5] = {
        {100, 78, 71, 80, 70}, {100, 78, 71, 80, 75}, {100, 78, 83, 80, 50}, {100, 80, 85, 82, 50},
        {100, 90, 93, 91, 60}, {100, 0, 87, 0, 75},   {100, 0, 0, 0, 70},    {100, 0, 0, 0, 35},
        {100, 0, 0, 0, 70},    {100, 0, 0, 0, 70},    {100, 0, 0, 0, 0}};
    for (int t = 1; t <= 11; ++t) {
        for (int f = 1; f <= 5; ++f) condat.tables984.v[8 * t + f - 9] = kHeatingEfficiency[t - 1][f - 1];
    }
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
    // Space heating as the house generator sets it up: types per fuel (the
    // items of the heating-system lists: electricity 4, gas, oil and propane
    // 6 once paired choices are folded, wood 10) and the type a choice out
    // of range falls back to (baseboards, a mid-efficiency furnace, a wood
    // stove). A standing pilot of a conventional gas or propane furnace
    // burns 25.3 MJ a day (about 293 W).
    condat.highestHeatingType = {4, 6, 6, 6, 10};
    condat.defaultHeatingType = {1, 4, 4, 4, 1};
    condat.furnacePilot = 25.3f;
    // Flue diameters of fuel-fired furnaces, mm: 6, 5 and 4 in for gas and
    // propane types 1..3; oil 6, 5, 5 in; wood 5, 4 and 8 in; a fuel-fired
    // heat pump vents through 4 in.
    condat.gasFurnaceFlue = {152.4f, 127.0f, 101.6f};
    condat.fuelFlue = {0.0f, 101.6f, 152.4f, 127.0f, 127.0f, 101.6f, 127.0f, 203.2f};
    condat.hotWaterFlue = {0.0f, 76.2f, 76.2f, 0.0f, 0.0f, 76.2f, 76.2f, 76.2f, 0.0f, 25.4f};
    condat.oilHotWaterFlue = 101.6f;   // 4 in
    condat.woodHotWaterFlue = 127.0f;  // 5 in
    condat.SectSlot = {1, 0, 0, 2, 0, 3, 4, 5, 0, 0, 0, 7, 8, 0, 0, 9, 10};
    // Width and height (m) at which window types 1..5 are rated.
    condat.windowRatingSize = {1.22f, 1.22f, 1.22f, 0.60f, 1.55f, 0.92f, 1.55f, 0.92f, 2.085f, 1.83f};
    // Wood lintel depth (m) over an opening wider than each width (mm): the
    // depths of 38 x 140, 38 x 184, 38 x 235 and 38 x 286 members at the
    // spans they carry in a house wall.
    condat.LINDEP = {560.0f, 0.140f, 1400.0f, 0.184f, 1960.0f, 0.235f, 2240.0f, 0.286f};
    // Share of a hot-water heater's losses that are flue and jacket losses,
    // by equipment type (the hot-water model picks the entry by type and fuel).
    condat.DHWLFT = {0.314113f, 0.393257f, 1.0f, 0.588235f, 0.708805f, 0.489625f,
                     0.624103f, 0.494467f, 0.633287f, 0.0f, 0.468284f, 1.0f};
    // Yearly lighting savings of the six efficient-lighting measures, kWh.
    condat.EETAB = {110, 70, 65, 65, 17, 9};
    // Heat-pump curves by coefficient, kinds 1 and 2 side by side. Kind 1
    // has no part-load curve (it uses a degradation coefficient).
    condat.HPPLFC = {0.0f, 0.3842f,
                     0.0f, 0.0f,
                     0.0f, 0.48125f,
                     0.0f, 0.6373f};
    condat.HPCAPC = {0.766836f, 0.834262f,
                     0.027487f, 0.0216797f,
                     0.00028936f, -0.000363451f,
                     -1.4658e-05f, 3.03953e-05f,
                     -5.65296e-07f, 0.0f};
    condat.HPPWRC = {0.846394f, 0.847908f,
                     0.018819f, 0.0177295f,
                     -6.37288e-05f, 0.000157692f,
                     -9.1659e-06f, 3.20513e-07f,
                     -1.99907e-08f, 0.0f};
    // GJ to the unit of a rate block, (fuel, unit kind): electricity in kWh
    // (kind 1) or GJ (kind 2), and no kinds 3 and 4; natural gas in GJ,
    // million BTU, therms or m3; oil and propane in GJ, litres, imperial and
    // US gallons; wood in GJ and three wood units.
    condat.FCCONV = {277.778f, 1.0f, 1.0f, 1.0f, 1.0f,
                     1.0f, 0.947817f, 25.9578f, 39.0625f, 0.0716538f,
                     0.0f, 9.47817f, 5.70991f, 8.59254f, 0.0789846f,
                     0.0f, 26.8392f, 6.85735f, 10.3192f, 0.04167f};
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
