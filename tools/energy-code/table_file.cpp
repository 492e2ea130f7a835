#include "tools/energy-code/table_file.h"

#include <cstring>
#include <memory>

#include "core/records/energy_code.h"

namespace ovt::energy_code_tool {

namespace {

// Component kinds of the requirement table that a routine reads; the others
// (4, 5, 10, 12, 13) stay zero. The compliance check makes a ceiling of
// trusses or an attic-roof code kind 1 and every other ceiling (cathedral,
// flat roof) kind 2.
enum Kind { kAtticCeiling = 1, kCathedralCeiling = 2, kMainWall = 3, kExposedFloor = 6,
            kExposedFloorOther = 7, kWindow = 8, kWindowSpecial = 9, kCrawlWall = 11 };
constexpr int kColumns = 4;
constexpr int kFuelCases = 6;
constexpr int kFuels = 7;  // fuel index 1..5 and the fallback 7 (6 unused)
constexpr int kRegions = 12;
constexpr int kEfficiencyColumns = 8;
enum Part { kWalls = 1, kFloor = 2 };

// Windows hold a rating T, not a U: the reference house takes
// U = 1.45 - T/22 for kind 8 and U = 2.05 - (T + 10)/22 for kind 9.
float windowRating(float u) { return 22.0f * (1.45f - u); }
float specialWindowRating(float u) { return 22.0f * (2.05f - u) - 10.0f; }

bool radiantFloor(int iFloor) { return iFloor <= 2; }

struct Tables {
    EcodeaRecord a{};
    EcodecRecord c{};
};

void fillRequirements(const TableSources& s, Tables& t) {
    auto zone = [&](const char* name, int city) {
        return s.requirements.at(name)[std::size_t(s.cityZone[std::size_t(city - 1)])];
    };
    for (int city = 1; city <= kCities; ++city) {
        const float windowU = zone("window_maximum_u", city);
        for (int col = 1; col <= kColumns; ++col) {
            t.a.ecRSI(col, kAtticCeiling, city) = zone("attic_ceiling", city);
            t.a.ecRSI(col, kCathedralCeiling, city) = zone("cathedral_ceiling", city);
            t.a.ecRSI(col, kMainWall, city) = zone("wall", city);
            t.a.ecRSI(col, kExposedFloor, city) = zone("floor_over_unheated_space", city);
            t.a.ecRSI(col, kExposedFloorOther, city) = zone("floor_over_unheated_space", city);
            t.a.ecRSI(col, kWindow, city) = windowRating(windowU);
            t.a.ecRSI(col, kWindowSpecial, city) = specialWindowRating(windowU);
            t.a.ecRSI(col, kCrawlWall, city) = zone("foundation_wall", city);
        }
        // No fuel dimension: every fuel case uses column 1, every column
        // permits the basement and slab rules, every fuel is covered with
        // weight 1, and the reference house has no heat-recovery ventilator.
        for (int fuelCase = 1; fuelCase <= kFuelCases; ++fuelCase) t.a.ecFuelCol(fuelCase, city) = 1;
        for (int col = 1; col <= kColumns; ++col) {
            t.a.ecFuelCol(col + 7, city) = 1;
            t.a.ecFuelCol(col + 15, city) = 1;
            t.a.ecHRV(col, city) = 0;
        }
        for (int row = 1; row <= kFuelCases; ++row) t.a.ecFuelOK(row, city) = 1.0f;

        for (int iFloor = 1; iFloor <= 4; ++iFloor) {
            for (int fuel = 1; fuel <= kFuels; ++fuel) {
                for (int inPlace = 1; inPlace <= 2; ++inPlace) {
                    const float wall = zone("foundation_wall", city);
                    const float basementFloor = radiantFloor(iFloor)
                                                    ? zone("heated_floor", city)
                                                    : zone("unheated_floor_below_frost_line", city);
                    const float slab = radiantFloor(iFloor) ? zone("heated_floor", city)
                                                            : zone("unheated_floor_above_frost_line", city);
                    for (auto* table : {&t.a.ecFnd1, &t.a.ecFnd2}) {
                        (*table)(city, iFloor, fuel, inPlace, kWalls) = wall;
                        (*table)(city, iFloor, fuel, inPlace, kFloor) = basementFloor;
                    }
                    t.a.ecFnd3(city, iFloor, fuel, inPlace, kWalls) = slab;
                    t.a.ecFnd3(city, iFloor, fuel, inPlace, kFloor) = wall;
                    for (int nameCase = 1; nameCase <= 3; ++nameCase) {
                        t.c.ecFndName(city, iFloor, fuel, inPlace, nameCase)
                            .assign(s.foundationSet[std::size_t(nameCase - 1)][radiantFloor(iFloor) ? 0 : 1]);
                    }
                }
            }
        }
    }
    // City 2's alternative basement rule: city 2's own values and sets.
    for (int iFloor = 1; iFloor <= 4; ++iFloor) {
        for (int fuel = 1; fuel <= kFuels; ++fuel) {
            for (int inPlace = 1; inPlace <= 2; ++inPlace) {
                for (int part = kWalls; part <= kFloor; ++part) {
                    t.a.ecAltFnd1(iFloor, fuel, inPlace, part) = t.a.ecFnd1(2, iFloor, fuel, inPlace, part);
                    t.a.ecAltFnd2(iFloor, fuel, inPlace, part) = t.a.ecFnd2(2, iFloor, fuel, inPlace, part);
                    t.c.ecAltName(iFloor, fuel, inPlace, part) = t.c.ecFndName(2, iFloor, fuel, inPlace, part);
                }
            }
        }
    }
}

// Every region's column pair holds the same values: the furnaces' (and
// the values of the slots without kinds) in its odd column, the boilers'
// in the even one after it, which the reference house reads for a boiler.
void fillEfficiencies(const TableSources& s, Tables& t) {
    for (int region = 1; region <= kRegions; ++region) t.a.ecRegion(region) = 0;
    for (int col = 1; col <= kEfficiencyColumns; ++col) {
        const auto& kind = s.efficiency[std::size_t(col % 2 == 0 ? 1 : 0)];
        for (int type = 1; type <= 6; ++type) {
            for (int slot = 1; slot <= 5; ++slot) {
                t.a.ecEff(col, type, slot) = kind[std::size_t(slot - 1)][std::size_t(type - 1)];
            }
        }
    }
}

// The tables read by no routine: zero values and blank names.
void blankUnreadNames(Tables& t) {
    for (auto& name : t.c.ecTabAName.v) name.blank();
    for (auto& name : t.c.ecTabBName.v) name.blank();
}

class Writer {
public:
    template <typename... Tables>
    void put(const Tables&... tables) { (putOne(tables), ...); }
    std::vector<std::byte> bytes;

private:
    template <typename Table>
    void putOne(const Table& table) {
        const auto* first = reinterpret_cast<const std::byte*>(table.v);
        bytes.insert(bytes.end(), first, first + sizeof table.v);
    }
};

}  // namespace

std::vector<std::byte> tableFile(const TableSources& sources) {
    auto t = std::make_unique<Tables>();
    for (auto& name : t->c.ecFndName.v) name.blank();
    for (auto& name : t->c.ecAltName.v) name.blank();
    blankUnreadNames(*t);
    fillRequirements(sources, *t);
    fillEfficiencies(sources, *t);

    Writer w;
    w.put(t->a.ecRSI);
    w.put(t->a.ecFuelCol);
    w.put(t->a.ecHRV);
    w.put(t->a.ecFuelOK);
    w.put(t->a.ecRegion);
    w.put(t->a.ecEff);
    w.put(t->a.ecFnd1, t->a.ecFnd2, t->a.ecFnd3);
    w.put(t->c.ecFndName);
    w.put(t->a.ecAltFnd1, t->a.ecAltFnd2, t->c.ecAltName);
    w.put(t->a.ecTabA1, t->a.ecTabA2);
    w.put(t->c.ecTabAName);
    w.put(t->a.ecTabB1, t->a.ecTabB2, t->c.ecTabBName);
    return w.bytes;
}

}  // namespace ovt::energy_code_tool
