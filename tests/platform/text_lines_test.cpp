/*
 * Tests readLine and writeLine on temporary streams held in memory of no test but their own.
 * Reading takes LF or CR LF as the end of a line and reports lines over a limit; writing ends
 * lines with CR LF.
 */
#include "platform/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/stream.h"

namespace ovt::platform {
namespace {

// The rewind puts reading at the first byte, and C requires such a repositioning between writing
// to a stream and reading from it.
Stream streamHolding(std::string_view bytes) {
    Stream stream(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), stream.get());
    std::rewind(stream.get());
    return stream;
}

// The rewind also flushes what was written. c is an int so that a byte 0xFF stays distinct from
// EOF.
std::string contentOf(std::FILE* stream) {
    std::rewind(stream);
    std::string bytes;
    for (int c; (c = std::getc(stream)) != EOF;) bytes += static_cast<char>(c);
    return bytes;
}

TEST(TextLines, ReadingAcceptsEitherLineEndAndAnUnendedLastLine) {
    struct Case {
        std::string file;
        std::vector<std::string> lines;
    };
    // Only the one CR directly before an LF is dropped, so "a\r\r\n" gives "a\r". An empty file
    // has no lines, while "\r\n\n" has two empty ones.
    const std::vector<Case> cases = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\r\n\n", {"", ""}},
        {"", {}},
        {"a\rb\n", {"a\rb"}},  // a lone CR is text
        {"a\r\r\n", {"a\r"}},
    };
    for (const Case& c : cases) {
        Stream in = streamHolding(c.file);
        std::vector<std::string> lines;
        std::string line;
        LineRead result;
        while ((result = readLine(in.get(), line, 100)) == LineRead::Line) lines.push_back(line);
        EXPECT_EQ(result, LineRead::EndOfFile) << c.file;
        EXPECT_EQ(lines, c.lines) << c.file;
    }
}

TEST(TextLines, ALineBeyondTheLimitIsReportedAndSkipped) {
    Stream in = streamHolding("abc\r\nabcd\nab\r\n");
    std::string line;
    EXPECT_EQ(readLine(in.get(), line, 3), LineRead::Line) << "the CR of CR LF does not count";
    EXPECT_EQ(line, "abc");
    // "abcd" exceeds the limit of 3. Its remainder is consumed too, so the next call starts at
    // "ab" and not at "d".
    EXPECT_EQ(readLine(in.get(), line, 3), LineRead::TooLong);
    EXPECT_EQ(readLine(in.get(), line, 3), LineRead::Line);
    EXPECT_EQ(line, "ab");
}

TEST(TextLines, WritingEndsLinesWithCrLf) {
    Stream out(std::tmpfile());
    ASSERT_TRUE(writeLine(out.get(), "one"));
    // With false no line end is written, so "two " and "more" form one line.
    ASSERT_TRUE(writeLine(out.get(), "two ", false));
    ASSERT_TRUE(writeLine(out.get(), "more"));
    EXPECT_EQ(contentOf(out.get()), "one\r\ntwo more\r\n");
}

}  // namespace
}  // namespace ovt::platform
