// The weather entries as a host reaches them in libovtcore.so: by name, on
// the exported weather fields of PARM.
#include <gtest/gtest.h>

#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/services/weather/weather.h"
#include "export/core_library.h"

namespace {

TEST(ExportedWeatherEntries, LoadAndConversionAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    for (const char* name : {"LODWTH", "CNVRTW"}) EXPECT_NE(dlsym(core, name), nullptr) << name;
}

TEST(ExportedWeatherEntries, CnvrtwConvertsTheExportedWeatherFields) {
    const ovt::ParmRecord saved = PARM;
    const ovt::DeviceRecord savedDevice = DEVICE;
    DEVICE.IODFLT(37) = 0;
    PARM.TMPMON(7) = 20.0f;
    PARM.WNDSPD(7) = 10.0f;
    CNVRTW(2);
    EXPECT_FLOAT_EQ(PARM.TMPMON(7), 68.0f);
    EXPECT_FLOAT_EQ(PARM.WNDSPD(7), 6.21371f);
    PARM = saved;
    DEVICE = savedDevice;
}

}  // namespace
