// Helpers on the core's fixed-length, blank-padded texts: trimmed length,
// upper-casing and splitting a path into folder and file name.
//
// A text handed over by a host may end in a NUL before its padding; LENTRM
// and SPLPTH turn such a NUL into a blank in the caller's text.
#pragma once

#include <cstdint>
#include <span>

#include "core/records/fields.h"

namespace ovt {

// The length of the text without trailing blanks, at least 1. While the
// last non-blank character is a NUL it becomes a blank and the length is
// taken again.
int32_t LENTRM(std::span<char> text);

// Upper-cases the letters a-z of the whole text; nothing else changes.
void UPCASE(std::span<char> text);

// Upper-cases the first character when it is a letter a-z.
void UPCAS1(std::span<char> text);

// Splits a path into its folder (up to and including the last separator)
// and its file name; without a separator after the first character, the
// folder runs up to the first ":" (a drive), and without that either the
// whole path is the name and the folder stays blank. The separator is "\";
// "/" counts as one too, since paths of this system reach here as well.
// Each part is cut to the length of its field.
void SPLPTH(std::span<char> path, std::span<char> dir, std::span<char> name);

template <std::size_t N>
int32_t LENTRM(Chars<N>& text) {
    return LENTRM(std::span<char>(text.c, N));
}
template <std::size_t N>
void UPCASE(Chars<N>& text) {
    UPCASE(std::span<char>(text.c, N));
}
template <std::size_t N>
void UPCAS1(Chars<N>& text) {
    UPCAS1(std::span<char>(text.c, N));
}
template <std::size_t P, std::size_t D, std::size_t M>
void SPLPTH(Chars<P>& path, Chars<D>& dir, Chars<M>& name) {
    SPLPTH(std::span<char>(path.c, P), std::span<char>(dir.c, D), std::span<char>(name.c, M));
}

}  // namespace ovt
