// ovt_comment_library SOURCE LIBRARY: writes the comment library of SOURCE
// (data/libraries/LVSTDCMT.txt) into LIBRARY.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/comment_library/comment_source.h"

// Exits with 2 for a wrong number of arguments, 1 when reading, parsing or writing fails, and 0
// once the library is saved.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: ovt_comment_library SOURCE LIBRARY\n");
        return 2;
    }
    // Binary mode passes the bytes on unchanged; readCommentSource itself drops a carriage return
    // at a line's end.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "ovt_comment_library: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    ovt::cmtlib::CommentLibrary library = ovt::cmtlib::readCommentSource(source, error);
    // Checked before saving, so a faulty source does not touch the output file.
    if (!error.empty()) {
        std::fprintf(stderr, "ovt_comment_library: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    if (!library.saveTo(argv[2])) {
        std::fprintf(stderr, "ovt_comment_library: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
