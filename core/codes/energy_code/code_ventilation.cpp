/*
 * Chooses the ventilation of the design and reference houses and writes it into the shared records
 * RAWDAT and HRVDAT. The two choosing functions only read; the two ventilating functions overwrite
 * the house's fields in place. An OwnVentilation therefore has to be constructed before the code's
 * fans are set, and putBack called after the calculation.
 */
#include "core/codes/energy_code/code_ventilation.h"

#include "core/records/energy_code.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"

namespace ovt::energy_code {

namespace {

enum VentilationType : int16_t { kNoCentralVentilation = 1, kHeatRecoveryVentilator = 2, kFansWithoutRecovery = 3 };
constexpr int16_t kRunsAllTheTime = 1;   // GenDes(42): the share GenDat(257) of the time
constexpr float kWholeTime = 100.0f;     // percent
constexpr int16_t kNoSupplementaryFans = 1;  // GenDes(91)
// The code's heat-recovery ventilator: its efficiency (percent) at its two
// rating temperatures (°C).
constexpr float kFirstPoint = 0.0f, kFirstEfficiency = 65.0f;
constexpr float kSecondPoint = -25.0f, kSecondEfficiency = 55.0f;

R4& runningShare() { return RAWDAT.GenDat(257); }

}  // namespace

Ventilation designVentilation() {
    const int16_t type = RAWDAT.VNTTYP;
    if (type == kHeatRecoveryVentilator) return Ventilation::kOwnHeatRecovery;
    return type > kNoCentralVentilation ? Ventilation::kOwnCentralFans : Ventilation::kCodeFans;
}

// The range test comes first because it guards the table index: column 5 or city 0 never reaches
// ecHRV and gets the code's fans.
Ventilation referenceVentilation(int32_t LocCol, int32_t iWth) {
    const bool inTable = LocCol >= 1 && LocCol <= 4 && iWth >= 1 && iWth <= kCodeCities;
    return inTable && ECODEA.ecHRV(std::size_t(LocCol), std::size_t(iWth)) ? Ventilation::kCodeHeatRecovery
                                                                           : Ventilation::kCodeFans;
}

void ventilateByCodeFans() {
    RawdatRecord& r = RAWDAT;
    HrvdatRecord& h = HRVDAT;
    r.VNTTYP = kFansWithoutRecovery;
    r.GenDes(42) = kRunsAllTheTime;
    runningShare() = kWholeTime;
    h.HRVPW1 = kDefaultVentilatorPower;
    h.HRVPW2 = kDefaultVentilatorPower;
    h.HRVPRE = 0.0f;
    h.HRVCLE = 0.0f;
}

void ventilateReferenceHouse(Ventilation ventilation) {
    ventilateByCodeFans();
    RAWDAT.GenDes(91) = kNoSupplementaryFans;
    HRVDAT.HRVSUP2 = 0.0f;
    HRVDAT.HRVSUPP = 0.0f;
    if (ventilation != Ventilation::kCodeHeatRecovery) return;
    HRVDAT.HRVT1 = kFirstPoint;
    HRVDAT.HRVEF1 = kFirstEfficiency;
    HRVDAT.HRVT2 = kSecondPoint;
    HRVDAT.HRVEF2 = kSecondEfficiency;
    // Replaces the fan type that ventilateByCodeFans set above; its running time and fan powers
    // stay in force for the heat-recovery ventilator.
    RAWDAT.VNTTYP = kHeatRecoveryVentilator;
}

OwnVentilation::OwnVentilation()
    : type_(RAWDAT.VNTTYP), schedule_(RAWDAT.GenDes(42)), share_(runningShare()), power1_(HRVDAT.HRVPW1),
      power2_(HRVDAT.HRVPW2), preheater_(HRVDAT.HRVPRE), coolingRecovery_(HRVDAT.HRVCLE) {}

// Restores the seven fields ventilateByCodeFans writes, so a field added there must be added here
// too. The supplementary-fan and rating-point fields that ventilateReferenceHouse changes are not
// covered.
void OwnVentilation::putBack() const {
    RAWDAT.VNTTYP = type_;
    RAWDAT.GenDes(42) = schedule_;
    runningShare() = share_;
    HRVDAT.HRVPW1 = power1_;
    HRVDAT.HRVPW2 = power2_;
    HRVDAT.HRVPRE = preheater_;
    HRVDAT.HRVCLE = coolingRecovery_;
}

}  // namespace ovt::energy_code
