// The energy-code tables start-up reads from NECH8004.bin, a plain
// byte stream of 230784 bytes without header or marks, read in twelve reads
// into ECODEA and ECODEC (arrays whole, first index fastest):
//    1 ecRSI          2 ecFuelCol       3 ecHRV          4 ecFuelOK
//    5 ecRegion       6 ecEff           7 ecFnd1..3      8 ecFndName
//    9 ecAltFnd1, ecAltFnd2, ecAltName  10 ecTabA1, ecTabA2
//   11 ecTabAName    12 ecTabB1, ecTabB2, ecTabBName
// The file is optional: without it the core runs without the energy code.
// It is searched like the configuration file: the home folder, then the
// alternate folders.
#include <string>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/alerts/compose.h"
#include "core/services/path_helpers.h"
#include "core/services/startup/startup_steps.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr std::string_view kTableFileName = "NECH8004.bin";
constexpr int32_t kTablesMissingMessage = 1058;
constexpr int kWorkChannel = 4;  // LUNTAB(4)
enum { kSearchHomeThenAlternates = 1, kByteStream = 1 };

// The twelve reads in order, each only after the previous one succeeded.
int32_t readTables(int32_t unit) {
    EcodeaRecord& a = ECODEA;
    EcodecRecord& c = ECODEC;
    int32_t status = readItems(unit, a.ecRSI);
    if (status == kIoOk) status = readItems(unit, a.ecFuelCol);
    if (status == kIoOk) status = readItems(unit, a.ecHRV);
    if (status == kIoOk) status = readItems(unit, a.ecFuelOK);
    if (status == kIoOk) status = readItems(unit, a.ecRegion);
    if (status == kIoOk) status = readItems(unit, a.ecEff);
    if (status == kIoOk) status = readItems(unit, a.ecFnd1, a.ecFnd2, a.ecFnd3);
    if (status == kIoOk) status = readItems(unit, c.ecFndName);
    if (status == kIoOk) status = readItems(unit, a.ecAltFnd1, a.ecAltFnd2, c.ecAltName);
    if (status == kIoOk) status = readItems(unit, a.ecTabA1, a.ecTabA2);
    if (status == kIoOk) status = readItems(unit, c.ecTabAName);
    if (status == kIoOk) status = readItems(unit, a.ecTabB1, a.ecTabB2, c.ecTabBName);
    return status;
}

}  // namespace

void readEnergyCodeTables(std::string_view home, int32_t applicationType) {
    Chars<256> dir, path;
    dir.assign(home);
    path.blank();
    int32_t status = 0;
    GETFIL(kSearchHomeThenAlternates, kTableFileName, dir.c, path.c, status);
    const int32_t unit = DEVICE.LUNTAB(kWorkChannel);
    if (status == 0) OPNFIL(kByteStream, unit, trimmed(path.view()), status);
    if (status == 0) status = readTables(unit);
    closeUnit(unit);
    if (status == 0) {
        DEVICE.IODFLT(15) = 1;
        ROUTSTR(std::string(kTableFileName) + " data loaded (Binary)");
        return;
    }
    ROUTSTR(std::string(kTableFileName) + " Not found");
    if (applicationType == kEnergyCodeApplication) COREMB(messageText(kTablesMissingMessage));
}

}  // namespace ovt
