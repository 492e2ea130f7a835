// ECHSEHND: the energy-code application's house file handler. It loads and
// saves as HSEHND does (the same reading into the records, stored-path
// rules, fuel-rate and weather reloads, and a save that replaces the file
// only when written whole); a save records the file as the energy-code
// house path ECFILE and leaves the house document path LSTHSE as it was.
#include "core/house/energy_code_house_file.h"

#include "core/house/handler_steps.h"
#include "core/house/house_file_handler.h"
#include "core/records/filnam.h"

void ECHSEHND(const int32_t& op, int32_t& ok) {
    ok = 0;
    int32_t status = 0;
    if (op == ovt::HSEHND_LOAD) ovt::loadHouse(ok, status);
    if (op == ovt::HSEHND_SAVE) {
        const ovt::PathField document = FILNAM.LSTHSE;
        ovt::saveHouse(ok, status);
        FILNAM.LSTHSE = document;
        if (ok != 0) FILNAM.ECFILE() = FILNAM.HFILE1;
    }
}
