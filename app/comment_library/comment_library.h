// A comment library: the flat tree of comment records (comment_tree.h) with
// the header the .CLB file carries. It is Lumiva's comment library document
// without its windows, so ovthost and the library generator read and write
// the same files; it never uses Qt.
//
// The .CLB file, all numbers little-endian and nothing between them:
//   22 int32 header words (word 1 is the record count N), 6 texts,
//   5 float32; then N records, each 7 int32 (level, parent, index, two
//   child counters, two spares), 4 texts (title, original title, comment,
//   spare), float32 cost, 2 int32 spares, 2 texts (spares), float32 spare.
// A text is the archive's (platform/archive.h): a length of 1, 3 or 7
// bytes and its bytes; the marker 0xFF 0xFFFE before the length announces a
// text of 16-bit characters, read as Windows-1252 with "?" for a character
// 1252 lacks. Everything but the record count is kept as read.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/comment_library/comment_tree.h"

namespace ovt::cmtlib {

inline constexpr int kHeaderWords = 22;
inline constexpr int kHeaderTexts = 6;
inline constexpr int kHeaderReals = 5;
inline constexpr int kRecordCountWord = 1;
// A record with empty texts: 7 + 2 int32, 2 float32 and six 1-byte lengths.
inline constexpr std::size_t kSmallestRecord = 50;

// How reading a file ended.
enum class ReadOutcome {
    Read,
    NotReadable,       // the file could not be read (the reason is given)
    UnexpectedFormat,  // too short for what it announces, not a tree of comments, or a
                       // comment costing what the forms refuse (the comment is named)
};

class CommentLibrary {
public:
    CommentList m_aComments;
    std::array<int32_t, kHeaderWords> m_anHeader{1, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    std::array<std::string, kHeaderTexts> m_astrHeader{};
    std::array<float, kHeaderReals> m_afHeader{};
    int m_nNextComment = 1;
    int m_nNextComponent = 1;
    int m_nCurrent = 0;
    bool Modified = false;  // the document's modified flag

    int32_t count() const { return m_anHeader[kRecordCountWord]; }

    // The default tree of a new library.
    void OnNewDocument();

    // Reads the file form; on failure nothing of the library changes, and
    // `fault` (Windows-1252) names the comment whose cost the forms refuse.
    bool readFile(std::span<const uint8_t> bytes, std::string* fault = nullptr);
    std::vector<uint8_t> writeFile() const;

    // Opening a file (`failure` takes the system's reason when it cannot be
    // read, and the refused comment of a file read) and saving one as a replacement, so a failed save keeps the
    // previous file.
    ReadOutcome open(const std::filesystem::path& path, std::string* failure = nullptr);
    bool saveTo(const std::filesystem::path& path);

    // The edits of the library window, at m_nCurrent; each marks the
    // library modified and moves m_nCurrent as the window expects.
    void AddComment();
    void AddComponent();
    void DeleteRecord();
    // Record i into `record` when i is a record's index; else `record` stays.
    void GetRecord(int i, CCommentData& record) const;

    // Files a record of the house's upgrade comments (comment_tree.h);
    // neither marks the library modified nor moves m_nCurrent.
    bool AddToLibrary(const CCommentData& record, const std::string& parentTitle, const std::string& categoryTitle,
                      int& insertion);
    // Takes a record dropped on record `target`; an inserted record becomes current.
    DropOutcome AcceptDrop(const CCommentData& record, int target);

private:
    void recount() { m_anHeader[kRecordCountWord] = static_cast<int32_t>(m_aComments.size()); }
};

}  // namespace ovt::cmtlib
