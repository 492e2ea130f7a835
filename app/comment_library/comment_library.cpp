/*
 * Carries out the document's operations on a comment library: starting, opening, saving and
 * editing it. The tree work is done by the functions of comment_tree.h and the file form by
 * readFile and writeFile; the methods here keep the record count, the current position and the
 * modified flag in step with the list. After a change to the list, recount() has to run before the
 * next writeFile, which takes its number of records from the header.
 */
#include "app/comment_library/comment_library.h"

#include <cstdio>

#include "platform/replacement_file.h"
#include "platform/whole_file.h"

namespace ovt::cmtlib {

void CommentLibrary::OnNewDocument() {
    m_aComments = defaultTree();
    recount();
    m_nCurrent = 0;
    Modified = false;
}

ReadOutcome CommentLibrary::open(const std::filesystem::path& path, std::string* failure) {
    const platform::WholeFile file = platform::readWholeFile(path);
    if (!file.failure.empty()) {
        if (failure != nullptr) *failure = file.failure;
        return ReadOutcome::NotReadable;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(file.bytes.data());
    // `failure` can stay unchanged with UnexpectedFormat, since readFile explains a refused cost
    // and nothing else.
    if (!readFile({bytes, file.bytes.size()}, failure)) return ReadOutcome::UnexpectedFormat;
    return ReadOutcome::Read;
}

bool CommentLibrary::saveTo(const std::filesystem::path& path) {
    const std::vector<uint8_t> bytes = writeFile();
    auto file = platform::ReplacementFile::begin(path);
    if (!file) return false;
    // The flag is cleared only after both the full write and the commit succeed, so a failed save
    // leaves the library marked as modified.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file->stream()) != bytes.size() || !file->commit()) return false;
    Modified = false;
    return true;
}

void CommentLibrary::AddComment() {
    m_nCurrent = addNewComment(m_aComments, m_nCurrent, m_nNextComment);
    recount();
    Modified = true;
}

void CommentLibrary::AddComponent() {
    m_nCurrent = addNewComponent(m_aComments, m_nCurrent, m_nNextComponent);
    recount();
    Modified = true;
}

void CommentLibrary::DeleteRecord() {
    removeRecord(m_aComments, m_nCurrent);
    recount();
    // Deleting record 5 makes record 4 current, the one that stood directly before it.
    --m_nCurrent;
    Modified = true;
}

void CommentLibrary::GetRecord(int i, CCommentData& record) const {
    if (i >= 0 && i < static_cast<int>(m_aComments.size())) record = m_aComments[i];
}

bool CommentLibrary::AddToLibrary(const CCommentData& record, const std::string& parentTitle,
                                  const std::string& categoryTitle, int& insertion) {
    const bool filed = addToLibrary(m_aComments, record, parentTitle, categoryTitle, insertion);
    recount();
    return filed;
}

DropOutcome CommentLibrary::AcceptDrop(const CCommentData& record, int target) {
    const DropOutcome outcome = dropRecord(m_aComments, record, target);
    if (outcome == DropOutcome::Inserted) {
        recount();
        m_nCurrent = target + 1;
        Modified = true;
    } else if (outcome == DropOutcome::Matched) {
        // A matched component changes the selection but not the list, so neither the count nor the
        // modified flag is touched.
        m_nCurrent = target;
    }
    return outcome;
}

}  // namespace ovt::cmtlib
