// The two state records of the graphing library, one instance each for the
// process: TK, the terminal state (the pen, the text cursor, the mode and the
// coordinate transformation; words 1-19 reals, words 20-60 integers), and
// AGSET, the graph settings block (80 reals addressed by section and offset).
// Both are read and written by word number, as the graphing routines and a
// host's saved copies (TKSAVE) address them.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct TkRecord {
    static constexpr int kLastReal = 19;
    static constexpr int kLastWord = 60;

    Array<R4, 19> reals;     // words 1-19
    Array<I4, 41> integers;  // words 20-60

    R4& real(int word) noexcept { return reals(word); }
    const R4& real(int word) const noexcept { return reals(word); }
    I4& integer(int word) noexcept { return integers(word - kLastReal); }
    const I4& integer(int word) const noexcept { return integers(word - kLastReal); }

    // The words by what they hold.
    R4& virtualXMin() noexcept { return real(1); }
    R4& virtualYMin() noexcept { return real(2); }
    R4& virtualXMax() noexcept { return real(3); }
    R4& virtualYMax() noexcept { return real(4); }
    R4& virtualX() noexcept { return real(5); }          // current virtual position
    R4& virtualY() noexcept { return real(6); }
    R4& referenceX() noexcept { return real(7); }        // start of the next relative move or line
    R4& referenceY() noexcept { return real(8); }
    R4& rotationCos() noexcept { return real(9); }
    R4& rotationSin() noexcept { return real(10); }
    R4& relativeScale() noexcept { return real(11); }
    R4& xScale() noexcept { return real(12); }           // raster units per virtual unit
    R4& yScale() noexcept { return real(13); }
    // Logarithmic kind: which directions (0 none, 1 x, 2 y, 3 both) and the
    // logarithms of the window minimums.
    R4& logCode() noexcept { return real(14); }
    R4& xLogMin() noexcept { return real(15); }
    R4& yLogMin() noexcept { return real(16); }
    // Polar kind: the angles (degrees) the y range spans, the raster
    // position of the pole, the radius drawn at the pole and the y of angle 0.
    R4& startAngle() noexcept { return real(14); }
    R4& endAngle() noexcept { return real(15); }
    R4& poleX() noexcept { return real(16); }
    R4& poleY() noexcept { return real(17); }
    R4& poleRadius() noexcept { return real(18); }
    R4& zeroAngleY() noexcept { return real(19); }
    I4& initArgument() noexcept { return integer(29); }
    I4& outside() noexcept { return integer(30); }       // 1: the last point or segment was not visible
    I4& virtualInStep() noexcept { return integer(31); } // 1: words 5-8 agree with the raster cursor
    I4& topLine() noexcept { return integer(32); }
    I4& modeState() noexcept { return integer(33); }
    I4& cellWidth() noexcept { return integer(34); }
    I4& lineSpacing() noexcept { return integer(35); }
    I4& leftMargin() noexcept { return integer(38); }
    I4& rightMargin() noexcept { return integer(39); }
    I4& rasterStep() noexcept { return integer(40); }
    I4& cursorX() noexcept { return integer(44); }
    I4& cursorY() noexcept { return integer(45); }
    I4& penUp() noexcept { return integer(46); }
    I4& lastSentX() noexcept { return integer(47); }
    I4& lastSentY() noexcept { return integer(48); }
    I4& dashCode() noexcept { return integer(52); }
    I4& screenXMin() noexcept { return integer(53); }
    I4& screenYMin() noexcept { return integer(54); }
    I4& screenXMax() noexcept { return integer(55); }
    I4& screenYMax() noexcept { return integer(56); }
    I4& kind() noexcept { return integer(57); }          // 1 linear, 2 logarithmic, 3 polar, 4 none
    I4& keyboardCodesLeft() noexcept { return integer(58); }
};

static_assert(sizeof(TkRecord) == 240);

// The mode states of TK word 33.
enum TerminalMode : int32_t { kAlphaMode = 0, kVectorMode = 1, kPointMode = 2, kIncrementalMode = 3, kDashMode = 4 };

// The transformation kinds of TK word 57.
enum TransformKind : int32_t { kLinear = 1, kLogarithmic = 2, kPolar = 3, kNoTransform = 4 };

struct AgsetRecord {
    static constexpr int kWords = 80;
    Array<R4, 80> words;

    R4& word(int k) noexcept { return words(k); }
    const R4& word(int k) const noexcept { return words(k); }
};

static_assert(sizeof(AgsetRecord) == 320);

OVT_API TkRecord TK;
OVT_API AgsetRecord AGSET;

}  // namespace ovt
