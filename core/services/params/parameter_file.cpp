// GetPrm and RDPARM: the parameter file PARAM8.DAT into PARM and PARMCH.
#include <string>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/params/parameter_file.h"
#include "core/services/path_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kCannotOpenMessage = 1223;  // format: file name, status
constexpr int32_t kReadMessage = 1225;        // format: path, number of sets
enum { kByteStream = 1 };                     // OPNFIL mode

void reportBoth(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// Spreads one set over the tables of PARM and PARMCH.
void storeSet(int32_t i, const ParameterSetRecord& set) {
    PARMCH.PRMNAM(i) = set.PRMNAM;
    // The index order differs between the tables: values take the set number second, flags in
    // PRMFLG take it first.
    for (int k = 1; k <= 40; ++k) PARM.PRMVAL(k, i) = set.PRMVAL(k);
    PARM.PRMIA(i) = set.PRMIA;
    PARM.PRMIB(i) = set.PRMIB;
    for (int f = 1; f <= 16; ++f) PARM.PRMFLG(i, f) = set.PRMFLG(f);
}

}  // namespace

void RDPARM(int32_t ch, int32_t& status) {
    status = 0;
    I4 count = 0;
    // When the count itself cannot be read, NPARM keeps the value it had before the call.
    if (readItems(ch, count) != kIoOk) {
        status = kParameterFileDamaged;
        return;
    }
    // The count is checked before it serves as loop bound and table index, because storeSet writes
    // wherever the set number points.
    if (count < 0 || count > int32_t(maxParameterSets)) {
        DIRWTH.NPARM = 0;
        status = kParameterFileDamaged;
        return;
    }
    // NPARM is stored before the sets are read. If the file announces 10 sets and set 3 fails,
    // NPARM stays 10 though only sets 1 and 2 were stored, so a caller must go by status and not
    // by NPARM.
    DIRWTH.NPARM = count;
    for (int32_t i = 1; i <= count; ++i) {
        ParameterSetRecord set;
        if (readItems(ch, set) != kIoOk) {
            status = kParameterFileDamaged;
            return;
        }
        storeSet(i, set);
    }
}

void GetPrm(int32_t ch, const Chars<256>& dir, Chars<256>& path, int32_t& status) {
    FILNAM.HFILN = dir;
    FILNAM.HFILN.assign(FILNAM.CURFIL(1).view());
    // HOMDIR has to end with a separator here, because "Dat\" is appended to it directly:
    // "C:\Home" becomes "C:\Home\" and then "C:\Home\Dat\" plus the file name.
    FIXPATH(FILNAM.HOMDIR.c);
    const std::string name(trimmed(FILNAM.CURFIL(1).view()));
    const std::string file = std::string(trimmed(FILNAM.HOMDIR.view())) + "Dat\\" + name;
    // Set before the open, so the caller has the full path even when opening fails.
    path.assign(file);

    OPNFIL(kByteStream, ch, file, status);
    if (status != 0) {
        reportBoth(composeLine(messageText(kCannotOpenMessage), {FILNAM.CURFIL(1), status}));
        reportBoth(" Param FileName=" + file);
        closeUnit(ch);
        return;
    }
    RDPARM(ch, status);
    if (diagnosticsOn()) ROUTSTR(composeLine(messageText(kReadMessage), {file, DIRWTH.NPARM}));
    if (status != 0) ROUTSTR(composeLine("(a,2i6)", {" RDPARM failed, status, NPARM=", status, DIRWTH.NPARM}));
    // The result of the close is not taken over, so status still holds what RDPARM returned.
    closeUnit(ch);
}

}  // namespace ovt
