/*
 * Drives the row builders TSrow and CSrow and collects what they hand to their writer. A call
 * first writes the selection into PFILE1, then empties the collected list, runs the builder and
 * returns a copy of the list. The writer is a plain function with no argument for a caller's
 * object, so that list is shared by the whole file. The records are copied when the fixture is
 * built and written back when it is destroyed.
 */
#include "export_row_fixture.h"

#include <gtest/gtest.h>

#include "core/cases/csv_row.h"
#include "core/cases/export_formats.h"
#include "core/cases/export_row.h"
#include "core/records/case_list.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/justifydlg.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem005.h"
#include "core/services/alerts/compose.h"

namespace ovt::testing {
namespace {

std::vector<WrittenValue> written;

void recordValue(int32_t* kind, char* text, float* real, int32_t* integer, int32_t* format) {
    // The slot is read by its fixed length, not up to a terminating zero, and then loses its
    // trailing blanks.
    written.push_back(WrittenValue{*kind, std::string(trimmed(std::string_view(text, kRowTextSlot))), *real, *integer,
                                   *format});
}

}  // namespace

// Creating the object takes the copies through the member initialisers. A further record needs
// both a member here and a line in restore, or the changes made by one test stay for the next.
struct ExportRowTest::SavedRecords {
    Pfile1Record pfile1 = PFILE1;
    Fuelc01Record fuelc01 = FUELC01;
    Fuelc02Record fuelc02 = FUELC02;
    Codat1Record codat1 = CODAT1;
    Codat2Record codat2 = CODAT2;
    DirwthRecord dirwth = DIRWTH;
    DirwthcRecord dirwthc = DIRWTHC;
    JustifydlgRecord justify = JUSTIFYDLG;
    Qem001Record qem001 = QEM001;
    Qem005Record qem005 = QEM005;
    ParmRecord parm = PARM;
    FilnamRecord filnam = FILNAM;
    DeviceRecord device = DEVICE;

    void restore() const {
        PFILE1 = pfile1;
        FUELC01 = fuelc01;
        FUELC02 = fuelc02;
        CODAT1 = codat1;
        CODAT2 = codat2;
        DIRWTH = dirwth;
        DIRWTHC = dirwthc;
        JUSTIFYDLG = justify;
        QEM001 = qem001;
        QEM005 = qem005;
        PARM = parm;
        FILNAM = filnam;
        DEVICE = device;
    }
};

// gtest constructs the fixture before SetUp and destroys it after TearDown, so the copies span
// both.
ExportRowTest::ExportRowTest() : saved_(std::make_unique<SavedRecords>()) {}

ExportRowTest::~ExportRowTest() { saved_->restore(); }

void ExportRowTest::select(std::initializer_list<int32_t> variables) {
    PFILE1.NumSel = int32_t(variables.size());
    int32_t k = 0;
    // SelVar counts from 1, hence the increment before use.
    for (const int32_t v : variables) PFILE1.SelVar(++k) = v;
}

std::vector<WrittenValue> ExportRowTest::row(std::initializer_list<int32_t> variables) {
    select(variables);
    written.clear();
    ::TSrow(&recordValue, iExtra.data(), rExtra.data(), text.data(), windowCode.data());
    return written;
}

std::vector<WrittenValue> ExportRowTest::csvRow(std::initializer_list<int32_t> variables) {
    select(variables);
    written.clear();
    CSrow(&recordValue);
    return written;
}

// A count other than one fails the test without stopping it, so an empty row has to return a
// zeroed value; front() on an empty vector is undefined.
WrittenValue ExportRowTest::value(int32_t variable) {
    const std::vector<WrittenValue> values = row({variable});
    EXPECT_EQ(values.size(), 1u) << variable;
    return values.empty() ? WrittenValue{} : values.front();
}

int32_t ExportRowTest::formatOf(int32_t variable) { return PFILE1.VarFmt(variable); }

std::string ExportRowTest::nameOf(int32_t variable) { return std::string(trimmed(PFILE1.VarNam(variable).view())); }

}  // namespace ovt::testing
