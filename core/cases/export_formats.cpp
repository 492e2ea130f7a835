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

void describeFormat(int32_t j) {
    Pfile1Record& p = PFILE1;
    const OutputFormat described = outputFormatOf(p.FmtStr(j).view().substr(0, 8));
    if (described.kind == 0) {
        ABTERM(kUnknownDescriptor);
        return;
    }
    p.FmtWid(j) = described.width;
    p.FmtTyp(j) = described.kind;
    p.FmtStr(j).assign(described.format);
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

}  // namespace

OutputFormat outputFormatOf(std::string_view descriptor) {
    OutputFormat out;
    if (descriptor.empty()) return out;
    const char type = descriptor[0];
    switch (type) {
        case 'A': out.kind = kTextFormat; break;
        case 'F': out.kind = kRealFormat; break;
        case 'I': out.kind = kIntegerFormat; break;
        default: return out;
    }
    std::string widthPart(descriptor.substr(1, 4));
    widthPart.resize(4, ' ');
    out.width = widthOf(type, widthPart);
    const std::string d(trimmed(descriptor));
    out.format = "(" + d + (out.kind == kTextFormat ? ",a1)" : ")");
    return out;
}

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
