#include "core/quickentry/quick_entry_checks.h"

#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

void QEMCHK(const int32_t& op, int32_t& status) {
    using namespace ovt;
    const int32_t operation = op;  // the caller may pass its status as op
    status = 0;
    switch (operation) {
    case CHK_DOORDF: qem::doorDefaults(); break;
    case CHK_DOORS: qem::reconcileDoors(); break;
    case CHK_CEILTY: qem::ceilingType(status); break;
    case CHK_DOORRS: qem::resetDoors(); break;
    case CHK_WINSAV: qem::keepWindowPackage(); break;
    case CHK_WINCUS: qem::compareWindowTable(); break;
    case CHK_WINRST: qem::restoreWindowPackage(); break;
    case CHK_TOIMPERIAL:
    case CHK_TOMETRIC: qem::convertUnits(operation == CHK_TOIMPERIAL); break;
    case CHK_GARAGE: qem::garage(status); break;
    case CHK_CALC: qem::calculationReport(); break;
    case CHK_GEODEF:
    case CHK_GEOCALC: qem::heightDefaults(operation == CHK_GEODEF); break;
    case CHK_BSMSTR: qem::codeStrings(); break;
    case CHK_WALKOUT: qem::walkout(status); break;
    default:
        // A programming error of the caller: reported, and not taken for a
        // check that passed.
        COREMB(composeLine("(a,i9)", {" ILL QemChk call #", operation}));
        ABTERM(0);
        status = operation;
        break;
    }
}
