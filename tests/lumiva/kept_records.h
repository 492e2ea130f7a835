// The core's records live as long as the test process: the settings a test
// of the report choices changes (units, report kind and sections, edition,
// separator, comparison list) are put back for the tests that follow.
// Reading the core's configuration file, as the next start does, takes its
// language word too: `readConfiguration` keeps the running one.
#pragma once

#include "core/include/ovtcore.h"

namespace ovt::testing {

struct KeptRecords {
    DeviceRecord device = DEVICE;
    CmpdatRecord comparison = CMPDAT;

    // The core's language stays as the test left it: the fixture puts the
    // core's texts back into English with it.
    void restore() const {
        const int32_t language = DEVICE.IODFLT(6);
        DEVICE = device;
        DEVICE.IODFLT(6) = language;
        CMPDAT = comparison;
    }
};

inline int32_t readConfiguration() {
    const int32_t language = DEVICE.IODFLT(6);
    int32_t status = -1;
    CONFIG(2, status);
    DEVICE.IODFLT(6) = language;
    return status;
}

// The configuration read as the core's start-up reads it: before it opens
// the weather library, whose directory it then names whatever the file held.
inline int32_t readConfigurationAtStartUp() {
    const PathField directory = FILNAM.WDRPTH;
    const int32_t status = readConfiguration();
    FILNAM.WDRPTH = directory;
    return status;
}

}  // namespace ovt::testing
