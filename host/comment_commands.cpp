/*
 * Nothing is printed until the library has opened, so a refused file gives only the returned
 * message; an empty return means the listing is complete.
 */
#include "host/comment_commands.h"

#include <cstdio>

#include "app/comment_library/comment_library.h"
#include "platform/cp1252.h"

namespace ovt::host {

std::string showCommentLibrary(const std::filesystem::path& file) {
    cmtlib::CommentLibrary library;
    std::string reason;
    switch (library.open(file, &reason)) {
        case cmtlib::ReadOutcome::NotReadable:
            return "the comment library " + file.string() + " cannot be read: " + reason;
        case cmtlib::ReadOutcome::UnexpectedFormat:
            return "the comment library " + file.string() + ": Unexpected file format." +
                   (reason.empty() ? "" : " " + platform::cp1252ToUtf8(reason) + ".");
        case cmtlib::ReadOutcome::Read:
            break;
    }
    std::printf("Comment library %s: %d records\n", file.string().c_str(), library.count());
    for (const cmtlib::CCommentData& r : library.m_aComments) {
        // The empty string padded to width 2 * (level - 1) makes the indent: level 1 gets no
        // blanks, level 3 gets four. The title is stored in Windows-1252 and is converted for the
        // console.
        std::printf("%d %*s%s", r.m_nLevel, 2 * (r.m_nLevel - 1), "", platform::cp1252ToUtf8(r.m_strTitle).c_str());
        if (r.m_nLevel == cmtlib::kComment) std::printf("  $%.2f", double(r.m_fCost));
        std::printf("\n");
    }
    return {};
}

}  // namespace ovt::host
