// The flat tree of comment records: records in depth-first order, each
// record's m_nIndex its position, m_nParent the position of its parent (-1
// for a main category). A component follows its main category and its
// comments follow it directly, so a new record goes either directly after
// its parent (its first child) or directly after a sibling.
//
// These operations keep those rules; the comment library document and the
// house's upgrade comments both work through them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/comment_library/comment_data.h"

namespace ovt::cmtlib {

using CommentList = std::vector<CCommentData>;

// The 18 records of a new library and of a new upgrade comments list: the
// three main categories with their components and no comment.
CommentList defaultTree();

// True when every record keeps the rules above (levels 1 to 3, its own
// position, a parent one level up and earlier).
bool isFlatTree(const CommentList& list);

// Titles compare as the program's upper-casing of Windows-1252 text does.
std::string upperCase(std::string_view text);
bool sameTitle(std::string_view a, std::string_view b);

// Puts `record` at `position` (at most the list's size): later records move
// up one place and parent positions past the insertion follow them. The
// record's m_nIndex becomes `position`; its other members stay as given.
void insertRecord(CommentList& list, int position, CCommentData record);
// Removes the record at `position`; later records move down one place.
void removeRecord(CommentList& list, int position);

// A new comment or component after the record at `current`, as the "Add a
// new comment" and "Add a new component" commands make it: a copy of that
// record (its text and cost) titled "New Comment n" / "New Component n",
// under `current` when it is one level up or higher, else under its parent.
// `number` counts up. Answers the new record's position.
int addNewComment(CommentList& list, int current, int& number);
int addNewComponent(CommentList& list, int current, int& number);

// Taking a record dropped on (or added at) the record `target` of a tree.
enum class DropOutcome {
    Refused,   // a main category, or a record that cannot go under the target: beep
    Mismatch,  // a component dropped on a component of another title: no beep
    Matched,   // a component dropped on the component of its title: the target becomes current
    Inserted,  // placed at target + 1, which becomes current
};
DropOutcome dropRecord(CommentList& list, CCommentData record, int target);

// Files a record of the house's upgrade comments (a component or comment)
// into a library under the record titled `parentTitle`, looked for among
// the components of the main category titled `categoryTitle` when the
// library has one, else the first record of that title one level up. The
// record goes directly after `insertion` when that is not 0, else first
// under its parent, and `insertion` becomes its position, so the comments
// filed next follow it in order. A component the category already has, and
// a main category, are not filed. False when no record has the parent's
// title.
bool addToLibrary(CommentList& list, CCommentData record, const std::string& parentTitle,
                  const std::string& categoryTitle, int& insertion);

// The positions of the main categories; of the components of main category
// `category`; of the comments of component `component`.
std::vector<int> mainCategories(const CommentList& list);
std::vector<int> componentsOf(const CommentList& list, int category);
std::vector<int> commentsOf(const CommentList& list, int component);
// A component followed by its comments, as "Add All" picks them.
CommentList componentWithComments(const CommentList& list, int component);

}  // namespace ovt::cmtlib
