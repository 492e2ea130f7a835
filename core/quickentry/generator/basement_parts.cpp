/*
 * Turns the model's basement choices into the codes and RSI values of the foundation records.
 * BsmParts settles the main wall with its interior insulation, then the exterior insulation, then
 * the floor header, and last runs the slab step. The steps share scratch entries of the model,
 * QemOpt(42), QemOpt(50) and QemRel(94), through which the quick-entry operations take choices and
 * return results, so each step must fill them anew and read them before the next.
 */
#include <string>

#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/generator/foundation_generator.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/header_code_check.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/ctlchr.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::generator {
namespace {

constexpr int32_t kLibraryHeader = 1;
constexpr int32_t kUserHeader = 3;
constexpr int32_t kHeaderOfMainWall = 5;

// The wall code settled with its interior insulation, the interior code and
// the user wall RSI.
void wallAndInteriorInsulation() {
    Qem001Record& m = QEM001;
    Qem002Record& codes = QEM002;
    Bsmt96Record& fdn = BSMT96;
    if (m.QemOpt(7) < 7) {
        // The operation works on shared entries: the wall's choices and code are copied in, and
        // what it leaves there is copied back below.
        m.QemOpt(50) = m.QemOpt(22);
        m.QemOpt(42) = m.QemOpt(21);
        m.QemOpt(43) = m.QemOpt(72);
        codes.QemCod(6) = codes.QemCod(4);
        int32_t status = -1;
        qem::operation(QEM_FDNCOD, status);
        codes.QemCod(4) = codes.QemCod(6);
        m.QemOpt(22) = m.QemOpt(50);
        m.QemOpt(21) = m.QemOpt(42);
        // A code starting with 00 keeps the RSI already in QemRel(107).
        if (status == 0 && codes.QemCod(4).view().substr(0, 2) != "00") m.QemRel(107) = m.QemRel(94);
    }
    // A flagged wall RSI overrides the code, even one the operation has just settled.
    const std::string wall = m.QemRelFlg(107) != 0 ? std::string(qem::kNoCode) : std::string(codes.QemCod(4).view());
    fdn.rFndatn(1, 15) = wall.substr(0, 2) == "00" ? static_cast<float>(m.QemRel(107)) : 0.0f;
    // Six characters of the wall code and a closing zero: 1234567890 gives 1234560.
    const std::string interior = wall.substr(0, 6) + "0";
    BSMT96C.cFnd7(1).assign(interior);
    BSMT96C.FndNam(1, 2).assign(interior);
}

void exteriorInsulation() {
    Qem001Record& m = QEM001;
    m.QemOpt(42) = m.QemOpt(73);
    float rsi = 0;
    char character = '0';
    if (m.QemOpt(73) > 1) {
        // A flagged RSI wins over the listed insulation; a choice of exactly 2 without one leaves
        // the RSI at 0 and the character at '0'.
        if (m.QemOpt(74) < 2 || m.QemRelFlg(89) != 0) {
            rsi = m.QemRel(89);
        } else if (m.QemOpt(74) > 2) {
            m.QemOpt(50) = m.QemOpt(74);
            int32_t status = -1;
            qem::operation(QEM_EXTRSI, status);
            if (status == 0) rsi = m.QemRel(94);
            character = CTLCHR.DIGITS(static_cast<std::size_t>(m.QemOpt(74) - 1));
        }
    }
    BSMT96C.cFnd2(1, 2).assign(std::string{character, '0'});
    BSMT96.rFndatn(1, 19) = rsi;
}

// The floor header's code and, for the choices that set one, its RSI.
// False when a header derived from the main walls fails its check.
bool floorHeader() {
    Qem001Record& m = QEM001;
    Qem002Record& codes = QEM002;
    if (m.QemRelFlg(72) != 0) m.QemOpt(54) = kUserHeader;
    const int32_t choice = m.QemOpt(54);
    Chars<10> code = codes.QemCod(27);
    // Choices that leave this false, such as 2 or 4, keep the RSI already in the section record.
    bool rsiSet = false;
    float rsi = 0;
    if (choice <= kLibraryHeader) {
        code = codes.QemCod(17);
        rsi = m.QemRel(72);
        rsiSet = true;
    } else if (choice == kUserHeader) {
        code.assign(qem::kNoCode);
        rsi = m.QemRel(72);
        rsiSet = true;
    } else if (choice == kHeaderOfMainWall) {
        const Chars<10>& wall = codes.QemCod(3);
        // Such a wall code serves as the header's with characters 4 and 7 zeroed: 1612345678
        // becomes 1610340678.
        if (wall(2) == '6') {
            code = wall;
            code(4) = '0';
            code(7) = '0';
        } else if (isNoCode(wall.view()) || m.QemRelFlg(106) != 0) {
            code.assign(qem::kNoCode);
            rsi = m.QemRel(106);
            rsiSet = true;
        } else {
            code.assign("1800000000");
            // Only these four characters come from the wall: 1234567890 gives 1800560890.
            for (std::size_t c : {5u, 6u, 8u, 9u}) code(c) = wall(c);
            int32_t status = 0;
            Check_Header_Code(code, status);
            // Here 0 means refusal, unlike the operations above, where it means success. Leaving
            // now keeps QemCod(27) and the section records unwritten.
            if (status == 0) return false;
        }
        codes.QemCod(27) = code;
    }
    RAWCHR.SectCod()(kFloorHeaders, 1) = code;
    RAWCHR.SectLbl(13, 1).assign(code.view());
    if (rsiSet) CALDAT.SectRSI(kFloorHeaders, 1) = rsi;
    ROUTSTR(composeLine("(a,i4,2x,a,f8.3)", {" BsmFloorHdr=", choice, code, CALDAT.SectRSI(kFloorHeaders, 1)}));
    return true;
}

}  // namespace

// Status becomes 1 only after the slab step; a refused header leaves it 0, with the wall and
// exterior insulation values already written.
void BsmParts(int32_t& status) {
    Qem001Record& m = QEM001;
    status = 0;
    wallAndInteriorInsulation();
    exteriorInsulation();
    if (!floorHeader()) return;
    if (m.QemRelFlg(71) != 0) {
        m.QemOpt(51) = 12;
        Chars<10>& insulation = QEM002.QemCod(10);
        for (std::size_t c = 1; c <= 5; ++c) insulation(c) = '0';
    }
    slabStep(kBasementFloor);
    if (m.QemOpt(68) == 1) ROUTSTR(composeLine("(a,f8.3)", {" Bsm Slab Skirt= ", BSMT96.rFndatn(1, 9)}));
    status = 1;
}

}  // namespace ovt::generator
