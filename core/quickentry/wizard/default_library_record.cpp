// The default library record OVTWIZ builds from the wizard's answers: fixed
// component codes and options, and the values the host gives. Lengths of
// rWizard(10), (13..17), (20..24) and the window sizes are in the record's
// units (LibOpt(20): 2 or 3 imperial or US, else metric), as the library
// defaults convert them once; the basement heights rWizard(11), (12), (69),
// (70) are metres and are put into the record's units here.
#include <algorithm>

#include "core/quickentry/library_record_map.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/librec.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/units/length_constants.h"

namespace ovt::wizard {
namespace {

struct Code {
    int k;
    const char* code;
};
constexpr Code kCodes[] = {
    {1, "2401591000"},  {2, "2421590000"},  {3, "1211321120"},  {4, "000"},         {5, "3231106620"},
    {6, "4231000661"},  {7, "1610000000"},  {8, "000"},         {9, "313212"},      {10, "1800550330"},
    {11, "1800550330"}, {12, "3231006700"}, {13, "3600000000"}, {14, "3600000000"}, {15, "3600000000"},
    {16, "3600000000"}, {17, "3600000000"}, {18, "3600000000"}, {19, "1201201000"}, {35, "1800550330"},
    {36, "1800550330"}, {37, "1800550330"},
};

// The record's foundation wall: its code, its type and insulation choice.
constexpr int kFoundationWallCode = 7, kFoundationWallType = 11, kFoundationWallInsulation = 12;

void writeOptions() {
    Librec1Record& lib = LIBREC1;
    for (int k = 2; k <= 21; ++k) lib.LibOpt(k) = 1;
    lib.LibOpt(1) = 1999;
    lib.LibOpt(7) = 4;
    lib.LibOpt(10) = 2;
    lib.LibOpt(15) = 7;
    lib.LibOpt(19) = 2;
    lib.LibOpt(20) = answer(21) == 2 || answer(21) == 3 ? answer(21).get() : 1;
}

}  // namespace

void fillDefaultLibraryRecord() {
    // The record is the questionnaire's alone: what it does not set is as in
    // a freshly started core, not what a library record of an earlier house
    // left (its foundation defaults, its codes beyond those below).
    LIBREC1 = Librec1Record{};
    LIBREC2 = Librec2Record{};
    Librec1Record& lib = LIBREC1;
    LIBREC2.LibTtl.assign("OvtWizard March, 2001");
    writeOptions();
    for (const Code& c : kCodes) LIBREC2.LIBSTR(c.k).assign(c.code);
    // The record's foundation wall, its code and choices, is its crawl
    // space's: the library defaults take a crawl space's walls from the
    // crawl-space column, which would otherwise leave them without a code
    // and of no resistance.
    LIBREC2.LIBSTR(qem::kCrawlSpaceWallLibraryCode) = LIBREC2.LIBSTR(kFoundationWallCode);
    lib.LibFnd(qem::kCrawlSpaceColumn, 1) = lib.LibOpt(kFoundationWallType);
    lib.LibFnd(qem::kCrawlSpaceColumn, 2) = lib.LibOpt(kFoundationWallInsulation);
    auto W = [&](int k) -> R4& { return lib.LibRel(k); };
    for (int k = 1; k <= 67; ++k) W(k) = 0.0f;
    W(5) = value(7);
    W(8) = value(8);
    W(19) = value(33);
    W(20) = value(34);
    for (int k = 41; k <= 50; ++k) W(k) = 1.0f;
    W(65) = value(16);
    W(66) = value(17);
    W(67) = value(9);
    W(10) = 0.84f;
    W(11) = 0.5f;
    W(58) = W(59) = 4.0f;
    W(60) = 1.0f;
    W(61) = W(62) = 4.0f;
    W(63) = 1.0f;

    const bool imperial = lib.LibOpt(20) != 1;
    W(1) = W(2) = imperial ? 69.8f : 21.0f;
    W(3) = imperial ? 75.2f : 25.0f;
    W(6) = W(9) = imperial ? 0.4f : 0.13f;
    W(14) = imperial ? 6.79f : 2.07f;
    W(15) = imperial ? 2.657f : 0.81f;
    const float perUnit = imperial ? 12.0f : 1000.0f;  // window sizes: 12 in a foot, 1000 mm in a metre
    W(17) = value(31) / perUnit;
    W(18) = value(32) / perUnit;
    W(51) = value(18) * perUnit;
    W(52) = value(19) * perUnit;

    const float metresToRecord = imperial ? 1.0f / kMetresPerFoot : 1.0f;
    W(21) = value(10);
    W(22) = value(70) * metresToRecord;
    W(23) = value(11) * metresToRecord;
    for (int k = 0; k < 5; ++k) W(24 + k) = value(13 + k);
    W(29) = (value(69) - value(70)) * metresToRecord;
    W(30) = (value(11) - value(12)) * metresToRecord;
    ROUTSTR(composeLine("(a,4f10.3)", {" OvtWiz LibRel 21,22,29,30=", W(21), W(22), W(29), W(30)}));
    W(31) = value(20);
    W(32) = W(33) = value(21);
    W(34) = value(22);
    W(35) = W(37) = value(23);
    W(36) = W(38) = value(24);
    W(39) = W(40) = value(21);
}

}  // namespace ovt::wizard
