/*
 * Prepares arguments for the assembly resistance from two sources and hands back its third real as
 * the result. For a house component the texts, section sizes and framing data come out of the
 * records into an argument block that survives between calls; for an outside host the code is
 * screened first, imperial values are converted into a working copy, and the trace level is raised
 * for the duration of the call. Both routes lead to NCALLAY, which sees blank-padded texts and
 * metric values.
 */
#include "core/codes/assembly_entry_points.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/codes/assembly_resistance.h"
#include "core/codes/code_alphabet.h"
#include "core/codes/section_data.h"
#include "core/records/bsmt96.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt {
namespace {

constexpr int32_t kLastType = 26;
constexpr int32_t kLastSlotType = 18;
constexpr int32_t kTraceLevel = 7;
constexpr std::string_view kNoLintel = "000";

std::string padded(std::string_view text, std::size_t n) {
    std::string out(text.substr(0, n));
    out.resize(n, ' ');
    return out;
}

// The lintel field of a wall: its first lintel code; for a basement wall
// the code the foundation check copied from its basement; for a pony wall
// the third code of the entry it names.
std::string lintelField(int32_t type, int32_t n) {
    // Types other than 2, 10 and 15, and a type 15 wall whose LinRef names no entry, get 000
    // padded to 16 characters.
    std::string_view code = kNoLintel;
    if (type == 2) code = RAWCHR.LinCod(1, n).view();
    if (type == 10) code = RAWCHR.LinCod(2, n).view();
    if (type == 15) {
        const int32_t m = RAWDAT.LinRef(n);
        if (m >= 1 && m <= static_cast<int32_t>(maxEntries)) code = RAWCHR.LinCod(3, m).view();
    }
    return padded(code, 16);
}

bool openCrawlSpace() { return RAWCHR.crawlSpaceLetters(2) == 'O' && RAWCHR.crawlSpaceLetters(3) == 'F'; }

std::string blanked(const char* text, std::size_t n) {
    std::string out(text, n);
    std::replace(out.begin(), out.end(), '\0', ' ');
    return out;
}

}  // namespace

float CALLAYH(AssemblyArguments& arguments, int32_t type, int32_t number, std::string_view code, int32_t kind,
              int32_t openings, float gross, float net) {
    auto& ip = arguments.integers;
    auto& rp = arguments.reals;
    // These bounds guard the record subscripts below; a call outside them returns the negative
    // failure code and leaves the argument block as it was.
    if (type < 1 || type > kLastType || number < 1 || number > static_cast<int32_t>(maxEntries)) {
        ROUTSTR(composeLine("(a,2i6)", {" CALLAYH component out of range", type, number}));
        return kMalformedCode;
    }
    // WCFint and WCFrel are read no further than type 18, so types 19 to 26 share its place; the
    // section data below is still looked up by the real type.
    const int32_t c = std::min(type, kLastSlotType);
    ip = {type, number, kind, openings, RAWDAT.WCFint()(c, 1, number), RAWDAT.WCFint()(c, 2, number),
          RAWDAT.WCFint()(c, 3, number), 0};
    const int32_t j = sectionDataIndex(type);
    rp[0] = gross;
    rp[1] = net;
    rp[3] = RAWDAT.WCFrel()(c, 1, number);
    rp[4] = RAWDAT.WCFrel()(c, 2, number);
    if (j > 0) {
        rp[5] = RAWDAT.SectAD(j, 1, number);
        rp[6] = RAWDAT.SectAD(j, 2, number);
    }
    rp[7] = RAWDAT.RoofSlp(number);
    if (type <= 4) arguments.name = RAWCHR.CmpNam(type, number);
    // The padded texts are temporaries that live until this call returns, so NCALLAY must not keep
    // views of them.
    NCALLAY(ip, rp, openCrawlSpace(), padded(code, 10), lintelField(type, number), arguments.name.view());
    return rp[2];
}

}  // namespace ovt

void NCALLAYX(int32_t* LAYIP8, float* LAYRP8, int32_t* crawl, char* code10, char* lintel16, char* name16) {
    using namespace ovt;
    // A host may end its texts with a NUL; it counts as a blank.
    const std::string code = blanked(code10, 10);
    std::array<float, 8> work{};
    const std::size_t blank = code.find(' ');
    if (blank != std::string::npos) {
        const int32_t p = static_cast<int32_t>(blank) + 1;
        // Position p counts from 1. A code such as 21AB followed by blanks has its first blank at
        // 5 and passes; 2A followed by blanks fails, its second character not being 1.
        const bool userForm = std::string_view("1234").find(code[0]) != std::string_view::npos && code[1] == '1' && p >= 4;
        if (!userForm) {
            COREMB(composeLine("(a,a/a,i3,a/8i6/8f12.3)",
                               {"NCALLAYX - ignoring User LayCode=", code,
                                "<----==== There is a blank character at position ", p,
                                "  or the code is not properly defined.", LAYIP8[0], LAYIP8[1], LAYIP8[2], LAYIP8[3],
                                LAYIP8[4], LAYIP8[5], LAYIP8[6], LAYIP8[7], work[0], work[1], work[2], work[3],
                                work[4], work[5], work[6], work[7]}));
            LAYRP8[2] = 0.0f;
            return;
        }
    } else if (code == kNoAssembly) {
        return;
    }
    const bool imperial = LAYIP8[7] == 2 || LAYIP8[7] == 3;
    if (imperial) {
        // Only the copy is converted, so the host's areas and lengths come back unchanged.
        // Elements 6 and 7 go over without a length conversion.
        const float area = CONDAT.CNVFAC(kSquareFeetToSquareMetres);
        const float length = CONDAT.CNVFAC(kFeetToMetres);
        work[0] = LAYRP8[0] * area;
        work[1] = LAYRP8[1] * area;
        for (std::size_t k = 3; k <= 5; ++k) work[k] = LAYRP8[k] * length;
        work[6] = LAYRP8[6];
        work[7] = LAYRP8[7];
    } else {
        std::copy(LAYRP8, LAYRP8 + 8, work.begin());
    }
    const std::string lintel = blanked(lintel16, 16);
    const std::string name = blanked(name16, 16);
    const int32_t level = DEVICE.IODFLT(7);
    // The level lives in a shared record, so it has to be put back after the call; keep any early
    // return out of the lines between the two assignments.
    DEVICE.IODFLT(7) = kTraceLevel;
    NCALLAY(std::span<const int32_t>(LAYIP8, 8), work, *crawl != 0, code, lintel, name);
    DEVICE.IODFLT(7) = level;
    LAYRP8[2] = imperial ? work[2] * CONDAT.CNVFAC(kRsiToR).get() : work[2];
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(a,8i5,8f10.3,a,a,a)",
                            {"NCALLAYX", LAYIP8[0], LAYIP8[1], LAYIP8[2], LAYIP8[3], LAYIP8[4], LAYIP8[5], LAYIP8[6],
                             LAYIP8[7], work[0], work[1], work[2], work[3], work[4], work[5], work[6], work[7],
                             "  LayCode==->", code, "<-=="}));
    }
}
