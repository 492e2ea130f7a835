/*
 * Reads and writes single lines on a C stream; an overlong line is consumed to its end, so the
 * next read starts on a fresh one.
 */
#include "platform/text_lines.h"

namespace ovt::platform {

LineRead readLine(std::FILE* in, std::string& line, std::size_t maxLength) {
    line.clear();
    bool overflow = false;
    int c;
    while ((c = std::getc(in)) != EOF && c != '\n') {
        // One byte beyond the limit is kept: it may be the CR of CR LF.
        if (line.size() <= maxLength) {
            line += static_cast<char>(c);
        } else {
            overflow = true;
        }
    }
    if (std::ferror(in)) return LineRead::Failed;
    if (c == EOF && line.empty()) return LineRead::EndOfFile;
    if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
    // With maxLength 3, "abc" with CR LF keeps four bytes, loses the CR and is a Line, while
    // "abcd" with LF still has four and is TooLong.
    return overflow || line.size() > maxLength ? LineRead::TooLong : LineRead::Line;
}

bool writeLine(std::FILE* out, std::string_view text, bool endLine) {
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) return false;
    if (endLine && std::fwrite(kLineEnd.data(), 1, kLineEnd.size(), out) != kLineEnd.size()) {
        return false;
    }
    return true;
}

}  // namespace ovt::platform
