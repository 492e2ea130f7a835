// Statements 35 to 38 and 48 to 61: file names, foundation and entry texts,
// the energy-code texts, lintel texts and foundation codes, the trailing
// check point with the file identifiers, the project and justification
// texts, the photovoltaic array and the heating model.
#include "core/house/house_items.h"

#include "core/house/record_bytes.h"
#include "core/records/bsmt96.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/fuelc.h"
#include "core/records/justifydlg.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"

namespace ovt::house {
namespace {

// Columns first..first+3 of the entry texts, for both halves of every entry.
void entryTextColumns(Statement& s, std::size_t first) {
    for (std::size_t e = 1; e <= maxEntries; ++e) {
        for (std::size_t k = 1; k <= 2; ++k) s << std::span(&RAWCHR.entryTexts(first, k, e), 4);
    }
}

}  // namespace

void weatherDirectoryItems(Statement& s, Chars<256>& path) { s << path; }

void fuelCostFileItems(Statement& s) { s << FUELC02.FCFiln; }

void entryTextItems(Statement& s) {
    s << bytes<2424, 4343>(BSMT96C);
    entryTextColumns(s, 1);
    s << bytes<35508, 51891>(RAWCHR) << bytes<51892, 52915>(RAWCHR);
}

void energyCodeItems(Statement& s) {
    s << bytes<12288, 13055>(ECODEA) << bytes<0, 19>(ECODEC) << bytes<50, 305>(ECODEC);
}

void lintelTextItems(Statement& s) {
    for (std::size_t e = 1; e <= maxEntries; ++e) s << RAWCHR.LinCod(3, e);
    s << bytes<38874, 39001>(RAWDAT) << bytes<52916, 53939>(RAWCHR);
    entryTextColumns(s, 5);
}

void foundationCodeItems(Statement& s) { s << bytes<1944, 2423>(BSMT96C); }

void headerFoundationItems(Statement& s) { s << bytes<39002, 39129>(RAWDAT); }

void trailerItems(Statement& s, Trailer& trailer) {
    checkPointItems(s, trailer.checkPoint);
    s << trailer.reserved << RAWCHR.FileID;
}

void companyItems(Statement& s) { s << RAWCHR.Company; }

void projectInfoItems(Statement& s) { s << QEM002.QemInfo; }

void previousFileIdItems(Statement& s) { s << RAWCHR.PreviousFileID; }

void builderItems(Statement& s) { s << QEM005.BldrName << QEM005.PrjCod10; }

void taxRollItems(Statement& s) { s << QEM005.TaxRoll << QEM005.QemInfo5 << QEM005.QemInfo6; }

void descriptionItems(Statement& s) { s << RAWCHR.text53940 << RAWCHR.text54004; }

void justificationTextItems(Statement& s) { s << RAWCHR.JSTTXT; }

void justificationItems(Statement& s) { s << JUSTIFYDLG; }

void photovoltaicItems(Statement& s) {
    s << bytes<0, 43>(RETSCR) << bytes<256, 295>(RETSCR) << bytes<296, 335>(RETSCR);
}

void heatingModelItems(Statement& s) { s << QEM005.HtgModel << bytes<3424, 3483>(ECODAT); }

}  // namespace ovt::house
