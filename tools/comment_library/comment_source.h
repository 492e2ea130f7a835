// The readable source of a comment library (data/libraries/LVSTDCMT.txt).
//
// Lines, "#" starting a comment outside quotes:
//   category "Title"             a main category
//   component "Title"            a component of the last category
//   comment "Title"              a comment of the last component, then:
//     text "..."                 its text; several lines join with a blank
//     cost 1234                  its cost in dollars
//     source "..."               where the cost comes from (kept here only)
// Every comment needs a text, a cost and a source. Texts are UTF-8 and must
// have a Windows-1252 form.
#pragma once

#include <string>
#include <string_view>

#include "app/comment_library/comment_library.h"

namespace ovt::cmtlib {

// The library of the source; an empty `error` when it was read, else the
// line and its fault.
CommentLibrary readCommentSource(std::string_view source, std::string& error);

}  // namespace ovt::cmtlib
