// Energy-code tables set by the test (every city and column alike, with
// known requirements), the energy-code library in use with 34 cities, and a
// house that meets every requirement; the records the checks and the mode
// switch read or write are put back afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/codes/construction_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"

namespace ovt::testing {

// The requirements of the fixture tables (RSI).
inline constexpr float kAtticRequirement = 2.0f;      // kind 1, ceilings below attics
inline constexpr float kCathedralRequirement = 4.0f;  // kind 2, cathedral ceilings and flat roofs
inline constexpr float kWallRequirement = 3.0f;        // kind 3
inline constexpr float kFloorRequirement = 5.0f;       // kind 6
inline constexpr float kOtherFloorRequirement = 5.5f;  // kind 7
inline constexpr float kCrawlWallRequirement = 2.0f;   // kind 11
inline constexpr float kSlabRequirement = 2.0f;        // ecFnd3 part 1
inline constexpr float kBasementWall1 = 2.0f, kBasementFloor1 = 1.0f;  // ecFnd1
inline constexpr float kBasementWall2 = 2.5f, kBasementFloor2 = 1.5f;  // ecFnd2
inline constexpr float kCityTwoWall = 4.0f, kCityTwoFloor = 3.0f;      // ecAltFnd1

class EnergyCodeTest : public ConstructionCodesTest {
protected:
    EnergyCodeTest();
    ~EnergyCodeTest() override;

    // The library in use: its directory file name and location count.
    static void useLibrary(std::string_view directory, int32_t locations);

    // The fixture's tables, the energy-code library and the compliant house.
    static void reset();

    // Code city 5, gas heating, one attic ceiling (RSI 4), one main wall
    // (RSI 3), one exposed floor (RSI 5), each with a library code, no
    // foundations, leakage 1 cm2 per m2 of envelope.
    static void compliantHouse();
    // Foundation f (1..6) of a type, configuration set and RSI values.
    static void foundation(int32_t f, int32_t type, int32_t set);

    // The alert boxes shown that contain `text`.
    int boxesWith(std::string_view text) const { return shownWith(text); }

private:
    std::unique_ptr<EcodeaRecord> ecodea_ = std::make_unique<EcodeaRecord>(ECODEA);
    std::unique_ptr<EcodecRecord> ecodec_ = std::make_unique<EcodecRecord>(ECODEC);
    std::unique_ptr<CaldatRecord> caldat_ = std::make_unique<CaldatRecord>(CALDAT);
    std::unique_ptr<Bsmt96Record> bsmt96_ = std::make_unique<Bsmt96Record>(BSMT96);
    std::unique_ptr<Bsmt96cRecord> bsmt96c_ = std::make_unique<Bsmt96cRecord>(BSMT96C);
    std::unique_ptr<ParmRecord> parm_ = std::make_unique<ParmRecord>(PARM);
    std::unique_ptr<DirwthRecord> dirwth_ = std::make_unique<DirwthRecord>(DIRWTH);
    std::unique_ptr<DirwthcRecord> dirwthc_ = std::make_unique<DirwthcRecord>(DIRWTHC);
    std::unique_ptr<FilnamRecord> filnam_ = std::make_unique<FilnamRecord>(FILNAM);
    std::unique_ptr<DeviceRecord> device_ = std::make_unique<DeviceRecord>(DEVICE);
};

}  // namespace ovt::testing
