/*
 * Reads the user's list of export variables from stored text lists and turns the names into
 * variable numbers in PFILE1, in the order they are listed. Each line is stripped of blanks, split
 * at its commas and looked up name by name, and reading moves on to the next list after fifteen
 * lines. Only the end name finishes the job without error; a bad name, an unknown name or a list
 * that runs out ends in a report and ABTERM. The catalogue's names and their count must be in
 * PFILE1 before INISEL is called.
 */
#include "core/cases/export_selection.h"

#include <string>
#include <string_view>

#include "core/records/case_list.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kLinesPerList = 15;
constexpr std::size_t kLongestName = 15;
constexpr std::string_view kEndName = "ENDSELECT";
constexpr int32_t kSelectionError = 99;
constexpr int32_t kEndedAtName = 234;  // an unknown name, the end name or a line past a list's end
constexpr int32_t kIllFormedName = 235;
constexpr int32_t kFirstListedOnError = 417;

// Blanks dropped; a comma kept only after a kept character that is not a
// comma; the text ends with a comma.
std::string compacted(std::string_view line) {
    // " A, ,B " becomes "A,B,". The closing comma lets INISEL cut out the last name like the
    // others, and a line of commas alone becomes a single comma, which INISEL then meets as an
    // empty name.
    std::string work;
    for (const char c : line) {
        if (c == ' ') continue;
        if (c == ',' && (work.empty() || work.back() == ',')) continue;
        work += c;
    }
    if (work.empty() || work.back() != ',') work += ',';
    return work;
}

// The variable named `name` (compared blank-padded to 16), or 0.
int32_t variableNamed(std::string_view name) {
    // Names longer than 15 characters are refused before this call, so the padded copy holds the
    // whole name. If a name occurs twice in the catalogue, the lower number is returned.
    Chars<16> padded = blanks<16>();
    padded.assign(name);
    for (int32_t v = 1; v <= PFILE1.NumVar; ++v) {
        if (PFILE1.VarNam(v).view() == padded.view()) return v;
    }
    return 0;
}

// Holds the list number INISEL was called with, not the one it had moved on to by the end; 0 until
// the first call.
int32_t listReadLast = 0;

}  // namespace

int32_t selectionListReadLast() { return listReadLast; }

// Replaces any earlier selection. Names accepted before an error stay in SelVar and NumSel, and a
// name listed twice is selected twice.
void INISEL(int32_t list) {
    listReadLast = list;
    Pfile1Record& p = PFILE1;
    p.NumSel = 0;
    // error starts as a failure and is cleared only at the end name, so every other way out of the
    // loop is reported. stop ends the loop and records the reason for the report.
    int32_t lineCount = 0, lineNumber = 0, error = kSelectionError, stop = 0;
    ROUTSTR(composeLine("(a,2i5)", {" Start INISEL, Res=", list, p.NumVar}));
    while (stop == 0) {
        ++lineCount;
        if (++lineNumber > kLinesPerList) {
            ++list;
            lineNumber = 1;
        }
        Chars<64> label = blanks<64>();
        int32_t lines = 0;
        // The negative list number asks for the number of lines, which is checked before the line
        // itself is read. An item number changed by the second call also counts as the end of the
        // list.
        GETTGL(-list, lines, label);
        int32_t item = lineNumber;
        if (lineNumber <= lines) GETTGL(list, item, label);
        if (lineNumber > lines || item != lineNumber) {
            // Past the list's end: the list never reached its end name.
            stop = kEndedAtName;
            break;
        }
        const std::string_view line = trimmed(label.view());
        if (line.empty()) continue;
        ROUTSTR(composeLine("(i6,2i3,2x,a)", {list, lineCount, lineNumber, line}));
        std::string work = compacted(line);
        for (std::size_t comma = work.find(','); comma != std::string::npos && stop == 0; comma = work.find(',')) {
            const std::string name = work.substr(0, comma);
            const int32_t commaColumn = int32_t(comma) + 1;
            if (name.empty() || name.size() > kLongestName) {
                stop = kIllFormedName;
                ROUTSTR(composeLine("(2a,2i4)", {"Selection ill=", " undefined", int32_t(name.size()), commaColumn}));
                ROUTSTR(composeLine("(a)", {std::string_view(work)}));
                break;
            }
            const int32_t v = variableNamed(name);
            if (v == 0) {
                // Reached only after the catalogue lookup fails. Any unknown name that begins with
                // the end name counts, and whatever follows it on the line is ignored.
                if (name.starts_with(kEndName)) {
                    error = 0;
                } else {
                    COREMB(composeLine("(a,a,4i6)", {" IniSel-Selection not in list ", std::string_view(name),
                                                     lineCount, lineNumber, list, commaColumn}));
                }
                stop = kEndedAtName;
                break;
            }
            // Checked before the count is raised, so SelVar is never written beyond its kVariables
            // entries.
            if (p.NumSel >= Pfile1Record::kVariables) {
                COREMB(composeLine("(a,i5,2x,2a)", {" Max selections", p.NumSel + 1, std::string_view(name),
                                                    " Unable to create EXPORT list in IniSel"}));
                ABTERM(0);
                return;
            }
            p.NumSel += 1;
            p.SelVar(p.NumSel) = v;
            // Removes the name together with its comma, so the next search starts at the following
            // name; the inner loop ends when the text is used up.
            work.erase(0, comma + 1);
        }
    }
    if (error == 0) return;
    const std::string report = composeLine("(a,2i5)", {" Spreadsheet variable Selection error", error, stop});
    ROUTSTR(report);
    COREMB(report);
    ABTERM(0);
    for (int32_t k = kFirstListedOnError; k <= p.NumVar; ++k) {
        ROUTSTR(composeLine("(i5,2a)", {k, "  Var=", PFILE1.VarNam(k).view()}));
    }
}

}  // namespace ovt

// Entry point outside the namespace for callers that pass the list number by address. The pointer
// must not be null, and the caller's number is left unchanged because INISEL advances its own
// copy.
void INISEL(int32_t* list) { ovt::INISEL(*list); }
