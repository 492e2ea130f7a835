#include "core/house/reader_completion.h"

#include <algorithm>
#include <array>

#include "core/house/house_file_format.h"
#include "core/house/reader_steps.h"
#include "core/house/save_preparation.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/format/format.h"

namespace ovt::house {
namespace {

constexpr int32_t kRowHouseDepthAlert = 36;
constexpr float kVerticalWindow = 181.1f;  // tilt code of a vertical window
constexpr int kLintels = static_cast<int>(userLintels);

bool withinUnit(float value) { return value >= 0.001f && value <= 1.0f; }

void setCaseImages(int option, int32_t value) {
    ECODAT.CaseOpt(1, option) = value;
    ECODAT.CaseOpt(2, option) = value;
}

void moveUserCode(int from, int to) {
    CODAT2.uCodStr(to) = CODAT2.uCodStr(from);
    CODAT1.uCodNL(to) = CODAT1.uCodNL(from);
    CODAT2.uStrCd(to) = CODAT2.uStrCd(from);
    for (int k = 1; k <= static_cast<int>(codeLayers); ++k) {
        for (int a = 1; a <= 8; ++a) CODAT1.uCodInt(to, k, a) = CODAT1.uCodInt(from, k, a);
        for (int b = 1; b <= 9; ++b) CODAT1.uCodRel(to, k, b) = CODAT1.uCodRel(from, k, b);
        for (int c = 1; c <= 2; ++c) CODAT2.uCodID(to, k, c) = CODAT2.uCodID(from, k, c);
    }
}

void moveLintel(int from, int to) {
    CODAT2.uLinStr(to) = CODAT2.uLinStr(from);
    for (int k = 1; k <= 3; ++k) CODAT2.uLinID(to, k) = CODAT2.uLinID(from, k);
    for (int k = 1; k <= 2; ++k) CODAT1.uLinInt(to, k) = CODAT1.uLinInt(from, k);
    for (int k = 1; k <= 3; ++k) CODAT1.uLinRel(to, k) = CODAT1.uLinRel(from, k);
}

// User codes with layers move up to close the gaps the file left.
void compactUserCodes() {
    if (CODAT1.nUsrCod <= 0) return;
    int kept = 0;
    for (int u = 1; u <= kUserCodeCapacity; ++u) {
        if (CODAT1.uCodNL(u) <= 0) continue;
        if (++kept != u) moveUserCode(u, kept);
    }
    CODAT1.nUsrCod = kept;
}

// Lintels with a first integer move up the same way; each kept lintel's code
// becomes its own identifier.
void compactLintels() {
    if (CODAT1.nUsrLin <= 0) return;
    int kept = 0;
    for (int i = 1; i <= kLintels; ++i) {
        if (CODAT1.uLinInt(i, 1) <= 0) continue;
        if (++kept != i) moveLintel(i, kept);
        CODAT2.uLinCod(kept).assign(CODAT2.uLinID(kept, 1).view());
    }
    CODAT1.nUsrLin = kept;
}

void clearUnusedCodes() {
    RAWDAT.GenDes(46) = static_cast<int16_t>(CODAT1.nUsrCod);
    RAWDAT.GenDes(47) = static_cast<int16_t>(CODAT1.nUsrLin);
    for (int u = std::max(CODAT1.nUsrCod + 1, 1); u <= kUserCodeCapacity; ++u) CODAT1.uCodNL(u) = 0;
    for (int i = std::max(CODAT1.nUsrLin + 1, 1); i <= kLintels; ++i) CODAT1.uLinInt(i, 1) = 0;
}

// The ventilation type choice (QemOpt(153)) of older files in the current
// numbering, by the numbering the file states (QemOpt(164)).
void renumberVentilationChoice() {
    constexpr std::array<int32_t, 12> kFromFirst{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    constexpr std::array<int32_t, 15> kFromSecond{1, 1, 2, 8, 7, 3, 6, 6, 6, 6, 6, 6, 6, 6, 9};
    const auto entry = [](const auto& table) {
        const int32_t choice = QEM001.QemOpt(153);
        const bool valid = choice >= 1 && choice <= static_cast<int32_t>(table.size());
        return table[static_cast<std::size_t>(valid ? choice : 1) - 1];
    };
    const int32_t numbering = QEM001.QemOpt(164);
    if (numbering < 1 || numbering == 2) QEM001.QemOpt(153) = entry(kFromFirst);
    if (numbering != 3) QEM001.QemOpt(153) = entry(kFromSecond);
}

// The interactive program's adjustments of the quick-entry model.
void adjustForInteractiveHost(std::string_view tag) {
    FixPrv(1);
    const int32_t houseType = QEM001.QemOpt(4);
    if (houseType > 1 && houseType < 5 && RAWDAT.GenDes(86) < 4 && QEM001.QemRel(240) < 0.01f) {
        QEM001.QemRel(240) = houseType == 4 ? 2.0f * QEM001.QemRel(2) : QEM001.QemRel(2).get();
        int32_t answer = 0;
        ALERT(kRowHouseDepthAlert, kAlertOk, answer);
    }
    float version = 0.0f;
    if (format::read(tag, "(f5.0)", {version}) == format::kOk && version < 2.49f) {
        if (QEM001.QemOpt(153) < 1) {
            QEM001.QemOpt(153) = 1;
        } else if (QEM001.QemOpt(153) > 1) {
            QEM001.QemOpt(153) += 1;
        }
    }
    if (QEM001.QemOpt(154) < 1) QEM001.QemOpt(154) = 3;
    renumberVentilationChoice();
}

}  // namespace

void prepareTrailingGroup() {
    if (RAWDAT.GenDes(170) < 1) {
        QEM001.QemOpt(161) = -1;
        setCaseImages(161, -1);
    }
    if (QEM001.QemOpt(165) < 1) {
        const int32_t choice = QEM001.QemOpt(62);
        QEM001.QemOpt(165) = choice >= 1 && choice <= 5 ? choice : 1;
        setCaseImages(165, QEM001.QemOpt(165));
    }
    RAWDAT.GenDes(107) = 107;
    for (auto& line : QEM002.QemInfo) line.blank();
    QEM005.QemInfo5.blank();
    QEM005.QemInfo6.blank();
    RAWCHR.PreviousFileID.blank();
    QEM005.BldrName.blank();
    QEM005.PrjCod10.blank();
    QEM005.TaxRoll.blank();
    RAWCHR.text53940.blank();
    RAWCHR.text54004.blank();
    RAWCHR.JSTTXT.blank();
}

void repairReadHouse() {
    RAWDAT.GenDes(4) = std::clamp<int16_t>(RAWDAT.GenDes(4), 1, 4);
    CALDAT.MASSTB = CONDAT.wallClassValues(RAWDAT.GenDes(4));
    if (RAWDAT.GenDes(14) < 1) RAWDAT.GenDes(14) = 10;
    if (!withinUnit(RAWDAT.ABSVL1)) RAWDAT.ABSVL1 = 0.4f;
    if (!withinUnit(CALDAT.EffMF)) CALDAT.EffMF = 1.0f;
    if (RAWDAT.GenDes(15) < 1) RAWDAT.GenDes(15) = 2;
    if (RAWDAT.GenDes(16) < 1) RAWDAT.GenDes(16) = 2;
}

void completeReadHouse(int32_t& status, std::string_view weatherDirectory, std::string_view tag) {
    if (status == 0 && RAWDAT.WTHRF > 0) SetLibWth(weatherDirectory, status);
    const bool basement = RAWCHR.foundationLetters(3) != ' ' || RAWCHR.foundationLetters(4) != ' ';
    CALDAT.BSMTFL = basement ? 1 : 0;
    RAWDAT.GenDes(32) = static_cast<int16_t>(RAWDAT.GenDes(257) + RAWDAT.GenDes(258) + RAWDAT.GenDes(259));
    compactUserCodes();
    compactLintels();
    clearUnusedCodes();
    FixEUnits();
    RAWDAT.GenDes(26) = 0;
    if (RAWDAT.GenDes(73) < 73) {
        RAWDAT.GenDes(73) = 73;
        for (std::size_t m = 1; m <= windowGroups; ++m) {
            for (std::size_t j = 1; j <= maxEntries; ++j) RAWDAT.WndRel(m, 1, j) = kVerticalWindow;
        }
    }
    if (RAWDAT.GenDes(85) < 1) {
        RAWDAT.GenDes(85) = 1;
        RAWDAT.GenDat(67) = RAWDAT.values47310(4);
    }
    if (DEVICE.IODFLT(23) == kInteractiveHost) adjustForInteractiveHost(tag);
}

}  // namespace ovt::house
