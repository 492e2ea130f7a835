// A comment library (.CLB) read as Lumiva opens one; a library that reads
// is a tree of comments, takes the window's edits and writes bytes that
// read back and write the same.
#include <cstdlib>
#include <vector>

#include "app/comment_library/comment_library.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt::cmtlib;
    CommentLibrary library;
    if (!library.readFile({data, size})) return 0;
    if (!isFlatTree(library.m_aComments) || library.count() != static_cast<int32_t>(library.m_aComments.size()))
        std::abort();
    if (library.count() > 0) {
        int insertion = 0;
        library.AddToLibrary(library.m_aComments.back(), library.m_aComments.front().m_strTitle,
                             library.m_aComments.front().m_strTitle, insertion);
        library.m_nCurrent = library.count() - 1;
        if (library.m_aComments[library.m_nCurrent].m_nLevel > kMainCategory) library.AddComment();
        if (!isFlatTree(library.m_aComments)) std::abort();
    }
    const std::vector<std::uint8_t> written = library.writeFile();
    CommentLibrary again;
    if (!again.readFile(written) || again.writeFile() != written) std::abort();
    return 0;
}
