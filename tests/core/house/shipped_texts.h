// The numbered texts the build ships (Dat folder beside the test program),
// loaded for a test and forgotten afterwards with every record the load
// touches put back.
#pragma once

#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"

namespace ovt::testing {

class ShippedTexts {
public:
    ShippedTexts();
    ~ShippedTexts();
    ShippedTexts(const ShippedTexts&) = delete;
    ShippedTexts& operator=(const ShippedTexts&) = delete;

    bool loaded() const { return loaded_; }

private:
    DeviceRecord device_ = DEVICE;
    FilnamRecord filnam_ = FILNAM;
    ReptchRecord reptch_ = REPTCH;
    ReptchcRecord reptchc_ = REPTCHC;
    CtlchrRecord ctlchr_ = CTLCHR;
    CondatRecord condat_ = CONDAT;
    bool loaded_ = false;
};

}  // namespace ovt::testing
