// The start-up, settings and callback entries as a host reaches them in
// libovtcore.so: by name, with the registration words in the exported DEVICE.
#include <gtest/gtest.h>

#include "core/records/device.h"
#include "core/services/callbacks/host_callbacks.h"
#include "export/core_library.h"

namespace {

TEST(ExportedEntries, StartUpSettingsAndCallbackEntriesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    for (const char* name : {"BOOTIT", "CONFIG", "PREFER", "FAVFIL", "BSMCFGL", "OvtRegisterGraphicsReceiver",
                             "OvtRegisterQuestionReceiver", "OvtRegisterFuelCostReceiver",
                             "OvtRegisterOutputLogReceiver", "TSVCHK"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
    // These names must not resolve: a host that could find one might come to depend on it.
    for (const char* internal : {"WINBOOT", "HOMCHK", "CFGCHK", "GCPATH", "INICON", "GetPrm", "RDPARM",
                                 "BSMLST", "GetRng", "INISTR", "HOSTGR", "HOSTQ", "HOSTFC", "SELCHG",
                                 "FCHOST"}) {
        EXPECT_EQ(dlsym(core, internal), nullptr) << internal;
    }
}

// Has the form of a question receiver: the answer goes out through the pointer, and the return
// value is separate from it. The test below looks only at the registration word, not at the 3.
int32_t answerCancel(int32_t* answer) {
    *answer = 3;
    return 0;
}

TEST(ExportedEntries, ARegisteredReceiverShowsInTheHostsDevice) {
    // Registering sets word 20 of DEVICE to 1, and registering null clears it to 0. The second
    // call also keeps this receiver from staying registered for later tests.
    OvtRegisterQuestionReceiver(answerCancel);
    EXPECT_EQ(DEVICE.IODFLT(20), 1);
    OvtRegisterQuestionReceiver(nullptr);
    EXPECT_EQ(DEVICE.IODFLT(20), 0);
}

}  // namespace
