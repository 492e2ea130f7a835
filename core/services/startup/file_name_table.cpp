// The active core file names CURFIL that start-up derives from the
// default names OVTFIL.
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/text_helpers.h"

namespace ovt {
namespace {

constexpr std::string_view kCurrentWeatherDirectory = "WTH910.Dir";
constexpr std::string_view kEnergyCodeWeatherDirectory = "WTHECOD.DIR";

}  // namespace

// Passes the weather name through two rules in turn, the library switch and then the energy-code
// rule, so the second has the last word. A replacement is written to OVTFIL(2) as well, so that
// default and active name agree.
void fillFileNameTable(int32_t applicationType) {
    FilnamRecord& f = FILNAM;
    f.CURFIL(1) = f.OVTFIL(1);
    f.CURFIL(2) = f.OVTFIL(2);
    UPCASE(f.CURFIL(2));
    // An older weather library (WTH720, WTH860, ...) gives way to the current one.
    const std::string_view weather = f.CURFIL(2).view();
    // WTH860.DIR has 860 in the three places after WTH, so it becomes WTH910.Dir; a name that does
    // not start with WTH is kept.
    if (weather.substr(0, 3) == "WTH" && weather.substr(3, 3) != "910") {
        ROUTSTR("switch from OVTFIL(2) =" + std::string(f.OVTFIL(2).view()));
        f.OVTFIL(2).assign(kCurrentWeatherDirectory);
        f.CURFIL(2) = f.OVTFIL(2);
    }
    if (applicationType == kEnergyCodeApplication) {
        // Compared through an upper-case copy, because the switch above may have left a mixed-case
        // name.
        Chars<32> upper = f.CURFIL(2);
        UPCASE(upper);
        if (trimmed(upper.view()) != kEnergyCodeWeatherDirectory) {
            ROUTSTR(composeLine("(4a)", {" Warning:Energy Code Application has ",
                                         "requested an illegal weather file=", f.CURFIL(2),
                                         "  -Fixed:WthECod.dir"}));
            f.CURFIL(2).assign(kEnergyCodeWeatherDirectory);
            f.OVTFIL(2) = f.CURFIL(2);
        }
    }
    f.CURFIL(3) = f.OVTFIL(3);
    f.CURFIL(4) = f.OVTFIL(4);
}

}  // namespace ovt
