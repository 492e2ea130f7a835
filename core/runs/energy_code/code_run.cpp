// The energy-code run: the design house against the reference house the
// code prescribes for its code city and fuel, both calculated under the
// code's standard conditions; the result is their weighted annual heating
// energies and the difference, design less reference.
//
// The design house is kept in memory while the records hold the reference
// house, and put back before its own calculation; no file is written.
#include "core/runs/energy_code/code_run.h"

#include <optional>
#include <string>

#include "core/calc/air/duct_locations.h"
#include "core/calc/air/required_flow.h"
#include "core/calc/calzer.h"
#include "core/codes/energy_code/code_ventilation.h"
#include "core/codes/energy_code/location_column.h"
#include "core/house/house_snapshot.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/heating_entries.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/energy_code/calculation_pass.h"
#include "core/runs/energy_code/code_reference_house.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/rating_reference_house.h"
#include "core/runs/report/energy_code_report.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt::energy_code {

namespace {

constexpr int32_t kRun = 1;
constexpr int32_t kRunAndReport = 4;
constexpr int32_t kEnergyCodeReport = 9;  // RPTTYP
constexpr int32_t kReferenceRunMessage = 2087;
constexpr int32_t kFlowFactor = 24;       // CNVFAC: L/s to the imperial flow unit
constexpr int32_t kKilowattFactor = 21;   // CNVFAC
constexpr int32_t kWeightRows = 6;
constexpr float kLeastWeight = 0.001f;
constexpr float kNoHeatPump = 0.00001f;   // kW
constexpr float kFiveTwelfths = 0.416667f;
constexpr float kLitresPerSecondToCubicMetresPerHour = 3.6f;
constexpr float kNoRoofAbsorptance = 0.0002f;
constexpr std::string_view kDebugReference = "KOLMARDB  ";

void reportOnAuxiliaryUnit() { ECDRPT(DEVICE.AUXUN()); }

PathField& codeHouseName() {
    FILNAM.ECFILE() = FILNAM.LSTHSE;
    return FILNAM.ECFILE();
}

const PassRoutines kCodePass{
    .prepare = SETECD,
    .report = reportOnAuxiliaryUnit,
    .reportName = codeHouseName,
    .reportType = kEnergyCodeReport,
    .refused = codeReferenceRefused,
};

int32_t codeCheck() {
    int32_t op = 1, status = 0;
    ECHECK(op, status);
    return status;
}

int32_t houseCheckAlone() { return 0; }

}  // namespace

float FuelWeights::weight(int32_t row) const {
    if (row < 1 || row > kWeightRows || iWth < 1 || iWth > kCodeCities) return 1.0f;
    const float w = ECODEA.ecFuelOK(std::size_t(row), std::size_t(iWth));
    return w < kLeastWeight ? 1.0f : w;
}

float FuelWeights::heatingEnergy() const {
    // A pass leaves the results in the house's units: million BTU in an
    // imperial or US house.
    const float megajoules = RAWCHR.IUNITS(1) == 'M' ? 1.0f : CONDAT.CNVFAC(kBtuToJoules).get();
    if (HEATPM.HPcap <= kNoHeatPump) return SUMMR1.SPCPRI() * weight(RAWDAT.SpcFuel()) * megajoules;
    return (SUMMR1.SPCHP() * weight(heatPumpRow) + SUMMR1.SPCBAK() * weight(HEATPM.BKTYPE)) * megajoules;
}

FuelWeights fuelWeights() {
    FuelWeights w;
    w.iWth = std::max<int32_t>(RAWDAT.WTHRF, 1);
    const int32_t fuel = correctedFuel();
    int32_t fuelCase = fuel;
    if (isFuelFiredHeatPump(fuel, RAWDAT.GenDes(323))) {
        fuelCase = kHeatPumpFuelCase;
    } else if (RAWCHR.HTPUMP(1) == 'Y') {
        fuelCase = HEATPM.HPSRC > 0 ? kHeatPumpFuelCase + 1 : kHeatPumpFuelCase;
    }
    if (w.iWth <= kCodeCities) w.heatPumpRow = ECODEA.ecFuelCol(std::size_t(fuelCase), std::size_t(w.iWth));
    return w;
}

void standardVentilation(bool imperial, float requiredFlow) {
    RawdatRecord& r = RAWDAT;
    r.ABSVL2() = kNoRoofAbsorptance;
    r.ABSOP2() = 1;
    r.ATCSW() = 1;
    for (std::size_t j = 1; j <= maxEntries; ++j) r.RoofSlp(j) = kFiveTwelfths;
    CALDAT.F326FL = requiredFlow;
    CALDAT.F326AC = CALDAT.VolHse > 0.0f ? requiredFlow * kLitresPerSecondToCubicMetresPerHour / CALDAT.VolHse : 0.0f;
    const float flow = 0.5f * CALDAT.F326FL * (imperial ? CONDAT.CNVFAC(kFlowFactor).get() : 1.0f);
    HRVDAT.HRVSUP = flow;
    HRVDAT.HRVEXH = flow;
    r.VNTACH = 0.5f * CALDAT.F326AC;
    HRVDAT.HRVACS = r.VNTACH;
    HRVDAT.HRVACE = r.VNTACH;
    HRVDAT.HRVF326 = 0;
    if (designVentilation() == Ventilation::kCodeFans) ventilateByCodeFans();
}

namespace {

// One run's state, from the design house kept to the energies found.
class CodeRun {
public:
    explicit CodeRun(int32_t op) : op_(op), imperial_(RAWCHR.IUNITS(1) != 'M') {}

    int32_t run() {
        clearPublishedResults();
        if (RAWDAT.ABSOP2() < 1) {
            RAWDAT.ABSVL2() = kNoRoofAbsorptance;
            RAWDAT.ABSOP2() = 1;
        }
        DEVICE.CALDON = 1;
        DEVICE.HSEOPN = 1;
        design_.emplace();
        ROUTSTR(composeLine("(a,i3)", {" Design house kept ", op_}));
        const bool go = houseCheckedForTheCode();
        designCapacity_ = RAWDAT.SHCAP();
        if (go && referenceCalculated()) designCalculated();
        DEVICE.IODFLT(10) = 1;
        putBackDesignAfterStop(design_, op_, designCapacity_);
        host_.restore();
        publishResults();
        return status_;
    }

private:
    // A run publishes only its own results: a run that stops early leaves
    // none.
    static void clearPublishedResults() {
        ECODEA.EnergyDesign = 0.0f;
        ECODEA.EnergyReference = 0.0f;
        RAWDAT.GenDat(57) = 0.0f;
    }

    void publishResults() const {
        RAWDAT.GenDat(57) = difference_;
        ECODEA.EnergyDesign = design_energy_;
        ECODEA.EnergyReference = reference_energy_;
        if (status_ == 0) RAWDAT.resultsFlag() = 1;
        routeAndMaybeShow(composeLine("(a,2f9.1,a,2i4)", {" DEBUG --> EnergyDesign, EnergyReference ",
                                                           design_energy_, reference_energy_, "  ECHAND Iop =", op_,
                                                           status_}));
    }

    // The house check, then with the code's ventilation the house check and
    // the energy-code check; the design house kept as the first check left it.
    // The code's ventilation is the house's required flow, which a house
    // that holds no room counts gives by what it does hold (its Ventilation
    // Targets, else the least counts): a central ventilator without a flow
    // would stop the run.
    bool houseCheckedForTheCode() {
        RAWDAT.NDHW() = 0;
        HRVDAT.DCTLOC(1) = HRVDAT.DCTLOC(2) = ducts::locationOfFoundation(CALDAT.BSMTFL != 0);
        RAWDAT.ABSVL2() = kNoRoofAbsorptance;
        RAWDAT.ABSOP2() = 1;
        int32_t status = checkHouseInMetric(houseCheckAlone);
        if (status != 0) {
            ROUTSTR(composeLine("(a,i5)", {" EcodeTmp Failed HseChk ", status}));
            return false;
        }
        design_.emplace();
        required_ = air::requiredFlowOfHouse();
        standardVentilation(imperial_, required_.litresPerSecond);
        weights_ = fuelWeights();
        status = checkHouseInMetric(codeCheck);
        ROUTSTR(composeLine("(a,i5)", {status == 0 ? " Done ECheck " : " Failed ECheck ", status}));
        return status == 0;
    }

    void caseLine(std::string_view label, float energy) const {
        const float kilowatts = imperial_ ? CONDAT.CNVFAC(kKilowattFactor).get() : 1.0f;
        routeAndMaybeShow(composeLine("(I4,2X,A,A,T30,F10.1,2F10.1,2I3,2F8.3)",
                                      {int32_t(RAWDAT.resultsFlag()), std::string(label), runCityName(),
                                       SUMMR1.ASDHEC, energy, RAWDAT.SHCAP() * kilowatts,
                                       int32_t(RAWDAT.VNTTYP), int32_t(RAWDAT.GenDes(58)), RAWDAT.ABSVL1.get(),
                                       RAWDAT.ABSVL2().get()}));
    }

    bool referenceCalculated() {
        ROUTSTR(messageText(kReferenceRunMessage));
        DEVICE.IODFLT(10) = 0;
        RAWDAT.resultsFlag() = 0;
        CALZER();
        int32_t pass = kReferencePass;
        ECCALRPT(pass);
        reference_energy_ = weights_.heatingEnergy();
        caseLine("Reference ", reference_energy_);
        return RAWDAT.resultsFlag() >= 1;
    }

    // The design house at its own capacity: the reference's was sized for
    // the reference.
    void designCalculated() {
        if (RAWCHR.CLTPC.view() == kDebugReference) debugReferenceReport();
        restoreDesignKeepingReference(*design_);
        const OwnVentilation own;
        standardVentilation(imperial_, required_.litresPerSecond);
        CALZER();
        RAWDAT.SHCAP() = designCapacity_;
        int32_t pass = kDesignPass;
        ECCALRPT(pass);
        // The house and its report keep the house's own ventilation.
        own.putBack();
        design_energy_ = weights_.heatingEnergy();
        difference_ = design_energy_ - reference_energy_;
        // The report of the design house states the verdict on this
        // difference: it stands before the report is written.
        RAWDAT.GenDat(57) = difference_;
        caseLine("Design    ", design_energy_);
        DEVICE.IODFLT(10) = 1;
        host_.restore();
        if (RAWDAT.resultsFlag() >= 1) status_ = 0;
        ROUTSTR(composeLine("(a,i3,f9.1)", {" Dat57", int32_t(RAWDAT.resultsFlag()), difference_}));
        if (op_ == kRunAndReport) {
            pass = kRatingReport;
            ECCALRPT(pass);
        }
        design_.reset();
    }

    // The reference house's report, for the debugging reference code.
    static void debugReferenceReport() {
        DEVICE.IODFLT(46) = 1;
        RAWCHR.HseId0(1).assign("SPECIAL REFERENCE CASE REPORT");
        RAWCHR.HseId0(2).assign("DEBUG VERSION ONLY Nov  8/99");
        int32_t pass = kRatingReport;
        ECCALRPT(pass);
        DEVICE.IODFLT(46) = 0;
    }

    const int32_t op_;
    const bool imperial_;
    const HostFields host_{FILNAM.ECFILE()};
    std::optional<HouseSnapshot> design_;
    FuelWeights weights_;
    air::RequiredFlow required_;
    float designCapacity_ = 0.0f;
    float reference_energy_ = 0.0f, design_energy_ = 0.0f, difference_ = 0.0f;
    int32_t status_ = op_;
};

}  // namespace

int32_t energyCodeRun(int32_t op) {
    if (op != kRun && op != kRunAndReport) return op;
    return CodeRun(op).run();
}

}  // namespace ovt::energy_code

void ECCALRPT(int32_t& pass) { ovt::energy_code::calculationPass(pass, ovt::energy_code::kCodePass); }
