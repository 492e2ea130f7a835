// One calculation or report pass of the rating and energy-code runs. The
// pass checks the house in metric units, has the run prepare it for the
// pass, calculates it, records the pass and writes the report; the two runs
// differ only in the routines and names of PassRoutines.
//
// Passes: 2 the report alone; 3 the design calculation and 4 the reference
// calculation, without summary or report; any other value a calculation of
// the house as it is, with the summary line and the report. A house check
// that fails returns its status in `pass` and does nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/house/house_snapshot.h"
#include "core/records/filnam.h"

namespace ovt::energy_code {

struct PassRoutines {
    // Prepares the house for pass p before the calculation and records the
    // calculated case after it (with -p).
    void (*prepare)(const int32_t& p);
    // Writes the run's report onto the open report file.
    void (*report)();
    // The name the report file is opened and closed under.
    PathField& (*reportName)();
    int32_t reportType;  // RPTTYP while the report is open
    // The programme kind (GenDes(87)) the house reports while the report is
    // written, so the report's summary block is the run's; 0 keeps the
    // house's own. The house's program mode is put back afterwards.
    int16_t reportProgramKind = 0;
    // Whether the preparation refused the house (a reference house it could
    // not build); the pass then fails without a calculation. None: never.
    bool (*refused)() = nullptr;
};

void calculationPass(int32_t& pass, const PassRoutines& routines);

// What the rating and energy-code runs share around their passes.
//
// The host's file names and house flags, put back when the run ends; the
// house document's name is LSTHSE for the rating, ECFILE for the energy code.
class HostFields {
public:
    explicit HostFields(PathField& document);
    void restore() const;

private:
    PathField& documentField_;
    PathField HFILE1_, HFILN_, document_;
    int32_t CALDON_, HSEOPN_;
};

// The design house put back from its snapshot for its own calculation,
// keeping the reference case the run recorded: the comparison tables
// (ecCmp, ecFndCmp) travel with the house's energy-code records, which the
// snapshot holds as they were before the reference pass.
void restoreDesignKeepingReference(const HouseSnapshot& design);

// A run that stopped before the design house's own calculation: the design
// house put back as it was kept, with its heating capacity, and the
// diagnostic line saying so. Nothing when the run already gave it back.
void putBackDesignAfterStop(std::optional<HouseSnapshot>& design, int32_t op, float capacity);

// The house check with the ventilation-capacity test left out, on the house
// in metric units with the house's own units index, then `andThen` when it
// passed; the house ends in its own units. The status.
int32_t checkHouseInMetric(int32_t (*andThen)());

// A run's diagnostics line, shown as well while diagnostics are on.
void routeAndMaybeShow(const std::string& line);

// The weather city's name for the runs' lines: the French station name in
// French, else the house's city.
std::string runCityName();

}  // namespace ovt::energy_code
