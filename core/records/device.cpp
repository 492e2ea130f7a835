// The host control block as the core ships it, before start-up and the
// configuration file change it.
#include "core/records/device.h"

namespace {

constexpr ovt::DeviceRecord shippedDevice() {
    ovt::DeviceRecord device{};
    device.LUNTAB = {1, 7, 6, 2, 3, 4, 10, 0};
    device.WTHLUN = 9;
    device.PAGLEN = 66;
    device.noReader48 = {512, 260};
    device.noReader56 = 4;
    device.IODFLT = {1, 3, 1, 4, 1, 0, 0, 0, 2, 1, 2};  // (12..48) are 0
    return device;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::DeviceRecord DEVICE = shippedDevice();

}  // extern "C"
