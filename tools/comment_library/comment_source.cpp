/*
 * Turns the readable source of a comment library into its records, one line at a time. splitLine
 * cuts a line into a keyword and a value, and SourceReader remembers between lines the last
 * category, the last component and the comment still open. A comment's record is added as soon as
 * its title is read, but its text is stored only when finishComment closes it, at the next record
 * or at the end of the source. The first fault stops the reading and an empty library is returned.
 */
#include "tools/comment_library/comment_source.h"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/cp1252.h"

namespace ovt::cmtlib {
namespace {

constexpr float kHighestCost = 1e8F;  // what the comment editors accept

// At most one of the two values is filled. quoted is also set for "", which keeps an empty quoted
// text apart from no quoted text at all.
struct Line {
    std::string keyword;
    std::optional<std::string> quoted;
    std::string bare;
};

// A keyword, then a quoted text ("" for a quote) or a bare word.
std::optional<Line> splitLine(std::string_view text) {
    Line line;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    // A blank line or one holding only a "#" comment leaves the keyword empty, which
    // readCommentSource passes over.
    skipBlanks();
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '#') line.keyword += text[i++];
    skipBlanks();
    if (i < text.size() && text[i] == '"') {
        std::string quoted;
        for (++i;; ++i) {
            if (i >= text.size()) return std::nullopt;
            if (text[i] == '"') {
                // Two quotes in a row stand for one and do not end the text: "a ""b""" gives a
                // "b". A "#" in here is kept as text.
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    quoted += '"';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            quoted += text[i];
        }
        line.quoted = quoted;
    } else {
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '#') line.bare += text[i++];
    }
    skipBlanks();
    // Only a "#" comment may follow the value, so cost 12 34 is refused.
    if (i < text.size() && text[i] != '#') return std::nullopt;
    return line;
}

class SourceReader {
public:
    // Handles one line that has a keyword; on false, fault holds the reason. A new record first
    // closes the open comment, because addRecord clears the gathered text and makes another record
    // the last one.
    bool take(const Line& line, std::string& fault) {
        if (line.keyword == "category" || line.keyword == "component" || line.keyword == "comment")
            return finishComment(fault) && addRecord(line, fault);
        if (line.keyword == "text" || line.keyword == "source") {
            if (!inComment_ || !line.quoted || line.quoted->empty()) return failWith(fault, "expects a comment's text");
            std::string& into = line.keyword == "text" ? text_ : source_;
            if (!into.empty()) into += ' ';
            into += *line.quoted;
            return true;
        }
        if (line.keyword == "cost") {
            float cost = -1;
            // from_chars stops at the first character that does not fit, so end must be the end of
            // the word: 12x is refused. A missing or quoted cost leaves bare empty, which is an
            // error too.
            const auto [end, error] = std::from_chars(line.bare.data(), line.bare.data() + line.bare.size(), cost);
            if (!inComment_ || error != std::errc() || end != line.bare.data() + line.bare.size() || cost < 0 ||
                cost > kHighestCost)
                return failWith(fault, "expects a comment's cost from 0 to 100000000");
            // While a comment is open its record is the last in the list, since any later record
            // closes it first.
            library_.m_aComments.back().m_fCost = cost;
            hasCost_ = true;
            return true;
        }
        return failWith(fault, "unknown keyword \"" + line.keyword + "\"");
    }

    // Does nothing when no comment is open, so it can be called before any record and at the end.
    // The source must be present but is not stored in the library.
    bool finishComment(std::string& fault) {
        if (!inComment_) return true;
        inComment_ = false;
        if (text_.empty() || source_.empty() || !hasCost_)
            return failWith(fault, "the comment before lacks a text, cost or source");
        const platform::Cp1252Text text = platform::utf8ToCp1252(text_);
        if (text.unmapped != 0) return failWith(fault, "the comment before has a character Windows-1252 lacks");
        library_.m_aComments.back().m_strComment = text.bytes;
        return true;
    }

    // Call it once, after finishComment has succeeded: it writes the record count into the header
    // and moves the library out.
    CommentLibrary finish() {
        library_.m_anHeader[kRecordCountWord] = static_cast<int32_t>(library_.m_aComments.size());
        return std::move(library_);
    }

private:
    bool failWith(std::string& fault, std::string text) {
        fault = std::move(text);
        return false;
    }

    bool addRecord(const Line& line, std::string& fault) {
        if (!line.quoted || line.quoted->empty()) return failWith(fault, "expects a quoted title");
        const platform::Cp1252Text title = platform::utf8ToCp1252(*line.quoted);
        if (title.unmapped != 0) return failWith(fault, "the title has a character Windows-1252 lacks");
        CommentList& list = library_.m_aComments;
        CCommentData r;
        // The index is the record's position in the list, so category_ and component_ serve both
        // as parent numbers and as subscripts. With a category at 0, a component at 1 and its
        // comment at 2, the next component gets index 3 and parent 0.
        r.m_nIndex = static_cast<int32_t>(list.size());
        r.m_nSpare2 = -1;
        r.m_strTitle = r.m_strOrigTitle = title.bytes;
        if (line.keyword == "category") {
            r.m_nLevel = kMainCategory;
            r.m_nParent = kNoParent;
            category_ = r.m_nIndex;
            // Without this, a comment straight after a new category would join the previous
            // category's component.
            component_ = -1;
        } else if (line.keyword == "component") {
            if (category_ < 0) return failWith(fault, "a component before any category");
            r.m_nLevel = kComponent;
            r.m_nParent = category_;
            component_ = r.m_nIndex;
            ++list[category_].m_nChildCount;
            ++list[category_].m_nChildCount2;
        } else {
            if (component_ < 0) return failWith(fault, "a comment outside a component");
            r.m_nLevel = kComment;
            r.m_nParent = component_;
            inComment_ = true;
            hasCost_ = false;
            text_.clear();
            source_.clear();
        }
        list.push_back(std::move(r));
        return true;
    }

    CommentLibrary library_;
    int32_t category_ = -1, component_ = -1;
    bool inComment_ = false, hasCost_ = false;
    std::string text_, source_;
};

}  // namespace

CommentLibrary readCommentSource(std::string_view source, std::string& error) {
    SourceReader reader;
    error.clear();
    int number = 0;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        std::string_view text = source.substr(0, end);
        // The last line may lack a newline; the rest is then emptied to end the loop.
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);
        ++number;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        const std::optional<Line> line = splitLine(text);
        std::string fault;
        if (!line) fault = "an unclosed quote or more than one value";
        // Without a line, take is not called and the fault set above stands.
        const bool read = line && (line->keyword.empty() || reader.take(*line, fault));
        if (!read) {
            // The number is that of the line being read, so a comment lacking its cost is reported
            // at the next record's line.
            error = "line " + std::to_string(number) + ": " + fault;
            return {};
        }
    }
    std::string fault;
    // No record follows the last comment to close it, so it is checked and stored here.
    if (!reader.finishComment(fault)) {
        error = "at the end: " + fault;
        return {};
    }
    CommentLibrary library = reader.finish();
    if (library.m_aComments.empty()) error = "no record";
    return library;
}

}  // namespace ovt::cmtlib
