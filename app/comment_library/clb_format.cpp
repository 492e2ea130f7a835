// The .CLB file form of a comment library (layout in comment_library.h).
#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/comment_library/comment_library.h"
#include "platform/archive.h"
#include "platform/cp1252.h"

namespace ovt::cmtlib {
namespace {

// 0xFF in the first length byte sends the reader on to a 16-bit value. There 0xFFFE announces
// 16-bit characters, with a new length after it, and 0xFFFF sends it on to a 32-bit length.
constexpr uint8_t kLongLength = 0xFF;
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint16_t kVeryLongLength = 0xFFFF;
constexpr char kUnmapped = '?';

bool isHighSurrogate(uint16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(uint16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A text of 16-bit characters as Windows-1252; a pair of surrogates is one
// character, which 1252 never has.
std::string wideText(platform::ArchiveReader& in, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length && !in.failed(); ++i) {
        const uint16_t unit = in.u16();
        // The unit after a high surrogate is read at once and counted in `i`, so the loop still
        // consumes exactly `length` units. D83D DE00 gives one "?", while D83D 0041 gives "?A":
        // the unpaired half becomes "?" and the ordinary character after it is kept. A high
        // surrogate in the last place has no partner to read and goes through the plain conversion
        // below.
        if (isHighSurrogate(unit) && i + 1 < length) {
            const uint16_t next = in.u16();
            ++i;
            text += kUnmapped;
            if (!isLowSurrogate(next)) text += platform::unicodeToCp1252(next).value_or(kUnmapped);
            continue;
        }
        const std::optional<unsigned char> byte = platform::unicodeToCp1252(unit);
        text += byte ? static_cast<char>(*byte) : kUnmapped;
    }
    return text;
}

// An archive text, of 8-bit or 16-bit characters.
std::string readText(platform::ArchiveReader& in) {
    // Lengths up to 254 fit the first byte. An 8-bit text of 300 characters starts with the bytes
    // FF 2C 01, and a 16-bit text of five characters with FF FE FF 05.
    std::size_t length = in.u8();
    bool wide = false;
    if (length == kLongLength) {
        length = in.u16();
        if (length == kWideMarker) {
            wide = true;
            length = in.u8();
            if (length == kLongLength) length = in.u16();
        }
        if (length == kVeryLongLength) length = in.u32();
    }
    // The length is checked against the bytes left before any string of that size is made, so a
    // false 32-bit length cannot cause a huge allocation. A wide length counts units of two bytes:
    // with 9 bytes left, 9 / 2 = 4, so a wide text of 5 is refused.
    if (in.failed() || in.remaining() / (wide ? 2 : 1) < length) {
        in.fail();
        return {};
    }
    if (wide) return wideText(in, length);
    std::string text(length, '\0');
    for (char& c : text) c = static_cast<char>(in.u8());
    return text;
}

// The order of these reads is the file layout, and writeRecord has to match it call for call.
// Failure is not tested here; readFile asks the reader after each record.
CCommentData readRecord(platform::ArchiveReader& in) {
    CCommentData r;
    r.m_nLevel = in.i32();
    r.m_nParent = in.i32();
    r.m_nIndex = in.i32();
    r.m_nChildCount = in.i32();
    r.m_nChildCount2 = in.i32();
    r.m_nSpare1 = in.i32();
    r.m_nSpare2 = in.i32();
    r.m_strTitle = readText(in);
    r.m_strOrigTitle = readText(in);
    r.m_strComment = readText(in);
    r.m_strSpare1 = readText(in);
    r.m_fCost = in.f32();
    r.m_nSpare3 = in.i32();
    r.m_nSpare4 = in.i32();
    r.m_strSpare2 = readText(in);
    r.m_strSpare3 = readText(in);
    r.m_fSpare = in.f32();
    return r;
}

void writeRecord(platform::ArchiveWriter& out, const CCommentData& r) {
    out.i32(r.m_nLevel);
    out.i32(r.m_nParent);
    out.i32(r.m_nIndex);
    out.i32(r.m_nChildCount);
    out.i32(r.m_nChildCount2);
    out.i32(r.m_nSpare1);
    out.i32(r.m_nSpare2);
    out.text(r.m_strTitle);
    out.text(r.m_strOrigTitle);
    out.text(r.m_strComment);
    out.text(r.m_strSpare1);
    out.f32(r.m_fCost);
    out.i32(r.m_nSpare3);
    out.i32(r.m_nSpare4);
    out.text(r.m_strSpare2);
    out.text(r.m_strSpare3);
    out.f32(r.m_fSpare);
}

// A record's cost as the comment form checks it (NaN fails both
// comparisons). Categories and components are held to it too: a new comment
// is made as a copy of the record it is added under, cost included.
bool costAccepted(const CCommentData& r) { return r.m_fCost >= kLowestCost && r.m_fCost <= kHighestCost; }

// For a comment titled X with a cost of -5 this gives: The comment "X" costs -5; a cost is 0 to
// 100000000.
std::string refusedCost(const CCommentData& r) {
    char cost[32];
    std::snprintf(cost, sizeof cost, "%g", double(r.m_fCost));
    char limits[64];
    std::snprintf(limits, sizeof limits, "; a cost is %g to %.0f", double(kLowestCost), double(kHighestCost));
    return "The comment \"" + r.m_strTitle + "\" costs " + cost + limits;
}

}  // namespace

// Everything is read into locals and moved into the members only after the last check, which is
// how a refused file leaves the library untouched.
bool CommentLibrary::readFile(std::span<const uint8_t> bytes, std::string* fault) {
    platform::ArchiveReader in(bytes);
    std::array<int32_t, kHeaderWords> words{};
    for (int32_t& word : words) word = in.i32();
    std::array<std::string, kHeaderTexts> texts;
    for (std::string& text : texts) text = readText(in);
    std::array<float, kHeaderReals> reals{};
    for (float& real : reals) real = in.f32();
    const int32_t count = words[kRecordCountWord];
    // The announced count is tested before it sizes the reserve. With 149 bytes left, 149 / 50 =
    // 2, so a count of 3 is refused without reading a record.
    if (in.failed() || count < 0 || static_cast<std::size_t>(count) > in.remaining() / kSmallestRecord) return false;
    CommentList records;
    records.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count && !in.failed(); ++i) records.push_back(readRecord(in));
    if (in.failed() || !isFlatTree(records)) return false;
    // Only this refusal fills `fault`; the earlier returns leave the caller's string as it was.
    if (const auto refused = std::find_if_not(records.begin(), records.end(), costAccepted); refused != records.end()) {
        if (fault != nullptr) *fault = refusedCost(*refused);
        return false;
    }
    m_anHeader = words;
    m_astrHeader = std::move(texts);
    m_afHeader = reals;
    m_aComments = std::move(records);
    m_nCurrent = 0;
    Modified = false;
    return true;
}

std::vector<uint8_t> CommentLibrary::writeFile() const {
    platform::ArchiveWriter out;
    for (const int32_t word : m_anHeader) out.i32(word);
    for (const std::string& text : m_astrHeader) out.text(text);
    for (const float real : m_afHeader) out.f32(real);
    // The bound is the header's count word, not the size of the list, so the two must agree before
    // a save. The editing methods see to that by calling recount().
    for (int32_t i = 0; i < count(); ++i) writeRecord(out, m_aComments[i]);
    return out.bytes();
}

}  // namespace ovt::cmtlib
