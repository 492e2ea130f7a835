// The run-time output formats of the export variable table of PFILE1.
#pragma once

namespace ovt {

// Numbers the distinct edit descriptors of VarDsc(1..NumVar) in the order
// they first occur (VarFmt, NumFmp) and turns each into its run-time format
// FmtStr with its width FmtWid and kind FmtTyp (1 text, 2 real, 3 integer):
// A30 becomes "(A30,a1)", F8.1 "(F8.1)", I4 "(I4)". A table with more than
// 32 distinct descriptors is reported; its variables past the 32nd format
// get no format (VarFmt 0).
void INISTR();

}  // namespace ovt
