// The natural gas, oil and propane heating types of the Mechanicals page
// (QemOpt(11) beside QemOpt(10) 2, 3 and 4) and the equipment each is
// built as: its name in the page's list, the name the house report gives
// the equipment built (the page's name, or what it leads with), the
// efficiency the page shows with it and the house is built at, the pilot
// of the continuous-pilot types, the flue diameter (0: none). Each gas,
// oil and propane type comes as a pair of one equipment type, its furnace
// then its boiler; gas and propane fireplaces and space heaters are built
// as the direct-vent furnace or boiler, oil's space heater as its
// combination system. The fuel-fired heat pumps (gas and propane 11 and 12)
// have a COP where the others have an efficiency: they give none here.
#pragma once

#include <string>
#include <vector>

namespace ovt::testing {

struct HeatingEntry {
    int fuel, entry;
    const char* name;      // in the page's list, English
    const char* reported;  // in the house report's heating line
    float efficiency;      // percent; 0 for a fuel-fired heat pump
    bool pilot;
    float flue;  // mm
};

inline std::vector<HeatingEntry> firedHeatingEntries() {
    struct Pair {
        const char *furnace, *boiler;
        float efficiency, propaneEfficiency;
        bool pilot;
        float flue;
    };
    const Pair gas[] = {
        {"Furnace, continuous pilot", "Boiler, continuous pilot", 78, 80, true, 152.4f},
        {"Furnace, spark ignition", "Boiler, spark ignition", 78, 80, false, 127.0f},
        {"Furnace, induced-draft fan", "Boiler, induced-draft fan", 78, 80, false, 101.6f},
        {"Direct-vent furnace", "Direct-vent boiler", 80, 82, false, 0},
        {"Condensing furnace", "Condensing boiler", 90, 91, false, 0},
    };
    const Pair oil[] = {
        {"Conventional furnace, 152 mm flue", "Conventional boiler, 152 mm flue", 71, 0, false, 152.4f},
        {"Conventional furnace, 127 mm flue", "Conventional boiler, 127 mm flue", 71, 0, false, 127.0f},
        {"Flame-retention furnace (mid-efficiency)", "Flame-retention boiler (mid-efficiency)", 83, 0, false, 127.0f},
        {"Sealed mid-efficiency furnace", "Sealed mid-efficiency boiler", 85, 0, false, 0},
        {"Condensing furnace", "Condensing boiler", 93, 0, false, 0},
    };
    std::vector<HeatingEntry> entries;
    for (const int fuel : {2, 4}) {
        const bool propane = fuel == 4;
        int entry = 0;
        for (const Pair& p : gas) {
            const float efficiency = propane ? p.propaneEfficiency : p.efficiency;
            entries.push_back({fuel, ++entry, p.furnace, p.furnace, efficiency, p.pilot, p.flue});
            entries.push_back({fuel, ++entry, p.boiler, p.boiler, efficiency, p.pilot, p.flue});
        }
        entries.push_back({fuel, 11, "Air-source heat pump combined, forced air", "Air-source heat pump combined", 0,
                           false, 0});
        entries.push_back({fuel, 12, "Air-source heat pump combined, hydronic", "Air-source heat pump combined", 0,
                           false, 0});
        const float directVent = propane ? 82.0f : 80.0f;
        entries.push_back({fuel, 13, "Direct-vent furnace (fireplace)", "Direct-vent furnace", directVent, false, 0});
        entries.push_back({fuel, 14, "Direct-vent boiler (fireplace)", "Direct-vent boiler", directVent, false, 0});
        entries.push_back(
            {fuel, 15, "Direct-vent furnace (space heater)", "Direct-vent furnace", directVent, false, 0});
        entries.push_back({fuel, 16, "Direct-vent boiler (space heater)", "Direct-vent boiler", directVent, false, 0});
    }
    int entry = 0;
    for (const Pair& p : oil) {
        entries.push_back({3, ++entry, p.furnace, p.furnace, p.efficiency, false, p.flue});
        entries.push_back({3, ++entry, p.boiler, p.boiler, p.efficiency, false, p.flue});
    }
    entries.push_back({3, 11, "Combination system", "Combination system", 87, false, 0});
    entries.push_back({3, 12, "Combination system (space heater)", "Combination system", 87, false, 0});
    return entries;
}

}  // namespace ovt::testing
