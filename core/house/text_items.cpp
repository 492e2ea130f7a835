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

// Sizes below follow the count held for the file, not the capacity of the tables, so a house with
// few entries takes few bytes.
std::size_t heldEntries(const Statement& s) { return static_cast<std::size_t>(s.held().entries); }

// Columns first..first+3 of the entry texts, for both halves of every entry
// the file holds.
void entryTextColumns(Statement& s, std::size_t first) {
    for (std::size_t e = 1; e <= heldEntries(s); ++e) {
        // One span takes four neighbouring columns, so the column must be the index that runs
        // fastest in memory.
        for (std::size_t k = 1; k <= 2; ++k) s << std::span(&RAWCHR.entryTexts(first, k, e), 4);
    }
}

}  // namespace

void weatherDirectoryItems(Statement& s, Chars<256>& path) { s << path; }

void fuelCostFileItems(Statement& s) { s << FUELC02.FCFiln; }

void entryTextItems(Statement& s) {
    // The text number is the outer loop: with two foundations the order is (1,1), (2,1), (1,2),
    // (2,2) and so on.
    for (std::size_t k = 1; k <= 5; ++k) {
        for (int f = 1; f <= s.held().foundations; ++f) s << BSMT96C.FndNam(f, k);
    }
    entryTextColumns(s, 1);
    const std::size_t n = heldEntries(s);
    // Each run covers the first n entries, at 256 and 16 bytes apiece. The second offset is 35508
    // + 64 * 256 = 51892, so the first run stays clear of it only up to 64 entries.
    s << bytesAt(RAWCHR, 35508, 256 * n) << bytesAt(RAWCHR, 51892, 16 * n);
}

void energyCodeItems(Statement& s) {
    // Only the first run grows with the entries; the ECODEC bytes between the two fixed ranges are
    // not carried here.
    s << bytesAt(ECODEA, 12288, 12 * heldEntries(s)) << bytes<0, 19>(ECODEC) << bytes<50, 305>(ECODEC);
}

void lintelTextItems(Statement& s) {
    const std::size_t n = heldEntries(s);
    for (std::size_t e = 1; e <= n; ++e) s << RAWCHR.LinCod(3, e);
    s << bytesAt(RAWDAT, 38874, 2 * n) << bytesAt(RAWCHR, 52916, 16 * n);
    // Columns 5 to 8 travel here, apart from columns 1 to 4, which entryTextItems moves.
    entryTextColumns(s, 5);
}

void foundationCodeItems(Statement& s) {
    for (std::size_t k = 1; k <= 2; ++k) {
        for (int f = 1; f <= s.held().foundations; ++f) s << BSMT96C.cFnd10(f, k);
    }
}

void headerFoundationItems(Statement& s) { s << bytes<39002, 39129>(RAWDAT); }

void trailerItems(Statement& s, Trailer& trailer) {
    // The same checkPointItems also reads the header, so tag and version have one layout at both
    // ends.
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
    s << RETSCR.PVCNT << reals<4, 43>(RETSCR) << RETSCR.PVMOD << RETSCR.PVMAN;
}

void heatingModelItems(Statement& s) { s << QEM005.HtgModel << bytes<3424, 3483>(ECODAT); }

}  // namespace ovt::house
