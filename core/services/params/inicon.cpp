/*
 * Runs the start-up steps in a fixed order: the constants first, then the parameter file and the
 * weather directory, each read only while status is still 0.
 */
#include "core/services/params/parameter_file.h"

#include "core/records/filnam.h"
#include "core/services/startup/startup_constants.h"
#include "core/services/weather/weather.h"

namespace ovt {

void INICON(int32_t ch1, int32_t ch2, int32_t /*ch3*/, Chars<256>& dir, Chars<256>& path, int32_t& status) {
    status = 0;
    setStartupConstants();
    GetPrm(ch1, dir, path, status);
    if (status == 0) WFDIR(ch1, ch2, dir.c, path.c, status);
    if (status == 0) FILNAM.FCPTH.blank();
}

}  // namespace ovt
