/*
 * Writes the chosen variables of the house as one comma-separated row. CSrow walks the selection
 * and offers each variable to a chain of sources, the export's own rules first, which hand their
 * values to the writer given by the caller. CSval2 has the form of such a writer: it formats one
 * value and appends it to the row in PFILE1, whose RowLen decides whether a comma goes first. The
 * two functions outside the namespace only pass their arguments on.
 */
#include "core/cases/csv_row.h"

#include <algorithm>
#include <string>

#include "core/cases/constant_tables.h"
#include "core/cases/export_formats.h"
#include "core/cases/export_line.h"
#include "core/cases/export_texts.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/cases/results_line.h"
#include "core/records/case_list.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

constexpr char kQuote = '"';
constexpr std::size_t kTextSlot = 512;

// The number just before the first component: variable 86 is component 1 and variable 110
// component 25.
constexpr int32_t kFirstComponentVariable = 85;
constexpr std::size_t kFileNameWidth = 16;

// The variables this export writes by rules of its own; false for the
// others, which follow the catalogue.
bool csvOwnValue(RowValues& row, int32_t v) {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& h = RAWCHR;
    CaldatRecord& c = CALDAT;
    if (v > kFirstComponentVariable && v <= 110) {
        const int32_t m = v - kFirstComponentVariable;
        row.writeRealInPlace(c.CmpP(m), 1);
        row.writeRealInPlace(c.ARNET(m), 2);
        row.writeRealInPlace(c.CmpA(m, 0), 3);
        // The loss is written for components 1 to 17 only; variables 103-110 write three values
        // here.
        if (v <= 102) row.writeRealInPlace(c.HTLOSS(m), 4);
        return true;
    }
    switch (v) {
        case 5: row.real(r.TBSMNT); break;
        case 24: {
            const int32_t station = r.GenDes(320);
            // The station number indexes the table of French names, so it is checked first;
            // otherwise the city name stored with the house is used.
            const bool french = DEVICE.IODFLT(6) == 1 && station > 0 && station <= int32_t(maxLocations);
            row.text(french ? DIRWTHC.CTYNM2()(std::size_t(station)).view() : h.WTHCTY.view());
            break;
        }
        case 63: row.real(HEATPM.Cop); break;
        case 126: row.real(metricHouse() ? float(c.Sarea) : c.Sarea * CONDAT.CNVFAC(3)); break;
        case 141: row.real(c.HTLOSS(26)); break;
        case 177: {
            const std::string name = fileNamePart(FUELC02.FCFiln.view());
            // A name of at most one character is written as a single blank.
            row.text(name.size() <= 1 ? std::string(" ") : name.substr(0, kFileNameWidth));
            break;
        }
        case 214: row.text(label(96, r.HTFUEL())); break;
        case 215: row.text(label(62, r.GenDes(1))); break;
        case 220: {
            // A fuel outside 1-5 counts as fuel 1, so listOfFuel does not return 0 here: fuel 3
            // uses list 83, fuel 9 list 81.
            const int32_t fuel = r.HTFUEL() < 1 || r.HTFUEL() > 5 ? 1 : int32_t(r.HTFUEL());
            row.text(label(listOfFuel(HTLIST, fuel), r.HTGSUB));
            break;
        }
        case 222: row.text(h.HTPUMP.view() == "Y" ? label(17, HEATPM.HPMV09() + 1) : std::string(" ")); break;
        case 223: row.text(label(171, r.DHWFUL(1))); break;
        case 225: {
            // Same rule with six fuels: fuel 6 uses list 511, fuel 7 falls back to list 507.
            const int32_t fuel = r.DHWFUL(1) < 1 || r.DHWFUL(1) > 6 ? 1 : int32_t(r.DHWFUL(1));
            row.text(label(listOfFuel(DHWLST, fuel), r.DHWTYP(1)));
            break;
        }
        case 227: row.real(r.DHWVAL(11)); break;
        default: return false;
    }
    return true;
}

}  // namespace

void CSrow(OvtValueWriter writer) {
    RowValues row(writer, kCsvTextSlot);
    // Bounds the stored count so that the loop does not run past kVariables entries; a negative
    // count gives no fields.
    const int32_t selected = std::clamp<int32_t>(PFILE1.NumSel, 0, Pfile1Record::kVariables);
    for (int32_t k = 1; k <= selected; ++k) {
        const int32_t v = PFILE1.SelVar(k);
        row.begin(v);
        const bool named = v < 1 || v > kLastCsvVariable || (v >= 111 && v <= 115);
        // The first source that returns true ends the chain, so csvOwnValue must stay in front for
        // its rules to override the catalogue. A variable that no source knows still gets a field,
        // holding its own name.
        const bool written = !named && (csvOwnValue(row, v) || houseInputValue(row, v) || resultValue(row, v) ||
                                        descriptionValue(row, v));
        if (!written) row.ownName(v);
        row.finish();
    }
}

void CSval2(int32_t kind, std::string_view text, float real, int32_t integer, int32_t format) {
    std::string piece;
    switch (kind) {
        case kTextFormat:
            // RowLen must be 0 when a row starts, or its first field gets a comma. The closing
            // quote comes with the piece, so abc as a second field adds ,"abc" to the row.
            appendToExportLine(PFILE1.RowLen > 0 ? ",\"" : "\"");
            piece = std::string(trimmed(results::exportableText(text))) + kQuote;
            break;
        case kRealFormat:
            if (PFILE1.RowLen > 0) appendToExportLine(",");
            piece = exportFormatted(format, real);
            break;
        case kIntegerFormat:
            if (PFILE1.RowLen > 0) appendToExportLine(",");
            // Only an integer 0 becomes a blank; a real 0 goes through its format.
            piece = integer == 0 ? std::string(" ") : exportFormatted(format, integer);
            break;
        default:
            COREMB(" ill call to CSval2");
            ABTERM(0);
            return;
    }
    appendToExportLine(keptValue(piece));
    // Tested after the append, so the value that reaches the limit has already been added to the
    // row.
    if (PFILE1.RowLen >= kCsvRowLimit) {
        COREMB(composeLine("('CSval2 String length exceeded',I6)", {kCsvRowLimit}));
        ABTERM(0);
    }
}

}  // namespace ovt

void CSrow(OvtValueWriter w) { ovt::CSrow(w); }

void CSval2(int32_t* kind, char* text512, float* real, int32_t* integer, int32_t* format) {
    // All the number pointers are read whatever the kind, so each must be valid. The text is taken
    // as 512 characters and needs no terminator.
    ovt::CSval2(*kind, std::string_view(text512, ovt::kTextSlot), *real, *integer, *format);
}
