/*
 * Fills and corrects the shared records around the reading of a house file. Some steps supply
 * defaults for what the file did not hold, others force stored values into their ranges, and the
 * ventilation choice and row depth are settled for the interactive program only. All of them
 * change the shared records in place, so timing matters: the trailing texts are blanked before
 * their group is read, and the other steps work on values already read.
 */
#include "core/house/reader_completion.h"

#include <algorithm>
#include <array>

#include "core/house/completion_steps.h"
#include "core/house/house_file_format.h"
#include "core/house/reader_steps.h"
#include "core/house/save_preparation.h"
#include "core/records/caldat.h"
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

bool withinUnit(float value) { return value >= 0.001f && value <= 1.0f; }

void setCaseImages(int option, int32_t value) {
    ECODAT.CaseOpt(1, option) = value;
    ECODAT.CaseOpt(2, option) = value;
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
    // Numberings 0 and 2 pass through both tables, 1 through the second only and 3 through
    // neither. Under numbering 0, choice 4 becomes 5 and then 7; under numbering 1 it becomes 8. A
    // choice outside a table takes that table's first entry.
    const int32_t numbering = QEM001.QemOpt(164);
    if (numbering < 1 || numbering == 2) QEM001.QemOpt(153) = entry(kFromFirst);
    if (numbering != 3) QEM001.QemOpt(153) = entry(kFromSecond);
}

// A row house saved without the depth of its row gets the house's depth
// (twice it for a middle unit) and the user is told.
void defaultRowDepth() {
    const int32_t houseType = QEM001.QemOpt(4);
    if (houseType > 1 && houseType < 5 && RAWDAT.GenDes(86) < 4 && QEM001.QemRel(240) < 0.01f) {
        // With a house depth of 10, type 4 gets 20 and types 2 and 3 get 10.
        QEM001.QemRel(240) = houseType == 4 ? 2.0f * QEM001.QemRel(2) : QEM001.QemRel(2).get();
        int32_t answer = 0;
        ALERT(kRowHouseDepthAlert, kAlertOk, answer);
    }
}

}  // namespace

void repairCaseChoices() {
    // prepareForSave writes 1 in this word, so a lower value means the file was saved without
    // choice 161.
    if (RAWDAT.GenDes(170) < 1) {
        QEM001.QemOpt(161) = -1;
        setCaseImages(161, -1);
    }
    if (QEM001.QemOpt(165) < 1) {
        QEM001.QemOpt(165) = applicationOfMode(QEM001.QemOpt(62));
        setCaseImages(165, QEM001.QemOpt(165));
    }
}

void blankTrailingTexts() {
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
    // The clamp must come before the lookup, which uses the class as its index: a stored 0 becomes
    // 1 and a 9 becomes 4.
    RAWDAT.GenDes(4) = std::clamp<int16_t>(RAWDAT.GenDes(4), 1, 4);
    CALDAT.MASSTB = CONDAT.wallClassValues(RAWDAT.GenDes(4));
    if (RAWDAT.GenDes(14) < 1) RAWDAT.GenDes(14) = 10;
    // withinUnit is also false for a NaN, so such a value gets the default too.
    if (!withinUnit(RAWDAT.ABSVL1)) RAWDAT.ABSVL1 = 0.4f;
    if (!withinUnit(CALDAT.EffMF)) CALDAT.EffMF = 1.0f;
    if (RAWDAT.GenDes(15) < 1) RAWDAT.GenDes(15) = 2;
    if (RAWDAT.GenDes(16) < 1) RAWDAT.GenDes(16) = 2;
}

void completeReadHouse(int32_t& status, std::string_view weatherDirectory, HouseRead& read) {
    // This step may set status, and FixPrv below takes its warning flag from the result, so a
    // failed mapping silences that warning as well.
    if (status == 0 && RAWDAT.WTHRF > 0) SetLibWth(weatherDirectory, status, read.unavailableWeatherLibrary);
    finishReadHouse(true);
    if (DEVICE.IODFLT(23) != kInteractiveProgram) return;
    // A file that failed is refused: its provinces are put right as after
    // any read, but no box speaks of a region used for a house not opened.
    FixPrv(status == 0 ? 1 : 0);
    defaultRowDepth();
}

// Run this once per file. QemOpt(164) stays as read, so unless it is 3 a second call would
// renumber the choice again.
void adjustVentilationChoice(std::string_view tag) {
    if (DEVICE.IODFLT(23) != kInteractiveProgram) return;
    float version = 0.0f;
    if (format::read(tag, "(f5.0)", {version}) == format::kOk && version < 2.49f) {
        if (QEM001.QemOpt(153) < 1) {
            QEM001.QemOpt(153) = 1;
        } else if (QEM001.QemOpt(153) > 1) {
            // With version 2.4 and numbering 0, choice 3 becomes 4 here, then 5 and 7 in the
            // tables.
            QEM001.QemOpt(153) += 1;
        }
    }
    if (QEM001.QemOpt(154) < 1) QEM001.QemOpt(154) = 3;
    renumberVentilationChoice();
}

}  // namespace ovt::house
