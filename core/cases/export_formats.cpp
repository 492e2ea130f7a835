#include "core/cases/export_formats.h"

#include <algorithm>
#include <string>

#include "core/records/case_list.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/format/format.h"

namespace ovt {
namespace {

constexpr int32_t kUnknownDescriptor = 9032;

enum FormatKind : int32_t { kText = 1, kReal = 2, kInteger = 3 };

// The format number of a descriptor, appending it when new; 0 when the
// table of formats is full.
int32_t formatOf(const Chars<8>& descriptor) {
    Chars<16> entry;
    entry.assign(descriptor.view());
    Pfile1Record& p = PFILE1;
    for (int32_t j = 1; j <= p.NumFmp; ++j) {
        if (p.FmtStr(j).view() == entry.view()) return j;
    }
    if (p.NumFmp >= Pfile1Record::kFormats) return 0;
    p.NumFmp += 1;
    p.FmtStr(p.NumFmp) = entry;
    return p.NumFmp;
}

// The width given by a descriptor's width part (its characters 2 to 5):
// for A and I one digit when the part has one character, else its first two
// digits; for F the integer part of the real the four characters hold.
int32_t widthOf(char type, std::string_view widthPart) {
    if (type == 'F') {
        float value = 0.0f;
        format::read(widthPart, "(f4.0)", {value});
        return int32_t(value);
    }
    int32_t width = 0;
    if (trimmed(widthPart).size() <= 1) {
        format::read(widthPart.substr(0, 1), "(i1)", {width});
    } else {
        format::read(widthPart.substr(0, 2), "(i2)", {width});
    }
    return width;
}

void describeFormat(int32_t j) {
    Pfile1Record& p = PFILE1;
    const std::string_view descriptor = p.FmtStr(j).view().substr(0, 8);
    const char type = descriptor[0];
    int32_t kind = 0;
    switch (type) {
        case 'A': kind = kText; break;
        case 'F': kind = kReal; break;
        case 'I': kind = kInteger; break;
        default: ABTERM(kUnknownDescriptor); return;
    }
    p.FmtWid(j) = widthOf(type, descriptor.substr(1, 4));
    p.FmtTyp(j) = kind;
    const std::string d(trimmed(descriptor));
    p.FmtStr(j).assign("(" + d + (kind == kText ? ",a1)" : ")"));
}

}  // namespace

void INISTR() {
    Pfile1Record& p = PFILE1;
    p.NumFmp = 0;
    const int32_t variables = std::min<int32_t>(p.NumVar, Pfile1Record::kVariables);
    bool full = false;
    for (int32_t k = 1; k <= variables; ++k) {
        p.VarFmt(k) = formatOf(p.VarDsc(k));
        full = full || p.VarFmt(k) == 0;
    }
    if (full) {
        const std::string line = composeLine("(a,i3,a)", {" INISTR: more than", Pfile1Record::kFormats,
                                                          " export formats; the others are left out"});
        ROUTSTR(line);
        COREMB(line);
    }
    for (int32_t j = 1; j <= p.NumFmp; ++j) describeFormat(j);
    ROUTSTR(composeLine("(a,2i5)", {" End   INISTR, NumVar, NumFmp=", p.NumVar, p.NumFmp}));
}

}  // namespace ovt
