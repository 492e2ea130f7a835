// A new house with no components, the shipped texts, scripted message boxes,
// and every record the house data check writes put back afterwards.
#pragma once

#include <memory>
#include <string_view>

#include "core/codes/construction_fixture.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/parm.h"
#include "core/records/roomdat.h"

namespace ovt::testing {

inline constexpr const char* kDoubleGlazedWindow = "200000";

class HouseCheckTest : public ConstructionCodesTest {
protected:
    HouseCheckTest();
    ~HouseCheckTest() override;

    // A house of one ceiling (100 m2, RSI 5) and one main wall (120 m2,
    // RSI 3) of the given volume, with no ventilation system, at weather
    // location 1, and every foundation parameter set with all its parts.
    static void ceilingAndWallHouse(float volume);
    // Entry j of component type t: area and RSI, the code "0000000000".
    static void entry(int32_t t, int32_t j, float area, float rsi);
    // Window j of group g, a double-glazed library window: address, count,
    // width, height (area count x w x h).
    static void window(int32_t g, int32_t j, std::string_view address, int32_t count, float width, float height);
    // Door j: address, width, height.
    static void door(int32_t j, std::string_view address, float width, float height, float rsi);
    // Foundation f of kind `kind` whose wall is entry `wall` of type 10.
    static void foundation(int32_t f, int32_t kind, int32_t wall, int32_t set);

private:
    std::unique_ptr<CaldatRecord> caldat_ = std::make_unique<CaldatRecord>(CALDAT);
    std::unique_ptr<Bsmt96Record> bsmt96_ = std::make_unique<Bsmt96Record>(BSMT96);
    std::unique_ptr<RoomdatRecord> roomdat_ = std::make_unique<RoomdatRecord>(ROOMDAT);
    std::unique_ptr<ParmRecord> parm_ = std::make_unique<ParmRecord>(PARM);
    std::unique_ptr<DeviceRecord> device_ = std::make_unique<DeviceRecord>(DEVICE);
    std::unique_ptr<CtlchrRecord> ctlchr_ = std::make_unique<CtlchrRecord>(CTLCHR);
    float rsiMin_ = ECODEA.RSIMIN;
};

}  // namespace ovt::testing
