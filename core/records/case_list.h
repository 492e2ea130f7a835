// The case list of the multi-case reports and the export variable table
// (PFILE1), with the per-case upgrade flags and the results carried between
// the results-table routines (AUDECM).
//
// The host writes CASFIL and CASFLG in place. The language loader fills the
// variable table (NumVar, SubFmt, VarNam, VarDsc, VarSub) from the text index
// file; the export routines derive the formats and selections from it.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

struct Pfile1Record {
    static constexpr int kCases = 8;
    static constexpr int kVariables = 512;   // capacity of VarNam .. VarSub and of SelVar
    static constexpr int kFormats = 32;      // capacity of FmtStr, FmtWid, FmtTyp

    Array<Chars<256>, kCases> CASFIL;        // house file of each case
    Chars<9216> ExpRow;                      // export row under construction
    Array<Chars<16>, kFormats> FmtStr;       // edit descriptor, then its run-time format
    Array<Chars<16>, kVariables> VarNam;     // variable name; its position is the variable number
    Array<Chars<8>, kVariables> VarDsc;      // edit descriptor: A, F or I and the width part
    Array<I4, kFormats> FmtWid;              // field width of format j
    Array<I4, kFormats> FmtTyp;              // 1 text, 2 real, 3 integer
    Array<I4, kVariables> VarFmt;            // format number of each variable
    Array<I4, kVariables> SelVar;            // selected variable numbers in output order
    Array<I4, kVariables> VarSub;            // column of SubFmt for a multi-value variable
    Array<I4, 8, 16> SubFmt;                 // format number of value j of column s
    Array<I4, 3840> FldPos;                  // declared column table, used by no routine
    I4 RowLen;                               // characters used in ExpRow
    I4 NumVar;
    I4 NumFmp;
    I4 NumSel;
    I4 NumFld;                               // count word of FldPos, used by no routine
    I4 CurVar;                               // variable whose value is being placed
};

static_assert(offsetof(Pfile1Record, CASFIL) == 0);
static_assert(offsetof(Pfile1Record, VarNam) == 11776);
static_assert(offsetof(Pfile1Record, VarDsc) == 19968);
static_assert(offsetof(Pfile1Record, VarSub) == 28416);
static_assert(offsetof(Pfile1Record, SubFmt) == 30464);
static_assert(offsetof(Pfile1Record, NumVar) == 46340);
static_assert(sizeof(Pfile1Record) == 46360);

// The results-table writer fills CASNRG and CASCST; ECMNRG is read but never
// written. The host addresses CASFLG at byte 64; the bytes before it that no
// routine names are kept so that it stays there.
struct AudecmRecord {
    R4 CASNRG;                               // space heating and hot water, MJ, of the last case
    R4 CASCST;                               // total annual fuel cost of the same case
    R4 ECMNRG;
    Chars<52> reserved12;
    Array<I4, Pfile1Record::kCases> CASFLG;  // 1: case k is the upgrade case of CASFIL(k)
};

static_assert(offsetof(AudecmRecord, CASFLG) == 64);
static_assert(sizeof(AudecmRecord) == 96);

OVT_API Pfile1Record PFILE1;
OVT_API AudecmRecord AUDECM;

}  // namespace ovt
