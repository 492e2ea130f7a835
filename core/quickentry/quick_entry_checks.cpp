#include "core/quickentry/quick_entry_checks.h"

#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::qem {

void check(const int32_t& op, int32_t& status) {
    const int32_t number = op;  // the caller may pass its status as op
    status = 0;
    switch (number) {
    case CHK_DOORDF: qem::doorDefaults(); break;
    case CHK_DOORS: qem::reconcileDoors(); break;
    case CHK_CEILTY: qem::ceilingType(status); break;
    case CHK_DOORRS: qem::resetDoors(); break;
    case CHK_WINSAV: qem::keepWindowPackage(); break;
    case CHK_WINCUS: qem::compareWindowTable(); break;
    case CHK_WINRST: qem::restoreWindowPackage(); break;
    case CHK_TOIMPERIAL:
    case CHK_TOMETRIC: qem::convertUnits(number == CHK_TOIMPERIAL); break;
    case CHK_GARAGE: qem::garage(status); break;
    case CHK_CALC: break;  // QEMCHK writes the report of the calculation
    case CHK_GEODEF:
    case CHK_GEOCALC: qem::heightDefaults(number == CHK_GEODEF); break;
    case CHK_BSMSTR: qem::codeStrings(); break;
    case CHK_WALKOUT: qem::walkout(status); break;
    default:
        // A programming error of the caller: reported, and not taken for a
        // check that passed.
        COREMB(composeLine("(a,i9)", {" ILL QemChk call #", number}));
        ABTERM(0);
        status = number;
        break;
    }
}

}  // namespace ovt::qem
