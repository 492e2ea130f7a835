// The parsed form of a format text: a flat list of descriptors in which a
// parenthesised group is a GroupOpen ... GroupClose pair. The outermost parentheses are implicit: the end of the list is the
// format's final right parenthesis.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/format/format.h"

namespace ovt::format::detail {

enum class Op : uint8_t {
    Integer,    // Iw, Iw.m
    Fixed,      // Fw.d
    Exponent,   // Ew.d
    Logical,    // Lw
    Text,       // A, Aw
    Skip,       // nX
    Tab,        // Tn
    TabLeft,    // TLn
    TabRight,   // TRn
    Literal,    // '...', "...", nH...
    Scale,      // kP
    NewRecord,  // /
    NoLineEnd,  // backslash
    Colon,      // :  ends the write when no item is left
    GroupOpen,
    GroupClose,
};

// Every count, width and position a format may state is at most this, so
// nothing the format says can make a field or a loop arbitrarily large.
inline constexpr int32_t kMaxFormatNumber = 32767;
// Deepest nesting of parenthesised groups inside the outer parentheses.
inline constexpr int kMaxGroupDepth = 16;

struct Node {
    Op op;
    int32_t repeat = 1;        // data descriptors, "/" and groups
    int32_t width = 0;         // w; n of X, T, TL, TR; literal length; -1 for A without w
    int32_t digits = -1;       // d of F and E, m of Iw.m; -1 when not given
    int32_t scale = 0;         // k of kP
    uint32_t literal = 0;      // where the literal's text starts in Program::literals
    uint32_t sourceBegin = 0;  // the descriptor as written (without its repeat count),
    uint32_t sourceEnd = 0;    // for diagnostics
};

struct Program {
    std::vector<Node> nodes;
    std::string literals;
    std::size_t reversionStart = 0;   // the GroupOpen of the last top-level group, or 0
    bool hasData = false;             // the format has a data descriptor
    bool reversionHasData = false;    // ... and so has the part reversion repeats
    std::size_t recordWidthHint = 0;  // columns one pass over the format writes
};

// A parse result: the program, or what is wrong with the text.
struct ParsedFormat {
    Program program;
    std::string problem;  // empty when the text parsed
};

ParsedFormat parse(std::string_view text);

// The column after an X, T, TL or TR node applied at column `column` (0-based).
std::size_t columnAfter(const Node& node, std::size_t column);

// The descriptor as written in the format text.
std::string_view sourceOf(std::string_view format, const Node& node);

bool isData(Op op);
Kind dataKind(Op op);  // only for data descriptors
const char* kindName(Kind kind);

}  // namespace ovt::format::detail
