/*
 * Builds, checks and edits the flat list in which comment records refer to their parents by
 * position. Insertions go through insertRecord and removals through removeRecord, which renumber
 * the later records and the parent links pointing at them. The functions above these two choose a
 * parent and a place, then hand over a record whose parent is already set. Title searches ignore
 * case by way of upperCase, and positions serve as the handles between functions, so a position
 * obtained before an edit may name another record after it.
 */
#include "app/comment_library/comment_tree.h"

#include <array>
#include <cstdio>

namespace ovt::cmtlib {
namespace {

constexpr std::array<const char*, 10> kUpgradeComponents{
    "Main Walls", "Attic/Ceiling", "Windows/Doors", "Foundation", "Heating",
    "Cooling",    "Hot Water",     "Air Sealing",   "Ventilation", "Other"};
constexpr std::array<const char*, 5> kRecommendationComponents{
    "Mechanical Systems", "Indoor Air Quality", "Water Saving", "Power Saving", "Other"};

CCommentData blankRecord(int32_t level, int32_t parent, int32_t index, const char* title) {
    CCommentData r;
    r.m_nLevel = level;
    r.m_nParent = parent;
    r.m_nIndex = index;
    r.m_nSpare2 = -1;
    r.m_strTitle = r.m_strOrigTitle = title;
    return r;
}

template <std::size_t N>
void appendCategory(CommentList& list, const char* title, const std::array<const char*, N>& components) {
    // The category's position is taken before it is appended and used as an index afterwards,
    // because push_back may move the records and would invalidate a reference. In the default tree
    // the categories land at 0, 11 and 17, with components at 1 to 10 and 12 to 16.
    const int32_t category = static_cast<int32_t>(list.size());
    list.push_back(blankRecord(kMainCategory, kNoParent, category, title));
    for (const char* component : components) {
        list.push_back(blankRecord(kComponent, category, static_cast<int32_t>(list.size()), component));
        // Both child counters are counted up here while the tree is built; insertRecord and
        // removeRecord do not adjust them.
        ++list[category].m_nChildCount;
        ++list[category].m_nChildCount2;
    }
}

// Windows-1252 upper case: ASCII, the accented letters from 0xE0 (but the
// division sign) and the four letters of the 0x80 row.
char upperByte(char c) {
    // The ranges need an unsigned value, as char may be signed and bytes from 0x80 up would then
    // be negative. For example 0xE9 becomes 0xC9, 0x20 lower.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);
        case 0x9C: return static_cast<char>(0x8C);
        case 0x9E: return static_cast<char>(0x8E);
        case 0xFF: return static_cast<char>(0x9F);
        default: return c;
    }
}

std::string numberedTitle(const char* pattern, int& number) {
    char title[48];
    // The title takes the number before it is counted up: a counter of 1 gives "New Comment 1" and
    // is left at 2. `pattern` must hold exactly one %i.
    std::snprintf(title, sizeof title, pattern, number++);
    return title;
}

// A copy of record `current` as a new record of `level` after it.
int addNewRecord(CommentList& list, int current, int32_t level, std::string title) {
    CCommentData record = list[current];
    // With a component at 3 current, a new comment gets parent 3; with a comment at 5 under that
    // component current, it gets parent 3 as well and goes to 6. The parent stands before the
    // insertion point, so its position is still right after the insertion.
    record.m_nParent = list[current].m_nLevel < level ? current : list[current].m_nParent;
    record.m_nLevel = level;
    record.m_strTitle = record.m_strOrigTitle = std::move(title);
    insertRecord(list, current + 1, std::move(record));
    return current + 1;
}

// The first record of the title, of the level when `level` is not 0.
int firstTitled(const CommentList& list, const std::string& title, int32_t level = 0) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if ((level == 0 || list[i].m_nLevel == level) && sameTitle(list[i].m_strTitle, title)) return i;
    return -1;
}

int componentTitled(const CommentList& list, int category, const std::string& title) {
    for (const int k : componentsOf(list, category))
        if (sameTitle(list[k].m_strTitle, title)) return k;
    return -1;
}

// The parent under which a record is filed: within its main category when
// the library has that category, else the first record of the title one
// level up (so a filed record never breaks the tree).
int parentFor(const CommentList& list, int32_t level, const std::string& parentTitle,
              const std::string& categoryTitle) {
    for (const int c : mainCategories(list)) {
        // Only the first category of this title is searched. A component needs nothing more than
        // the category, while a comment whose component is not found there leaves the loop for the
        // search of the whole list.
        if (!sameTitle(list[c].m_strTitle, categoryTitle)) continue;
        if (level == kComponent) return c;
        if (const int k = componentTitled(list, c, parentTitle); k >= 0) return k;
        break;
    }
    // `level` is 2 or 3 here, as addToLibrary lets no other through. A level of 1 would pass 0,
    // which firstTitled takes as any level.
    return firstTitled(list, parentTitle, level - 1);
}

}  // namespace

CommentList defaultTree() {
    CommentList list;
    appendCategory(list, "Upgrades", kUpgradeComponents);
    appendCategory(list, "Recommendations", kRecommendationComponents);
    appendCategory(list, "Health and Safety Check", std::array<const char*, 0>{});
    return list;
}

bool isFlatTree(const CommentList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CCommentData& r = list[i];
        if (r.m_nLevel < kMainCategory || r.m_nLevel > kComment || r.m_nIndex != static_cast<int32_t>(i))
            return false;
        if (r.m_nLevel == kMainCategory) {
            if (r.m_nParent != kNoParent) return false;
        } else if (r.m_nParent < 0 || r.m_nParent >= r.m_nIndex || list[r.m_nParent].m_nLevel != r.m_nLevel - 1) {
            return false;
        }
    }
    return true;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = upperByte(c);
    return upper;
}

bool sameTitle(std::string_view a, std::string_view b) { return upperCase(a) == upperCase(b); }

void insertRecord(CommentList& list, int position, CCommentData record) {
    record.m_nIndex = position;
    list.insert(list.begin() + position, std::move(record));
    // Starting one past the new record leaves its own parent as the caller gave it. After an
    // insertion at 4, a parent link of 3 stays and one of 11 becomes 12; the -1 of a main category
    // is below every position and never moves.
    for (std::size_t k = position + 1; k < list.size(); ++k) {
        list[k].m_nIndex = static_cast<int32_t>(k);
        if (list[k].m_nParent >= position) ++list[k].m_nParent;
    }
}

void removeRecord(CommentList& list, int position) {
    list.erase(list.begin() + position);
    for (std::size_t k = position; k < list.size(); ++k) {
        list[k].m_nIndex = static_cast<int32_t>(k);
        // The links still hold the positions from before the erase, so those past the removed
        // record drop by one: after removing 4, a link of 11 becomes 10.
        if (list[k].m_nParent >= position + 1) --list[k].m_nParent;
    }
}

int addNewComment(CommentList& list, int current, int& number) {
    return addNewRecord(list, current, kComment, numberedTitle("New Comment %i", number));
}

int addNewComponent(CommentList& list, int current, int& number) {
    return addNewRecord(list, current, kComponent, numberedTitle("New Component %i", number));
}

DropOutcome dropRecord(CommentList& list, CCommentData record, int target) {
    const int32_t level = record.m_nLevel;
    const int32_t targetLevel = list[target].m_nLevel;
    // A record may land on its own level or one below the target's. A comment fits on a component
    // or a comment; on a main category it is refused (3 > 1 + 1), as is a component on a comment
    // (2 < 3).
    if (level < kComponent || level < targetLevel || level > targetLevel + 1) return DropOutcome::Refused;
    if (level == kComponent && targetLevel == kComponent)
        return sameTitle(record.m_strTitle, list[target].m_strTitle) ? DropOutcome::Matched : DropOutcome::Mismatch;
    record.m_nParent = level > targetLevel ? target : list[target].m_nParent;
    insertRecord(list, target + 1, std::move(record));
    return DropOutcome::Inserted;
}

bool addToLibrary(CommentList& list, CCommentData record, const std::string& parentTitle,
                  const std::string& categoryTitle, int& insertion) {
    // A main category is never inserted; the answer tells only whether a record of the parent's
    // title exists.
    if (record.m_nLevel != kComponent && record.m_nLevel != kComment) return firstTitled(list, parentTitle) >= 0;
    const int parent = parentFor(list, record.m_nLevel, parentTitle, categoryTitle);
    if (parent < 0) return false;
    // 0 can stand for "no position yet" because a filed record always follows another and so lands
    // at 1 or later. With the parent at 3, the first comment goes to 4 and the next to 5. A
    // nonzero `insertion` decides the place whatever parent was found, so it must lie among that
    // parent's records.
    const int after = insertion != 0 ? insertion : parent;
    // This returns before `insertion` is changed, so a component already there does not shift the
    // place of the next record.
    if (record.m_nLevel == kComponent && componentTitled(list, parent, record.m_strTitle) >= 0) return true;
    record.m_nParent = parent;
    insertRecord(list, after + 1, std::move(record));
    insertion = after + 1;
    return true;
}

std::vector<int> mainCategories(const CommentList& list) {
    std::vector<int> found;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].m_nLevel == kMainCategory) found.push_back(static_cast<int>(i));
    return found;
}

std::vector<int> componentsOf(const CommentList& list, int category) {
    std::vector<int> found;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].m_nLevel == kComponent && list[i].m_nParent == category) found.push_back(static_cast<int>(i));
    return found;
}

std::vector<int> commentsOf(const CommentList& list, int component) {
    std::vector<int> found;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].m_nLevel == kComment && list[i].m_nParent == component) found.push_back(static_cast<int>(i));
    return found;
}

CommentList componentWithComments(const CommentList& list, int component) {
    CommentList picked{list[component]};
    // The search can start after the component because children stand later than their parent. The
    // copies keep their positions and parent links from `list`, so the result is not a flat tree
    // in itself.
    for (std::size_t i = component + 1; i < list.size(); ++i)
        if (list[i].m_nParent == component) picked.push_back(list[i]);
    return picked;
}

}  // namespace ovt::cmtlib
