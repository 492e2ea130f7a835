// Window tables set by the test, and the records the window routines read
// and write put back afterwards.
#pragma once

#include <memory>
#include <string_view>

#include "construction_fixture.h"
#include "core/codes/window_values.h"
#include "core/records/caldat.h"
#include "core/records/parm.h"

namespace ovt::testing {

class WindowTest : public ConstructionCodesTest {
public:

    // Tables in which every index shows in the value: centre U 1 + 0.1 G +
    // 0.01 A + 0.001 v (+ 0.5 horizontal); edge U = centre U + 0.1 S; frame U
    // column + 0.1 F + 0.01 T; frame width 50 mm (column 1) or 60 mm; units
    // 20 mm thick; glass SHGC 0.5 + 0.01 G + 0.001 A.
    static void setTables();
    static float centreU(int32_t v, int32_t G, int32_t A);
    static float frameU(int32_t column, int32_t F, int32_t T);

protected:
    WindowTest();
    ~WindowTest() override;

    // User window i with its values and type.
    static void userWindow(int32_t i, std::string_view code, float centre, float edge, float frame, float frameWidth,
                           float shgc, int16_t type);

private:
    std::unique_ptr<ParmRecord> parm_ = std::make_unique<ParmRecord>(PARM);
    std::unique_ptr<CaldatRecord> caldat_ = std::make_unique<CaldatRecord>(CALDAT);
    std::unique_ptr<CaldatcRecord> caldatc_ = std::make_unique<CaldatcRecord>(CALDATC);
};

// Fractions of a 1000 x 1000 mm one-sash window with 50 mm frames.
inline constexpr AreaFractions kSquareMetre{0.19f, 0.597529f, 0.212471f};

}  // namespace ovt::testing
