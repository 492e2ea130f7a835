// Switches for special simulations that advisors write into the project
// lines of the quick-entry model: no temperature control ("NoTC"), a
// gas-assisted heat pump read from the line ("Kool"), a forced wood heater
// type ("Wood="), a dual-energy system ("BI-ENERGY") and a standard
// photovoltaic array ("PV").
#include <algorithm>
#include <array>
#include <string_view>

#include "core/records/heatpm.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/runs/house_check/house_check_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::house_check {
namespace {

constexpr int32_t kKoolUnreadable = 2004;

// The dual-energy system switches to its furnace below this outdoor
// temperature when the line gives none, °C.
constexpr float kBiEnergyDefaultSwitch = -12.0f;
// Its monthly hot-water value on the heat pump's side.
constexpr float kBiEnergyMonthly = 8.3f;

// The standard array: slope, azimuth, area, two losses and two efficiencies.
constexpr std::array<float, 7> kStandardArray{45.0f, 0.0f, 10.0f, 0.0f, 5.0f, 95.0f, 100.0f};

// "Kool": the furnace fan kind, then the heat pump's capacity and COP, its
// cut-off temperature, the gas-assisted unit's capacity, output ratio and
// electric input, the furnace fan power, the standby power and a last real
// that no field of the house takes. The heating system becomes a
// gas-assisted heat pump with a fuel-fired backup and a cut-off temperature.
int32_t applyKool(std::string_view line) {
    HeatpmRecord& h = HEATPM;
    float unused = 0.0f;
    const int32_t read = format::read(line, "(4X,I2,F5.1,F5.2,2F5.1,F5.2,F5.1,2F5.0,F6.1)",
                                      {h.FURFANY, h.HPcap, h.Cop, h.TCUTOF, h.GACAP, h.GACOP, h.GAELEC, h.QFFAN,
                                       h.HPSTBY, unused});
    if (read != format::kOk) {
        COREMB(composeLine("(a,a,i6)", {"Kool inputs problem, check", " the inputs and try again, Err =",
                                        kKoolUnreadable}));
        return kKoolUnreadable;
    }
    RAWCHR.HTPUMP.assign("Y");
    RAWDAT.HTGTYP() = 2;
    RAWDAT.FUREFF() = 100.0f * std::min(h.GACOP.get(), 1.0f);
    for (const std::size_t k : {85, 71, 104, 92}) RAWDAT.GenDes(k) = 1;
    RAWDAT.GenDes(323) = 6;
    RAWDAT.HTGCAP = h.GACAP.get();
    h.QHPFAN = h.QFFAN.get();
    RAWDAT.GenDat(80) = h.Cop.get();
    h.BKTYPE = 2;
    h.Cuttyp = 2;
    h.HPSRC = 0;
    h.HPKIND = 2;
    RAWCHR.HTGMAN().assign("KoolMan");
    RAWCHR.HTGMOD().assign("KoolMod");
    return 0;
}

void applyWood(std::string_view line) {
    int32_t kind = 0;
    if (format::read(line, "(5x,i1)", {kind}) != format::kOk) return;
    if (kind < 1 || kind > 4) kind = 3;
    for (std::size_t k = 157; k <= 161; ++k) RAWDAT.GenDes(k) = static_cast<int16_t>(kind);
    COREMB(composeLine("(a,i2)", {"Force Wood Type =", kind}));
}

// A dual-energy system: a heat pump of COP 1 that hands over to an electric
// backup below the switching temperature the line gives.
void applyBiEnergy(std::string_view line) {
    HeatpmRecord& h = HEATPM;
    RAWDAT.GenDes(163) = 1;
    RAWCHR.HTPUMP.assign("Y");
    RAWCHR.HTGMAN().assign("NOT a Water source HP");
    RAWCHR.HTGMOD().assign("Simulated as BI-ENERGY system");
    h.BKTYPE = 1;
    h.Cuttyp = 2;
    h.Cop = 1.0f;
    float temperature = 0.0f;
    if (format::read(line, "(9x,f10.0)", {temperature}) != format::kOk) temperature = kBiEnergyDefaultSwitch;
    RAWDAT.GenDat(143) = temperature;
    h.TCUTOF = temperature;
    RAWDAT.GenDes(59) = 2;
    for (std::size_t k = 26; k <= 37; ++k) RAWDAT.GenDat(k) = kBiEnergyMonthly;
}

void applyStandardArray() {
    RETSCR.PVCNT = 1;
    for (std::size_t k = 1; k <= kStandardArray.size(); ++k) RETSCR.PVVAL(k) = kStandardArray[k - 1];
    RETSCR.PVMOD.assign("User-defined description of PV model");
    RETSCR.PVMAN.assign("description of PV manufacturer");
}

}  // namespace

int32_t applyProjectLineSwitches() {
    if (QEM002.QemInfo(4).view().starts_with("NoTC")) RAWDAT.GenDes(42) = 1;
    const std::string_view line5 = QEM005.QemInfo5.view();
    if (line5.starts_with("Kool")) {
        if (const int32_t status = applyKool(line5); status != 0) return status;
    }
    if (line5.starts_with("Wood=")) applyWood(line5);
    if (line5.starts_with("BI-ENERGY")) applyBiEnergy(line5);
    if (QEM005.QemInfo6.view().starts_with("PV")) applyStandardArray();
    return 0;
}

}  // namespace ovt::house_check
