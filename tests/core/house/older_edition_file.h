// A test-side writer of house files of two older generations, the 8.7x
// generation and the early second edition, from the house records as they
// are. No file of either generation exists to test against, so the tests
// build their own.
//
// Both generations are the current stream with some tables shorter (N
// entries of tables that hold 64 in memory), a fixed block of six
// foundations, some statements conditional or absent, and a shorter
// trailing group. The statements the two generations hold exactly as the
// current writer writes them go through the production statement items;
// every statement that differs is laid out here from record byte positions
// and element loops, so that a reader placing one wrongly reads other
// values. Nothing is stamped: the format markers, counts and letters that
// decide what the file holds are the records' own, set by the test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace ovt::testing {

enum class OlderEdition { Release87x, EarlyEdition2 };

// The file stops inside statement `statement` (1..61) after `keptBytes` of
// it, so with 0 it ends right after the statement written before. Statement
// 0: the file is complete.
struct FileEnd {
    int statement = 0;
    std::size_t keptBytes = 0;
};

struct OlderEditionFile {
    OlderEdition edition = OlderEdition::Release87x;
    std::string tag;               // statements 1, 16 and 51; empty: the edition's own
    int16_t middleVersion = 800;   // statement 16
    int16_t trailerVersion = 800;  // statement 51
    int16_t checkWord = 11895;     // the end of statement 32
    FileEnd end;
};

// The tag a file of the edition carries when the test names none.
std::string defaultTag(OlderEdition edition);

// N: 32 in an 8.7x file; in an early edition-2 file 32 when GenDes(63) is
// above 2, else 10.
std::size_t tableEntries(OlderEdition edition);

// Where the numbered statements of a written file begin, in bytes from its
// start; a statement the file does not hold has no entry.
using StatementStarts = std::map<int, std::size_t>;

// Writes the house records as a file of `file.edition` at `path`.
StatementStarts writeOlderEditionFile(const std::string& path, const OlderEditionFile& file);

}  // namespace ovt::testing
