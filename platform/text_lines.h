// Lines of the text files the core reads and writes.
//
// Files from Windows installations end their lines with CR LF, files from
// elsewhere with LF: a reader accepts both, and a last line without an end.
// Writers end every line with CR LF, so files stay exchangeable.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace ovt::platform {

inline constexpr std::string_view kLineEnd = "\r\n";

enum class LineRead {
    Line,       // `line` holds the next line, without its end
    EndOfFile,  // no line left
    TooLong,    // the line exceeds maxLength; it is skipped up to its end
    Failed,     // the stream reported an error
};

LineRead readLine(std::FILE* in, std::string& line, std::size_t maxLength);

// Writes the text, then the line end unless `endLine` is false (output that
// the next write continues). False when the stream fails.
bool writeLine(std::FILE* out, std::string_view text, bool endLine = true);

}  // namespace ovt::platform
