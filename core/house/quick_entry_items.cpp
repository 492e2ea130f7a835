// Statements 39 to 47: the quick-entry model, its window table, the meters
// and their readings, the reconciliation weather file, the two case images
// and the savings measures.
#include "core/house/house_items.h"

#include "core/house/record_bytes.h"
#include "core/records/economics.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/reconciliation_tables.h"

namespace ovt::house {

// The lower halves, entries 1 to 128, of the option, value and flag tables. The upper halves
// follow separately: values in quickEntryValueItems, options and flags in quickEntryOptionItems.
void quickEntryItems(Statement& s) {
    s << elements(QEM001.QemOpt, 1, 128) << elements(QEM001.QemRel, 1, 128)
      << elements(QEM001.QemOptFlg, 1, 128) << elements(QEM001.QemRelFlg, 1, 128)
      << QEM002.QemCod << QEM001.DFLTD01;
}

// QemRel(128) travels a second time here.
void quickEntryValueItems(Statement& s) { s << elements(QEM001.QemRel, 128, 256); }

void quickEntryOptionItems(Statement& s) {
    s << elements(QEM001.QemOpt, 129, 256) << elements(QEM001.QemOptFlg, 129, 256)
      << elements(QEM001.QemRelFlg, 129, 256);
}

void windowTableItems(Statement& s) {
    s << QEM001.WinOpt << QEM001.WinRel << QEM002.WinCod;
}

void meterItems(Statement& s) { s << bytes<8, 107>(METER01); }

// All values go before all dates: with 3 readings the items are the name, values 1 to 3, then
// dates 1 to 3. Interleaving them would shift every later item.
void meterReadingItems(Statement& s, int meter) {
    const int readings = s.count(METER01.MTRNRD(meter), Meter01Record::kReadings);
    s << METER02.MTRNAM(meter);
    for (int k = 1; k <= readings; ++k) s << METER01.MTRVAL(meter, k);
    for (int k = 1; k <= readings; ++k) s << METER01.MTRDTE(meter, k);
}

void reconciliationFileItems(Statement& s) { s << MCP002.RECFIL(1); }

// The order of the items is the layout of the record. readCaseImages in reader_71x.cpp takes the
// same fields in the same order, so a change here would no longer match it.
void caseImageItems(Statement& s) {
    s << ECODAT.CaseOpt << ECODAT.CaseRel << ECODAT.CaseDflt << ECODAT.CaseOptFlg << ECODAT.CaseRelFlg
      << ECODAT.CaseSpare << ECODAT.CaseWinOpt << ECODAT.CaseWinRel << ECODAT.CaseCod << ECODAT.CaseWinCod;
}

void measureItems(Statement& s) { s << QEM001.ECMflags << QEM001.ECMopt2; }

}  // namespace ovt::house
