// NewPG: the page control of the report file. Report writers call it before
// every block of lines; when the current page is full it starts the next
// one with its header line.
//
// The page words live in DEVICE: LINCNT lines written on the page (9999
// forces a new page), PAGCUR the lines a page holds, HDRLIN the line count
// after the header lines a writer adds, PAGNUM the page number, LO the
// report channel. The report title is taken from RECLIN on page 1 and kept
// for the later pages of the report.
#pragma once

namespace ovt {

void NewPG();

}  // namespace ovt
