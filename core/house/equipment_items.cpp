// Statements 13 to 25: ventilation, site and hot-water settings, the user
// weather file, the ventilator, heating and cooling equipment with their
// monthly results, the monthly house results and the fuel-cost tables.
#include "core/house/house_items.h"

#include "core/house/record_bytes.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace ovt::house {

// The two numbers of a run are its first and last byte offsets in the record, both included: 32 to
// 79 is 48 bytes, or twelve 4-byte reals. Items go in the file's order, not the record's (offset
// 336 comes last here). One list serves both reading and writing, so moving an item would misread
// files already saved.
void ventilationItems(Statement& s) {
    s << reals<32, 79>(HRVDAT) << bytes<340, 343>(HRVDAT) << r4<344>(HRVDAT) << i2<352>(HRVDAT)
      << i2<354>(HRVDAT) << r4<348>(HRVDAT) << r4<336>(HRVDAT);
}

// Offsets 35136 to 35143, between the two runs, are not moved by this statement.
void siteItems(Statement& s) { s << bytes<35128, 35135>(RAWDAT) << reals<35144, 35175>(RAWDAT); }

void hotWaterItems(Statement& s) { s << bytes<39274, 39289>(RAWDAT) << reals<34696, 34743>(RAWDAT); }

void userWeatherItems(Statement& s) { s << FILNAM.WTHPTH << FILNAM.USECTY << FILNAM.USEPRV; }

void ventilatorItems(Statement& s) {
    s << r4<280>(HRVDAT) << r4<284>(HRVDAT) << reals<0, 15>(HRVDAT) << bytes<16, 23>(HRVDAT)
      << reals<24, 31>(HRVDAT) << r4<300>(HRVDAT) << bytes<236, 247>(HRVDAT) << reals<248, 279>(HRVDAT);
}

// Three adjoining runs of 52 bytes, thirteen reals each.
void ventilatorMonthItems(Statement& s) {
    s << reals<80, 131>(HRVDAT) << reals<132, 183>(HRVDAT) << reals<184, 235>(HRVDAT);
}

void heatingItems(Statement& s) {
    s << i2<452>(HEATPM) << i2<450>(HEATPM)
      << r4<412>(HEATPM) << r4<416>(HEATPM) << r4<424>(HEATPM) << r4<420>(HEATPM)
      << r4<408>(HEATPM) << r4<436>(HEATPM) << r4<440>(HEATPM) << r4<444>(HEATPM)
      << r4<428>(HEATPM) << r4<432>(HEATPM)
      << i2<448>(HEATPM) << i2<480>(HEATPM) << i2<482>(HEATPM);
}

// The runs at 260 and 308 hold twelve reals (48 bytes) and the other five thirteen (52 bytes), so
// the offsets do not follow one stride.
void heatingMonthItems(Statement& s) {
    s << reals<0, 51>(HEATPM) << reals<52, 103>(HEATPM) << reals<104, 155>(HEATPM)
      << reals<260, 307>(HEATPM) << reals<156, 207>(HEATPM) << reals<208, 259>(HEATPM)
      << reals<308, 355>(HEATPM) << bytes<456, 479>(HEATPM);
}

// Offset 576 goes before 572, and 696 and 694 before 688; merging these into ascending runs would
// change the file layout.
void coolingItems(Statement& s) {
    s << r4<564>(COOLCM) << r4<568>(COOLCM) << r4<576>(COOLCM) << r4<572>(COOLCM)
      << r4<580>(COOLCM) << r4<608>(COOLCM) << r4<596>(COOLCM) << r4<636>(COOLCM)
      << r4<600>(COOLCM)
      << i2<696>(COOLCM) << i2<694>(COOLCM) << i2<688>(COOLCM) << i2<690>(COOLCM) << i2<692>(COOLCM)
      << bytes<700, 723>(COOLCM);
}

void coolingMonthItems(Statement& s) {
    s << r4<588>(COOLCM) << r4<592>(COOLCM)
      << reals<252, 303>(COOLCM) << reals<304, 355>(COOLCM) << reals<356, 407>(COOLCM)
      << reals<408, 459>(COOLCM) << reals<460, 511>(COOLCM) << reals<148, 199>(COOLCM)
      << reals<200, 251>(COOLCM) << reals<512, 563>(COOLCM);
}

// The run at 15828 is 24 reals and the last two are 26 each; the others are twelve. The PARM run
// has its place between CALDAT runs.
void monthlyResultItems(Statement& s) {
    s << reals<15060, 15107>(CALDAT) << reals<15108, 15155>(CALDAT) << reals<15156, 15203>(CALDAT)
      << reals<15204, 15251>(CALDAT) << reals<15540, 15587>(CALDAT) << reals<15828, 15923>(CALDAT)
      << reals<41776, 41823>(PARM)
      << reals<18262, 18365>(CALDAT) << reals<18366, 18469>(CALDAT);
}

void fuelCostItems(Statement& s) {
    constexpr int kDevices = 16, kMonths = 12;
    s << reals<4640, 4927>(FUELC01) << reals<4928, 4951>(FUELC01);
    // The loop runs to the count that comes back, with 16 devices given as the limit, rather than
    // to NDEV directly.
    const int devices = s.count(FUELC01.NDEV, kDevices);
    for (int i = 1; i <= devices; ++i) {
        // Each device keeps its values together: twelve months, then its fuel and its annual
        // figure. Two devices make 28 items.
        for (int k = 1; k <= kMonths; ++k) s << FUELC01.DEVMON(i, k);
        s << FUELC01.DEVFUL(i) << FUELC01.DEVANN(i);
    }
}

}  // namespace ovt::house
